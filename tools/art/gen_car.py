"""Vehicles: the red open-top pickup (320 x 120 px body facing right, 80 px wheels, break-up
pieces) here; the sports car, the tank and the motorbike in their own modules."""
import math

import gen_car_bike
import gen_car_sport
import gen_car_tank
import gen_car_pictures
import gen_car_variants

from gen_common import P, f, write, rect, circle, ellipse, line, poly, path, group, attrs

W, H = 320, 120
CX, CY = 160, 60
WHEEL_R = 40
REAR = (70, 102)
FRONT = (252, 102)
ARCH = 45
FLARE = 48
BOTTOM = 96
BAND = 80  # the darker lower band starts here


def arch_x(c, r, y):
    return math.sqrt(r * r - (REAR[1] - y) ** 2)


DX = arch_x(0, ARCH, BOTTOM)  # half chord of an arch at the sill line
BX = arch_x(0, ARCH, BAND)    # half chord at the band line


def body_path():
    r0, r1 = REAR[0] - DX, REAR[0] + DX
    f0, f1 = FRONT[0] - DX, FRONT[0] + DX
    return (f"M 12 40 L 110 40 L 110 48 L 220 48 L 226 36 L 302 36 Q 312 36 312 46 "
            f"L 312 90 Q 312 96 306 96 L {f(f1)} 96 A {ARCH} {ARCH} 0 0 0 {f(f0)} 96 "
            f"L {f(r1)} 96 A {ARCH} {ARCH} 0 0 0 {f(r0)} 96 L 12 96 Q 6 96 6 90 L 6 46 Q 6 40 12 40 Z")


def band_path():
    a = ARCH
    r, fr = REAR[0], FRONT[0]
    return (f"M 6 {BAND} L {f(r - BX)} {BAND} A {a} {a} 0 0 0 {f(r - DX)} 96 L 12 96 Q 6 96 6 90 Z "
            f"M {f(r + DX)} 96 A {a} {a} 0 0 0 {f(r + BX)} {BAND} L {f(fr - BX)} {BAND} "
            f"A {a} {a} 0 0 0 {f(fr - DX)} 96 Z "
            f"M {f(fr + BX)} {BAND} L 312 {BAND} L 312 90 Q 312 96 306 96 L {f(fr + DX)} 96 "
            f"A {a} {a} 0 0 0 {f(fr + BX)} {BAND} Z")


def flare(c):
    dx = math.sqrt(FLARE ** 2 - (c[1] - BOTTOM) ** 2)
    d = f"M {f(c[0] - dx)} {BOTTOM} A {FLARE} {FLARE} 0 0 1 {f(c[0] + dx)} {BOTTOM}"
    return (path(d, stroke="ink", sw=10, join=None, cap="round")
            + path(d, stroke="charcoal", sw=5, join=None, cap="round")
            + path(f"M {f(c[0] - dx + 4)} {BOTTOM - 8} A {FLARE} {FLARE} 0 0 1 {f(c[0] + dx - 4)} {BOTTOM - 8}",
                   stroke="white", sw=1.2, op=0.25, join=None))


def rollbar():
    return (line(108, 44, 113, 6, stroke="ink", sw=10) + line(112, 14, 88, 40, stroke="ink", sw=8)
            + line(108, 44, 113, 6, stroke="charcoal", sw=5) + line(112, 14, 88, 40, stroke="charcoal", sw=3.5))


def seat():
    back = (rect(118, 4, 132, 50, 5, fill="steel", stroke="ink", sw=2.5)
            + line(122, 10, 122, 40, stroke="mist", sw=2, op=0.8))
    return (group(back, "rotate(-8 125 46)")
            + rect(118, 38, 176, 52, 5, fill="steel", stroke="ink", sw=2.5)
            + line(124, 41.5, 170, 41.5, stroke="mist", sw=2, op=0.8))


def steering():
    wheel = ellipse(0, 0, 3.5, 12, fill="charcoal", stroke="ink", sw=2.5)
    return (line(222, 46, 203, 22, stroke="ink", sw=6) + line(222, 46, 203, 22, stroke="charcoal", sw=2.5)
            + group(wheel, "translate(200 20) rotate(35)"))


WINDSHIELD = [(220, 44), (230, 44), (213, 4), (203, 4)]


def windshield():
    return (poly(WINDSHIELD, fill="sky", stroke="ink", sw=3)
            + line(222.5, 38, 210, 9, stroke="white", sw=2, op=0.7)
            + rect(200, 1.5, 215, 6.5, 2.5, fill="charcoal", stroke="ink", sw=2))


def bumper(x0, y0, x1, y1):
    cx = (x0 + x1) / 2
    return (rect(x0, y0, x1, y1, 4, fill="charcoal", stroke="ink", sw=3)
            + line(x0 + 3, y0 + 4, x1 - 3, y0 + 4, stroke="steel", sw=2)
            + circle(cx, (y0 + y1) / 2 + 3, 1.8, fill="steel"))


def headlight():
    return (circle(305, 53, 6, fill="gold", stroke="ink", sw=2.5)
            + circle(303.5, 51.5, 2, fill="white", op=0.8))


def body_svg():
    b = ""
    b += rollbar() + seat() + steering() + windshield()
    b += path(body_path(), fill="red")
    b += path(band_path(), fill="brick")
    b += rect(10, 42.5, 108, 46, 1.75, fill="white", op=0.35)
    b += rect(114, 50.5, 218, 54, 1.75, fill="white", op=0.35)
    b += rect(230, 38.5, 304, 42, 1.75, fill="white", op=0.35)
    # panel lines: bed wall, door, hood seam
    b += line(110, 48, 110, 81, stroke="ink", sw=2)
    b += rect(126, 52, 200, 92, 5, stroke="ink", sw=2)
    b += rect(133, 58, 147, 62.5, 2, fill="charcoal")
    b += line(226, 46, 311, 46, stroke="ink", sw=2)
    b += line(40, 50, 40, 62, stroke="ink", sw=1.5, op=0.5)
    # tail light
    b += rect(5.5, 50, 11, 62, 2, fill="gold", stroke="ink", sw=2)
    b += headlight()
    b += path(body_path(), stroke="ink", sw=3)
    b += flare(REAR) + flare(FRONT)
    b += bumper(300, 72, 318, 92) + bumper(2, 74, 14, 92)
    return b


def wheel_svg():
    c = WHEEL_R
    b = circle(c, c, 38, fill="charcoal", stroke="ink", sw=3)
    for i in range(16):
        a = i * 360 / 16
        b += group(rect(-2.2, -38.5, 2.2, -31.5, 1, fill="ink", op=0.7), f"translate({c} {c}) rotate({f(a)})")
    b += circle(c, c, 28.5, stroke="ink", sw=1.5, op=0.45)
    b += circle(c, c, 24, fill="mist", stroke="ink", sw=2.5)
    spokes = ""
    for i in range(5):
        spokes += group(rect(-3.5, -21, 3.5, -4, 2, fill="steel", stroke="ink", sw=1.5),
                        f"rotate({i * 72})")
    b += group(spokes, f"translate({c} {c})")
    b += circle(c, c, 7, fill="charcoal", stroke="ink", sw=2)
    b += circle(c - 1.5, c - 1.5, 2, fill="white", op=0.5)
    b += circle(c + 8.8, c - 12.1, 2.2, fill="gold", stroke="ink", sw=1)  # valve: shows the turn
    return b


def piece(name, x0, y0, x1, y1, body, pad=3):
    """A break-up piece: same drawing as on the body, cropped to its box; pivot centre."""
    w = int(math.ceil(x1 - x0 + 2 * pad))
    h = int(math.ceil(y1 - y0 + 2 * pad))
    ox = x0 - pad - ((w - (x1 - x0 + 2 * pad)) / 2)
    oy = y0 - pad - ((h - (y1 - y0 + 2 * pad)) / 2)
    write(name, w, h, group(body, f"translate({f(-ox)} {f(-oy)})"), (0.5, 0.5))
    mx, my = ox + w / 2, oy + h / 2
    return name, w, h, (mx - CX, CY - my)


def pieces():
    out = []
    door = (rect(126, 48, 200, 92, 5, fill="red")
            + path("M 126 80 L 200 80 L 200 87 Q 200 92 195 92 L 131 92 Q 126 92 126 87 Z", fill="brick")
            + rect(130, 50.5, 196, 54, 1.75, fill="white", op=0.35)
            + rect(133, 58, 147, 62.5, 2, fill="charcoal")
            + rect(126, 48, 200, 92, 5, stroke="ink", sw=3))
    out.append(piece("car_piece_door", 126, 48, 200, 92, door))
    hood_d = "M 226 36 L 302 36 Q 312 36 312 46 L 224 46 Z"
    hood = (path(hood_d, fill="red") + rect(230, 38.5, 304, 42, 1.75, fill="white", op=0.35)
            + path(hood_d, stroke="ink", sw=3))
    out.append(piece("car_piece_hood", 224, 36, 312, 46, hood))
    out.append(piece("car_piece_bumper", 300, 72, 318, 92, bumper(300, 72, 318, 92)))
    yarc = REAR[1] - math.sqrt(ARCH ** 2 - (110 - REAR[0]) ** 2)
    r0 = REAR[0] - DX
    panel_d = (f"M 12 40 L 110 40 L 110 {f(yarc)} A {ARCH} {ARCH} 0 0 0 {f(r0)} 96 "
               f"L 12 96 Q 6 96 6 90 L 6 46 Q 6 40 12 40 Z")
    band_a = (f"M 6 {BAND} L {f(REAR[0] - BX)} {BAND} A {ARCH} {ARCH} 0 0 0 {f(r0)} 96 "
              f"L 12 96 Q 6 96 6 90 Z")
    panel = (path(panel_d, fill="red") + path(band_a, fill="brick")
             + rect(10, 42.5, 108, 46, 1.75, fill="white", op=0.35)
             + line(40, 50, 40, 62, stroke="ink", sw=1.5, op=0.5)
             + rect(5.5, 50, 11, 62, 2, fill="gold", stroke="ink", sw=2)
             + path(panel_d, stroke="ink", sw=3))
    out.append(piece("car_piece_panel", 6, 40, 110, 96, panel))
    dx = math.sqrt(FLARE ** 2 - (FRONT[1] - BOTTOM) ** 2)
    out.append(piece("car_piece_fender", FRONT[0] - dx - 5, FRONT[1] - FLARE - 5, FRONT[0] + dx + 5, BOTTOM + 2,
                     flare(FRONT)))
    out.append(piece("car_piece_windshield", 200, 1.5, 230, 44, windshield()))
    return out


def main():
    write("car_body", W, H, body_svg(), (0.5, 0.5))
    write("car_wheel", 2 * WHEEL_R, 2 * WHEEL_R, wheel_svg(), (0.5, 0.5))
    info = {
        "wheels": [(REAR[0] - CX, CY - REAR[1]), (FRONT[0] - CX, CY - FRONT[1])],
        "seat": (148 - CX, CY - 30),
        "grip": (200 - CX, CY - 20),
        "pieces": pieces(),
        "sport": gen_car_sport.main(),
        "tank": gen_car_tank.main(),
        "bike": gen_car_bike.main(),
        "variants": gen_car_variants.main(),
        "pictures": gen_car_pictures.main(),
    }
    return info


if __name__ == "__main__":
    print(main())
