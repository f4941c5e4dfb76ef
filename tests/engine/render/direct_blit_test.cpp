// Upright pictures at their own size are blended straight into the software target once their
// size holds; what lands on screen must match SDL's own blend, in the same place.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/direct_blit.hpp"
#include "engine/render/sprite_cache.hpp"
#include "render_test_support.hpp"

namespace {

using render_test::RenderFixture;
using render_test::Rgba;

engine::SurfacePtr argbSurface(int w, int h, Uint32 fill) {
    engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, fill);
    return s;
}

// Every pixel a different colour and alpha: a sample taken from the wrong place shows.
engine::Raster noiseRaster(int w, int h, unsigned seed) {
    std::srand(seed);
    engine::SurfacePtr straight = argbSurface(w, h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            static_cast<Uint32*>(straight->pixels)[y * straight->pitch / 4 + x] =
                static_cast<Uint32>(std::rand()) ^ (static_cast<Uint32>(std::rand()) << 16);
        }
    }
    return engine::premultipliedRaster(straight.get());
}

Uint32 at(SDL_Surface* s, int x, int y) {
    return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
}

// Whether two surfaces of one size hold the same pixels; names the first that differs.
::testing::AssertionResult samePixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            if (at(a, x, y) != at(b, x, y)) {
                return ::testing::AssertionFailure()
                       << at(a, x, y) << " != " << at(b, x, y) << " at " << x << ", " << y;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// SDL's blend divides by 256 where it means 255: up to two levels darker, alpha included.
bool near(Uint32 a, Uint32 b) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xff) -
                     static_cast<int>((b >> shift) & 0xff)) > 3) {
            return false;
        }
    }
    return true;
}

struct BlendCase {
    const char* name;
    Uint32 source;  // straight ARGB, every pixel of a 6 x 4 picture
    SDL_Color mod;
    int x, y;  // where the picture's top left lands on the 10 x 8 target
};

class BlendRasterTest : public testing::TestWithParam<BlendCase> {};

// Against SDL_BlitSurface with the same mods: equal within three levels per channel, the same
// pixels touched (clipped at the target's edges and at the clip rect).
TEST_P(BlendRasterTest, MatchesSdlBlend) {
    const BlendCase& c = GetParam();
    engine::SurfacePtr src = argbSurface(6, 4, c.source);
    SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(src.get(), c.mod.r, c.mod.g, c.mod.b);
    SDL_SetSurfaceAlphaMod(src.get(), c.mod.a);
    const Uint32 background = 0xff405060;
    engine::SurfacePtr expected = argbSurface(10, 8, background);
    engine::SurfacePtr actual = argbSurface(10, 8, background);
    SDL_Rect clip{1, 0, 9, 7};
    SDL_SetClipRect(expected.get(), &clip);
    SDL_Rect to{c.x, c.y, 6, 4};
    SDL_BlitSurface(src.get(), nullptr, expected.get(), &to);

    engine::Raster raster = engine::premultipliedRaster(src.get());
    ASSERT_EQ(raster.w, 6);
    ASSERT_EQ(raster.h, 4);
    engine::blendRaster(actual.get(), clip, c.x, c.y, raster, c.mod);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            EXPECT_PRED2(near, at(actual.get(), x, y), at(expected.get(), x, y))
                << "at " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Render, BlendRasterTest,
    testing::Values(BlendCase{"opaque", 0xffff0000, {255, 255, 255, 255}, 2, 2},
                    BlendCase{"half_alpha", 0x800000ff, {255, 255, 255, 255}, 2, 2},
                    BlendCase{"faint", 0x0affffff, {255, 255, 255, 255}, 2, 2},
                    BlendCase{"transparent", 0x00ffffff, {255, 255, 255, 255}, 2, 2},
                    BlendCase{"colour_mod", 0xffffffff, {255, 128, 0, 255}, 2, 2},
                    BlendCase{"alpha_mod", 0xc020c040, {200, 255, 100, 128}, 2, 2},
                    BlendCase{"off_left_top", 0xff00ff00, {255, 255, 255, 255}, -3, -2},
                    BlendCase{"off_right_bottom", 0x8000ff00, {255, 255, 255, 255}, 7, 6},
                    BlendCase{"wholly_outside", 0xff00ff00, {255, 255, 255, 255}, 10, 0}),
    [](const testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

struct TurnCase {
    const char* name;
    float degrees;
    SDL_FPoint pivot;  // from the rect's top left
    bool flipX, flipY;
};

class BlendRotatedTest : public testing::TestWithParam<TurnCase> {};

// A 24 x 12 picture in four colours (red, green over blue, yellow), turned and mirrored,
// against SDL_RenderCopyEx on a software renderer: away from the picture's edges and the
// colours' borders every pixel agrees.
TEST_P(BlendRotatedTest, PlacesThePictureAsSdlDoes) {
    const TurnCase& c = GetParam();
    engine::SurfacePtr src(SDL_CreateRGBSurfaceWithFormat(0, 24, 12, 32, SDL_PIXELFORMAT_ARGB8888));
    const Uint32 quads[4] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00};
    for (int q = 0; q < 4; ++q) {
        SDL_Rect r{(q % 2) * 12, (q / 2) * 6, 12, 6};
        SDL_FillRect(src.get(), &r, quads[q]);
    }
    const Uint32 background = 0xff202020;
    engine::SurfacePtr expected = argbSurface(64, 64, background);
    engine::SurfacePtr actual = argbSurface(64, 64, background);
    SDL_FRect dst{20.0f, 26.0f, 24.0f, 12.0f};
    {
        engine::RendererPtr sdl(SDL_CreateSoftwareRenderer(expected.get()));
        engine::TexturePtr tex(SDL_CreateTextureFromSurface(sdl.get(), src.get()));
        SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(sdl.get(), tex.get(), nullptr, &dst, c.degrees, &c.pivot,
                          static_cast<SDL_RendererFlip>(flip));
        SDL_RenderFlush(sdl.get());
    }
    engine::Raster raster = engine::premultipliedRaster(src.get());
    engine::blendRotated(actual.get(), SDL_Rect{0, 0, 64, 64}, raster, dst, c.degrees, c.pivot,
                         c.flipX, c.flipY, SDL_Color{255, 255, 255, 255});
    // Only pixels whose 5 x 5 neighbourhood is one colour in SDL's picture are compared.
    int compared = 0;
    for (int y = 2; y < 62; ++y) {
        for (int x = 2; x < 62; ++x) {
            Uint32 e = at(expected.get(), x, y);
            bool uniform = true;
            for (int dy = -2; dy <= 2 && uniform; ++dy) {
                for (int dx = -2; dx <= 2 && uniform; ++dx) {
                    uniform = at(expected.get(), x + dx, y + dy) == e;
                }
            }
            if (uniform) {
                ++compared;
                EXPECT_EQ(at(actual.get(), x, y), e) << "at " << x << ", " << y;
            }
        }
    }
    EXPECT_GT(compared, 3000);
}

INSTANTIATE_TEST_SUITE_P(Render, BlendRotatedTest,
                         testing::Values(TurnCase{"upright", 0.0f, {12, 6}, false, false},
                                         TurnCase{"thirty", 30.0f, {12, 6}, false, false},
                                         TurnCase{"quarter", 90.0f, {12, 6}, false, false},
                                         TurnCase{"back_135", -135.0f, {12, 6}, false, false},
                                         TurnCase{"pivot_corner", 60.0f, {0, 12}, false, false},
                                         TurnCase{"mirrored_x", 45.0f, {12, 6}, true, false},
                                         TurnCase{"mirrored_y", -20.0f, {4, 3}, false, true},
                                         TurnCase{"mirrored_both", 170.0f, {12, 6}, true, true}),
                         [](const testing::TestParamInfo<TurnCase>& info) {
                             return std::string(info.param.name);
                         });

// The first frames draw a new size the old way; later frames copy the exact raster. Both put
// the picture inside the same rounded edges with the same colours.
TEST_F(RenderFixture, ExactCopyLandsWhereTheScaledCopyDid) {
    addSquare({0.3f, -0.2f}, {1, 0, 0, 0.5f});
    // The 36-pixel square centred at (64 + 10.8, 36 + 7.2): x 56.8..92.8, y 25.2..61.2, so
    // whole columns 57..92 and rows 25..60, half red over black.
    struct Probe {
        int x, y;
        Rgba expected;
    };
    const Rgba kHalfRed{128, 0, 0, 255}, kBlack{0, 0, 0, 255};
    const std::vector<Probe> probes{{56, 43, kBlack},   {57, 43, kHalfRed}, {92, 43, kHalfRed},
                                    {93, 43, kBlack},   {75, 24, kBlack},   {75, 25, kHalfRed},
                                    {75, 60, kHalfRed}, {75, 61, kBlack}};
    auto near = [](Rgba a, Rgba b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    for (int frame = 0; frame < 4; ++frame) {
        engine_->frame();
        // The first frame draws the scaled copy; the second on copy the exact raster.
        EXPECT_EQ(renderer_->spriteCache().exactSize(), frame == 0 ? 0u : 1u) << frame;
        for (const Probe& p : probes) {
            EXPECT_PRED2(near, pixel(p.x, p.y), p.expected)
                << "frame " << frame << " at " << p.x << ", " << p.y;
        }
    }
}

// A stretched sprite (scale 2 x 0.5) is rasterised at its aspect and stretched once into an
// exact raster: it must fill the same rect as the scaled copy did.
TEST_F(RenderFixture, StretchedSpriteFillsItsRectOnEveryPath) {
    engine::SpriteRenderer& sr = addSquare({0, 0}, {0, 0, 1, 1});
    sr.gameObject().transform().setLocalScale({2, 0.5f, 1});
    // 72 x 18 pixels centred at (64, 36): columns 28..99, rows 27..44.
    for (int frame = 0; frame < 4; ++frame) {
        engine_->frame();
        // The first frame draws the scaled copy; the second on copy the exact raster.
        EXPECT_EQ(renderer_->spriteCache().exactSize(), frame == 0 ? 0u : 1u) << frame;
        EXPECT_EQ(pixel(28, 36), (Rgba{0, 0, 255, 255})) << frame;
        EXPECT_EQ(pixel(99, 36), (Rgba{0, 0, 255, 255})) << frame;
        EXPECT_EQ(pixel(64, 27), (Rgba{0, 0, 255, 255})) << frame;
        EXPECT_EQ(pixel(64, 44), (Rgba{0, 0, 255, 255})) << frame;
        EXPECT_EQ(pixel(27, 36), (Rgba{0, 0, 0, 255})) << frame;
        EXPECT_EQ(pixel(100, 36), (Rgba{0, 0, 0, 255})) << frame;
        EXPECT_EQ(pixel(64, 26), (Rgba{0, 0, 0, 255})) << frame;
        EXPECT_EQ(pixel(64, 45), (Rgba{0, 0, 0, 255})) << frame;
    }
}

// Squares laid edge to edge at a fractional pixel offset: rounding each edge (not each size)
// leaves neither a gap nor an overlap between them.
TEST_F(RenderFixture, ExactCopiesLaidEdgeToEdgeLeaveNoSeam) {
    camera_->setOrthographicSize(1.37f);  // 26.28 pixels a unit
    for (int i = -3; i <= 3; ++i) {
        addSquare({static_cast<float>(i) + 0.013f, 0}, {1, 1, 1, 0.5f});
    }
    for (int frame = 0; frame < 4; ++frame) {
        engine_->frame();
        for (int x = 0; x < kW; ++x) {
            EXPECT_EQ(pixel(x, 36), (Rgba{128, 128, 128, 255}))
                << "frame " << frame << " column " << x;
        }
    }
}

TEST_F(RenderFixture, ExactRasterWaitsForASizeToHold) {
    engine_->frame();
    engine::SpriteCache& cache = renderer_->spriteCache();
    auto sprite = renderer_->sprites().get("white_square");
    ASSERT_TRUE(sprite);
    // Headless renderers draw straight into their target.
    ASSERT_NE(cache.directTarget(), nullptr);
    EXPECT_EQ(cache.exactRaster(*sprite, 30, 30), nullptr);  // a new size
    EXPECT_EQ(cache.exactRaster(*sprite, 30, 30), nullptr);  // the same frame
    cache.endFrame();
    const engine::Raster* r = cache.exactRaster(*sprite, 30, 30);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->w, 30);
    EXPECT_EQ(r->h, 30);

    // Another size soon after (more than the pixel of rounding): the sprite is animating and
    // waits until its size holds.
    int frames = 0;
    cache.endFrame();
    while (!cache.exactRaster(*sprite, 36, 36) && frames < 100) {
        cache.endFrame();
        ++frames;
    }
    EXPECT_GE(frames, 20);
    EXPECT_LT(frames, 100);
    // A size that changes every frame never gets a raster of its own.
    for (int size = 40; size < 80; ++size) {
        EXPECT_EQ(cache.exactRaster(*sprite, size, size), nullptr) << size;
        cache.endFrame();
    }
}

}  // namespace

namespace {

// A row is blended several pixels at a time; each pixel must come out exactly as when it is
// blended alone, whatever its neighbours (varied pixels catch a lane mixed up with another).
TEST(BlendRasterRows, EveryPixelAsIfBlendedAlone) {
    const SDL_Color mods[] = {{255, 255, 255, 255}, {255, 128, 0, 255}, {200, 255, 100, 128}};
    std::srand(7);
    auto random = [] {
        return static_cast<Uint32>(std::rand()) ^ (static_cast<Uint32>(std::rand()) << 16);
    };
    engine::SurfacePtr straight = argbSurface(37, 3, 0);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 37; ++x) {
            Uint32 p = random();
            // Some wholly opaque and wholly clear pixels among the partial ones.
            p = x % 5 == 0 ? (p | 0xff000000u) : x % 7 == 0 ? (p & 0x00ffffffu) : p;
            static_cast<Uint32*>(straight->pixels)[y * straight->pitch / 4 + x] = p;
        }
    }
    engine::Raster raster = engine::premultipliedRaster(straight.get());
    ASSERT_FALSE(raster.opaque);
    for (const SDL_Color& mod : mods) {
        engine::SurfacePtr together = argbSurface(40, 5, 0);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 40; ++x) {
                static_cast<Uint32*>(together->pixels)[y * together->pitch / 4 + x] =
                    random() | 0xff000000u;
            }
        }
        engine::SurfacePtr alone = argbSurface(40, 5, 0);
        SDL_SetSurfaceBlendMode(together.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(together.get(), nullptr, alone.get(), nullptr);
        SDL_Rect clip{0, 0, 40, 5};
        engine::blendRaster(together.get(), clip, 2, 1, raster, mod);
        for (int y = 0; y < raster.h; ++y) {
            for (int x = 0; x < raster.w; ++x) {
                engine::Raster one{1, 1, {raster.pixels[y * raster.w + x]}, false, {}, {}};
                engine::blendRaster(alone.get(), clip, 2 + x, 1 + y, one, mod);
            }
        }
        ASSERT_TRUE(samePixels(together.get(), alone.get()))
            << "with mod " << int(mod.r) << "," << int(mod.g) << "," << int(mod.b) << ","
            << int(mod.a);
    }
}

}  // namespace

namespace {

// A picture far larger than the view is copied stretched, only where the view shows it: each
// quadrant of a four-colour picture lands on its quarter of the target rect, and nothing
// outside the clip is touched.
TEST(BlendScaled, StretchesEachPartToItsPlaceInsideTheClip) {
    const Uint32 red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff, clear = 0x00000000;
    engine::Raster raster{2, 2, {red, green, blue, clear}, false, {}, {}};
    const Uint32 background = 0xff405060;
    engine::SurfacePtr target = argbSurface(30, 30, background);
    SDL_Rect clip{0, 0, 25, 30};
    engine::blendScaled(target.get(), clip, raster, SDL_FRect{5, 5, 40, 20}, {255, 255, 255, 255});
    struct Probe {
        int x, y;
        Uint32 expected;
    };
    const Probe probes[] = {
        {4, 10, background},                         // left of the rect
        {5, 5, red},                                 // its top left
        {24, 14, red},                               // still the left half: the rect is 40 wide
        {24, 15, blue},                              // the bottom half
        {10, 24, blue},       {10, 25, background},  // below it
        {26, 10, background},                        // right of the clip, though the rect goes on
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(at(target.get(), p.x, p.y), p.expected) << p.x << ", " << p.y;
    }
    // The right half starts at x = 25, outside the clip: green must not appear anywhere.
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            EXPECT_NE(at(target.get(), x, y), green) << x << ", " << y;
        }
    }
}

// Under a colour mod and over a clear part the stretched copy blends as an exact-size copy
// does.
TEST(BlendScaled, BlendsAsTheExactCopyDoes) {
    engine::SurfacePtr straight = argbSurface(4, 4, 0x80ff8000);
    engine::Raster raster = engine::premultipliedRaster(straight.get());
    const SDL_Color mod{200, 255, 100, 128};
    engine::SurfacePtr scaled = argbSurface(12, 12, 0xff405060);
    engine::SurfacePtr exact = argbSurface(12, 12, 0xff405060);
    SDL_Rect clip{0, 0, 12, 12};
    engine::blendScaled(scaled.get(), clip, raster, SDL_FRect{2, 2, 8, 8}, mod);
    engine::SurfacePtr big = argbSurface(8, 8, 0x80ff8000);
    engine::blendRaster(exact.get(), clip, 2, 2, engine::premultipliedRaster(big.get()), mod);
    EXPECT_TRUE(samePixels(scaled.get(), exact.get()));
}

}  // namespace

namespace {

// Rows of one colour are filled rather than sampled: the same pixels either way, and a row
// that only starts like its neighbours is still sampled.
TEST(BlendScaled, OneColourRowsComeOutAsSampled) {
    engine::SurfacePtr straight = argbSurface(8, 6, 0xff3080c0);
    auto* px = static_cast<Uint32*>(straight->pixels);
    const int pitch = straight->pitch / 4;
    for (int x = 4; x < 8; ++x) {
        px[2 * pitch + x] = 0xffc08030;  // row 2: two colours
    }
    for (int x = 0; x < 8; ++x) {
        px[4 * pitch + x] = 0x80ffffff;  // row 4: one translucent colour
    }
    engine::Raster filled = engine::premultipliedRaster(straight.get());
    ASSERT_EQ(filled.uniformRows, (std::vector<uint8_t>{1, 1, 0, 1, 1, 1}));
    engine::Raster sampled = filled;
    sampled.uniformRows.clear();
    SDL_Rect clip{0, 0, 30, 20};
    engine::SurfacePtr a = argbSurface(30, 20, 0xff102030);
    engine::SurfacePtr b = argbSurface(30, 20, 0xff102030);
    engine::blendScaled(a.get(), clip, filled, SDL_FRect{1.5f, 0.5f, 27.0f, 19.0f},
                        {255, 255, 255, 255});
    engine::blendScaled(b.get(), clip, sampled, SDL_FRect{1.5f, 0.5f, 27.0f, 19.0f},
                        {255, 255, 255, 255});
    EXPECT_TRUE(samePixels(a.get(), b.get()));
}

}  // namespace

namespace {

// Stretched pictures resample several pixels at a time; each must come out as when its
// column is drawn alone.
TEST(BlendSmooth, EveryPixelAsIfSampledAlone) {
    const engine::Raster raster = noiseRaster(13, 9, 5);
    const SDL_FRect dsts[] = {{3.4f, 2.2f, 41.3f, 27.6f}, {-5.0f, 1.0f, 9.7f, 30.2f}};
    const SDL_Color mods[] = {{255, 255, 255, 255}, {180, 255, 90, 140}};
    for (const SDL_FRect& dst : dsts) {
        for (const SDL_Color& mod : mods) {
            engine::SurfacePtr together = argbSurface(50, 35, 0xff203040);
            engine::SurfacePtr alone = argbSurface(50, 35, 0xff203040);
            engine::blendSmooth(together.get(), SDL_Rect{0, 0, 50, 35}, raster, dst, mod);
            for (int x = 0; x < 50; ++x) {
                engine::blendSmooth(alone.get(), SDL_Rect{x, 0, 1, 35}, raster, dst, mod);
            }
            ASSERT_TRUE(samePixels(together.get(), alone.get()))
                << "over " << dst.w << " x " << dst.h;
        }
    }
}

// A picture without its exact raster yet is stretched bilinearly from the larger one: two
// tiles side by side cover their rects edge to edge (no seam of background between them), and
// a one-colour picture stays that colour to its edges.
TEST(BlendSmooth, TilesMeetWithoutASeam) {
    engine::SurfacePtr straight = argbSurface(16, 16, 0xff804020);
    engine::Raster raster = engine::premultipliedRaster(straight.get());
    const Uint32 background = 0xff000000;
    engine::SurfacePtr target = argbSurface(40, 20, background);
    SDL_Rect clip{0, 0, 40, 20};
    engine::blendSmooth(target.get(), clip, raster, SDL_FRect{2.3f, 3.0f, 11.4f, 10.0f},
                        {255, 255, 255, 255});
    engine::blendSmooth(target.get(), clip, raster, SDL_FRect{13.7f, 3.0f, 11.4f, 10.0f},
                        {255, 255, 255, 255});
    for (int x = 2; x < 25; ++x) {
        EXPECT_EQ(at(target.get(), x, 8), 0xff804020u) << x;
    }
    EXPECT_EQ(at(target.get(), 1, 8), background);
    EXPECT_EQ(at(target.get(), 25, 8), background);
    EXPECT_EQ(at(target.get(), 10, 2), background);
    EXPECT_EQ(at(target.get(), 10, 13), background);
}

}  // namespace

namespace {

// A picture's clear margins are skipped unread and its longest opaque run in each row is
// copied: every row comes out as the whole row blended, for rows clear at either end, clear
// throughout, solid throughout or with several solid runs, clipped anywhere.
TEST(BlendRasterSpans, SkippingMarginsAndCopyingSolidRunsChangesNoPixel) {
    struct Row {
        int first, end;              // drawn columns
        int solidFirst, solidEnd;    // opaque among them
        int solid2First, solid2End;  // a shorter second opaque run
    };
    const Row rows[] = {{3, 17, 5, 12, 14, 16}, {0, 20, 0, 20, 0, 0}, {0, 0, 0, 0, 0, 0},
                        {19, 20, 19, 20, 0, 0}, {0, 1, 0, 0, 0, 0},   {2, 18, 10, 12, 4, 5}};
    engine::SurfacePtr straight = argbSurface(20, 6, 0);
    std::srand(3);
    for (int y = 0; y < 6; ++y) {
        const Row& r = rows[y];
        for (int x = r.first; x < r.end; ++x) {
            const Uint32 p =
                static_cast<Uint32>(std::rand()) ^ (static_cast<Uint32>(std::rand()) << 16);
            const bool solid =
                (x >= r.solidFirst && x < r.solidEnd) || (x >= r.solid2First && x < r.solid2End);
            const Uint32 alpha = solid ? 0xffu : 1u + (p >> 24) % 254u;  // soft: not clear
            static_cast<Uint32*>(straight->pixels)[y * straight->pitch / 4 + x] =
                (p & 0x00ffffffu) | alpha << 24;
        }
    }
    const engine::Raster spanned = engine::premultipliedRaster(straight.get());
    ASSERT_EQ(spanned.rowSpans.size(), 6u);
    for (int y = 0; y < 6; ++y) {
        const Row& r = rows[y];
        const auto& s = spanned.rowSpans[y];
        if (r.first < r.end) {
            EXPECT_EQ(s.first, r.first) << y;
            EXPECT_EQ(s.end, r.end) << y;
            EXPECT_EQ(s.solidFirst, r.solidFirst) << y;
            EXPECT_EQ(s.solidEnd, r.solidEnd) << y;
        } else {
            EXPECT_GE(s.first, s.end) << y;
        }
    }
    engine::Raster whole = spanned;
    whole.rowSpans.clear();
    const SDL_Rect clips[] = {{0, 0, 30, 10}, {9, 0, 5, 10}, {15, 3, 30, 2}};
    for (const SDL_Color mod : {SDL_Color{255, 255, 255, 255}, SDL_Color{90, 200, 255, 120}}) {
        for (const SDL_Rect& clip : clips) {
            engine::SurfacePtr a = argbSurface(30, 10, 0xff305070);
            engine::SurfacePtr b = argbSurface(30, 10, 0xff305070);
            engine::blendRaster(a.get(), clip, 4, 2, spanned, mod);
            engine::blendRaster(b.get(), clip, 4, 2, whole, mod);
            ASSERT_TRUE(samePixels(a.get(), b.get()));
        }
    }
}

// Turned pictures sample several pixels at a time; each must come out as when its column is
// drawn alone (a clip one pixel wide), whatever its neighbours' weights.
TEST(BlendRotatedRows, EveryPixelAsIfSampledAlone) {
    const engine::Raster raster = noiseRaster(24, 16, 11);
    struct Case {
        float degrees;
        bool flipX, flipY;
        SDL_Color mod;
    };
    const Case cases[] = {{33.0f, false, false, {255, 255, 255, 255}},
                          {-71.5f, true, false, {255, 255, 255, 255}},
                          {150.0f, false, true, {200, 120, 255, 160}}};
    for (const Case& c : cases) {
        const SDL_FRect dst{14.2f, 11.7f, 32.9f, 21.9f};
        const SDL_FPoint pivot{16.0f, 11.0f};
        engine::SurfacePtr together = argbSurface(60, 50, 0xff203040);
        engine::SurfacePtr alone = argbSurface(60, 50, 0xff203040);
        engine::blendRotated(together.get(), SDL_Rect{0, 0, 60, 50}, raster, dst, c.degrees, pivot,
                             c.flipX, c.flipY, c.mod);
        for (int x = 0; x < 60; ++x) {
            engine::blendRotated(alone.get(), SDL_Rect{x, 0, 1, 50}, raster, dst, c.degrees, pivot,
                                 c.flipX, c.flipY, c.mod);
        }
        ASSERT_TRUE(samePixels(together.get(), alone.get())) << "at " << c.degrees << " degrees";
    }
}

}  // namespace
