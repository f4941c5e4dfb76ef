"""LV11 火圈马戏, the circus: its sawdust floor and far tent roofs, the big top, striped
pedestals, bunting, a ring stand and the map picture."""
import math

from themes.levels_b_art import (P, THEMES, circle, ground_tile, hill_strips, line, map_picture,
                                 path, poly, rect, stickman, write)

T = THEMES[11]


def big_top():
    """The circus tent, 16 x 10 m, standing on its foot."""
    W, H = 1600, 1000
    b = poly([(800, 40), (1560, 560), (40, 560)], fill="red", stroke="ink", sw=12)
    for i in range(1, 8, 2):
        x0, x1 = 40 + i * 190, 40 + (i + 1) * 190
        b += poly([(800, 40), (x1, 560), (x0, 560)], fill="white")
    b += poly([(800, 40), (1560, 560), (40, 560)], stroke="ink", sw=12)
    b += rect(120, 560, 1480, 1000, 0, fill="red", stroke="ink", sw=12)
    for i in range(0, 14, 2):
        b += rect(120 + i * 97, 560, 120 + (i + 1) * 97, 1000, 0, fill="white")
    b += rect(120, 560, 1480, 1000, 0, stroke="ink", sw=12)
    b += path("M 640 1000 L 640 760 Q 800 640 960 760 L 960 1000 Z", fill="ink")
    b += line(800, 40, 800, 0, stroke="ink", sw=10)
    b += path("M 800 0 L 880 20 L 800 40 Z", fill="gold", stroke="ink", sw=6)
    for x in range(140, 1480, 120):
        b += path(f"M {x} 560 Q {x + 60} 620 {x + 120} 560", fill="gold", stroke="ink", sw=5)
    write("lv11_bigtop", W, H, b, (0.5, 0.0))


def pedestal():
    """A striped drum pedestal, 100 x 100 px stretched by the scene."""
    W, H = 100, 100
    b = rect(0, 0, W, H, 0, fill="#3C8DD6")
    for i in range(5):
        b += poly([(i * 25 - 10, 100), (i * 25 + 8, 0), (i * 25 + 18, 0), (i * 25, 100)],
                  fill="gold")
    b += rect(0, 0, W, 12, 0, fill="red")
    b += rect(0, 88, W, H, 0, fill="red")
    b += rect(1.5, 1.5, W - 1.5, H - 1.5, 0, stroke="ink", sw=3)
    write("lv11_pedestal", W, H, b, (0.5, 0.5))


def bunting():
    """A string of pennants 8 x 1.2 m, hung by its left end."""
    W, H = 800, 120
    b = path("M 0 10 Q 400 70 800 10", stroke="ink", sw=4, join=None)
    colours = ["red", "gold", "#3C8DD6", "white", "#5BB04A"]
    for i in range(10):
        x = 40 + i * 76
        y = 10 + 60 * (1 - ((x - 400) / 400) ** 2) * 0.8
        b += poly([(x - 22, y), (x + 22, y), (x, y + 44)], fill=colours[i % 5], stroke="ink", sw=3)
    write("lv11_bunting", W, H, b, (0.0, 0.92))


def stand():
    """The stand that holds a ring up, 1 m per 100 px, stretched to the ring's height."""
    W, H = 100, 100
    b = rect(38, 0, 62, 100, 0, fill="gold")
    b += rect(38, 0, 46, 100, 0, fill="white", op=0.35)
    b += rect(56, 0, 62, 100, 0, fill="ink", op=0.35)
    write("lv11_stand", W, H, b, (0.5, 0.5))


def curtain():
    """The velvet back curtain, 100 x 100 px stretched by the scene: folds that read at any
    height."""
    W, H = 100, 100
    b = rect(0, 0, W, H, 0, fill="#8E1F3A")
    for x in (12, 37, 62, 87):
        b += rect(x - 6, 0, x + 6, H, 0, fill="white", op=0.12)
        b += rect(x + 6, 0, x + 12, H, 0, fill="ink", op=0.25)
    b += rect(0, 0, 6, H, 0, fill="gold")
    write("lv11_curtain", W, H, b, (0.5, 0.5))


def picture():
    middle = poly([(220, 100), (300, 136), (140, 136)], fill="red", stroke="ink", sw=2)
    middle += poly([(220, 100), (250, 136), (190, 136)], fill="white")
    front = ""
    for cx, cy in ((140, 70), (196, 52)):
        front += circle(cx, cy, 16, stroke="ink", sw=7)
        front += circle(cx, cy, 16, stroke="gold", sw=4)
        for k in range(6):
            a = math.radians(k * 60 + 30)
            fx, fy = cx + 16 * math.cos(a), cy + 16 * math.sin(a)
            front += path(f"M {fx - 4:.1f} {fy + 3:.1f} Q {fx:.1f} {fy - 10:.1f} {fx + 4:.1f} {fy + 3:.1f} Z",
                          fill="red")
        front += line(cx + 22, cy - 4, cx + 40, cy - 4, stroke="red", sw=3)
        for i in range(4):
            front += line(cx + 24 + i * 5, cy - 4, cx + 26 + i * 4, cy + 6, stroke="white", sw=1.5)
        front += line(cx, cy + 16, cx, 137, stroke="gold", sw=3)
    front += stickman(168, 60, 80, 0.7)
    for i, y in enumerate((56, 64, 72)):
        front += line(104 - 6 * i, y + 8, 122 - 6 * i, y, stroke="white", sw=3, op=0.8)
    map_picture(T, middle, front)


def main():
    ground_tile(T)
    hill_strips(T, [(40, 3, 0.8), (24, 6, 2.1), (10, 12, 0.3)],
                [(22, 4, 1.6), (10, 8, 0.4), (5, 16, 2.2)], trees=0)
    big_top()
    pedestal()
    bunting()
    stand()
    curtain()
    picture()


if __name__ == "__main__":
    main()
