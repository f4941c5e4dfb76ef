"""Art shared by LV7-LV12: each theme's colours (read by the scene tool too), its ground tile
and hill strips painted like LV0's with the theme's colours, and the frame of a map picture."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from gen_common import P, circle, ellipse, group, line, path, poly, rect, write  # noqa: E402
from gen_common import flying_stickman as stickman  # noqa: E402,F401
import gen_parallax  # noqa: E402
from gen_parallax import mix  # noqa: E402


def _hills(name, h, land):
    return {"name": name, "h": h, "land": land, "below": mix(land, P["ink"], gen_parallax.FOLD)}


def _rgba(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5)) + (1,)


def _theme(n, grass, earth, sky, far_land, near_land, horizon=None):
    horizon = horizon or mix(sky, P["white"], 0.85)
    return {
        "n": n, "grass": grass, "earth": earth, "sky_hex": sky,
        "tile": f"lv{n}_ground", "sky": _rgba(sky),
        "pit_shade": _rgba(mix(earth, P["ink"], 0.3)),
        "sky_stops": [(-260, horizon), (40, mix(sky, horizon, 0.6)), (420, sky),
                      (1100, mix(sky, P["ink"], 0.18))],
        "far": _hills(f"lv{n}_hills_far", 256, far_land),
        "near": _hills(f"lv{n}_hills_near", 192, near_land)}


THEMES = {
    # The valley: fresh green floor under blue-grey mountains and a clear high sky.
    7: _theme(7, "#58B85A", "#6D4A33", "#5FB4EA", mix("#7F95B8", P["white"], 0.35),
              mix("#4FA65A", P["white"], 0.2), horizon="#E6F3FB"),
    # The trap canyon: dry ochre grass on red earth under a hot late-afternoon sky.
    8: _theme(8, "#C2A03C", "#8A4B2E", "#F0A566", mix("#B9674A", P["white"], 0.3),
              mix("#A37A3A", P["white"], 0.15), horizon="#FCE3C2"),
    # The enemy camp: trodden olive grass on dark earth below pine-dark ridges, a grey-green sky.
    9: _theme(9, "#7F9A45", "#5E4632", "#8FB8C4", mix("#3E6B4E", P["white"], 0.3),
              mix("#5F7F3E", P["white"], 0.12), horizon="#E4EEE8"),
    # The shark bay: a sand beach under a bright sea sky, green headlands far off.
    10: _theme(10, "#E8CF8A", "#C49A5A", "#58BDEB", mix("#6FA6A0", P["white"], 0.35),
               mix("#7DB85A", P["white"], 0.2), horizon="#EAF8FD"),
    # The circus: a sawdust ring floor under an evening violet sky, far tent roofs.
    11: _theme(11, "#D9B36A", "#8C5A3C", "#6F6BC4", mix("#C0568A", P["white"], 0.35),
               mix("#6E5AA8", P["white"], 0.3), horizon="#F3E3F0"),
    # The fortress: dark turf on grey stony earth, slate ridges under a cold high sky.
    12: _theme(12, "#5E8C3A", "#5C534B", "#7FA7D8", mix("#6A7486", P["white"], 0.3),
               mix("#5B7A4A", P["white"], 0.15), horizon="#E8EEF6"),
}


def ground_tile(t):
    """200 x 100, repeating along x like LV0's: the theme's grass over its earth."""
    W, H = 200, 100
    b = rect(-10, 0, W + 10, H + 10, 0, fill=t["earth"])
    b += rect(-10, 62, W + 10, H + 10, 0, fill="ink", op=0.12)
    xs = [200 - 25 * i for i in range(9)]
    d = "M -10 0 L 210 0 L 210 17 L 200 17"
    for x0 in xs[:-1]:
        d += f" Q {x0 - 12.5:g} 30 {x0 - 25:g} 17"
    d += " L -10 17 Z"
    b += path(d, fill=t["grass"])
    b += rect(-10, 0, W + 10, 3, 0, fill="ink")
    b += rect(-10, 3, W + 10, 6.5, 0, fill="white", op=0.3)
    for x0 in xs[:-1]:
        b += path(f"M {x0 - 4:g} 19 Q {x0 - 12.5:g} 27 {x0 - 21:g} 19", stroke="ink", sw=1.5,
                  op=0.25, join=None)
    rng = random.Random(t["n"])
    for _ in range(8):
        cx, cy = rng.uniform(12, 188), rng.uniform(34, 90)
        rx = rng.uniform(4, 9)
        b += ellipse(cx, cy, rx, rx * 0.55, fill="charcoal", op=0.45)
        b += ellipse(cx - rx * 0.25, cy - rx * 0.2, rx * 0.45, rx * 0.17, fill="white", op=0.2)
    write(t["tile"], W, H, b, (0.0, 1.0))


def hill_strips(t, far_waves, near_waves, trees=9):
    gen_parallax.strip(t["far"], far_waves, 110, 0.3)
    gen_parallax.strip(t["near"], near_waves, 92, 0.4, trees=trees, seed=t["n"])


def distance_sign(name, marks, colour):
    """A road sign on a post, 2 x 3 m, standing on its foot: `marks` chevrons pointing on."""
    W, H = 200, 300
    b = rect(92, 110, 108, 300, 2, fill="steel", stroke="ink", sw=3)
    b += rect(10, 14, 190, 124, 12, fill=colour, stroke="ink", sw=5)
    b += rect(22, 26, 178, 112, 6, stroke="white", sw=4)
    step = 36
    x0 = 100 - step * (marks - 1) / 2 - 12
    for i in range(marks):
        x = x0 + i * step
        b += poly([(x, 44), (x + 26, 69), (x, 94), (x + 12, 94), (x + 38, 69), (x + 12, 44)],
                  fill="white", stroke="ink", sw=2.5)
    write(name, W, H, b, (0.5, 0.0))



def map_picture(t, middle, front=""):
    """A 320 x 180 postcard in LV0's manner: the theme's sky, its hills, `middle` (the level's
    sights), its ground, the launch ramp and wall, then `front`."""
    W, H = 320, 180
    b = rect(0, 0, W, H, 0, fill=t["sky_hex"])
    b += rect(0, 70, W, H, 0, fill="white", op=0.35)
    b += rect(0, 110, W, H, 0, fill="white", op=0.3)
    b += path("M 0 118 Q 50 60 110 108 Q 170 52 240 104 Q 285 80 320 96 L 320 180 L 0 180 Z",
              fill=t["far"]["land"], op=0.9)
    b += path("M 0 132 Q 60 96 120 126 Q 180 100 250 124 Q 290 108 320 118 L 320 180 L 0 180 Z",
              fill=t["near"]["land"], op=0.8)
    b += middle
    b += rect(0, 140, W, H, 0, fill=t["earth"])
    b += rect(0, 136, W, 150, 0, fill=t["grass"])
    b += line(0, 136, W, 136, stroke="ink", sw=2.5)
    b += poly([(8, 137), (70, 137), (70, 113)], fill="wood", stroke="ink", sw=2.5)
    b += rect(71, 104, 80, 137, 2, fill="brick", stroke="ink", sw=2)
    b += front
    b += rect(1.5, 1.5, W - 1.5, H - 1.5, 10, stroke="ink", sw=3)
    write(f"map_lv{t['n']}", W, H, b, (0.5, 0.5))


def flag(name, cloth, mark):
    """A mission flag on a mast top: 100 x 200, the pivot at the mast's foot."""
    W, H = 100, 200
    b = rect(8, 6, 16, H - 2, 2, fill="steel", stroke="ink", sw=2.5)
    b += circle(12, 7, 6, fill="gold", stroke="ink", sw=2)
    b += path("M 16 14 Q 52 4 94 20 Q 70 40 92 62 Q 52 48 16 62 Z", fill=cloth, stroke="ink",
              sw=3)
    b += path("M 20 22 Q 50 14 78 24", stroke="white", sw=3, op=0.4, join=None)
    b += mark
    write(name, W, H, b, (0.12, 0.0))
