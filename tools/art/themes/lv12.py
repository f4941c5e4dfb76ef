"""LV12 移动堡垒, the moving fortress: its stony ground and slate ridges, the fortress keep and
battlements behind the road, stone tower blocks, the flying platforms' banner and the map
picture."""
from themes.levels_b_art import (P, THEMES, circle, ground_tile, hill_strips, line, map_picture,
                                 path, poly, rect, stickman, write)

T = THEMES[12]
STONE = "#8A8F99"


def keep():
    """The fortress keep, 12 x 16 m, standing on its foot."""
    W, H = 1200, 1600
    b = rect(200, 300, 1000, 1600, 0, fill=STONE, stroke="ink", sw=12)
    for x in range(200, 1000, 100):
        b += rect(x + 10, 220, x + 60, 310, 0, fill=STONE, stroke="ink", sw=10)
    for y in range(380, 1600, 110):
        b += line(206, y, 994, y, stroke="ink", sw=4, op=0.3)
    for cx, cy in ((420, 620), (780, 620), (420, 1000), (780, 1000)):
        b += path(f"M {cx - 40} {cy + 80} L {cx - 40} {cy} Q {cx} {cy - 60} {cx + 40} {cy} "
                  f"L {cx + 40} {cy + 80} Z", fill="ink")
    b += path("M 500 1600 L 500 1320 Q 600 1200 700 1320 L 700 1600 Z", fill="ink")
    b += rect(200, 300, 250, 1600, 0, fill="white", op=0.15)
    b += line(600, 220, 600, 40, stroke="ink", sw=10)
    b += path("M 606 50 L 760 90 L 606 130 Z", fill="red", stroke="ink", sw=6)
    write("lv12_keep", W, H, b, (0.5, 0.0))


def battlement():
    """A stretch of wall with crenels, 8 x 5 m, standing on its foot; repeats side by side."""
    W, H = 800, 500
    b = rect(0, 100, 800, 500, 0, fill=STONE, stroke="ink", sw=8)
    for x in range(0, 800, 100):
        b += rect(x + 10, 30, x + 60, 104, 0, fill=STONE, stroke="ink", sw=7)
    for y in range(170, 500, 80):
        b += line(4, y, 796, y, stroke="ink", sw=3, op=0.3)
    b += rect(0, 100, 800, 118, 0, fill="white", op=0.2)
    write("lv12_wall", W, H, b, (0.5, 0.0))


def stone():
    """A dressed stone block, 100 x 100 px stretched by the scene."""
    W, H = 100, 100
    b = rect(0, 0, W, H, 0, fill=STONE)
    b += rect(0, 0, W, 10, 0, fill="white", op=0.3)
    b += line(0, 50, W, 50, stroke="ink", sw=3, op=0.4)
    b += line(50, 0, 50, 50, stroke="ink", sw=3, op=0.4)
    b += rect(1.5, 1.5, W - 1.5, H - 1.5, 0, stroke="ink", sw=3)
    write("lv12_stone", W, H, b, (0.5, 0.5))


def picture():
    middle = rect(190, 60, 300, 137, 0, fill=STONE, stroke="ink", sw=2)
    for x in range(190, 300, 16):
        middle += rect(x + 2, 50, x + 10, 62, 0, fill=STONE, stroke="ink", sw=2)
    middle += line(245, 50, 245, 24, stroke="ink", sw=2) + poly([(246, 24), (266, 30), (246, 36)],
                                                                 fill="red")
    front = ""
    for cx, cy in ((130, 84), (196, 58), (250, 96)):
        front += rect(cx - 20, cy, cx + 20, cy + 7, 2, fill="charcoal", stroke="ink", sw=2)
        for dx in (-8, 8):
            x = cx + dx
            front += circle(x, cy - 16, 4, fill="#8C1414")
            front += line(x, cy - 12, x, cy - 4, stroke="#8C1414", sw=4)
            front += line(x, cy - 4, x - 4, cy, stroke="#8C1414", sw=3)
            front += line(x, cy - 4, x + 4, cy, stroke="#8C1414", sw=3)
    front += stickman(164, 46, 50, 0.75)
    for i, y in enumerate((40, 48, 56)):
        front += line(124 - 6 * i, y + 8, 142 - 6 * i, y, stroke="white", sw=3, op=0.8)
    map_picture(T, middle, front)


def main():
    ground_tile(T)
    hill_strips(T, [(48, 2, 1.4), (26, 5, 0.3), (10, 12, 2.0)],
                [(22, 3, 0.4), (12, 7, 1.8), (6, 14, 2.6)], trees=7)
    keep()
    battlement()
    stone()
    picture()


if __name__ == "__main__":
    main()
