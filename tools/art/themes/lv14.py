"""LV14 海上点球: a seaside pitch; turf over sand, blue islands, beach huts, big goals."""
from themes.levels_c_art import (P, circle, frame, ground_tile, hills, line, mix, picture_base,
                                 poly, ramp_and_wall, rect, stickman, write, write_picture)

N = 14


def pitch_lines():
    """Mown stripes and a chalk line on the turf."""
    b = rect(0, 3, 50, 15, 0, fill="white", op=0.12) + rect(100, 3, 150, 15, 0, fill="white",
                                                             op=0.12)
    b += rect(-10, 9, 210, 11, 0, fill="white", op=0.7)
    return b


def hut():
    """A striped beach hut on stilts, 3 x 4 m, its feet at the pivot."""
    w, h = 300, 400
    b = rect(40, 300, 56, 400, 2, fill="wood", stroke="ink", sw=4)
    b += rect(244, 300, 260, 400, 2, fill="wood", stroke="ink", sw=4)
    b += rect(30, 120, 270, 310, 6, fill="white", stroke="ink", sw=6)
    for i in range(6):
        b += rect(30 + 40 * i, 120, 50 + 40 * i, 310, 0, fill="sky", op=0.85)
    b += rect(30, 120, 270, 310, 6, stroke="ink", sw=6)
    b += poly([(10, 130), (150, 30), (290, 130)], fill="red", stroke="ink", sw=6)
    b += rect(120, 200, 180, 310, 4, fill="wood", stroke="ink", sw=5)
    write("lv14_hut", w, h, b, (0.5, 0.0))


def sea_mine():
    """A spiked sea mine afloat, 0.92 x 0.8 m like the blast block it stands for."""
    w, h = 92, 80
    b = ""
    import math
    for k in range(8):
        a = math.radians(k * 45)
        x, y = 46 + 34 * math.cos(a), 44 + 30 * math.sin(a)
        b += line(46, 44, x, y, stroke="ink", sw=6)
        b += circle(x, y, 5, fill=P["gold"], stroke="ink", sw=2)
    b += circle(46, 44, 26, fill=P["charcoal"], stroke="ink", sw=3.5)
    b += circle(38, 36, 8, fill="white", op=0.3)
    b += rect(24, 62, 68, 78, 3, fill="red", stroke="ink", sw=2.5)
    write("lv14_mine", w, h, b, (0.5, 0.5))


def picture():
    b = picture_base(N)
    # the bay: water in the middle of the pitch
    b += rect(120, 137, 230, 180, 0, fill="#2D7FC4")
    b += rect(120, 137, 230, 143, 0, fill="white", op=0.5)
    b += poly([(160, 150), (172, 138), (176, 150)], fill=P["steel"], stroke="ink", sw=2)
    b += ramp_and_wall(14)
    # a goal on a pillar
    b += rect(262, 100, 274, 137, 1, fill="brick", stroke="ink", sw=2)
    b += rect(246, 70, 292, 100, 2, fill="white", op=0.5, stroke="ink", sw=2.5)
    for x in range(250, 292, 8):
        b += line(x, 72, x, 98, stroke="ink", sw=1, op=0.4)
    # the ball flying to it and the stickman behind
    for i in range(5):
        b += circle(200 - 14 * i, 70 + 3 * i, 3, fill="white", op=0.7 - 0.12 * i)
    b += circle(214, 68, 8, fill="white", stroke="ink", sw=2)
    b += circle(214, 68, 3, fill="ink")
    b += stickman(150, 60, 70, 0.8)
    b += frame()
    write_picture(N, b)


def main():
    ground_tile(N, edge="ink", marks=pitch_lines())
    hills(N)
    hut()
    sea_mine()
    picture()
