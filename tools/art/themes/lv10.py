"""LV10 鲨鱼湾, the shark bay: its beach and headlands, palms, a lighthouse, a warning board with
a fin, a beach umbrella, buoys and the map picture."""
from themes.levels_b_art import (P, THEMES, circle, distance_sign, ground_tile, hill_strips,
                                 line, map_picture, path, poly, rect, stickman, write)

T = THEMES[10]
SEA = "#2E86C9"


def palm():
    """A palm 4 x 7 m standing on its foot, its trunk leaning a little."""
    W, H = 400, 700
    b = path("M 190 700 Q 196 460 236 200", stroke="ink", sw=34, join=None)
    b += path("M 190 700 Q 196 460 236 200", stroke="#A7783F", sw=24, join=None)
    for y in range(260, 690, 46):
        b += line(194 + (700 - y) * 0.09 - 12, y, 194 + (700 - y) * 0.09 + 12, y - 6,
                  stroke="ink", sw=3, op=0.45)
    green = "#3E9A48"
    for d in ("M 236 200 Q 150 120 30 190 Q 140 150 236 214 Z",
              "M 236 200 Q 320 110 390 190 Q 310 150 236 214 Z",
              "M 236 200 Q 190 60 90 40 Q 190 110 232 206 Z",
              "M 236 200 Q 280 60 370 60 Q 280 120 240 206 Z",
              "M 236 200 Q 160 220 100 320 Q 180 240 236 210 Z"):
        b += path(d, fill=green, stroke="ink", sw=5)
    b += circle(228, 214, 14, fill="earth", stroke="ink", sw=3)
    b += circle(250, 218, 13, fill="earth", stroke="ink", sw=3)
    write("lv10_palm", W, H, b, (0.48, 0.0))


def lighthouse():
    """A striped lighthouse 4 x 12 m on a rock, standing on its foot."""
    W, H = 400, 1200
    b = path("M 20 1200 Q 40 1080 130 1060 L 270 1060 Q 360 1080 380 1200 Z", fill="charcoal",
             stroke="ink", sw=8)
    b += poly([(130, 1064), (160, 260), (240, 260), (270, 1064)], fill="white", stroke="ink",
              sw=8)
    for y0 in (380, 620, 860):
        t0, t1 = (y0 - 260) / 804, (y0 + 120 - 260) / 804
        b += poly([(160 - 30 * t0, y0), (240 + 30 * t0, y0), (240 + 30 * t1, y0 + 120),
                   (160 - 30 * t1, y0 + 120)], fill="red")
    b += poly([(130, 1064), (160, 260), (240, 260), (270, 1064)], stroke="ink", sw=8)
    b += rect(140, 150, 260, 262, 8, fill="gold", stroke="ink", sw=8)
    b += path("M 120 150 Q 200 40 280 150 Z", fill="red", stroke="ink", sw=8)
    b += rect(110, 258, 290, 282, 6, fill="charcoal", stroke="ink", sw=6)
    write("lv10_lighthouse", W, H, b, (0.5, 0.0))


def umbrella():
    """A beach umbrella 3 x 3 m standing on its foot."""
    W, H = 300, 300
    b = line(150, 60, 150, 300, stroke="ink", sw=10) + line(150, 60, 150, 300, stroke="mist", sw=5)
    b += path("M 10 120 Q 150 -30 290 120 Z", fill="red", stroke="ink", sw=6)
    for x0, x1 in ((60, 100), (150, 150), (200, 240)):
        b += path(f"M 150 26 Q {x0} 60 {x1 - 10} 120 L {x1 + 30} 120 Z", fill="white", op=0.95)
    b += path("M 10 120 Q 150 -30 290 120 Z", stroke="ink", sw=6)
    write("lv10_umbrella", W, H, b, (0.5, 0.0))


def warning():
    """A warning board with a shark fin, 2 x 3 m, standing on its foot."""
    W, H = 200, 300
    b = rect(92, 120, 108, 300, 2, fill="earth", stroke="ink", sw=3)
    b += rect(10, 14, 190, 130, 12, fill="gold", stroke="ink", sw=5)
    b += path("M 40 104 Q 90 96 100 34 Q 130 80 160 104 Z", fill="ink")
    b += path("M 24 112 Q 60 100 100 112 Q 140 124 176 112", stroke=SEA, sw=6, join=None)
    write("lv10_warning", W, H, b, (0.5, 0.0))


def buoy():
    """A red and white buoy 1 x 1.4 m, its waterline at the pivot."""
    W, H = 100, 140
    b = rect(44, 0, 56, 40, 2, fill="steel", stroke="ink", sw=3)
    b += path("M 12 120 Q 10 40 50 36 Q 90 40 88 120 Z", fill="red", stroke="ink", sw=5)
    b += rect(14, 70, 86, 92, 0, fill="white")
    b += path("M 12 120 Q 10 40 50 36 Q 90 40 88 120 Z", stroke="ink", sw=5)
    write("lv10_buoy", W, H, b, (0.5, 0.2))


def sea_stack():
    """Sea-stack rock, 1 m per 100 px both ways, stretched by the scene: grey strata with a lit
    left edge and weed at the foot."""
    W, H = 100, 100
    b = rect(0, 0, W, H, 0, fill="#8C8F96")
    b += rect(0, 24, W, 36, 0, fill="#777A82")
    b += rect(0, 64, W, 70, 0, fill="#A3A6AC")
    b += rect(0, 0, 10, H, 0, fill="white", op=0.25)
    b += rect(88, 0, W, H, 0, fill="ink", op=0.4)
    write("lv10_stack", W, H, b, (0.5, 0.5))


def picture():
    middle = rect(0, 124, 320, 180, 0, fill=SEA, op=0.9)
    front = rect(90, 136, 240, 180, 0, fill=SEA)
    front += path("M 90 136 Q 110 130 130 136 Q 150 142 170 136 Q 190 130 210 136 Q 225 141 240 136",
                  stroke="white", sw=3, join=None)
    front += rect(240, 136, 320, 180, 0, fill=T["grass"])
    front += line(240, 136, 320, 136, stroke="ink", sw=2.5)
    front += path("M 150 168 Q 168 152 172 132 Q 182 150 200 168 Z", fill="charcoal", stroke="ink",
                  sw=2)
    front += rect(120, 132, 132, 140, 2, fill="wood", stroke="ink", sw=1.5)
    front += rect(206, 133, 218, 140, 2, fill="wood", stroke="ink", sw=1.5)
    front += line(290, 100, 292, 136, stroke="#A7783F", sw=5)
    front += path("M 292 100 Q 270 88 256 100 M 292 100 Q 312 86 318 104", stroke="#3E9A48",
                  sw=6, join=None)
    front += stickman(170, 70, 40, 0.8)
    for i, y in enumerate((60, 70, 80)):
        front += line(132 - 6 * i, y + 8, 150 - 6 * i, y, stroke="white", sw=3, op=0.8)
    map_picture(T, middle, front)


def main():
    ground_tile(T)
    hill_strips(T, [(30, 2, 0.5), (18, 5, 1.9), (8, 11, 0.4)],
                [(16, 3, 1.3), (9, 7, 2.6), (4, 15, 0.8)], trees=6)
    palm()
    lighthouse()
    umbrella()
    warning()
    buoy()
    sea_stack()
    distance_sign("lv10_sign_100", 1, SEA)
    distance_sign("lv10_sign_150", 2, "#E5493A")
    distance_sign("lv10_sign_200", 3, "#232733")
    picture()


if __name__ == "__main__":
    main()
