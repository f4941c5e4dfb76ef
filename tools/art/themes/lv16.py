"""LV16 空中要塞: a fort above the clouds; pale flagstones, violet peaks, keeps with banners."""
from themes.levels_c_art import (P, circle, enemy_man, frame, ground_tile, hills, line, mix,
                                 picture_base, poly, ramp_and_wall, rect, stickman, write,
                                 write_picture)

N = 16


def flagstones():
    b = ""
    for x in (0, 50, 100, 150, 200):
        b += line(x, 3, x, 15, stroke="ink", sw=2, op=0.35)
    b += rect(-10, 3, 210, 6, 0, fill="white", op=0.25)
    return b


def keep():
    """A keep with battlements and a red banner, 4 x 10 m, its foot at the pivot."""
    w, h = 400, 1000
    stone = mix("#D8D4CC", P["ink"], 0.15)
    b = rect(40, 200, 360, 1000, 4, fill=stone, stroke="ink", sw=7)
    for x in range(40, 360, 80):
        b += rect(x, 150, x + 48, 210, 2, fill=stone, stroke="ink", sw=6)
    for y in range(280, 1000, 90):
        b += line(40, y, 360, y, stroke="ink", sw=3, op=0.25)
    b += rect(170, 800, 230, 1000, 28, fill=mix(P["wood"], P["ink"], 0.3), stroke="ink", sw=6)
    b += rect(120, 360, 150, 430, 12, fill="ink", op=0.8)
    b += rect(250, 360, 280, 430, 12, fill="ink", op=0.8)
    b += line(200, 150, 200, 10, stroke="ink", sw=8)
    b += poly([(204, 20), (330, 50), (204, 90)], fill="red", stroke="ink", sw=5)
    write("lv16_keep", w, h, b, (0.5, 0.0))


def picture():
    b = picture_base(N)
    # clouds below the fort
    for x, y, r in ((30, 150, 20), (70, 156, 24), (250, 152, 22), (300, 158, 20)):
        b += circle(x, y, r, fill="white", op=0.85)
    b += ramp_and_wall(10)
    # a keep
    b += rect(250, 70, 290, 136, 2, fill=mix("#D8D4CC", P["ink"], 0.15), stroke="ink", sw=2)
    for x in (250, 262, 274, 286):
        b += rect(x, 62, x + 6, 72, 1, fill=mix("#D8D4CC", P["ink"], 0.15), stroke="ink", sw=1.5)
    b += line(270, 62, 270, 40, stroke="ink", sw=2)
    b += poly([(271, 41), (288, 46), (271, 52)], fill="red", stroke="ink", sw=1.5)
    # a gliding platform with guards, the stickman crashing into it
    b += rect(150, 70, 200, 76, 3, fill=P["steel"], stroke="ink", sw=2)
    b += enemy_man(165, 70, 0.6) + enemy_man(185, 70, 0.6)
    b += stickman(140, 60, 60, 0.8)
    b += frame()
    write_picture(N, b)


def main():
    ground_tile(N, edge="ink", marks=flagstones())
    hills(N)
    keep()
    picture()
