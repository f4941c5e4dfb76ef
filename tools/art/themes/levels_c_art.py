"""Shared art of levels 13-19: each level's palette (ground, hills, sky), its ground tile and
hill strips painted from it, the props these levels share (girder blocks, signs), and the
parts of their map pictures (frame, ground, the flying stickman)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from gen_common import P, circle, ellipse, group, line, path, poly, rect, write  # noqa: E402
from gen_common import flying_stickman as stickman  # noqa: E402,F401
import gen_parallax  # noqa: E402

mix = gen_parallax.mix


def _hills(name, h, land):
    d = {"name": name, "h": h, "land": land}
    d["below"] = mix(land, P["ink"], gen_parallax.FOLD)
    return d


def _theme(n, top, soil, far, near, sky):
    return {"top": top, "soil": soil, "far": _hills(f"lv{n}_far", 256, far),
            "near": _hills(f"lv{n}_near", 192, near), "sky_stops": sky}


# Per level: the ground's top band and soil, the far and near hills' land, the sky stops from
# the ground up (reference pixels above the view's centre, as gen_parallax.SKY_STOPS).
THEMES = {
    # Rocket base: a desert launch site at dusk, red mesas.
    13: _theme(13, "#C9B38A", "#9A5A3A", mix("#C77A52", P["white"], 0.45),
               mix("#A65E3E", P["white"], 0.2),
               [(-260, "#FBD9B0"), (40, "#F4A981"), (420, "#7C8FD0"), (1100, "#3D4A8C")]),
    # Sea pitch: turf over sand, blue islands, a bright sky.
    14: _theme(14, "#5DB04A", "#D9BE84", mix("#4F8FB8", P["white"], 0.5),
               mix("#E2C98F", P["white"], 0.15),
               [(-260, "#E8F7FF"), (40, "#B5E3FA"), (420, "#5BB8EE"), (1100, "#2D7FC4")]),
    # Minefield: scorched olive ground, smoky grey hills, a hazy sky.
    15: _theme(15, "#7C8A45", "#5A4632", mix("#7D7F78", P["white"], 0.45),
               mix("#66703E", P["white"], 0.15),
               [(-260, "#F1E9C8"), (40, "#D9D3B4"), (420, "#A7B2B8"), (1100, "#5E6A74")]),
    # Sky fort: pale stone high up, violet peaks below the clouds, deep blue sky.
    16: _theme(16, "#D8D4CC", "#8C8A96", mix("#9D93C8", P["white"], 0.5),
               mix("#7C86A6", P["white"], 0.3),
               [(-260, "#F2F4FF"), (40, "#C9D6FA"), (420, "#7E9BEA"), (1100, "#3450A8")]),
    # Rocket range: khaki sand, ochre hills, a clear noon.
    17: _theme(17, "#D6C48E", "#A68452", mix("#C6A66A", P["white"], 0.45),
               mix("#A9894F", P["white"], 0.2),
               [(-260, "#FFF6DC"), (40, "#D9EEF8"), (420, "#73C2EE"), (1100, "#3C86C8")]),
    # Shark escape: wet sand, dark sea cliffs, a stormy teal sky.
    18: _theme(18, "#E0CC96", "#A98C5C", mix("#3F6E7A", P["white"], 0.4),
               mix("#2F5A62", P["white"], 0.25),
               [(-260, "#DDEBE6"), (40, "#A9C8C6"), (420, "#5E8C98"), (1100, "#2C4656")]),
    # Finale: black basalt with glowing cracks, red mountains, a burning evening sky.
    19: _theme(19, "#4A4048", "#2E2830", mix("#8E3A3A", P["white"], 0.2),
               mix("#3C3038", P["white"], 0.08),
               [(-260, "#FFD27A"), (40, "#F08A4B"), (420, "#9C3D5E"), (1100, "#2E1F45")]),
}

HILL_WAVES = {
    "far": [(34, 2, 0.4), (22, 5, 1.7), (9, 13, 0.2)],
    "near": [(26, 3, 2.1), (14, 7, 0.6), (6, 17, 2.9)],
}


def ground_tile(n, edge="ink", marks=None):
    """200 x 100, repeats horizontally: the level's top band over its soil, with stones."""
    t = THEMES[n]
    W, H = 200, 100
    b = rect(-10, 0, W + 10, H + 10, 0, fill=t["soil"])
    b += rect(-10, 62, W + 10, H + 10, 0, fill="ink", op=0.14)
    b += rect(-10, 0, W + 10, 17, 0, fill=t["top"])
    b += rect(-10, 14, W + 10, 18, 0, fill="ink", op=0.25)
    b += rect(-10, 0, W + 10, 3, 0, fill=edge)
    b += rect(-10, 3, W + 10, 6.5, 0, fill="white", op=0.3)
    b += marks or ""
    stones = [(28, 45, 7, 4), (71, 78, 9, 5), (118, 52, 5, 3.5), (160, 82, 8, 4.5),
              (178, 40, 5, 3), (46, 88, 5, 3), (96, 36, 4, 2.5), (140, 66, 4, 2.5)]
    for cx, cy, rx, ry in stones:
        b += ellipse(cx, cy, rx, ry, fill="ink", op=0.3)
        b += ellipse(cx - rx * 0.25, cy - ry * 0.35, rx * 0.45, ry * 0.3, fill="white", op=0.18)
    write(f"lv{n}_ground", W, H, b, (0.0, 1.0))


def hills(n, trees=0):
    t = THEMES[n]
    gen_parallax.strip(t["far"], HILL_WAVES["far"], 110, 0.3)
    gen_parallax.strip(t["near"], HILL_WAVES["near"], 92, 0.4, trees=trees, seed=n)


def girder():
    """A 1 x 4 m steel lattice block for towers and gantries."""
    W, H = 100, 400
    b = rect(4, 2, 96, 398, 3, fill=mix(P["steel"], P["ink"], 0.2), stroke="ink", sw=4)
    b += rect(14, 2, 86, 398, 0, fill=mix(P["steel"], P["white"], 0.2))
    for y0 in range(2, 398, 72):
        b += line(14, y0, 86, y0 + 72, stroke="ink", sw=5, op=0.8)
        b += line(86, y0, 14, y0 + 72, stroke="ink", sw=5, op=0.8)
        b += line(8, y0, 92, y0, stroke="ink", sw=5)
    b += line(14, 2, 14, 398, stroke="ink", sw=4)
    b += line(86, 2, 86, 398, stroke="ink", sw=4)
    b += line(20, 6, 20, 394, stroke="white", sw=2, op=0.5)
    write("lvc_girder", W, H, b, (0.5, 0.5))


def hazard_sign():
    """A striped warning board on two posts, 2 x 2.4 m, its feet at the pivot."""
    W, H = 200, 240
    b = rect(40, 110, 52, 240, 2, fill=P["steel"], stroke="ink", sw=3)
    b += rect(148, 110, 160, 240, 2, fill=P["steel"], stroke="ink", sw=3)
    b += rect(8, 10, 192, 130, 8, fill=P["gold"], stroke="ink", sw=5)
    for i in range(-2, 9):
        x = 8 + i * 26
        b += poly([(x, 130), (x + 13, 130), (x + 43, 100), (x + 30, 100)], fill="ink", op=0.9)
    b += rect(8, 100, 192, 130, 0, stroke="ink", sw=3)
    b += poly([(100, 22), (134, 86), (66, 86)], fill="red", stroke="ink", sw=5)
    b += rect(96, 40, 104, 66, 2, fill="white")
    b += circle(100, 76, 4.5, fill="white")
    write("lvc_sign", W, H, b, (0.5, 0.0))


# --- map pictures ----------------------------------------------------------------------------

W, H = 320, 180


def picture_base(n, horizon=136):
    """Sky gradient bands, the level's far and near hills and its ground."""
    t = THEMES[n]
    stops = [c for _, c in t["sky_stops"]]
    b = rect(0, 0, W, H, 0, fill=stops[2])
    b += rect(0, 40, W, H, 0, fill=stops[1], op=0.6)
    b += rect(0, 90, W, H, 0, fill=stops[0], op=0.6)
    b += path("M 0 112 Q 50 80 110 104 Q 170 74 240 100 Q 285 86 320 96 L 320 180 L 0 180 Z",
              fill=t["far"]["land"])
    b += path("M 0 128 Q 70 104 140 124 Q 210 108 270 122 Q 300 114 320 118 L 320 180 "
              "L 0 180 Z", fill=t["near"]["land"])
    b += rect(0, horizon + 4, W, H, 0, fill=t["soil"])
    b += rect(0, horizon, W, horizon + 10, 0, fill=t["top"])
    b += line(0, horizon, W, horizon, stroke="ink", sw=2.5)
    return b



def enemy_man(x, y, scale=0.8):
    """A dark red enemy standing, feet at (x, y)."""
    red = "#8C1414"
    man = circle(0, -38, 6, fill=red, stroke="ink", sw=1.5)
    man += line(0, -31, 0, -12, stroke=red, sw=5)
    man += line(0, -26, -9, -16, stroke=red, sw=4)
    man += line(0, -26, 9, -16, stroke=red, sw=4)
    man += line(0, -12, -7, 0, stroke=red, sw=4.5)
    man += line(0, -12, 7, 0, stroke=red, sw=4.5)
    return group(man, f"translate({x} {y}) scale({scale})")


def rocket_icon(x, y, angle, scale=1.0):
    r = poly([(-22, -7), (14, -7), (26, 0), (14, 7), (-22, 7)], fill="white", stroke="ink",
             sw=2.5)
    r += poly([(-22, -7), (-30, -14), (-16, -7)], fill="red", stroke="ink", sw=2)
    r += poly([(-22, 7), (-30, 14), (-16, 7)], fill="red", stroke="ink", sw=2)
    r += circle(6, 0, 3.5, fill="sky", stroke="ink", sw=1.5)
    r += poly([(-22, -4), (-38, 0), (-22, 4)], fill="gold")
    return group(r, f"translate({x} {y}) rotate({angle}) scale({scale})")


def ramp_and_wall(x=40, horizon=136, scale=0.6):
    """The launch bridge and its wall, small, at the left."""
    b = poly([(x, horizon + 1), (x + 110 * scale, horizon + 1), (x + 110 * scale,
              horizon + 1 - 42 * scale)], fill="wood", stroke="ink", sw=2)
    b += rect(x + 110 * scale + 1, horizon - 55 * scale, x + 110 * scale + 1 + 16 * scale,
              horizon + 1, 1.5, fill="brick", stroke="ink", sw=2)
    return b


def frame(title_badge=None):
    b = ""
    if title_badge:
        b += circle(292, 28, 16, fill="gold", stroke="ink", sw=2.5)
        b += title_badge
    b += rect(1.5, 1.5, W - 1.5, H - 1.5, 10, stroke="ink", sw=3)
    return b


def write_picture(n, body):
    write(f"map_lv{n}", W, H, body, (0.5, 0.5))


def shared():
    """The props every level of 13-19 may use; written once by whichever runs."""
    girder()
    hazard_sign()
