"""LV4 绿茵球场, the stadium: a striped pitch, floodlights, the stands and the advertising boards
behind, and the map's picture."""
from gen_common import P, circle, line, path, poly, rect, write
from themes.levels_a_art import (dashes, ground_band, launch_ramp, postcard, sky_band, skyline,
                                 stickman, strip_dict, tone)

PITCH = tone("grass", "sky", 0.12)
PITCH_DARK = tone("grass", "ink", 0.12)
SOIL = tone("earth", "ink", 0.15)
FAR = strip_dict("lv4_stands_far", 256, tone("charcoal", "white", 0.45))
NEAR = strip_dict("lv4_boards_near", 192, tone("red", "white", 0.35))
SKY_STOPS = [(-260, tone("sky", "white", 0.7)), (40, tone("sky", "white", 0.4)),
             (420, tone("sky", "ink", 0.05)), (1100, tone("sky", "ink", 0.3))]


def pitch_tile():
    """200 x 100 like the other ground tiles: mown stripes on the lawn, a white touch line."""
    W, H = 200, 100
    b = rect(-10, 0, W + 10, H + 10, 0, fill=SOIL)
    b += rect(-10, 62, W + 10, H + 10, 0, fill="ink", op=0.12)
    b += rect(-10, 0, 100, 22, 0, fill=PITCH)
    b += rect(100, 0, W + 10, 22, 0, fill=PITCH_DARK)
    b += rect(-10, 0, W + 10, 3, 0, fill="ink")
    b += rect(-10, 5, W + 10, 9, 0, fill="white", op=0.85)
    b += rect(-10, 22, W + 10, 25, 0, fill="ink", op=0.3)
    for cx, cy in ((30, 50), (90, 80), (150, 44), (182, 74)):
        b += circle(cx, cy, 4, fill="charcoal", op=0.4)
    write("lv4_pitch", W, H, b, (0.0, 1.0))


def floodlight():
    """A floodlight mast, 1 x 8 m: a lattice pole and a bank of lamps on top."""
    W, H = 100, 800
    b = rect(40, 120, 60, H, 2, fill="steel", stroke="ink", sw=3)
    for y in range(140, H, 60):
        b += line(40, y, 60, y + 60, stroke="ink", sw=1.5, op=0.4)
    b += rect(6, 20, 94, 120, 6, fill="charcoal", stroke="ink", sw=3)
    for r in range(2):
        for c in range(3):
            b += circle(22 + 28 * c, 46 + 44 * r, 11, fill="white", stroke="ink", sw=2)
            b += circle(22 + 28 * c, 46 + 44 * r, 6, fill="gold", op=0.8)
    write("lv4_floodlight", W, H, b, (0.5, 0.0))


def crowd(w, h):
    """Dots of the crowd in the stands (inside the strip)."""
    b = ""
    for row in range(6):
        y = 90 + row * 26
        for k in range(70):
            x = 14 + k * 21.6 + (row % 2) * 10
            if x > w - 14:
                continue
            colour = ("red", "gold", "white", "sky")[(k * 7 + row * 3) % 4]
            b += circle(x, y, 5, fill=colour, op=0.6)
    return b


def map_picture():
    b = sky_band(tone("sky", "white", 0.15))
    b += rect(0, 70, 320, 130, 0, fill=FAR["land"])
    for row in range(4):
        for k in range(34):
            b += circle(6 + k * 9.5 + (row % 2) * 4, 80 + row * 12, 3,
                        fill=("red", "gold", "white", "sky")[(k + row) % 4], op=0.7)
    b += rect(0, 122, 320, 136, 0, fill=NEAR["land"])
    b += ground_band(PITCH, SOIL)
    b += line(0, 141, 320, 141, stroke="white", sw=2)
    b += launch_ramp(8, 70, 137, 114)
    # the net on the right, a ball flying into it
    b += rect(252, 100, 300, 137, 0, fill="white", op=0.35, stroke="ink", sw=2.5)
    for x in range(258, 300, 8):
        b += line(x, 100, x, 137, stroke="white", sw=1, op=0.8)
    for y in range(106, 137, 8):
        b += line(252, y, 300, y, stroke="white", sw=1, op=0.8)
    b += circle(236, 112, 8, fill="white", stroke="ink", sw=2)
    b += poly([(233, 108), (239, 108), (241, 114), (236, 118), (231, 114)], fill="ink")
    b += stickman(170, 60, 20)
    b += dashes(130, 44)
    b += circle(120, 92, 8, fill="white", stroke="ink", sw=2)
    postcard("map_lv4", b)


def main():
    map_picture()
    pitch_tile()
    floodlight()
    skyline(FAR, [(300, 150), (260, 170), (340, 160)], seed=4, extra=crowd)
    skyline(NEAR, [(120, 40), (160, 40), (140, 40)], seed=6)
