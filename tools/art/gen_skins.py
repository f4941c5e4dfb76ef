"""Outfits for the stickman: fourteen parts per outfit ("skin_<key>_<part>"), each on exactly
the canvas and pivot of the plain part (gen_stickman.py), so every joint anchor stays valid;
plus a garage icon (a bust, "skin_<key>_icon") and a banner (the standing stickman,
"skin_<key>_banner") for every outfit, the free black one included.

A part is painted like the plain one (ink outline outside the shape, a darker rim on the lower
right, the fill shifted towards the light) in the outfit's colour for that part; patterns
(stripes, seams, caps, visors, a chest star) are drawn inside the shape, never past it.
"""
import math

import gen_stickman as sm
from gen_common import P, circle, f, group, line, poly, rect, write

HEAD_R = 14
HEAD_C = (0, 13)
LIMBS = {"HL1": sm.ARM_UP_L, "HR1": sm.ARM_UP_L, "HL2": sm.ARM_LO_L, "HR2": sm.ARM_LO_L,
         "LL1": sm.LEG_UP_L, "LR1": sm.LEG_UP_L, "LL2": sm.LEG_LO_L, "LR2": sm.LEG_LO_L}
ARMS_UP, ARMS_LO = ("HL1", "HR1"), ("HL2", "HR2")
LEGS_UP, LEGS_LO = ("LL1", "LR1"), ("LL2", "LR2")
HANDS = ("IT1", "IT2")
TORSO = ("body", "hip")
ALL = sm.ORDER


def half_width(part, y):
    """Half the width of the part's main shape at height y (0 outside it)."""
    if part == "head":
        d = y - HEAD_C[1]
        return math.sqrt(max(HEAD_R ** 2 - d * d, 0))
    if part == "body":
        return 13 - 10 + math.sqrt(max(100 - max(0, abs(y - 23) - 13) ** 2, 0)) if 0 <= y <= 46 else 0
    if part == "hip":
        return 12 - 9 + math.sqrt(max(81 - max(0, abs(y) - 1) ** 2, 0)) if abs(y) <= 10 else 0
    if part == "Neck":
        return 5 if 0 <= y <= 10 else 0
    if part in LIMBS:
        r = {"HL1": sm.ARM_UP_R, "HR1": sm.ARM_UP_R, "HL2": sm.ARM_LO_R, "HR2": sm.ARM_LO_R,
             "LL1": sm.LEG_UP_R, "LR1": sm.LEG_UP_R, "LL2": sm.LEG_LO_R, "LR2": sm.LEG_LO_R}[part]
        return r if -LIMBS[part] <= y <= 0 else 0
    return 0


def band(part, y0, y1, colour, op=None):
    """A horizontal band across the part between heights y0 and y1, inside its outline."""
    hw = min(half_width(part, y0), half_width(part, y1))
    if hw <= 0.5:
        return ""
    return rect(-hw, y0, hw, y1, fill=colour, op=op)


def stripes(part, colour, period=9.0, width=4.0, op=None):
    lo, hi = {"body": (4, 44), "hip": (-8, 8), "Neck": (1, 9), "head": (1, 25)}.get(
        part, (-LIMBS.get(part, 0), 0))
    out = ""
    y = hi - period / 2
    while y - width / 2 >= lo:
        out += band(part, y - width / 2, y + width / 2, colour, op)
        y -= period
    return out


def head_cap(y_cut, colour):
    """The part of the head above y_cut (a circular segment)."""
    d = y_cut - HEAD_C[1]
    a = math.degrees(math.asin(max(-1, min(1, d / HEAD_R))))
    pts = [(HEAD_C[0] + HEAD_R * math.cos(math.radians(t)), HEAD_C[1] + HEAD_R * math.sin(math.radians(t)))
           for t in [a + (180 - 2 * a) * i / 16 for i in range(17)]]
    return poly(pts, fill=colour)


def visor(colour, y0=10, y1=17):
    """A band across the face side of the head (the stickman faces right)."""
    hw0, hw1 = half_width("head", y0), half_width("head", y1)
    x1 = min(hw0, hw1)
    return rect(-2, y0, x1, y1, 2, fill=colour) + rect(0, y1 - 2, x1 - 2, y1 - 1, fill="white", op=0.5)


def star(cx, cy, r, colour, stroke="ink"):
    pts = []
    for i in range(10):
        rr_ = r if i % 2 == 0 else r * 0.45
        a = math.radians(90 + i * 36)
        pts.append((cx + rr_ * math.cos(a), cy + rr_ * math.sin(a)))
    return poly(pts, fill=colour, stroke=stroke, sw=1.5)


def seam(part, colour="ink", op=0.6, x=0.0):
    """A seam down the middle of a limb."""
    return line(x, -1, x, -LIMBS[part] + 1, stroke=colour, sw=1.5, op=op)


def boot(part, colour, top=-30):
    """The shin below `top` and the foot in `colour` (drawn in local coordinates)."""
    return band(part, -LIMBS[part], top, colour) + rect(-6.5, -48, 17, -36.5, 5.5, fill=colour)


# Outfit looks: per part its colour, and a function adding the pattern.
def prison(part):
    base = "white"
    deco = ""
    if part in TORSO or part in LIMBS or part == "Neck":
        deco = stripes(part, "ink", 9, 4.5)
    if part in LEGS_LO:
        deco += rect(-6.5, -48, 17, -36.5, 5.5, fill="charcoal")
    if part == "body":
        deco += rect(3, 28, 11, 33, 1.5, fill="white") + rect(3, 28, 11, 33, 1.5, stroke="ink", sw=1)
    return base, deco


def police(part):
    if part in ("body",) + ARMS_UP + ARMS_LO:
        base = "sky"
    elif part in ("hip",) + LEGS_UP + LEGS_LO:
        base = "charcoal"
    else:
        base = "white"
    deco = ""
    if part == "head":
        deco = head_cap(19, "ink") + rect(-2, 18, 15, 20.5, 1, fill="ink") + circle(3, 23, 2, fill="gold")
    if part == "body":
        deco = (star(6, 31, 4, "gold") + line(0, 44, 0, 12, stroke="ink", sw=1.5, op=0.45)
                + rect(-13, 40, 13, 44, 0, fill="ink", op=0.3))
    if part == "hip":
        deco = band("hip", 4, 8, "ink") + rect(-2, 4, 3, 8, 1, fill="gold")
    if part in ARMS_LO:
        deco = band(part, -30, -26, "white", 0.7)
    if part in LEGS_LO:
        deco = rect(-6.5, -48, 17, -36.5, 5.5, fill="ink") + line(0, -1, 0, -34, stroke="sky", sw=1.5, op=0.7)
    return base, deco


def green(part):
    base = "grass"
    deco = ""
    if part == "head":
        deco = circle(4, 18, 4, fill="white", op=0.25)
    if part in LIMBS:
        deco = seam(part, "white", 0.3, x=-2)
    if part in LEGS_LO:
        deco += rect(-6.5, -48, 17, -36.5, 5.5, fill="charcoal")
    if part == "body":
        deco = line(-6, 40, -6, 10, stroke="white", sw=1.5, op=0.3)
    return base, deco


def star_suit(part):
    base = "gold"
    deco = ""
    if part == "head":
        deco = visor("ink", 9, 17) + star(-4, 20, 3.5, "white")
    if part == "body":
        deco = star(1, 27, 9.5, "white")
    if part in ARMS_LO:
        deco = band(part, -30, -25, "white")
    if part in HANDS:
        base = "white"
    if part in LEGS_LO:
        deco = boot(part, "red")
    if part == "hip":
        deco = band("hip", 3, 7, "red")
    return base, deco


def metal(part):
    base = "steel"
    deco = ""
    if part in LIMBS:
        L = LIMBS[part]
        deco = band(part, -L * 0.5 - 1, -L * 0.5 + 1, "ink", 0.5) + seam(part, "mist", 0.7, x=-2.5)
        deco += circle(2, -4, 1.3, fill="ink", op=0.7) + circle(2, -L + 4, 1.3, fill="ink", op=0.7)
    if part == "head":
        deco = rect(1, 12, 14, 15, 1.5, fill="ink") + head_cap(22, "mist")
    if part == "body":
        deco = (rect(-9, 12, 9, 38, 3, fill="mist", op=0.55) + rect(-9, 12, 9, 38, 3, stroke="ink", sw=1.5)
                + "".join(circle(x, y, 1.3, fill="ink", op=0.7) for x in (-6, 6) for y in (15, 35)))
    if part == "hip":
        deco = band("hip", -1, 1, "ink", 0.5)
    if part in HANDS:
        base = "charcoal"
    if part in LEGS_LO:
        deco += rect(-6.5, -48, 17, -36.5, 5.5, fill="charcoal")
    return base, deco


def spider(part):
    base = "red"
    deco = ""
    if part == "head":
        deco = (visor("sky", 11, 16) + line(0, 27, 0, 18, stroke="ink", sw=1.2, op=0.55)
                + line(-10, 23, -13, 13, stroke="ink", sw=1.2, op=0.55))
    if part == "body":
        deco = (line(-11, 38, 11, 14, stroke="ink", sw=1.5, op=0.6) + line(11, 38, -11, 14, stroke="ink", sw=1.5, op=0.6)
                + line(0, 44, 0, 4, stroke="ink", sw=1.5, op=0.6) + rect(-13, 20, 13, 23, fill="ink", op=0.35))
    if part in LIMBS:
        deco = seam(part) + seam(part, "ink", 0.35, x=-3)
    if part in ARMS_LO:
        deco += band(part, -30, -27, "ink")
    if part in HANDS:
        base = "charcoal"
    if part in LEGS_LO:
        deco += boot(part, "charcoal", -34)
    if part == "hip":
        deco = band("hip", 4, 7, "ink")
    return base, deco


def dark(part):
    base = "charcoal"
    deco = ""
    if part == "head":
        deco = visor("red", 9, 17)
    if part == "body":
        deco = (line(9, 44, 9, 6, stroke="red", sw=2.5) + rect(-13, 38, 13, 42, fill="ink", op=0.5)
                + circle(-3, 26, 3, fill="red", op=0.9))
    if part in LIMBS:
        deco = seam(part, "red", 0.9, x=2.5)
    if part == "hip":
        deco = band("hip", 3, 7, "red")
    if part in HANDS:
        base = "ink"
    if part in LEGS_LO:
        deco += rect(-6.5, -48, 17, -36.5, 5.5, fill="ink")
    return base, deco


def showcase(part):
    """The start screen's driver: a white racing suit with a red flank stripe."""
    base = "white"
    deco = ""
    if part == "head":
        deco = head_cap(20, "red") + visor("sky", 10, 17)
    if part == "body":
        deco = rect(-3, 4, 3, 44, fill="red") + star(6, 32, 3.5, "gold")
    if part in LIMBS:
        deco = rect(-1.8, -LIMBS[part] + 1, 1.8, -1, fill="red")
    if part in HANDS:
        base = "charcoal"
    if part in LEGS_LO:
        deco += rect(-6.5, -48, 17, -36.5, 5.5, fill="charcoal")
    if part == "hip":
        deco = band("hip", 3, 7, "charcoal")
    return base, deco


def black(part):
    """The free stickman as the garage shows it (in a level its white parts are tinted)."""
    return "charcoal", ""


OUTFITS = {"prison": prison, "police": police, "green": green, "star": star_suit,
           "metal": metal, "spider": spider, "dark": dark, "template": showcase}
PICTURED = dict(OUTFITS, black=black)


def part_svg(look, part):
    """One outfit part on the plain part's canvas: (w, h, svg, pivot)."""
    prims = sm.PARTS[part][0]
    minx, miny, maxx, maxy, tx, ty = sm.canvas_of(prims, sm.O + sm.MARGIN)
    base, deco = look(part)
    body = "".join(sm.emit(p, tx, ty, "ink", grow=sm.O) for p in prims)
    body += "".join(sm.emit(p, tx, ty, base) for p in prims)
    body += "".join(sm.emit(p, tx, ty, "ink", extra=' opacity="0.25"') for p in prims)
    body += "".join(sm.emit(p, tx, ty, base, grow=-2.0, shift=(-1.0, 1.0)) for p in prims)
    body += group(deco, f"translate({f(-minx)} {f(maxy)}) scale(1 -1)")
    w, h = maxx - minx, maxy - miny
    return w, h, body, (-minx / w, -miny / h), (minx, maxy)


# Standing pose for the pictures: part -> (parent, joint on the parent, angle from the parent).
POSE = {
    "hip": (None, (0, 0), 0), "body": ("hip", (0, 8), 4), "Neck": ("body", (0, 41), -6),
    "head": ("Neck", (0, 10), 0),
    "HL1": ("body", (0, 36), -18), "HL2": ("HL1", (0, -34), 75), "IT1": ("HL2", (0, -30), 10),
    "HR1": ("body", (0, 36), 24), "HR2": ("HR1", (0, -34), 50), "IT2": ("HR2", (0, -30), 10),
    "LL1": ("hip", (0, -4), 16), "LL2": ("LL1", (0, -42), -20),
    "LR1": ("hip", (0, -4), -12), "LR2": ("LR1", (0, -42), 2),
}
HIP_AT = (0, 94)  # standing: hip centre 94 px above the soles


def pose_frames():
    """World pivot position and angle of every part in the picture pose (y up)."""
    out = {}

    def place(p):
        if p in out:
            return out[p]
        parent, joint, ang = POSE[p]
        if parent is None:
            out[p] = (HIP_AT, ang)
            return out[p]
        (px_, py_), pa = place(parent)
        a = math.radians(pa)
        x = px_ + joint[0] * math.cos(a) - joint[1] * math.sin(a)
        y = py_ + joint[0] * math.sin(a) + joint[1] * math.cos(a)
        out[p] = ((x, y), pa + ang)
        return out[p]

    for p in POSE:
        place(p)
    return out


def figure(look, ox, oy, scale):
    """The posed stickman, its soles' centre at (ox, oy) of a y-down canvas."""
    frames = pose_frames()
    svg = ""
    for part in DRAW_ORDER:
        w, h, body, pivot, (minx, maxy) = part_svg(look, part)
        (x, y), a = frames[part]
        # Part canvas (y down) -> local y-up around its pivot -> world -> picture canvas.
        inner = group(body, f"translate({f(minx)} {f(-maxy)})")
        svg += group(inner, f"translate({f(ox + x * scale)} {f(oy - y * scale)}) "
                            f"rotate({f(-a)}) scale({f(scale)})")
    return svg


DRAW_ORDER = ["HR1", "HR2", "IT2", "LR1", "LR2", "Neck", "hip", "body", "head", "LL1", "LL2",
              "HL1", "HL2", "IT1"]


def backdrop(w, h, colour):
    return (rect(4, 4, w - 4, h - 4, 18, fill=colour, op=0.35)
            + circle(w / 2, h * 0.9, w * 0.32, fill="white", op=0.35))


def icon(key, look):
    size = 128
    body = backdrop(size, size, "sky") + figure(look, size / 2 - 4, size + 150, 1.45)
    write(f"skin_{key}_icon", size, size, body, (0.5, 0.5))


def banner(key, look):
    w, h = 200, 236
    body = backdrop(w, h, "sky") + figure(look, w / 2 + 4, h - 14, 1.12)
    write(f"skin_{key}_banner", w, h, body, (0.5, 0.5))


def main():
    written = []
    for key, look in OUTFITS.items():
        for part in sm.ORDER:
            w, h, body, pivot, _ = part_svg(look, part)
            write(f"skin_{key}_{part}", w, h, body, pivot)
        written.append(key)
    for key, look in PICTURED.items():
        icon(key, look)
        banner(key, look)
    return written
