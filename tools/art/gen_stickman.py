"""Stickman parts: white fill, mist rim shade, 2 px ink outline outside the shape.

Geometry is given in the part's local pixels, origin at the pivot, y up, the part
hanging in its rest direction (limbs point down, body/neck/head point up).
"""
import math

from gen_common import P, circle, f, path, polyline, rect, write

O = 2.0  # visible outline outside the shape
MARGIN = 1.0  # transparent border for anti-aliasing


def cap(x0, y0, x1, y1, r):
    return ("cap", x0, y0, x1, y1, r)


def circ(cx, cy, r):
    return ("circle", cx, cy, r)


def ell(cx, cy, rx, ry):
    return ("ellipse", cx, cy, rx, ry)


def rr(x0, y0, x1, y1, rx):
    return ("rrect", x0, y0, x1, y1, rx)


def bounds(p):
    k = p[0]
    if k == "cap":
        _, x0, y0, x1, y1, r = p
        return min(x0, x1) - r, min(y0, y1) - r, max(x0, x1) + r, max(y0, y1) + r
    if k == "circle":
        _, cx, cy, r = p
        return cx - r, cy - r, cx + r, cy + r
    if k == "ellipse":
        _, cx, cy, rx, ry = p
        return cx - rx, cy - ry, cx + rx, cy + ry
    _, x0, y0, x1, y1, rx = p
    return x0, y0, x1, y1


def emit(p, tx, ty, fill, grow=0.0, shift=(0.0, 0.0), extra=""):
    """One primitive in SVG coordinates; grow > 0 widens it, shift moves it (local y up)."""
    sx, sy = shift
    X = lambda x: f(tx(x + sx))
    Y = lambda y: f(ty(y + sy))
    k = p[0]
    col = P[fill]
    if k == "cap":
        _, x0, y0, x1, y1, r = p
        w = 2 * (r + grow)
        return (f'  <line x1="{X(x0)}" y1="{Y(y0)}" x2="{X(x1)}" y2="{Y(y1)}" stroke="{col}" '
                f'stroke-width="{f(w)}" stroke-linecap="round"{extra}/>\n')
    if k == "circle":
        _, cx, cy, r = p
        return f'  <circle cx="{X(cx)}" cy="{Y(cy)}" r="{f(r + grow)}" fill="{col}"{extra}/>\n'
    if k == "ellipse":
        _, cx, cy, rx, ry = p
        return (f'  <ellipse cx="{X(cx)}" cy="{Y(cy)}" rx="{f(rx + grow)}" ry="{f(ry + grow)}" '
                f'fill="{col}"{extra}/>\n')
    _, x0, y0, x1, y1, rx = p
    g = grow
    rxx = max(rx + g, 0)
    return (f'  <rect x="{X(x0 - g)}" y="{Y(y1 + g)}" width="{f(x1 - x0 + 2 * g)}" '
            f'height="{f(y1 - y0 + 2 * g)}" rx="{f(rxx)}" ry="{f(rxx)}" fill="{col}"{extra}/>\n')


def canvas_of(prims, margin):
    """Whole-pixel canvas around `prims` plus `margin`, and the maps from art to SVG x and y."""
    b = [bounds(p) for p in prims]
    minx = math.floor(min(v[0] for v in b) - margin)
    miny = math.floor(min(v[1] for v in b) - margin)
    maxx = math.ceil(max(v[2] for v in b) + margin)
    maxy = math.ceil(max(v[3] for v in b) + margin)
    return minx, miny, maxx, maxy, (lambda x: x - minx), (lambda y: maxy - y)


def build(prims):
    """Ink silhouette, then mist, then white shrunk towards the upper left (light from there)."""
    minx, miny, maxx, maxy, tx, ty = canvas_of(prims, O + MARGIN)
    body = ""
    body += "".join(emit(p, tx, ty, "ink", grow=O) for p in prims)
    body += "".join(emit(p, tx, ty, "mist") for p in prims)
    body += "".join(emit(p, tx, ty, "white", grow=-2.0, shift=(-1.0, 1.0)) for p in prims)
    w, h = maxx - minx, maxy - miny
    pivot = (-minx / w, -miny / h)
    return w, h, body, pivot, (minx, miny, maxx, maxy)


RIM = 6.0  # light rim around the ink outline: the figure stands out on the car and the earth


def rim(prims):
    """The part's shape grown past its outline by RIM, in white: drawn behind every part, it
    rings the figure and keeps it apart from dark things behind it. Pivot as the part's."""
    grow = O + RIM
    minx, miny, maxx, maxy, tx, ty = canvas_of(prims, grow + MARGIN)
    body = "".join(emit(p, tx, ty, "white", grow=grow) for p in prims)
    w, h = maxx - minx, maxy - miny
    return w, h, body, (-minx / w, -miny / h)


# name -> (primitives, joints on this part in local px (y up), pivot meaning)
ARM_UP_R, ARM_LO_R, LEG_UP_R, LEG_LO_R = 6.0, 5.5, 7.5, 6.5
ARM_UP_L, ARM_LO_L, LEG_UP_L, LEG_LO_L = 34.0, 30.0, 42.0, 41.0

PARTS = {
    "head": ([circ(0, 13, 14)], {}, "neck joint (bottom of the head)"),
    "Neck": ([cap(0, 0, 0, 10, 5)], {"head": (0, 10)}, "lower end (neck base on the body)"),
    "body": ([rr(-13, 0, 13, 46, 10), circ(0, 0, 12)],
             {"Neck": (0, 41), "HL1, HR1 (shoulder)": (0, 36), "hip (waist)": (0, 0)},
             "waist joint (hip end)"),
    "hip": ([rr(-12, -10, 12, 10, 9)],
            {"body (waist)": (0, 8), "LL1, LR1 (hip joint)": (0, -4)}, "centre"),
    "HL1": ([cap(0, 0, 0, -ARM_UP_L, ARM_UP_R)], {"HL2 (elbow)": (0, -ARM_UP_L)}, "shoulder"),
    "HR1": ([cap(0, 0, 0, -ARM_UP_L, ARM_UP_R)], {"HR2 (elbow)": (0, -ARM_UP_L)}, "shoulder"),
    "HL2": ([cap(0, 0, 0, -ARM_LO_L, ARM_LO_R)], {"IT1 (wrist)": (0, -ARM_LO_L)}, "elbow"),
    "HR2": ([cap(0, 0, 0, -ARM_LO_L, ARM_LO_R)], {"IT2 (wrist)": (0, -ARM_LO_L)}, "elbow"),
    "LL1": ([cap(0, 0, 0, -LEG_UP_L, LEG_UP_R)], {"LL2 (knee)": (0, -LEG_UP_L)}, "hip joint"),
    "LR1": ([cap(0, 0, 0, -LEG_UP_L, LEG_UP_R)], {"LR2 (knee)": (0, -LEG_UP_L)}, "hip joint"),
    "LL2": ([cap(0, 0, 0, -LEG_LO_L, LEG_LO_R), rr(-6.5, -48, 17, -36.5, 5.5)],
            {"ankle (no joint)": (0, -LEG_LO_L), "sole": (0, -48)}, "knee"),
    "LR2": ([cap(0, 0, 0, -LEG_LO_L, LEG_LO_R), rr(-6.5, -48, 17, -36.5, 5.5)],
            {"ankle (no joint)": (0, -LEG_LO_L), "sole": (0, -48)}, "knee"),
    "IT1": ([cap(0, 0, 0, -6, 5), ell(0, -7, 6.5, 7.5), cap(1.5, -3.5, 6.5, -5, 2.5)],
            {"grip point": (0, -7)}, "wrist"),
    "IT2": ([cap(0, 0, 0, -6, 5), ell(0, -7, 6.5, 7.5), cap(1.5, -3.5, 6.5, -5, 2.5)],
            {"grip point": (0, -7)}, "wrist"),
}
ORDER = ["head", "Neck", "body", "hip", "HL1", "HL2", "HR1", "HR2",
         "LL1", "LL2", "LR1", "LR2", "IT1", "IT2"]


def bones_overlay():
    """One white bone with a crack, 34 px joint to joint; pivot at its upper knob."""
    L = 34.0
    parts = [cap(0, 0, 0, -L, 2.2), circ(-2.3, 0.3, 3.1), circ(2.3, 0.3, 3.1),
             circ(-2.3, -L - 0.3, 3.1), circ(2.3, -L - 0.3, 3.1)]
    minx, miny, maxx, maxy, tx, ty = canvas_of(parts, 1.2 + MARGIN)
    body = "".join(emit(p, tx, ty, "mist", grow=1.2) for p in parts)
    body += "".join(emit(p, tx, ty, "white") for p in parts)
    crack = [(-2.6, -15.5), (-0.8, -17.5), (0.6, -15.8), (2.6, -18)]
    pts = " ".join(f"{f(tx(x))},{f(ty(y))}" for x, y in crack)
    body += (f'  <polyline points="{pts}" fill="none" stroke="{P["steel"]}" stroke-width="1.2" '
             'stroke-linejoin="round" stroke-linecap="round"/>\n')
    w, h = maxx - minx, maxy - miny
    write("stickman_bones_overlay", w, h, body, (-minx / w, -miny / h))
    return w, h, (-minx, maxy)


def on_canvas(minx, miny, maxx, maxy):
    """Maps from local pixels (y up) to SVG pixels for a canvas spanning the given box."""
    return (lambda x: x - minx), (lambda y: maxy - y), maxx - minx, maxy - miny, \
        (-minx / (maxx - minx), -miny / (maxy - miny))


def face():
    """Big eyes and a grin on the head, looking right; pivot at the centre of the head's circle.
    Drawn untinted over the part, so it reads on the black free skin and on light outfits."""
    tx, ty, w, h, pivot = on_canvas(-5, -11, 16, 10)
    body = ""
    for cx, cy, r in ((1.5, 3.5, 4.3), (9.8, 3.5, 3.9)):
        body += circle(tx(cx), ty(cy), r, fill="white", stroke="ink", sw=1.4)
        body += circle(tx(cx + 1.4), ty(cy - 0.3), r * 0.48, fill="ink")
    mouth = f"M {f(tx(-1))} {f(ty(-4.5))} Q {f(tx(6))} {f(ty(-10))} {f(tx(12))} {f(ty(-4))}"
    body += path(mouth, stroke="ink", sw=4.6, cap="round")
    body += path(mouth, stroke="white", sw=2.4, cap="round")
    write("stickman_face", w, h, body, pivot)


def fracture_mark():
    """A white plaster band with a red crack, shown across a limb once it has broken; pivot at
    its centre."""
    tx, ty, w, h, pivot = on_canvas(-16, -9, 16, 9)
    body = rect(tx(-14), ty(6.5), tx(14), ty(-6.5), 4, fill="white", stroke="ink", sw=2)
    crack = [(-11, 1.5), (-6, -3.5), (-1, 3.5), (4, -3.5), (8, 2.5), (11, -1)]
    body += polyline([(tx(x), ty(y)) for x, y in crack], stroke="red", sw=2.6, cap="round")
    write("stickman_fracture", w, h, body, pivot)


def main():
    face()
    fracture_mark()
    rows = []
    for name in ORDER:
        prims, joints, meaning = PARTS[name]
        w, h, body, pivot, bb = build(prims)
        write("stickman_" + name, w, h, body, pivot)
        write("stickman_rim_" + name, *rim(prims))
        rows.append((name, w, h, pivot, meaning, joints, bb))
    bo = bones_overlay()
    return rows, bo


if __name__ == "__main__":
    for r in main()[0]:
        print(r)
