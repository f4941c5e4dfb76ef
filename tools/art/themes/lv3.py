"""LV3 弹跳乐园, the bounce park: a flowered lawn, distance boards, a park bench, candy-coloured
hills with round trees, and the map's picture."""
from gen_common import P, circle, line, path, poly, rect, write
import gen_parallax
from themes.levels_a_art import (dashes, ground_band, ground_tile, launch_ramp, postcard, sky_band,
                                 stickman, strip_dict, tone)

LAWN = tone("grass", "gold", 0.15)
SOIL = tone("earth", "red", 0.12)
FAR = strip_dict("lv3_hills_far", 256, tone("grass", "sky", 0.55))
NEAR = strip_dict("lv3_hills_near", 192, tone("grass", "gold", 0.3))
SKY_STOPS = [(-260, tone("sky", "white", 0.8)), (40, tone("sky", "white", 0.45)),
             (420, P["sky"]), (1100, tone("sky", "red", 0.12))]
BOARDS = (100, 150, 200)


# Stroke glyphs in a 0..1 box, drawn with the ink pen (the renderer draws no SVG text).
GLYPHS = {
    "0": "M 0.5 0 C 1.1 0 1.1 1 0.5 1 C -0.1 1 -0.1 0 0.5 0 Z",
    "1": "M 0.2 0.2 L 0.55 0 L 0.55 1 M 0.2 1 L 0.9 1",
    "2": "M 0.05 0.25 C 0.1 -0.1 0.95 -0.05 0.9 0.3 C 0.85 0.55 0.3 0.7 0.05 1 L 0.95 1",
    "5": "M 0.9 0 L 0.15 0 L 0.1 0.45 C 0.5 0.3 0.95 0.45 0.92 0.72 C 0.9 1.05 0.3 1.05 0.05 0.85",
    "m": "M 0.05 1 L 0.05 0.4 M 0.05 0.55 C 0.15 0.3 0.5 0.3 0.5 0.55 L 0.5 1 M 0.5 0.55 "
         "C 0.6 0.3 0.95 0.3 0.95 0.55 L 0.95 1",
}


def glyph(ch, x, y, w, h):
    d = []
    for tok in GLYPHS[ch].split():
        d.append(tok)
    out, nums = [], []
    for tok in d:
        try:
            nums.append(float(tok))
        except ValueError:
            out.append(tok)
            continue
        if len(nums) == 2:
            out.append(f"{x + nums[0] * w:.1f} {y + nums[1] * h:.1f}")
            nums = []
    return path(" ".join(out), stroke="ink", sw=9, join="round") .replace(
        'stroke-linejoin="round"', 'stroke-linejoin="round" stroke-linecap="round"')


def board(metres):
    """A distance board on a post: the metres in ink on a gold plate, 2 x 3 m."""
    W, H = 200, 300
    b = rect(92, 110, 108, 298, 3, fill="steel", stroke="ink", sw=3)
    b += rect(8, 8, 192, 120, 14, fill="gold", stroke="ink", sw=4)
    b += rect(18, 16, 182, 30, 6, fill="white", op=0.35)
    text = f"{metres}m"
    x = 100 - 19 * len(text) + 4
    for ch in text:
        b += glyph(ch, x, 34, 30, 60)
        x += 38
    write(f"lv3_board_{metres}", W, H, b, (0.5, 0.0))


def post():
    """A 1 x 4 m block of the climbing tower: a candy-striped post."""
    W, H = 100, 400
    b = rect(4, 2, 96, H - 2, 10, fill="white", stroke="ink", sw=3)
    for k in range(-1, 9):
        y = k * 50
        b += poly([(6, y + 40), (94, y), (94, y + 24), (6, y + 64)], fill="red")
    b += rect(4, 2, 96, H - 2, 10, stroke="ink", sw=3)
    b += rect(14, 10, 26, H - 10, 5, fill="white", op=0.35)
    write("lv3_post", W, H, b, (0.5, 0.5))


def hedge():
    """A 1 x 4 m block of the tall hedge at the park's end."""
    W, H = 100, 400
    b = rect(4, 0, 96, H, 0, fill=tone("grass", "ink", 0.2))
    for k in range(9):
        y = k * 48 + 10
        for cx in (22, 50, 78):
            b += circle(cx + (k % 2) * 6 - 3, y, 20, fill=tone("grass", "ink", 0.1 + 0.04 * (k % 3)))
    b += rect(4, 0, 8, H, 0, fill="ink", op=0.3)
    b += rect(92, 0, 96, H, 0, fill="ink", op=0.3)
    write("lv3_hedge", W, H, b, (0.5, 0.5))


def bench():
    """A park bench, 2 x 1 m."""
    W, H = 200, 100
    b = rect(10, 10, 190, 26, 4, fill="red", stroke="ink", sw=2.5)
    b += rect(10, 34, 190, 50, 4, fill="red", stroke="ink", sw=2.5)
    b += rect(6, 54, 194, 66, 4, fill=tone("red", "ink", 0.2), stroke="ink", sw=2.5)
    for x in (24, 168):
        b += rect(x, 10, x + 8, 98, 2, fill="charcoal", stroke="ink", sw=2)
    write("lv3_bench", W, H, b, (0.5, 0.0))


def tree():
    """A round park tree, 3 x 5 m, drawn behind the road (no collider)."""
    W, H = 300, 500
    b = rect(138, 260, 162, 498, 6, fill="earth", stroke="ink", sw=3)
    for cx, cy, r in ((150, 170, 120), (90, 230, 70), (210, 230, 70)):
        b += circle(cx, cy, r, fill=tone("grass", "ink", 0.12), stroke="ink", sw=4)
    b += circle(120, 130, 40, fill="white", op=0.2)
    for cx, cy in ((110, 200), (190, 150), (160, 250), (220, 220)):
        b += circle(cx, cy, 9, fill="red", stroke="ink", sw=2)
    write("lv3_tree", W, H, b, (0.5, 0.0))


def balloon():
    """A balloon on a string, for the flight band's decoration."""
    W, H = 60, 130
    b = path("M 30 78 Q 22 100 34 128", stroke="ink", sw=2, join=None)
    b += path("M 30 4 C 56 4 58 44 34 74 L 26 74 C 2 44 4 4 30 4 Z", fill="red", stroke="ink",
              sw=3)
    b += poly([(24, 74), (36, 74), (30, 82)], fill="red", stroke="ink", sw=2)
    b += path("M 18 20 Q 22 12 30 12", stroke="white", sw=4, op=0.6, join=None)
    write("lv3_balloon", W, H, b, (0.5, 0.5))


def map_picture():
    b = sky_band(tone("sky", "white", 0.1))
    b += path("M 0 126 Q 50 80 110 120 Q 170 90 230 118 Q 280 96 320 112 L 320 180 L 0 180 Z",
              fill=FAR["land"], op=0.8)
    b += ground_band(LAWN, SOIL)
    b += launch_ramp(8, 70, 137, 114)
    # jump pads, the stickman bouncing on from one to the next
    for x in (120, 200, 270):
        b += rect(x - 16, 128, x + 16, 136, 2, fill="red", stroke="ink", sw=2)
        b += line(x - 12, 132, x + 12, 132, stroke="white", sw=2, op=0.6)
    b += path("M 96 70 Q 118 40 132 118 Q 160 30 196 118 Q 236 40 266 118", stroke="white",
              sw=2.5, op=0.8, join=None)
    for cx, cy, r in ((150, 56, 10), (226, 62, 12), (186, 36, 8)):
        b += circle(cx, cy, r, fill="sky", op=0.35, stroke="white", sw=2)
    b += stickman(246, 52, 60)
    b += dashes(210, 30)
    b += rect(286, 96, 314, 112, 3, fill="gold", stroke="ink", sw=2)
    b += line(300, 112, 300, 137, stroke="steel", sw=3)
    postcard("map_lv3", b)


def main():
    map_picture()
    for m in BOARDS:
        board(m)
    bench()
    post()
    hedge()
    tree()
    balloon()
    ground_tile("lv3_ground", LAWN, SOIL, stones=tone("gold", "white", 0.2), rim="ink")
    gen_parallax.strip(FAR, [(30, 2, 1.1), (18, 5, 0.2), (7, 11, 2.2)], 120, 0.35)
    gen_parallax.strip(NEAR, [(24, 3, 0.5), (12, 6, 1.9), (5, 13, 0.7)], 100, 0.4, trees=12,
                       seed=9)
