"""LV17 火箭靶场: a desert rocket range at noon; khaki sand with range marks, ochre hills,
watch towers."""
from themes.levels_c_art import (P, circle, frame, ground_tile, hills, line, mix, picture_base,
                                 poly, ramp_and_wall, rect, rocket_icon, stickman, write,
                                 write_picture)

N = 17


def range_marks():
    b = rect(0, 5, 20, 12, 1, fill="red", op=0.8) + rect(20, 5, 40, 12, 1, fill="white", op=0.8)
    b += rect(100, 5, 120, 12, 1, fill="red", op=0.8) + rect(120, 5, 140, 12, 1, fill="white",
                                                            op=0.8)
    return b


def tower():
    """A wooden watch tower, 3 x 8 m, its feet at the pivot."""
    w, h = 300, 800
    wood = mix(P["wood"], P["ink"], 0.15)
    b = line(50, 800, 100, 200, stroke=wood, sw=18) + line(250, 800, 200, 200, stroke=wood, sw=18)
    for y in (350, 500, 650):
        b += line(60, y + 60, 240, y - 40, stroke=wood, sw=8)
        b += line(60, y - 40, 240, y + 60, stroke=wood, sw=8)
    b += rect(60, 120, 240, 220, 6, fill=wood, stroke="ink", sw=6)
    b += rect(90, 140, 210, 190, 4, fill="ink", op=0.6)
    b += poly([(40, 130), (150, 40), (260, 130)], fill="red", stroke="ink", sw=6)
    write("lv17_tower", w, h, b, (0.5, 0.0))


def picture():
    b = picture_base(N)
    b += ramp_and_wall(8)
    # three targets on posts
    for x, y, r in ((170, 112, 12), (220, 100, 13), (276, 88, 14)):
        b += rect(x - 2, y, x + 2, 137, 1, fill=P["steel"], stroke="ink", sw=1.5)
        for k, c in enumerate(("white", "red", "white", "red")):
            b += circle(x, y, r - k * r / 4, fill=c, stroke="ink", sw=1.2)
    # wind streaks and the rocket carrying the stickman
    for y in (50, 64, 78):
        b += line(150, y, 200, y, stroke="white", sw=3, op=0.7)
    b += rocket_icon(118, 60, -20, 1.1)
    b += stickman(124, 40, 20, 0.7)
    b += frame()
    write_picture(N, b)


def main():
    ground_tile(N, edge="ink", marks=range_marks())
    hills(N)
    tower()
    picture()
