"""LV7 风之谷, the valley of winds: its ground and mountains, the mission flags on their masts,
the cloud deck that carries the basket, valley pines and the map picture."""
from themes.levels_b_art import (P, THEMES, circle, ellipse, flag, group, hill_strips, line,
                                 map_picture, path, poly, rect, stickman, write, ground_tile)

T = THEMES[7]


def mast():
    """A steel mast, 1 m per 100 px, stretched to its height by the scene."""
    b = rect(30, 0, 70, 100, 0, fill="steel")
    b += rect(30, 0, 40, 100, 0, fill="white", op=0.35)
    b += rect(62, 0, 70, 100, 0, fill="ink", op=0.5)
    write("lv7_mast", 100, 100, b, (0.5, 0.5))


def cloud_deck():
    """The cloud the basket sits on: 8 x 2.4 m, its flat top at the pivot's height."""
    W, H = 800, 240
    lobes = [(120, 130, 80), (260, 112, 96), (420, 108, 96), (580, 112, 96), (700, 130, 78)]
    b = ""
    for cx, cy, r in lobes:
        b += circle(cx, cy, r + 8, fill="ink")
    b += rect(40, 120, 760, 232, 60, fill="ink")
    for cx, cy, r in lobes:
        b += circle(cx, cy, r, fill="white")
    b += rect(48, 120, 752, 224, 52, fill="white")
    b += rect(60, 170, 740, 222, 40, fill="mist")
    for cx, cy, r in lobes[1:4]:
        b += ellipse(cx - r * 0.3, cy, r * 0.35, r * 0.18, fill="white", op=0.9)
    write("lv7_cloud_deck", W, H, b, (0.5, 0.62))


def pine():
    """A valley pine 3 x 6 m standing on its foot."""
    W, H = 300, 600
    b = rect(136, 440, 164, 600, 4, fill="earth", stroke="ink", sw=4)
    tiers = [(150, 30, 70, 230), (150, 150, 100, 380), (150, 280, 130, 520)]
    for cx, top, half, bottom in tiers:
        b += poly([(cx, top), (cx + half + 20, bottom), (cx - half - 20, bottom)], fill="#2F7A48",
                  stroke="ink", sw=5)
        b += poly([(cx, top + 18), (cx - half * 0.6, bottom - 16), (cx - half * 0.1, bottom - 30)],
                  fill="white", op=0.18)
    write("lv7_pine", W, H, b, (0.5, 0.0))


def rock():
    W, H = 200, 120
    b = path("M 10 118 Q 20 40 80 26 Q 130 6 170 46 Q 196 80 192 118 Z", fill="charcoal",
             stroke="ink", sw=4)
    b += path("M 40 80 Q 60 44 100 38", stroke="white", sw=6, op=0.3, join=None)
    write("lv7_rock", W, H, b, (0.5, 0.0))


def windsock():
    """A striped windsock on a short pole, blowing right: marks where the side winds blow."""
    W, H = 200, 300
    b = rect(18, 20, 28, 298, 2, fill="steel", stroke="ink", sw=2.5)
    b += path("M 28 30 L 190 54 L 190 84 L 28 100 Z", fill="red", stroke="ink", sw=3)
    for x0, x1 in ((68, 100), (132, 164)):
        b += path(f"M {x0} {36 + (x0 - 28) * 0.15:g} L {x1} {36 + (x1 - 28) * 0.15:g} "
                  f"L {x1} {96 - (x1 - 28) * 0.1:g} L {x0} {96 - (x0 - 28) * 0.1:g} Z",
                  fill="white")
    b += path("M 28 30 L 190 54 L 190 84 L 28 100 Z", stroke="ink", sw=3)
    write("lv7_windsock", W, H, b, (0.1, 0.0))


def sign():
    """A wooden sign with a wind arrow, 2 x 3 m, standing on its foot."""
    W, H = 200, 300
    b = rect(90, 120, 110, 300, 2, fill="earth", stroke="ink", sw=3)
    b += rect(10, 20, 190, 130, 10, fill="wood", stroke="ink", sw=4)
    b += path("M 40 90 Q 80 40 120 70 L 112 48 L 160 70 L 118 96 L 122 76 Q 86 56 52 100 Z",
              fill="white", stroke="ink", sw=3)
    write("lv7_sign", W, H, b, (0.5, 0.0))


def balloon():
    """A striped hot-air balloon with its basket, 3 x 4.4 m, centred."""
    W, H = 300, 440
    b = path("M 150 10 C 260 10 290 120 260 200 C 240 250 190 290 180 320 L 120 320 "
             "C 110 290 60 250 40 200 C 10 120 40 10 150 10 Z", fill="red", stroke="ink", sw=6)
    b += path("M 150 10 C 110 60 100 200 126 320 L 174 320 C 200 200 190 60 150 10 Z",
              fill="gold", stroke="ink", sw=4)
    b += path("M 80 60 Q 60 110 70 170", stroke="white", sw=10, op=0.35, join=None)
    b += line(124, 322, 130, 376, stroke="ink", sw=4) + line(176, 322, 170, 376, stroke="ink", sw=4)
    b += rect(118, 370, 182, 420, 6, fill="wood", stroke="ink", sw=5)
    write("lv7_balloon", W, H, b, (0.5, 0.5))


def kite():
    """A diamond kite with its tail, 2 x 3.5 m, centred on the kite."""
    W, H = 200, 350
    b = path("M 100 20 Q 136 60 150 90 Q 126 150 100 180 Q 74 150 50 90 Q 64 60 100 20 Z",
             fill="#3C8DD6", stroke="ink", sw=5)
    b += path("M 100 20 L 100 180 M 50 90 L 150 90", stroke="ink", sw=3, op=0.6, join=None)
    b += path("M 100 20 Q 136 60 150 90 L 100 90 Z", fill="white", op=0.3)
    b += path("M 100 180 Q 80 220 104 250 Q 126 280 96 320 Q 84 336 100 344", stroke="ink", sw=3,
              join=None)
    for y, c in ((226, "red"), (270, "gold"), (314, "red")):
        b += poly([(90, y - 10), (112, y), (90, y + 10)], fill=c, stroke="ink", sw=2)
    write("lv7_kite", W, H, b, (0.5, 0.3))


def picture():
    gust = ""
    for i, (x, y) in enumerate([(96, 120), (110, 96), (124, 72), (102, 60)]):
        gust += path(f"M {x} {y + 18} Q {x - 8} {y} {x + 4} {y - 16}", stroke="white", sw=4,
                     op=0.85, join=None)
    middle = gust
    # The cloud deck with its basket, high right.
    middle += group(circle(0, 0, 22, fill="white", stroke="ink", sw=2.5) +
                    circle(26, 4, 18, fill="white", stroke="ink", sw=2.5) +
                    circle(-24, 6, 16, fill="white", stroke="ink", sw=2.5) +
                    rect(-36, 4, 40, 20, 8, fill="white"), "translate(262 50)")
    middle += line(244, 34, 280, 34, stroke="red", sw=4)
    for i in range(5):
        middle += line(246 + i * 8, 34, 250 + i * 6, 46, stroke="white", sw=2)
    # Two flags on tall masts.
    for x, top, cloth in ((150, 58, "gold"), (206, 34, "red")):
        middle += line(x, top, x, 137, stroke="steel", sw=3)
        middle += path(f"M {x} {top} L {x + 22} {top + 6} L {x} {top + 13} Z", fill=cloth,
                       stroke="ink", sw=2)
    front = stickman(216, 74, -30, 0.8)
    for i, y in enumerate((70, 80, 90)):
        front += line(180 - 6 * i, y + 10, 198 - 6 * i, y + 4, stroke="white", sw=3, op=0.8)
    for x in (20, 300):
        front += poly([(x, 112), (x + 12, 136), (x - 12, 136)], fill="#2F7A48", stroke="ink",
                      sw=2)
    map_picture(T, middle, front)


def main():
    ground_tile(T)
    hill_strips(T, [(52, 2, 0.4), (30, 5, 1.7), (12, 11, 0.2)],
                [(24, 3, 2.1), (12, 7, 0.6), (6, 15, 2.9)], trees=11)
    flag("lv7_flag_gold", P["gold"], circle(52, 34, 9, fill="white", stroke="ink", sw=2))
    flag("lv7_flag_red", P["red"], circle(52, 34, 9, fill="white", stroke="ink", sw=2) +
         circle(52, 34, 3.5, fill="ink"))
    mast()
    cloud_deck()
    pine()
    rock()
    windsock()
    sign()
    balloon()
    kite()
    picture()


if __name__ == "__main__":
    main()
