"""Sprites of the start menu and the map screen: play, back and lock glyphs, the title ribbon
and the picture of the first map."""
from gen_common import write, rect, circle, line, poly, path, group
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


def map_picture():
    """LV0 as a postcard: sky, hills, the road, the ramp and its wall, a flying stickman."""
    W, H = 320, 180
    b = rect(0, 0, W, H, 0, fill="sky")
    b += rect(0, 70, W, H, 0, fill="white", op=0.35)
    b += rect(0, 110, W, H, 0, fill="white", op=0.3)
    # hills
    b += path("M 0 130 Q 60 84 120 124 Q 180 92 250 122 Q 290 104 320 116 L 320 180 L 0 180 Z",
              fill="grass", op=0.55)
    # ground: grass over soil
    b += rect(0, 140, W, H, 0, fill="earth")
    b += rect(0, 136, W, 150, 0, fill="grass")
    b += line(0, 136, W, 136, stroke="ink", sw=2.5)
    # ramp (wood deck on a steel post) and the brick wall at its end
    b += poly([(60, 137), (170, 137), (170, 95)], fill="wood", stroke="ink", sw=2.5)
    b += line(170, 95, 170, 137, stroke="steel", sw=5)
    b += rect(172, 82, 188, 137, 2, fill="brick", stroke="ink", sw=2.5)
    b += rect(170, 78, 190, 84, 1, fill="steel", stroke="ink", sw=2)
    for y in (96, 110, 124):
        b += line(173, y, 187, y, stroke="mist", sw=1.5)
    # the stickman in flight: a black silhouette tumbling over the wall
    man = ""
    man += circle(0, -17, 7, fill="ink")
    man += line(0, -10, 0, 10, stroke="ink", sw=6)
    man += line(0, -6, -13, -14, stroke="ink", sw=4.5)
    man += line(0, -6, 14, 2, stroke="ink", sw=4.5)
    man += line(0, 10, -10, 24, stroke="ink", sw=5)
    man += line(0, 10, 14, 20, stroke="ink", sw=5)
    b += group(man, "translate(236 58) rotate(35)")
    # motion dashes behind him
    for i, y in enumerate((52, 62, 72)):
        b += line(196 - 6 * i, y, 214 - 6 * i, y - 6, stroke="white", sw=3, op=0.8)
    # a coin in the sky
    b += circle(286, 32, 12, fill="gold", stroke="ink", sw=2.5)
    b += circle(283, 29, 5, fill="white", op=0.5)
    b += rect(1.5, 1.5, W - 1.5, H - 1.5, 10, stroke="ink", sw=3)
    write("map_lv0", W, H, b, (0.5, 0.5))


def main():
    glyphs()
    title_ribbon()
    map_picture()


if __name__ == "__main__":
    main()
