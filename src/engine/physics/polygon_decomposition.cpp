/*
 * Cuts an outline into convex pieces by working on indices into one cleaned point list. Cleaning
 * comes first because the later steps rely on its result: finite points, no nearly flat corners
 * and counter-clockwise order, so that a positive cross product means a left turn. A convex
 * outline is cut directly into fans, while any other becomes triangles that are then merged
 * greedily. Indices turn back into points at the very end, which lets the merge compare corners
 * exactly.
 */
#include "engine/physics/polygon_decomposition.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kCollinear = 1e-7f;

// Twice the signed area of triangle abc, positive when c lies to the left of the line from a to b.
float cross3(Vec2 a, Vec2 b, Vec2 c) {
    return Vec2::cross(b - a, c - a);
}

// Drops repeated and collinear points and makes the outline counter-clockwise.
std::vector<Vec2> cleanOutline(const std::vector<Vec2>& input) {
    std::vector<Vec2> pts;
    for (Vec2 p : input) {
        // One NaN or infinite coordinate voids the whole outline.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return {};
        }
        if (pts.empty() || (p - pts.back()).sqrLength() > 1e-10f) {
            pts.push_back(p);
        }
    }
    // The loop above compares neighbours in input order, so an outline closed by repeating its
    // first point loses that copy here.
    while (pts.size() > 1 && (pts.front() - pts.back()).sqrLength() <= 1e-10f) {
        pts.pop_back();
    }
    bool removed = true;
    // Removing a point changes the corners beside it, and the index then steps past the point that
    // slid into its place, so passes repeat until one removes nothing.
    while (removed && pts.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            Vec2 a = pts[(i + pts.size() - 1) % pts.size()];
            Vec2 c = pts[(i + 1) % pts.size()];
            float scale = std::max((c - a).sqrLength(), 1e-12f);
            // The tolerance grows with the squared length of ac, which makes the test independent
            // of the outline's size. With a at (0, 0) and c at (2, 0), a point midway at height h
            // gives 2h against 4e-7, so it is dropped up to h = 2e-7.
            if (std::abs(cross3(a, pts[i], c)) <= kCollinear * scale) {
                pts.erase(pts.begin() + static_cast<long>(i));
                removed = true;
            }
        }
    }
    if (pts.size() < 3) {
        return {};
    }
    if (signedArea2(pts) < 0.0f) {
        std::reverse(pts.begin(), pts.end());
    }
    return pts;
}

// Expects abc counter-clockwise. Points on an edge count as inside.
bool pointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross3(a, b, p) >= 0.0f && cross3(b, c, p) >= 0.0f && cross3(c, a, p) >= 0.0f;
}

// Ear clipping of a counter-clockwise simple outline; indices into `pts`.
std::vector<std::vector<int>> triangulate(const std::vector<Vec2>& pts) {
    std::vector<int> ring(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        ring[i] = static_cast<int>(i);
    }
    std::vector<std::vector<int>> tris;
    size_t guard = 0;
    while (ring.size() > 3 && guard < pts.size() * pts.size()) {
        ++guard;
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            int ia = ring[(i + ring.size() - 1) % ring.size()];
            int ib = ring[i];
            int ic = ring[(i + 1) % ring.size()];
            Vec2 a = pts[static_cast<size_t>(ia)];
            Vec2 b = pts[static_cast<size_t>(ib)];
            Vec2 c = pts[static_cast<size_t>(ic)];
            if (cross3(a, b, c) <= 0.0f) {
                continue;  // reflex corner
            }
            bool blocked = false;
            for (int j : ring) {
                if (j == ia || j == ib || j == ic) {
                    continue;
                }
                Vec2 p = pts[static_cast<size_t>(j)];
                // A different index can hold the same position where the outline touches itself;
                // such a point lies on the triangle's corner and would block the ear for no
                // reason.
                if (p == a || p == b || p == c) {
                    continue;
                }
                if (pointInTriangle(p, a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) {
                continue;
            }
            tris.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            break;  // not a simple outline; keep what was found
        }
    }
    // The last three corners form a triangle by themselves. After an early stop the ring is longer
    // than three and its rest is left out.
    if (ring.size() == 3) {
        tris.push_back(ring);
    }
    return tris;
}

bool convexIndices(const std::vector<Vec2>& pts, const std::vector<int>& poly) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[static_cast<size_t>(poly[i])];
        Vec2 b = pts[static_cast<size_t>(poly[(i + 1) % n])];
        Vec2 c = pts[static_cast<size_t>(poly[(i + 2) % n])];
        // Straight corners pass, so two pieces whose outer edges line up may still be merged.
        if (cross3(a, b, c) < 0.0f) {
            return false;
        }
    }
    return true;
}

// Joins two pieces sharing the edge (u, v); empty when they do not share one.
std::vector<int> joinOnSharedEdge(const std::vector<int>& p, const std::vector<int>& q) {
    size_t n = p.size();
    size_t m = q.size();
    for (size_t i = 0; i < n; ++i) {
        int u = p[i];
        int v = p[(i + 1) % n];
        for (size_t j = 0; j < m; ++j) {
            // Both pieces run counter-clockwise, so they walk a shared edge in opposite
            // directions. For {0, 1, 2} and {0, 2, 3} the match is u = 2, v = 0, and the result is
            // {0, 1, 2, 3}.
            if (q[j] == v && q[(j + 1) % m] == u) {
                // Walk p from v round to u, then q from u (exclusive) round to v (exclusive).
                std::vector<int> out;
                for (size_t k = 0; k < n; ++k) {
                    out.push_back(p[(i + 1 + k) % n]);
                }
                for (size_t k = 2; k < m; ++k) {
                    out.push_back(q[(j + k) % m]);
                }
                return out;
            }
        }
    }
    return {};
}

}  // namespace

// Shoelace sum over the closed outline: a unit square gives 2 or -2 depending on its winding, an
// empty one gives 0.
float signedArea2(const std::vector<Vec2>& outline) {
    float a = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        a += Vec2::cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return a;
}

// Cleaning has already fixed the winding, so a single right turn is enough to decide. Degenerate
// outlines count as not convex.
bool isConvexOutline(const std::vector<Vec2>& outline) {
    std::vector<Vec2> pts = cleanOutline(outline);
    if (pts.empty()) {
        return false;
    }
    for (size_t i = 0; i < pts.size(); ++i) {
        if (cross3(pts[i], pts[(i + 1) % pts.size()], pts[(i + 2) % pts.size()]) < 0.0f) {
            return false;
        }
    }
    return true;
}

std::vector<std::vector<Vec2>> decomposePolygon(const std::vector<Vec2>& outline, int maxVertices) {
    std::vector<Vec2> pts = cleanOutline(outline);
    // Below three the fan step maxV - 2 would be zero or wrap around, and the loop would not
    // advance properly.
    size_t maxV = static_cast<size_t>(std::max(3, maxVertices));
    std::vector<std::vector<Vec2>> out;
    if (pts.empty()) {
        return out;
    }
    std::vector<int> all(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        all[i] = static_cast<int>(i);
    }
    std::vector<std::vector<int>> pieces;
    if (convexIndices(pts, all)) {
        // Fans from the first point, each sharing an edge with the next.
        if (pts.size() <= maxV) {
            pieces.push_back(all);
        } else {
            // The step is two less than the limit because point 0 and the last point of the
            // previous fan are used again. Ten points with a limit of 8 give {0, 1..7} and then
            // {0, 7, 8, 9}.
            for (size_t start = 1; start + 1 < pts.size(); start += maxV - 2) {
                std::vector<int> piece{0};
                for (size_t k = start; k < pts.size() && piece.size() < maxV; ++k) {
                    piece.push_back(static_cast<int>(k));
                }
                pieces.push_back(piece);
            }
        }
    } else {
        pieces = triangulate(pts);
        bool merged = true;
        while (merged) {
            merged = false;
            for (size_t i = 0; i < pieces.size() && !merged; ++i) {
                for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                    // The two ends of the shared edge are counted in both pieces: two triangles
                    // join into 3 + 3 - 2 = 4 points.
                    if (pieces[i].size() + pieces[j].size() - 2 > maxV) {
                        continue;
                    }
                    std::vector<int> joined = joinOnSharedEdge(pieces[i], pieces[j]);
                    if (!joined.empty() && convexIndices(pts, joined)) {
                        pieces[i] = std::move(joined);
                        pieces.erase(pieces.begin() + static_cast<long>(j));
                        // The erase shifts the later pieces, so the flag ends both loops and the
                        // search starts again from the first pair.
                        merged = true;
                    }
                }
            }
        }
    }
    for (auto& piece : pieces) {
        std::vector<Vec2> poly;
        for (int i : piece) {
            poly.push_back(pts[static_cast<size_t>(i)]);
        }
        out.push_back(std::move(poly));
    }
    return out;
}

}  // namespace engine
