"""LV19 终极挑战: a volcano's fortress at dusk; black basalt with glowing cracks, red mountains,
lava spires, round black bombs."""
import math

from themes.levels_c_art import (P, circle, enemy_man, frame, ground_tile, hills, line, mix,
                                 path, picture_base, poly, ramp_and_wall, rect, rocket_icon,
                                 stickman, write, write_picture)

N = 19
LAVA = "#FF7A2F"


def cracks():
    """Glowing cracks in the basalt's top band."""
    b = ""
    for x0 in (20, 95, 160):
        b += path(f"M {x0} 4 L {x0 + 8} 10 L {x0 + 3} 16 L {x0 + 14} 22", fill=None,
                  stroke=LAVA, sw=2.5)
    b += rect(-10, 3, 210, 5, 0, fill=LAVA, op=0.35)
    return b


def spire():
    """A lava spire, 3 x 9 m, its foot at the pivot: black rock veined with glowing lava."""
    w, h = 300, 900
    rock = "#2E2830"
    b = poly([(10, 900), (90, 300), (130, 80), (160, 20), (190, 90), (220, 320), (290, 900)],
             fill=rock, stroke="ink", sw=7)
    b += path("M 150 60 L 140 250 L 170 420 L 130 600 L 160 900", fill=None, stroke=LAVA, sw=10)
    b += path("M 150 60 L 140 250 L 170 420 L 130 600 L 160 900", fill=None, stroke="#FFD27A",
              sw=4)
    b += poly([(120, 120), (150, 30), (175, 110)], fill=LAVA, op=0.6)
    write("lv19_spire", w, h, b, (0.5, 0.0))


def bomb_art():
    """A round black bomb with a lit fuse, 0.92 x 0.8 m like the blast block it stands for."""
    w, h = 92, 80
    b = circle(44, 46, 31, fill="ink", stroke="ink", sw=2)
    b += circle(34, 36, 9, fill="white", op=0.25)
    b += rect(56, 10, 72, 22, 3, fill=P["charcoal"], stroke="ink", sw=2, )
    b += path("M 66 10 Q 74 2 84 6", fill=None, stroke=P["wood"], sw=3)
    for k in range(6):
        a = math.radians(k * 60)
        b += line(85, 6, 85 + 6 * math.cos(a), 6 + 6 * math.sin(a), stroke=P["gold"], sw=2)
    write("lv19_bomb", w, h, b, (0.5, 0.5))


def picture():
    b = picture_base(N)
    # the volcano behind, erupting
    b += poly([(190, 110), (230, 40), (250, 40), (300, 110)], fill="#3C3038", stroke="ink", sw=2)
    for k in range(5):
        b += circle(240 + 8 * math.cos(k), 30 - 6 * k, 6 + k, fill=LAVA, op=0.8)
    b += ramp_and_wall(10)
    # a shark pool
    b += rect(150, 137, 210, 180, 0, fill="#2D7FC4", op=0.9)
    b += poly([(175, 150), (184, 138), (188, 150)], fill=P["steel"], stroke="ink", sw=1.5)
    # guards on a glider, a bomb, a rocket and the stickman
    b += rect(210, 84, 250, 89, 2, fill=P["steel"], stroke="ink", sw=1.5)
    b += enemy_man(222, 84, 0.5) + enemy_man(238, 84, 0.5)
    b += circle(160, 70, 8, fill="ink")
    b += rocket_icon(112, 92, -20, 0.9)
    b += stickman(186, 62, 45, 0.8)
    for k in range(8):
        a = math.radians(k * 45)
        b += line(160 + 10 * math.cos(a), 70 + 10 * math.sin(a), 160 + 18 * math.cos(a),
                  70 + 18 * math.sin(a), stroke="gold", sw=3)
    b += frame()
    write_picture(N, b)


def main():
    ground_tile(N, edge="ink", marks=cracks())
    hills(N)
    spire()
    bomb_art()
    picture()
