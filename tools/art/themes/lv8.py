"""LV8 尖刺陷阱, the trap canyon: its dry ground and red mesas, the hydraulic barrier, distance
signs, warning boards, cacti and the map picture."""
from themes.levels_b_art import (P, THEMES, circle, distance_sign, ground_tile, hill_strips,
                                 line, map_picture, path, poly, rect, stickman, write)

T = THEMES[8]


def barrier():
    """The hydraulic barrier's ram, 1.2 x 5 m, centred: a steel block with hazard stripes."""
    W, H = 120, 500
    b = rect(4, 4, 116, 496, 8, fill="charcoal", stroke="ink", sw=6)
    b += rect(14, 14, 106, 120, 4, fill="gold", stroke="ink", sw=3)
    for i in range(4):
        y = 22 + i * 26
        b += poly([(16, y + 16), (36, y), (52, y), (32, y + 16)], fill="ink")
        b += poly([(60, y + 16), (80, y), (96, y), (76, y + 16)], fill="ink")
    b += rect(20, 130, 40, 486, 3, fill="white", op=0.18)
    for y in (180, 260, 340, 420):
        b += line(14, y, 106, y, stroke="ink", sw=3, op=0.45)
        b += circle(24, y - 14, 4, fill="steel")
        b += circle(96, y - 14, 4, fill="steel")
    write("lv8_barrier", W, H, b, (0.5, 0.5))


def warning():
    """A warning board with a spike mark, 1.6 x 2.4 m, standing on its foot."""
    W, H = 160, 240
    b = rect(72, 110, 88, 240, 2, fill="earth", stroke="ink", sw=3)
    b += poly([(80, 10), (152, 126), (8, 126)], fill="gold", stroke="ink", sw=6)
    b += poly([(80, 34), (134, 118), (26, 118)], stroke="ink", sw=3)
    for x in (58, 80, 102):
        b += poly([(x - 10, 108), (x, 62 if x == 80 else 74), (x + 10, 108)], fill="ink")
    write("lv8_warning", W, H, b, (0.5, 0.0))


def cactus():
    W, H = 200, 360
    green = "#5C9A47"
    b = rect(80, 30, 120, 360, 20, fill=green, stroke="ink", sw=5)
    b += path("M 80 200 L 50 200 Q 30 200 30 180 L 30 110", stroke="ink", sw=30, join="round",
              cap="round")
    b += path("M 80 200 L 50 200 Q 30 200 30 180 L 30 110", stroke=green, sw=20, join="round",
              cap="round")
    b += path("M 120 160 L 150 160 Q 170 160 170 140 L 170 80", stroke="ink", sw=30,
              join="round", cap="round")
    b += path("M 120 160 L 150 160 Q 170 160 170 140 L 170 80", stroke=green, sw=20,
              join="round", cap="round")
    b += rect(92, 40, 100, 340, 4, fill="white", op=0.25)
    write("lv8_cactus", W, H, b, (0.5, 0.0))


def cliff():
    """A red rock face, 1 m per 100 px both ways, stretched by the scene over the canyon's end:
    horizontal strata that read at any height."""
    W, H = 100, 100
    b = rect(0, 0, W, H, 0, fill="#A9553B")
    b += rect(0, 30, W, 44, 0, fill="#8F4530")
    b += rect(0, 70, W, 78, 0, fill="#C06B4C")
    b += rect(0, 0, 8, H, 0, fill="ink", op=0.6)
    b += rect(8, 0, 16, H, 0, fill="white", op=0.15)
    write("lv8_cliff", W, H, b, (0.5, 0.5))


def plinth():
    """A stone plinth, 100 x 100 px stretched by the scene: dressed blocks with a lit top."""
    W, H = 100, 100
    b = rect(0, 0, W, H, 0, fill="#9A8F84")
    b += rect(0, 0, W, 10, 0, fill="white", op=0.3)
    b += line(0, 52, W, 52, stroke="ink", sw=3, op=0.4)
    b += line(50, 10, 50, 52, stroke="ink", sw=3, op=0.4)
    b += line(25, 52, 25, 100, stroke="ink", sw=3, op=0.4)
    b += line(75, 52, 75, 100, stroke="ink", sw=3, op=0.4)
    b += rect(1.5, 1.5, W - 1.5, H - 1.5, 0, stroke="ink", sw=3)
    write("lv8_plinth", W, H, b, (0.5, 0.5))


def picture():
    middle = ""
    # Mesas behind.
    middle += poly([(190, 112), (206, 70), (262, 70), (276, 112)], fill="#B9674A", stroke="ink",
                   sw=2)
    middle += rect(204, 66, 264, 74, 2, fill="#D98A63")
    front = ""
    # Spike traps on the road, the barrier ram half raised.
    for x in (120, 170, 220, 270):
        front += rect(x - 16, 131, x + 16, 137, 1, fill="charcoal", stroke="ink", sw=2)
        for k in range(4):
            sx = x - 12 + k * 8
            front += poly([(sx - 3, 132), (sx, 120), (sx + 3, 132)], fill="mist", stroke="ink",
                          sw=1.5)
    front += rect(94, 108, 104, 137, 2, fill="charcoal", stroke="ink", sw=2)
    front += rect(94, 108, 104, 116, 1, fill="gold")
    # A fuse block with its spark.
    front += rect(240, 124, 254, 136, 2, fill="red", stroke="ink", sw=2)
    front += circle(252, 120, 4, fill="gold")
    front += stickman(196, 70, 60, 0.85)
    for i, y in enumerate((92, 102, 112)):
        front += line(170 - 6 * i, y, 186 - 6 * i, y - 10, stroke="white", sw=3, op=0.8)
    map_picture(T, middle, front)


def main():
    ground_tile(T)
    hill_strips(T, [(40, 2, 0.9), (20, 4, 2.2), (8, 9, 0.6)],
                [(22, 3, 1.1), (10, 8, 2.4), (5, 13, 0.9)], trees=0)
    barrier()
    cliff()
    plinth()
    warning()
    cactus()
    distance_sign("lv8_sign_100", 1, "#3C8DD6")
    distance_sign("lv8_sign_150", 2, "#E5493A")
    distance_sign("lv8_sign_200", 3, "#232733")
    picture()


if __name__ == "__main__":
    main()
