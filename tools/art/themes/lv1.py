"""LV1 木箱工地, a building site: gold crates, the striped hydraulic barrier, scaffold towers,
a gravel ground, a skyline of half-built blocks and cranes, and the map's picture."""
from gen_common import P, circle, line, path, poly, rect, star_pts, write
import gen_parallax
from themes.levels_a_art import (crate, dashes, ground_band, ground_tile, launch_ramp, postcard,
                                 skyline, sky_band, stickman, strip_dict, tone)

GRAVEL = tone("wood", "white", 0.25)
SOIL = tone("earth", "wood", 0.35)
FAR = strip_dict("lv1_skyline_far", 256, tone("steel", "white", 0.55))
NEAR = strip_dict("lv1_mounds_near", 192, tone("wood", "white", 0.15))
SKY_STOPS = [(-260, tone("sky", "wood", 0.35)), (40, tone("sky", "white", 0.5)),
             (420, P["sky"]), (1100, tone("sky", "ink", 0.2))]


def gold_crate():
    """A 1 m crate painted gold with a star: what the missions ask to knock off."""
    W = H = 100
    b = rect(2, 2, 98, 98, 5, fill="gold", stroke="ink", sw=3)
    b += rect(14, 14, 86, 86, 2, fill="wood", op=0.35)
    b += poly(star_pts(50, 52, 30, 13), fill="white", stroke="ink", sw=2.5)
    b += rect(14, 14, 86, 86, 2, stroke="ink", sw=2)
    b += line(8, 7.5, 92, 7.5, stroke="white", sw=2.5, op=0.55)
    for x, y in [(8.5, 8.5), (91.5, 8.5), (8.5, 91.5), (91.5, 91.5)]:
        b += circle(x, y, 2.2, fill="charcoal")
    write("lv1_gold_crate", W, H, b, (0.5, 0.5))


def barrier():
    """The hydraulic barrier: a 1.2 x 5 m steel post in black and yellow bands."""
    W, H = 120, 500
    b = rect(2, 2, W - 2, H - 2, 6, fill="gold", stroke="ink", sw=3)
    for k in range(-2, 12):
        y = k * 50
        b += poly([(2, y + 30), (W - 2, y - 10), (W - 2, y + 20), (2, y + 60)], fill="ink")
    b += rect(2, 2, W - 2, H - 2, 6, stroke="ink", sw=3)
    b += rect(10, 8, 22, H - 8, 4, fill="white", op=0.25)
    b += rect(0, 0, W, 24, 4, fill="steel", stroke="ink", sw=3)
    write("lv1_barrier", W, H, b, (0.5, 0.5))


def scaffold():
    """A 1 x 4 m scaffold block: two steel uprights, cross braces, a plank on top."""
    W, H = 100, 400
    b = ""
    for y in range(0, H, 100):
        b += line(12, y + 6, 88, y + 94, stroke="charcoal", sw=5)
        b += line(88, y + 6, 12, y + 94, stroke="charcoal", sw=5)
        b += rect(6, y + 94, 94, y + 100, 1, fill="steel", stroke="ink", sw=1.5)
    b += rect(4, 0, 16, H, 3, fill="steel", stroke="ink", sw=2.5)
    b += rect(84, 0, 96, H, 3, fill="steel", stroke="ink", sw=2.5)
    b += rect(0, 0, W, 14, 2, fill="wood", stroke="ink", sw=2.5)
    b += line(6, 4, 94, 4, stroke="white", sw=2, op=0.4)
    write("lv1_scaffold", W, H, b, (0.5, 0.5))


def road_barrier():
    """A red and white site barrier on two feet, 3 x 1.2 m."""
    W, H = 300, 120
    b = rect(20, 60, 34, 116, 2, fill="steel", stroke="ink", sw=2.5)
    b += rect(266, 60, 280, 116, 2, fill="steel", stroke="ink", sw=2.5)
    b += rect(6, 108, 48, 118, 3, fill="charcoal", stroke="ink", sw=2)
    b += rect(252, 108, 294, 118, 3, fill="charcoal", stroke="ink", sw=2)
    b += rect(4, 10, 296, 66, 8, fill="white", stroke="ink", sw=3)
    for k in range(6):
        x = 10 + 52 * k
        b += poly([(x, 12), (x + 26, 12), (x + 6, 64), (x - 20, 64)], fill="red")
    b += rect(4, 10, 296, 66, 8, stroke="ink", sw=3)
    b += circle(150, 8, 7, fill="gold", stroke="ink", sw=2)
    write("lv1_road_barrier", W, H, b, (0.5, 0.5))


def cranes(w, h):
    """Two tower cranes over the far blocks (inside the strip, clear of its ends)."""
    b = ""
    for x, top, jib in ((380, 20, 190), (1120, 40, 160)):
        ink = tone("steel", "ink", 0.25)
        b += rect(x - 7, top, x + 7, h, 0, fill=ink)
        for y in range(top + 10, h, 26):
            b += line(x - 7, y, x + 7, y + 26, stroke="white", sw=2, op=0.25)
        b += rect(x - jib * 0.35, top, x + jib, top + 8, 0, fill=ink)
        b += line(x, top - 26, x + jib * 0.8, top, stroke=ink, sw=3)
        b += line(x, top - 26, x - jib * 0.35, top, stroke=ink, sw=3)
        b += rect(x - jib * 0.35, top + 8, x - jib * 0.22, top + 22, 0, fill=ink)
        hook = x + jib * 0.6
        b += line(hook, top + 8, hook, top + 70, stroke=ink, sw=2)
        b += rect(hook - 10, top + 70, hook + 10, top + 84, 1, fill=tone("gold", "white", 0.4))
    return b


def map_picture():
    b = sky_band(tone("sky", "wood", 0.2))
    b += path("M 0 128 L 40 128 L 40 96 L 70 96 L 70 112 L 100 112 L 100 84 L 128 84 "
              "L 128 128 L 320 128 L 320 180 L 0 180 Z", fill=FAR["land"], op=0.7)
    # a crane on the right
    b += rect(262, 30, 270, 136, 0, fill="charcoal")
    b += rect(180, 30, 316, 36, 0, fill="charcoal")
    b += line(266, 14, 196, 30, stroke="charcoal", sw=2.5)
    b += line(266, 14, 312, 30, stroke="charcoal", sw=2.5)
    b += line(204, 36, 204, 70, stroke="charcoal", sw=2)
    b += crate(196, 70, 16, fill="gold")
    b += ground_band(GRAVEL, SOIL)
    b += launch_ramp(10, 80, 137, 112)
    # scaffold tower with a gold crate being knocked off it
    for y in (96, 116):
        b += rect(140, y, 160, y + 20, 0, stroke="steel", sw=3)
        b += line(140, y, 160, y + 20, stroke="charcoal", sw=2)
    b += rect(136, 92, 164, 97, 1, fill="wood", stroke="ink", sw=1.5)
    b += crate(150, 64, 22, fill="gold")
    # the barrier
    b += rect(104, 104, 114, 137, 2, fill="gold", stroke="ink", sw=2)
    for y in (110, 122):
        b += poly([(104, y + 6), (114, y), (114, y + 5), (104, y + 11)], fill="ink")
    b += stickman(176, 54, 40)
    b += dashes(136, 40)
    b += crate(228, 110, 26, fill="gold")
    b += crate(254, 118, 18)
    postcard("map_lv1", b)


def main():
    map_picture()
    gold_crate()
    barrier()
    scaffold()
    road_barrier()
    ground_tile("lv1_ground", GRAVEL, SOIL, stones=tone("charcoal", "wood", 0.3), rim="ink")
    skyline(FAR, [(90, 120), (140, 170), (70, 90), (120, 200), (100, 140)], seed=11, extra=cranes)
    gen_parallax.strip(NEAR, [(22, 2, 0.9), (16, 5, 2.4), (5, 15, 0.3)], 110, 0.35)
