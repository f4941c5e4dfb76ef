"""Sprites of the start menu and the map screen: play, back and lock glyphs, the title ribbon
and a postcard of every map (map_lv0..map_lv19)."""
import os

from gen_common import flying_stickman, write, rect, circle, ellipse, line, poly, polyline, path, group
from ui_shapes import S, icon, icon_of, ribbon, shape_pair


def glyphs():
    # play: a rounded triangle pointing right
    tri = [(30, 18), (78, 48), (30, 78)]
    ink = poly(tri, fill="ink", stroke="ink", sw=2 * S + 6)
    white = poly(tri, fill="white", stroke="white", sw=6)
    icon("ui_icon_play", ink, white)
    # back: a bold arrow pointing left
    d = "M 80 48 L 28 48"
    head = [(12, 48), (40, 22), (40, 74)]
    a = [shape_pair("stroke", d, 16), shape_pair("poly", head)]
    icon_of("ui_icon_back", a)
    # lock: a shackle over a body with a keyhole
    shackle = "M 32 46 L 32 34 A 16 16 0 0 1 64 34 L 64 46"
    body = shape_pair("rect", 20, 44, 76, 84, 8, color="gold")
    a = [shape_pair("stroke", shackle, 9, color="steel"), body]
    hole = circle(48, 60, 6, fill="ink") + rect(45, 60, 51, 74, 2, fill="ink")
    lip = rect(26, 48, 70, 53, 2.5, fill="white", op=0.45)
    icon_of("ui_icon_lock", a, lip + hole)


def title_ribbon():
    """A red ribbon with folded tails behind the game title."""
    ribbon("menu_title_ribbon", 720, 150, tail=110, notch=40, tail_y=(44, 132), fold=(30, 118),
           band=(60, 14, 118, 20), shadow=(96, 12), shine=(78, 24, 32, 4), stitch=(80, 40, 104))


W, H = 320, 180
GROUND_Y = 136



def stickman(x, y, turn, color="ink"):
    return flying_stickman(x, y, turn, color=color)

THEMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "themes")


def postcard(name, sky, hill, grass, soil, props, man=(236, 58, 35), coin=True, water=None):
    """A map as a postcard: its sky and ground, the ramp and wall every level starts with, a
    stickman flying over the wall and the level's own props in front. A level whose own art
    (themes/lv<n>.py) paints its picture keeps that one."""
    if name != "map_lv0" and os.path.exists(os.path.join(THEMES, name[4:] + ".py")):
        return
    b = rect(0, 0, W, H, 0, fill=sky)
    b += rect(0, 70, W, H, 0, fill="white", op=0.35)
    b += rect(0, 110, W, H, 0, fill="white", op=0.3)
    b += path("M 0 130 Q 60 84 120 124 Q 180 92 250 122 Q 290 104 320 116 L 320 180 L 0 180 Z",
              fill=hill, op=0.55)
    b += rect(0, 140, W, H, 0, fill=soil)
    b += rect(0, GROUND_Y, W, 150, 0, fill=grass)
    b += line(0, GROUND_Y, W, GROUND_Y, stroke="ink", sw=2.5)
    if water:
        b += rect(water, GROUND_Y - 6, W, H, 0, fill="#3A8FD0", stroke="ink", sw=2)
        for x in range(water + 10, W, 28):
            b += path(f"M {x} {GROUND_Y + 2} q 7 -6 14 0", stroke="white", sw=2, op=0.7)
    # ramp (wood deck on a steel post) and the brick wall at its end
    b += poly([(60, 137), (170, 137), (170, 95)], fill="wood", stroke="ink", sw=2.5)
    b += line(170, 95, 170, 137, stroke="steel", sw=5)
    b += rect(172, 82, 188, 137, 2, fill="brick", stroke="ink", sw=2.5)
    b += rect(170, 78, 190, 84, 1, fill="steel", stroke="ink", sw=2)
    for y in (96, 110, 124):
        b += line(173, y, 187, y, stroke="mist", sw=1.5)
    b += props
    x, y, turn = man
    b += stickman(x, y, turn)
    for i, dy in enumerate((-6, 4, 14)):
        b += line(x - 40 - 6 * i, y + dy, x - 22 - 6 * i, y + dy - 6, stroke="white", sw=3, op=0.8)
    if coin:
        b += circle(286, 32, 12, fill="gold", stroke="ink", sw=2.5)
        b += circle(283, 29, 5, fill="white", op=0.5)
    b += rect(1.5, 1.5, W - 1.5, H - 1.5, 10, stroke="ink", sw=3)
    write(name, W, H, b, (0.5, 0.5))


# --- props, in picture pixels (ground at y 136) ------------------------------------------------

def crate(x, y, s=18, fill="wood"):
    b = rect(x, y - s, x + s, y, 2, fill=fill, stroke="ink", sw=2)
    return b + line(x + 3, y - 3, x + s - 3, y - s + 3, stroke="ink", sw=1.5, op=0.6)


def tnt(x, y):
    b = rect(x, y - 22, x + 16, y, 3, fill="red", stroke="ink", sw=2)
    return b + rect(x, y - 15, x + 16, y - 9, 0, fill="white", op=0.8)


def pad(x):
    b = path(f"M {x} {GROUND_Y} l 4 -8 l 8 6 l 8 -6 l 8 6 l 4 -6", stroke="steel", sw=3)
    return b + rect(x - 2, GROUND_Y - 14, x + 34, GROUND_Y - 8, 2, fill="red", stroke="ink", sw=2)


def ball(x, y, r=7, fill="white"):
    b = circle(x, y, r, fill=fill, stroke="ink", sw=2)
    return b + circle(x, y, r * 0.35, fill="ink")


def goal(x, y, w=40, h=26):
    b = rect(x, y - h, x + w, y, 0, fill="white", op=0.3)
    for i in range(1, 5):
        b += line(x + i * w / 5, y - h, x + i * w / 5, y, stroke="white", sw=1)
    return b + polyline([(x, y), (x, y - h), (x + w, y - h), (x + w, y)], stroke="white", sw=4)


def hoop(x, y):
    b = rect(x + 14, y - 20, x + 18, GROUND_Y, 0, fill="steel", stroke="ink", sw=1.5)
    b += rect(x + 8, y - 34, x + 24, y - 16, 1, fill="white", stroke="ink", sw=2)
    b += line(x - 6, y - 18, x + 10, y - 18, stroke="red", sw=3)
    return b + path(f"M {x - 5} {y - 17} l 3 10 l 8 0 l 3 -10", stroke="white", sw=1.5)


def target(x, y, r=14):
    b = ""
    for i, c in enumerate(("red", "white", "red", "white")):
        b += circle(x, y, r * (1 - 0.24 * i), fill=c, stroke="ink" if i == 0 else None, sw=2)
    return b + line(x, y + r, x, GROUND_Y, stroke="wood", sw=3)


def flag(x, y):
    b = line(x, y, x, y + 40, stroke="steel", sw=2.5)
    return b + poly([(x, y), (x + 20, y + 6), (x, y + 12)], fill="red", stroke="ink", sw=1.5)


def swirl(x, y):
    return path(f"M {x} {y} q 14 -10 28 0 t 28 0 q 8 6 0 10", stroke="white", sw=3, op=0.9)


def spikes(x, n=4):
    pts = [(x, GROUND_Y)]
    for i in range(n):
        pts += [(x + i * 12 + 6, GROUND_Y - 16), (x + i * 12 + 12, GROUND_Y)]
    return poly(pts, fill="steel", stroke="ink", sw=2)


def fin(x, y):
    return poly([(x, y), (x + 8, y - 20), (x + 20, y)], fill="charcoal", stroke="ink", sw=2)


def ring(x, y, r=18):
    b = circle(x, y, r + 4, stroke="#F08A24", sw=6, op=0.8)
    return b + circle(x, y, r, stroke="#FFD23A", sw=3)


def rocket(x, y, turn=-20):
    b = rect(-18, -5, 14, 5, 4, fill="white", stroke="ink", sw=2)
    b += poly([(14, -5), (24, 0), (14, 5)], fill="red", stroke="ink", sw=2)
    b += poly([(-18, -5), (-24, -10), (-14, -5)], fill="red", stroke="ink", sw=1.5)
    b += poly([(-18, 5), (-24, 10), (-14, 5)], fill="red", stroke="ink", sw=1.5)
    b += poly([(-18, -3), (-30, 0), (-18, 3)], fill="#FFB020")
    return group(b, f"translate({x} {y}) rotate({turn})")


def blast(x, y, r=16):
    pts = []
    for i in range(16):
        rr = r if i % 2 == 0 else r * 0.55
        a = i * 22.5
        import math
        pts.append((x + rr * math.cos(math.radians(a)), y + rr * math.sin(math.radians(a))))
    return poly(pts, fill="#FFB020", stroke="red", sw=2.5)


def platform(x, y, w=40):
    return rect(x, y, x + w, y + 6, 2, fill="steel", stroke="ink", sw=2)


def enemy(x, y):
    return stickman(x, y, 0, color="red")


def tent(x, w=36, fill="red"):
    return poly([(x, GROUND_Y), (x + w / 2, GROUND_Y - 26), (x + w, GROUND_Y)], fill=fill,
                stroke="ink", sw=2)


def cloud(x, y):
    return (ellipse(x, y, 18, 8, fill="white") + ellipse(x + 14, y - 4, 12, 8, fill="white"))


# --- the twenty maps, in the order of the map screen ---------------------------------------

def map_pictures():
    g = GROUND_Y
    postcard("map_lv0", "sky", "grass", "grass", "earth", "")
    postcard("map_lv1", "#8FCBEF", "#C9A46A", "#C9A46A", "earth",
             crate(200, g) + crate(218, g) + crate(209, g - 18) + rect(252, 92, 262, g, 0,
             fill="steel", stroke="ink", sw=2) + crate(248, 92, fill="gold")
             + rect(290, 70, 300, g, 0, fill="steel", stroke="ink", sw=2) + crate(286, 70,
             fill="gold"), man=(226, 44, 30))
    postcard("map_lv2", "#F3B26B", "#B9835A", "#B08A62", "#6E4A33",
             tnt(210, g) + tnt(230, g) + tnt(286, g) + blast(262, 104, 18)
             + crate(300, g, 14))
    postcard("map_lv3", "#9ADBE0", "grass", "grass", "earth",
             pad(200) + pad(262) + circle(230, 40, 10, fill="white", stroke="#7FD0F0", sw=2,
             op=0.7) + circle(300, 64, 8, fill="white", stroke="#7FD0F0", sw=2, op=0.7))
    postcard("map_lv4", "sky", "#4FA34A", "#58B14A", "earth",
             goal(216, g) + goal(270, g - 2) + ball(250, 70) + ball(300, 100), man=(232, 52, 20))
    postcard("map_lv5", "#F6A25E", "#8A8FA0", "#B4763E", "#6B4A35",
             rect(196, 60, 226, g, 0, fill="#7B8295", op=0.6) + hoop(250, 84)
             + ball(272, 44, 8, fill="#F08A24"))
    postcard("map_lv6", "#BEE3F6", "grass", "grass", "earth",
             target(214, 110) + target(256, 86, 16) + target(298, 66, 18), man=(220, 48, 40))
    postcard("map_lv7", "#7ACDEA", "#7FBF7A", "grass", "earth",
             swirl(196, 112) + swirl(240, 80) + flag(226, 30) + flag(276, 20) + cloud(296, 60)
             + cloud(206, 28), coin=False)
    postcard("map_lv8", "#C2B8E0", "#8C84A8", "#9A9A9A", "charcoal",
             spikes(196, 4) + spikes(260, 4) + tnt(300, g))
    postcard("map_lv9", "#C7D7A0", "#7D8F4E", "#8DA05A", "#5A4A30",
             tent(194) + tent(276, 34, "#6E7F3A") + enemy(236, 110) + enemy(262, 110)
             + enemy(306, 108))
    postcard("map_lv10", "#7FD3F5", "#E8D49A", "#E8D49A", "#C9AE6E",
             fin(230, g) + fin(290, g + 6), water=196, man=(244, 54, 45))
    postcard("map_lv11", "#5B3F7A", "#8E5AA8", "#C9A46A", "#7E5238",
             ring(220, 92) + ring(270, 74) + tent(286, 30, "#E5493A"), man=(246, 76, 60))
    postcard("map_lv12", "#9FB6CF", "#6E7B8C", "#8A93A3", "charcoal",
             platform(200, 100) + enemy(214, 90) + enemy(230, 90) + platform(256, 70)
             + enemy(270, 60) + enemy(288, 60), man=(230, 40, 30))
    postcard("map_lv13", "#F2C6A0", "#B58A6A", "#C9A46A", "#7E5238",
             rocket(226, 80) + rocket(280, 50, -35) + enemy(300, 110), coin=False)
    postcard("map_lv14", "#6FC4F0", "#E8D49A", "#E8D49A", "#C9AE6E",
             rect(258, 110, 266, g + 10, 0, fill="steel", stroke="ink", sw=2)
             + goal(242, 110) + ball(224, 84) + fin(290, g + 4), water=196)
    postcard("map_lv15", "#D8B48A", "#A07850", "#9C8358", "#5E4630",
             blast(214, 116, 14) + tnt(240, g) + blast(276, 100, 20) + crate(296, g, 14)
             + ellipse(262, g + 2, 18, 4, fill="ink", op=0.6))
    postcard("map_lv16", "#F39C7A", "#B0708A", "#8A93A3", "charcoal",
             cloud(214, 96) + platform(200, 100) + enemy(220, 90) + platform(262, 56)
             + enemy(276, 46) + enemy(294, 46) + swirl(230, 130), man=(232, 40, 20),
             coin=False)
    postcard("map_lv17", "#B8D8F0", "grass", "grass", "earth",
             rocket(220, 60, -10) + target(256, 104, 12) + target(290, 90, 15), man=(246, 36, 40))
    postcard("map_lv18", "#5FB8E8", "#E8D49A", "#E8D49A", "#C9AE6E",
             fin(212, g + 2) + fin(250, g + 8) + poly([(280, g - 4), (296, g - 14),
             (316, g - 4)], fill="#E8D49A", stroke="ink", sw=2) + line(300, g - 14, 300, g - 34,
             stroke="wood", sw=3) + ellipse(300, g - 36, 10, 5, fill="grass"), water=196)
    postcard("map_lv19", "#2E3558", "#4A4F7A", "#5E6A7A", "#3A3030",
             blast(216, 100, 18) + enemy(250, 110) + enemy(276, 110) + rocket(290, 52, -25)
             + fin(306, g + 6) + circle(40, 30, 10, fill="#F4F0D0"), man=(230, 58, 50))


def main():
    glyphs()
    title_ribbon()
    map_pictures()


if __name__ == "__main__":
    main()
