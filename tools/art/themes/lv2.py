"""LV2 爆破场, the quarry: a stony ground, rock pillars, plank shelves, grey cliffs and rubble
behind, and the map's picture."""
from gen_common import P, circle, line, path, poly, rect, write
import gen_parallax
from themes.levels_a_art import (crate, dashes, ground_band, ground_tile, launch_ramp, postcard,
                                 sky_band, stickman, strip_dict, tone)

STONE = tone("steel", "wood", 0.3)
SOIL = tone("earth", "charcoal", 0.35)
FAR = strip_dict("lv2_cliffs_far", 256, tone("steel", "white", 0.45))
NEAR = strip_dict("lv2_rubble_near", 192, tone("wood", "steel", 0.45))
SKY_STOPS = [(-260, tone("sky", "gold", 0.3)), (40, tone("sky", "white", 0.45)),
             (420, tone("sky", "steel", 0.15)), (1100, tone("sky", "ink", 0.25))]


def rock_block():
    """A 1 x 4 m block of layered rock for the pillars."""
    W, H = 100, 400
    b = rect(2, 2, W - 2, H - 2, 8, fill=tone("steel", "wood", 0.2), stroke="ink", sw=3)
    for y in range(40, H, 60):
        b += path(f"M 4 {y} Q 30 {y - 10} 52 {y + 4} T 96 {y - 2}", stroke="ink", sw=2,
                  op=0.35, join=None)
    for cx, cy, r in ((28, 80, 7), (70, 170, 9), (36, 260, 6), (66, 330, 8)):
        b += circle(cx, cy, r, fill="ink", op=0.15)
    b += rect(10, 8, 22, H - 10, 5, fill="white", op=0.22)
    write("lv2_rock", W, H, b, (0.5, 0.5))


def plank():
    """A 5 m x 0.3 m plank on two brackets: the shelves of the quarry."""
    W, H = 500, 30
    b = rect(2, 2, W - 2, H - 2, 4, fill="wood", stroke="ink", sw=3)
    for x in range(60, W, 90):
        b += line(x, 4, x, H - 4, stroke="ink", sw=1.5, op=0.35)
    b += line(8, 7, W - 8, 7, stroke="white", sw=2, op=0.4)
    write("lv2_plank", W, H, b, (0.5, 0.5))


def warning_sign():
    """A blasting-area sign on a post, 1.2 x 2 m."""
    W, H = 120, 200
    b = rect(54, 80, 66, 198, 2, fill="steel", stroke="ink", sw=2.5)
    b += poly([(60, 6), (114, 96), (6, 96)], fill="gold", stroke="ink", sw=4)
    b += rect(55, 34, 65, 70, 3, fill="ink")
    b += circle(60, 82, 6, fill="ink")
    write("lv2_sign", W, H, b, (0.5, 0.0))


def map_picture():
    b = sky_band(tone("sky", "gold", 0.15))
    b += path("M 0 120 L 30 70 L 60 96 L 96 52 L 140 100 L 180 64 L 230 108 L 270 60 "
              "L 320 90 L 320 180 L 0 180 Z", fill=FAR["land"], op=0.8)
    b += ground_band(STONE, SOIL)
    b += launch_ramp(8, 74, 137, 112)
    # the pit and its crates, blown up
    b += rect(190, 136, 260, 170, 0, fill=tone("earth", "ink", 0.35))
    b += line(190, 136, 190, 170, stroke="ink", sw=2.5)
    b += line(260, 136, 260, 170, stroke="ink", sw=2.5)
    b += line(190, 170, 260, 170, stroke="ink", sw=2.5)
    b += crate(204, 150, 18)
    b += crate(226, 152, 16)
    for x, y, s, a in ((170, 82, 16, 20), (246, 70, 14, -30), (214, 108, 15, 40)):
        b += f'  <g transform="rotate({a} {x + s / 2} {y + s / 2})">\n' + crate(x, y, s) + "  </g>\n"
    # the blast
    b += poly([(160, 118), (172, 96), (178, 112), (196, 90), (194, 116), (214, 112), (196, 128),
               (208, 136), (166, 136), (150, 128)], fill="gold", stroke="ink", sw=2.5)
    b += poly([(170, 126), (180, 108), (186, 118), (196, 106), (192, 126)], fill="red")
    b += circle(150, 96, 9, fill="mist", op=0.8)
    b += circle(222, 88, 12, fill="mist", op=0.7)
    # dynamite on the far lip
    b += rect(266, 122, 290, 137, 2, fill="red", stroke="ink", sw=2)
    b += rect(266, 127, 290, 131, 0, fill="gold")
    b += stickman(124, 50, -30)
    b += dashes(92, 40)
    postcard("map_lv2", b)


def main():
    map_picture()
    rock_block()
    plank()
    warning_sign()
    ground_tile("lv2_ground", STONE, SOIL, stones=tone("charcoal", "ink", 0.2))
    gen_parallax.strip(FAR, [(40, 3, 0.4), (26, 7, 1.7), (12, 19, 0.2)], 100, 0.3)
    gen_parallax.strip(NEAR, [(18, 4, 2.1), (12, 9, 0.6), (6, 23, 2.9)], 120, 0.35)
