"""LV15 雷区: a scorched minefield; olive ground over dark earth, smoky hills, land mines,
planks, a crater."""
import math

from themes.levels_c_art import (P, circle, frame, ground_tile, hills, line, mix, picture_base,
                                 poly, ramp_and_wall, rect, stickman, write, write_picture)

N = 15


def scorch():
    """Burnt patches and tufts on the top band."""
    b = ""
    for cx, w in ((30, 22), (120, 30), (175, 16)):
        b += rect(cx - w / 2, 3, cx + w / 2, 14, 4, fill="ink", op=0.35)
    for x in (60, 90, 150):
        b += line(x, 3, x - 3, -3, stroke=mix("#7C8A45", P["ink"], 0.3), sw=2)
    return b


def mine_art(name, fuse):
    """A land mine: a dull green dome with a red trigger (a fuse mine has a lit fuse)."""
    w, h = 92, 80
    b = poly([(6, 76), (16, 40), (76, 40), (86, 76)], fill="#5E6B3A", stroke="ink", sw=3.5)
    b += rect(6, 60, 86, 78, 3, fill="#4B562E", stroke="ink", sw=3)
    for x in (22, 46, 70):
        b += circle(x, 68, 3.5, fill=P["steel"], stroke="ink", sw=1.5)
    b += rect(36, 28, 56, 42, 3, fill="red", stroke="ink", sw=3)
    b += rect(20, 44, 72, 50, 2, fill="white", op=0.25)
    if fuse:
        b += "  <path d=\"M 56 30 Q 70 14 78 10\" fill=\"none\" stroke=\"#232733\" " \
             "stroke-width=\"3\"/>\n"
        b += circle(80, 8, 6, fill=P["gold"], stroke="ink", sw=1.5)
        b += circle(80, 8, 2.5, fill="white")
    write(name, w, h, b, (0.5, 0.5))


def plank():
    """A scorched wooden plank, 3 x 0.6 m like the carrier platform it stands in for."""
    w, h = 300, 60
    b = rect(4, 18, 296, 44, 5, fill="wood", stroke="ink", sw=3)
    for x in (70, 150, 230):
        b += line(x, 19, x, 43, stroke="ink", sw=2, op=0.5)
    b += rect(30, 20, 80, 42, 4, fill="ink", op=0.2)
    b += line(12, 24, 288, 24, stroke="white", sw=2, op=0.35)
    write("lvc_plank", w, h, b, (0.5, 0.5))


def picture():
    b = picture_base(N)
    # the crater
    b += poly([(120, 137), (136, 160), (196, 160), (212, 137)], fill=mix("#5A4632", P["ink"], 0.3))
    for i, (x, y) in enumerate([(150, 150), (162, 148), (174, 152), (186, 149)]):
        b += rect(x - 6, y - 6, x + 6, y + 6, 1, fill="wood", stroke="ink", sw=1.5)
    b += ramp_and_wall(10)
    # mines and a blast
    for x in (100, 236, 262):
        b += poly([(x - 9, 137), (x - 6, 130), (x + 6, 130), (x + 9, 137)], fill="#5E6B3A",
                  stroke="ink", sw=1.5)
    for k in range(10):
        a = math.radians(k * 36)
        b += line(190 + 10 * math.cos(a), 80 + 10 * math.sin(a), 190 + 28 * math.cos(a),
                  80 + 28 * math.sin(a), stroke="gold", sw=4)
    b += circle(190, 80, 14, fill="red", stroke="ink", sw=2)
    b += circle(190, 80, 7, fill="gold")
    # crates and the stickman thrown by it
    b += rect(212, 52, 226, 66, 1, fill="wood", stroke="ink", sw=1.5)
    b += rect(160, 58, 172, 70, 1, fill="wood", stroke="ink", sw=1.5)
    b += stickman(222, 92, -40, 0.8)
    b += frame()
    write_picture(N, b)


def main():
    ground_tile(N, edge="ink", marks=scorch())
    hills(N)
    mine_art("lv15_mine", False)
    mine_art("lv15_mine_fuse", True)
    plank()
    picture()
