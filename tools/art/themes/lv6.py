"""LV6 射击靶场, the shooting range: a trodden field, hay bales, a striped swinging plank,
range flags and an earth backstop, dark woods and earth berms behind, and the map's picture."""
from gen_common import P, circle, line, path, poly, rect, write
import gen_parallax
from themes.levels_a_art import (dashes, ground_band, ground_tile, launch_ramp, postcard,
                                 sky_band, stickman, strip_dict, tone)

FIELD = tone("grass", "wood", 0.45)
SOIL = tone("earth", "wood", 0.2)
FAR = strip_dict("lv6_woods_far", 256, tone("grass", "ink", 0.35))
NEAR = strip_dict("lv6_berms_near", 192, tone("wood", "earth", 0.35))
SKY_STOPS = [(-260, tone("sky", "white", 0.75)), (40, tone("sky", "white", 0.5)),
             (420, tone("sky", "grass", 0.08)), (1100, tone("sky", "ink", 0.22))]


def hay():
    """A round hay bale seen from the side, 2 x 1.6 m."""
    W, H = 200, 160
    b = rect(4, 8, 196, 156, 40, fill=tone("gold", "wood", 0.35), stroke="ink", sw=3)
    for y in range(30, 150, 22):
        b += path(f"M 14 {y} Q 100 {y - 10} 186 {y}", stroke="earth", sw=2, op=0.45, join=None)
    b += rect(60, 8, 74, 156, 0, fill="red", op=0.8)
    b += rect(126, 8, 140, 156, 0, fill="red", op=0.8)
    write("lv6_hay", W, H, b, (0.5, 0.5))


def plank():
    """The swinging plank: 6 x 0.4 m, yellow and black."""
    W, H = 600, 40
    b = rect(2, 2, W - 2, H - 2, 6, fill="gold", stroke="ink", sw=3)
    for x in range(0, W, 60):
        b += poly([(x + 10, 2), (x + 40, 2), (x + 20, H - 2), (x - 10, H - 2)], fill="ink")
    b += rect(2, 2, W - 2, H - 2, 6, stroke="ink", sw=3)
    b += circle(300, 20, 10, fill="steel", stroke="ink", sw=2.5)
    write("lv6_plank", W, H, b, (0.5, 0.5))


def stand():
    """The trestle a target stands on, 1 x 4 m, drawn behind it."""
    W, H = 100, 400
    b = line(20, H, 50, 10, stroke="wood", sw=12) + line(80, H, 50, 10, stroke="wood", sw=12)
    b += line(20, H, 50, 10, stroke="ink", sw=2, op=0.5) + line(80, H, 50, 10, stroke="ink", sw=2,
                                                               op=0.5)
    b += rect(30, 200, 70, 212, 2, fill="wood", stroke="ink", sw=2)
    write("lv6_stand", W, H, b, (0.5, 1.0))


# The range flags beside each pair of targets: near, middle, far.
FLAGS = {"near": "grass", "mid": "gold", "far": "red"}


def flag(name, colour):
    """A range flag on its pole, 1 x 3 m."""
    W, H = 100, 300
    b = rect(44, 20, 52, H, 2, fill="steel", stroke="ink", sw=2)
    b += poly([(52, 22), (98, 50), (52, 80)], fill=colour, stroke="ink", sw=3)
    b += circle(48, 16, 7, fill="gold", stroke="ink", sw=2)
    write("lv6_flag_" + name, W, H, b, (0.5, 0.0))


def backstop():
    """The earth bank behind the far targets that catches what flies past, 24 x 8 m."""
    W, H = 480, 160
    b = path("M 0 160 C 60 40 130 14 240 10 C 350 14 420 40 480 160 Z", fill=SOIL,
             stroke="ink", sw=3)
    b += path("M 36 96 C 90 34 150 20 240 18 C 330 20 390 34 444 96", stroke=FIELD, sw=10,
              op=0.9, join=None)
    for x, y in ((120, 90), (200, 60), (290, 74), (360, 110), (240, 120), (160, 130)):
        b += circle(x, y, 5, fill=tone("earth", "ink", 0.3), op=0.6)
    write("lv6_backstop", W, H, b, (0.5, 0.0))


def map_picture():
    b = sky_band(tone("sky", "white", 0.1))
    b += path("M 0 120 Q 40 96 80 116 Q 130 90 180 114 Q 240 92 320 110 L 320 180 L 0 180 Z",
              fill=FAR["land"], op=0.85)
    b += ground_band(FIELD, SOIL)
    b += launch_ramp(8, 70, 137, 114)
    # the earth backstop, three target stacks on the range floor, the stickman flying at one
    b += path("M 262 137 C 274 100 300 92 330 92 L 330 137 Z", fill=SOIL, stroke="ink", sw=2)
    for x, r, colour in ((160, 11, "grass"), (214, 11, "gold"), (272, 9, "red")):
        b += rect(x - 18, 84, x - 16, 137, 0, fill="steel")
        b += poly([(x - 16, 85), (x - 5, 90), (x - 16, 95)], fill=colour, stroke="ink", sw=1)
        for j in range(3):
            cy = 137 - r - 2 - j * (2 * r + 1)
            for k, c in enumerate(("white", "red", "white", "red")):
                b += circle(x, cy, r * (1 - 0.24 * k), fill=c, stroke="ink", sw=1.2)
    b += stickman(196, 58, 125)
    b += dashes(150, 36)
    b += rect(100, 124, 126, 137, 6, fill=tone("gold", "wood", 0.35), stroke="ink", sw=2)
    postcard("map_lv6", b)


def main():
    map_picture()
    for name, colour in FLAGS.items():
        flag(name, colour)
    backstop()
    hay()
    plank()
    stand()
    ground_tile("lv6_ground", FIELD, SOIL, stones=tone("earth", "ink", 0.2))
    gen_parallax.strip(FAR, [(30, 2, 0.3), (14, 6, 1.4), (6, 17, 2.6)], 110, 0.25, trees=14,
                       seed=13)
    gen_parallax.strip(NEAR, [(16, 3, 1.2), (8, 8, 0.3), (4, 19, 2.0)], 124, 0.35)
