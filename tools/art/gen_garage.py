"""Sprites of the garage, the start screen's offers and the map lock: tab and statistic icons,
the video and plus glyphs, the skill button's cool-down ring and the tile frame. Icons follow
the interface icons of gen_ui: white shapes over an ink copy 2 x 4 px wider, 96 px square."""

from gen_common import write, rect, circle, path, poly
from ui_shapes import S, icon_of, lipped, shape_pair


def car_icon():
    # A side view: body, cabin with a sky window, two charcoal wheels.
    body = shape_pair("rect", 10, 44, 86, 66, 8, color="red")
    cabin = shape_pair("poly", [(26, 46), (36, 26), (62, 26), (74, 46)], color="red")
    window = poly([(36, 44), (42, 31), (58, 31), (65, 44)], fill="sky")
    shine = rect(14, 48, 82, 52, 2, fill="white", op=0.45)
    wheels = [shape_pair("poly", _octagon(x, 68, 12), color="charcoal") for x in (28, 68)]
    hubs = "".join(circle(x, 68, 4, fill="mist") for x in (28, 68))
    icon_of("ui_icon_car", [body, cabin] + wheels, over=window + shine + hubs)


def _octagon(cx, cy, r):
    k = r * 0.4142
    return [(cx - k, cy - r), (cx + k, cy - r), (cx + r, cy - k), (cx + r, cy + k),
            (cx + k, cy + r), (cx - k, cy + r), (cx - r, cy + k), (cx - r, cy - k)]


def outfit_icon():
    # A T-shirt with a gold star on the chest.
    shirt = [(30, 16), (40, 22), (56, 22), (66, 16), (88, 32), (78, 46), (70, 40), (70, 82),
             (26, 82), (26, 40), (18, 46), (8, 32)]
    pair = shape_pair("poly", shirt, color="sky")
    collar = path("M 40 22 Q 48 32 56 22", stroke="ink", sw=3, cap="round")
    star = poly([(48, 42), (51, 51), (60, 51), (53, 57), (56, 66), (48, 60), (40, 66), (43, 57),
                 (36, 51), (45, 51)], fill="gold", stroke="ink", sw=2)
    shine = rect(30, 26, 66, 30, 2, fill="white", op=0.4)
    icon_of("ui_icon_outfit", [pair], over=collar + shine + star)


def video_icon():
    # A screen with a play triangle: a rewarded video.
    screen = shape_pair("rect", 10, 20, 86, 74, 9, color="charcoal")
    play = poly([(40, 32), (64, 47), (40, 62)], fill="white")
    stand = shape_pair("rect", 36, 78, 60, 84, 3)
    icon_of("ui_icon_video", [screen, stand], over=play)


def plus_icon():
    icon_of("ui_icon_plus", [shape_pair("stroke", "M 48 18 L 48 78", 16),
                             shape_pair("stroke", "M 18 48 L 78 48", 16)])


def stat_icons():
    # Speed: a gauge with its needle; weight: a kettlebell; suspension: a coil spring;
    # power: a piston fist of three bars.
    gauge = shape_pair("stroke", "M 18 66 A 30 30 0 1 1 78 66", 10, color="white")
    needle = shape_pair("stroke", "M 48 62 L 70 36", 8, color="gold")
    icon_of("ui_stat_speed", [gauge, needle], over=circle(48, 62, 5, fill="ink"))
    bell = shape_pair("poly", [(26, 44), (70, 44), (80, 80), (16, 80)], color="charcoal")
    grip = shape_pair("stroke", "M 34 44 Q 34 18 48 18 Q 62 18 62 44", 9, color="charcoal")
    icon_of("ui_stat_mass", [grip, bell], over=rect(26, 50, 70, 54, 2, fill="white", op=0.4))
    coil = "M 30 20 L 66 30 L 30 40 L 66 50 L 30 60 L 66 70"
    spring = shape_pair("stroke", coil, 8, color="steel")
    plates = [shape_pair("rect", 22, 12, 74, 20, 3), shape_pair("rect", 22, 72, 74, 80, 3)]
    icon_of("ui_stat_suspension", [spring] + plates)
    bolt = [(56, 8), (24, 52), (46, 52), (38, 88), (76, 40), (54, 40), (64, 8)]
    icon_of("ui_stat_power", [shape_pair("poly", bolt, color="red")])


def skill_ring():
    # The cool-down ring around the skill button: a gold band with two arrow heads chasing
    # each other, 160 px so it frames the 132 px button.
    w = 160
    c = w / 2
    body = circle(c, c, 70, stroke="ink", sw=14 + 2 * S)
    body += circle(c, c, 70, stroke="gold", sw=14)
    body += path(f"M {c - 60} {c - 28} A 66 66 0 0 1 {c + 28} {c - 60}", stroke="white", sw=4,
                 op=0.55, cap="round")
    for (x, y, pts) in ((c, c - 70, [(0, -15), (20, 0), (0, 15)]),
                        (c, c + 70, [(0, -15), (-20, 0), (0, 15)])):
        tri = [(x + dx, y + dy) for dx, dy in pts]
        body += poly(tri, fill="gold", stroke="ink", sw=S)
    write("ui_skill_ring", w, w, body, (0.5, 0.5))


def cooldown_disc():
    # The dial filled round as the skill recharges: a white disc the button tints.
    w = 132
    body = circle(w / 2, w / 2, w / 2 - 2, fill="white")
    write("ui_cooldown_disc", w, w, body, (0.5, 0.5))


def tile_frame():
    # A garage tile: the lipped frame at 176 x 150, tinted by the tile's state.
    write("ui_tile", 176, 150, lipped(176, 150, 20, 10), (0.5, 0.5))


def tab():
    # A garage tab: a lipped frame; the shown tab is white with a gold underline, the other
    # one mist, sunk under an ink shade.
    w, h = 220, 76
    on = rect(2, 2, w - 2, h - 2, 20, fill="mist")
    on += rect(2, 2, w - 2, h - 10, 20, fill="white")
    on += rect(30, h - 16, w - 30, h - 9, 3, fill="gold")
    on += rect(2, 2, w - 2, h - 2, 20, stroke="ink", sw=S)
    write("ui_tab", w, h, on, (0.5, 0.5))
    off = rect(2, 2, w - 2, h - 2, 20, fill="mist")
    off += rect(2, 2, w - 2, h - 2, 20, fill="ink", op=0.18)
    off += rect(2, 2, w - 2, h - 2, 20, stroke="ink", sw=S)
    write("ui_tab_off", w, h, off, (0.5, 0.5))


def main():
    car_icon()
    outfit_icon()
    video_icon()
    plus_icon()
    stat_icons()
    skill_ring()
    cooldown_disc()
    tile_frame()
    tab()


if __name__ == "__main__":
    main()
