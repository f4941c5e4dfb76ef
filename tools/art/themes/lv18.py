"""LV18 鲨口逃生: a stormy strait; wet sand, dark sea cliffs, a lighthouse, a wreck."""
from themes.levels_c_art import (P, circle, frame, ground_tile, hills, line, mix, picture_base,
                                 poly, ramp_and_wall, rect, stickman, write, write_picture)

N = 18


def wet_sand():
    b = ""
    for x in (25, 80, 140, 185):
        b += rect(x - 10, 6, x + 10, 12, 3, fill="ink", op=0.12)
    b += rect(-10, 3, 210, 6, 0, fill="white", op=0.3)
    return b


def lighthouse():
    """A striped lighthouse, 3 x 12 m, its foot at the pivot."""
    w, h = 300, 1200
    b = poly([(80, 1200), (110, 250), (190, 250), (220, 1200)], fill="white", stroke="ink", sw=7)
    for y0 in (400, 700, 1000):
        b += poly([(100 - (y0 - 250) * 0.032, y0), (200 + (y0 - 250) * 0.032, y0),
                   (200 + (y0 + 120 - 250) * 0.032, y0 + 120),
                   (100 - (y0 + 120 - 250) * 0.032, y0 + 120)], fill="red", op=0.9)
    b += rect(95, 150, 205, 250, 6, fill=P["gold"], stroke="ink", sw=6)
    b += poly([(85, 150), (150, 60), (215, 150)], fill="red", stroke="ink", sw=6)
    b += circle(150, 200, 24, fill="white", op=0.8)
    write("lv18_lighthouse", w, h, b, (0.5, 0.0))


def wreck():
    """A wrecked boat on the shore, 6 x 3 m, its keel at the pivot."""
    w, h = 600, 300
    b = poly([(20, 120), (580, 90), (500, 300), (90, 300)], fill=mix(P["wood"], P["ink"], 0.2),
             stroke="ink", sw=6)
    for x in (150, 270, 390):
        b += line(x, 110, x + 20, 300, stroke="ink", sw=4, op=0.5)
    b += line(300, 100, 260, 0, stroke="ink", sw=10)
    b += poly([(262, 10), (380, 60), (275, 90)], fill="white", stroke="ink", sw=4, op=0.9)
    write("lv18_wreck", w, h, b, (0.5, 0.0))


def picture():
    b = picture_base(N)
    b += rect(60, 137, 290, 180, 0, fill="#2C5A7A")
    b += rect(60, 137, 290, 142, 0, fill="white", op=0.4)
    b += rect(160, 132, 180, 140, 2, fill=mix("#E0CC96", P["ink"], 0.1), stroke="ink", sw=1.5)
    for x in (110, 220):
        b += poly([(x, 150), (x + 10, 136), (x + 14, 150)], fill=P["steel"], stroke="ink", sw=2)
    b += rect(168, 90, 174, 132, 1, fill="white", stroke="ink", sw=1.5)
    b += poly([(165, 90), (171, 80), (177, 90)], fill="red", stroke="ink", sw=1.5)
    b += ramp_and_wall(4)
    b += stickman(200, 70, 50, 0.8)
    for i in range(4):
        b += line(176 - 8 * i, 74 + 4 * i, 186 - 8 * i, 70 + 4 * i, stroke="white", sw=2.5, op=0.8)
    b += frame()
    write_picture(N, b)


def main():
    ground_tile(N, edge="ink", marks=wet_sand())
    hills(N)
    lighthouse()
    wreck()
    picture()
