"""LV5 街头篮球, the street court: asphalt with painted lines, hoop poles, a city skyline and a
chain-link fence behind, and the map's picture."""
from gen_common import P, circle, line, path, poly, rect, write
from themes.levels_a_art import (dashes, ground_band, launch_ramp, postcard, sky_band, skyline,
                                 stickman, strip_dict, tone)

ASPHALT = tone("charcoal", "steel", 0.3)
SOIL = tone("charcoal", "ink", 0.4)
FAR = strip_dict("lv5_city_far", 256, tone("steel", "sky", 0.35))
NEAR = strip_dict("lv5_fence_near", 192, tone("charcoal", "white", 0.25))
SKY_STOPS = [(-260, tone("sky", "gold", 0.35)), (40, tone("sky", "red", 0.12)),
             (420, tone("sky", "ink", 0.1)), (1100, tone("sky", "ink", 0.35))]


def court_tile():
    W, H = 200, 100
    b = rect(-10, 0, W + 10, H + 10, 0, fill=SOIL)
    b += rect(-10, 62, W + 10, H + 10, 0, fill="ink", op=0.12)
    b += rect(-10, 0, W + 10, 20, 0, fill=ASPHALT)
    b += rect(-10, 0, W + 10, 3, 0, fill="ink")
    b += rect(40, 8, 160, 12, 0, fill="gold", op=0.9)
    b += rect(-10, 20, W + 10, 23, 0, fill="ink", op=0.35)
    for cx, cy in ((20, 40), (70, 76), (120, 50), (172, 84), (150, 30)):
        b += circle(cx, cy, 3, fill="white", op=0.15)
    write("lv5_court", W, H, b, (0.0, 1.0))


def hoop_pole():
    """The pole and backboard behind a hoop, 1 x 6 m, drawn behind the play."""
    W, H = 100, 600
    b = rect(42, 120, 58, H, 3, fill="steel", stroke="ink", sw=3)
    b += rect(4, 4, 96, 120, 6, fill="white", stroke="ink", sw=4)
    b += rect(30, 50, 70, 96, 2, stroke="red", sw=5)
    write("lv5_pole", W, H, b, (0.5, 1.0))


def fence(w, h):
    """Chain-link mesh over the low strip (inside it)."""
    b = ""
    for x in range(0, w, 24):
        b += line(x, 40, x + 40, h, stroke="white", sw=1.5, op=0.35)
        b += line(x + 40, 40, x, h, stroke="white", sw=1.5, op=0.35)
    for x in range(12, w, 192):
        b += rect(x, 30, x + 8, h, 2, fill="steel", op=0.9)
    b += rect(0, 30, w, 36, 0, fill="steel", op=0.9)
    return b


def map_picture():
    b = sky_band(tone("sky", "gold", 0.25))
    for x, hgt in ((0, 60), (40, 90), (90, 70), (150, 100), (210, 80), (260, 110)):
        b += rect(x, 136 - hgt, x + 50, 136, 0, fill=FAR["land"])
        for wy in range(int(136 - hgt) + 8, 128, 14):
            for wx in range(x + 6, x + 44, 12):
                b += rect(wx, wy, wx + 6, wy + 7, 1, fill="gold", op=0.5)
    b += ground_band(ASPHALT, SOIL)
    b += launch_ramp(8, 70, 137, 114)
    # a hoop high on the right, the stickman flying into it
    b += rect(262, 40, 266, 137, 0, fill="steel", stroke="ink", sw=1.5)
    b += rect(246, 30, 290, 60, 3, fill="white", stroke="ink", sw=2.5)
    b += line(236, 62, 260, 62, stroke="red", sw=4)
    b += path("M 238 62 L 242 78 L 254 78 L 258 62", stroke="white", sw=2, join=None)
    b += stickman(214, 58, 70)
    b += dashes(176, 44)
    b += circle(140, 92, 9, fill=tone("red", "gold", 0.4), stroke="ink", sw=2)
    b += path("M 131 92 L 149 92 M 140 83 L 140 101", stroke="ink", sw=1.5, join=None)
    postcard("map_lv5", b)


def main():
    map_picture()
    court_tile()
    hoop_pole()
    skyline(FAR, [(90, 160), (120, 210), (70, 130), (150, 230), (100, 180)], seed=21)
    skyline(NEAR, [(1536, 150)], seed=22, extra=fence, windows=False)
