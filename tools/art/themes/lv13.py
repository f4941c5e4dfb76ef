"""LV13 火箭基地: a desert launch site at dusk; concrete pads over red earth, mesas, a big
rocket on its gantry standing in the distance."""
from themes.levels_c_art import (W, H, P, THEMES, circle, enemy_man, frame, hills, line, mix,
                                 picture_base, poly, ramp_and_wall, rect, rocket_icon, shared,
                                 stickman, write, write_picture, ground_tile)

N = 13


def slabs():
    """Concrete slab joints and hazard paint on the top band."""
    b = ""
    for x in (0, 100, 200):
        b += line(x, 3, x, 15, stroke="ink", sw=2, op=0.45)
    b += rect(40, 6, 60, 13, 1, fill="gold", op=0.85)
    b += rect(140, 6, 160, 13, 1, fill="gold", op=0.85)
    return b


def silo():
    """A launch gantry with a standing rocket, 4 x 14 m, its foot at the pivot."""
    w, h = 400, 1400
    steel = mix(P["steel"], P["ink"], 0.25)
    b = rect(20, 60, 110, 1400, 4, fill=steel, stroke="ink", sw=6)
    for y in range(60, 1400, 90):
        b += line(20, y, 110, y + 90, stroke="ink", sw=6, op=0.7)
        b += line(110, y, 20, y + 90, stroke="ink", sw=6, op=0.7)
    for y in (300, 700, 1100):
        b += rect(110, y, 190, y + 18, 2, fill=steel, stroke="ink", sw=4)
    # the rocket
    b += poly([(250, 40), (300, 160), (300, 1200), (200, 1200), (200, 160)], fill="white",
              stroke="ink", sw=7)
    b += poly([(200, 1000), (140, 1320), (200, 1240)], fill="red", stroke="ink", sw=6)
    b += poly([(300, 1000), (360, 1320), (300, 1240)], fill="red", stroke="ink", sw=6)
    b += rect(200, 1200, 300, 1260, 4, fill="charcoal", stroke="ink", sw=6)
    b += rect(200, 420, 300, 470, 0, fill="red", stroke="ink", sw=4)
    b += circle(250, 300, 30, fill="sky", stroke="ink", sw=5)
    b += line(215, 200, 215, 1150, stroke="mist", sw=8, op=0.8)
    b += rect(0, 1360, 400, 1400, 4, fill="charcoal", stroke="ink", sw=6)
    write("lv13_silo", w, h, b, (0.5, 0.0))


def fuel_drum():
    """A red fuel drum lying on its side, 0.92 x 0.76 m like the blast block it stands for."""
    w, h = 92, 80
    b = rect(3, 6, 89, 78, 10, fill="red", stroke="ink", sw=3)
    for x in (24, 46, 68):
        b += line(x, 7, x, 77, stroke="ink", sw=2.5, op=0.55)
    b += rect(8, 10, 84, 18, 4, fill="white", op=0.3)
    b += rect(30, 30, 62, 54, 3, fill="gold", stroke="ink", sw=2)
    b += poly([(46, 33), (55, 50), (37, 50)], fill="ink")
    write("lv13_fuel", w, h, b, (0.5, 0.5))


def picture():
    b = picture_base(N)
    # the distant silo
    b += rect(262, 52, 270, 136, 1, fill=mix(P["steel"], P["ink"], 0.3), stroke="ink", sw=1.5)
    b += poly([(282, 44), (290, 60), (290, 126), (274, 126), (274, 60)], fill="white",
              stroke="ink", sw=2)
    b += poly([(274, 112), (268, 130), (274, 126)], fill="red", stroke="ink", sw=1.5)
    b += poly([(290, 112), (296, 130), (290, 126)], fill="red", stroke="ink", sw=1.5)
    b += ramp_and_wall(14)
    # a guard tower with enemies
    b += rect(206, 96, 214, 136, 1, fill=P["steel"], stroke="ink", sw=2)
    b += rect(196, 92, 224, 97, 1, fill=P["steel"], stroke="ink", sw=1.5)
    b += enemy_man(204, 92, 0.55) + enemy_man(216, 92, 0.55)
    # the stickman riding a rocket, its exhaust trail
    for i in range(6):
        b += circle(96 - 12 * i, 92 + 5 * i, 5 + i * 1.5, fill="white", op=0.55 - 0.07 * i)
    b += rocket_icon(140, 72, -18, 1.3)
    b += stickman(146, 50, 20, 0.75)
    b += frame()
    write_picture(N, b)


def main():
    shared()
    ground_tile(N, edge="ink", marks=slabs())
    hills(N)
    silo()
    fuel_drum()
    picture()
