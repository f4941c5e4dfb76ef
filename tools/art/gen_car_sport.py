"""Sports car: a low red roadster with a rear spoiler, wide rims and low tyres.

Drawn in the body's local pixels, y up. The template stretches the pickup's colliders by 1.08
along x, so the pieces' objects carry a (1.08, 1) scale and sit at the pickup's mounts times
1.08; the wheels are 38 px tyres on objects scaled 0.95.
"""
from gen_common import circle, f, group, line, path, poly, rect
from gen_car_kit import Piece, arch, body_sprite, fill_with, wheel_sprite

SX = 1.08
REAR, FRONT = (-95 * SX, -44), (96 * SX, -44)
WHEEL_R = 38
ARCH_R = 44
SILL = -36


def m(x, y):
    return (x * SX, y)


def shape(pts):
    return lambda **k: poly(pts, **k)


HOOD = [(62, 12), (62, 22), (150, 16), (162, 11), (160, 8)]
WINDSHIELD = [(56, 18), (68, 18), (50, 50), (42, 50)]
FENDER = ([(48, 14), (62, 12), (160, 8), (166, 4), (170, -8), (168, -24), (160, SILL)]
          + arch(FRONT[0], FRONT[1], ARCH_R, SILL) + [(48, SILL)])
PANEL = ([(-52, 14), (-52, SILL)] + arch(REAR[0], REAR[1], ARCH_R, SILL)
         + [(-166, SILL), (-170, -28), (-172, 12), (-150, 20), (-60, 21)])
PROFILE = ([(-172, 12), (-150, 20), (-60, 21), (-52, 14), (48, 14), (56, 18), (62, 22), (150, 16),
            (162, 11), (166, 4), (170, -8), (168, -24), (160, SILL)]
           + arch(FRONT[0], FRONT[1], ARCH_R, SILL) + arch(REAR[0], REAR[1], ARCH_R, SILL)
           + [(-166, SILL), (-170, -28)])


def stripe(x0, x1):
    """The white racing stripe along the flank, one band across door, wing and quarter."""
    return rect(x0, -6, x1, -1, fill="white", op=0.85)


def pieces():
    red = fill_with("red")
    hood = Piece("sport_piece_hood", (62, 8, 162, 22), m(108, 19), shape(HOOD),
                 line(66, 20, 148, 14.5, stroke="white", sw=2, op=0.45)
                 + line(96, 14, 120, 12.3, stroke="ink", sw=1.5, op=0.5), red)
    windshield = Piece("sport_piece_windshield", (40, 16, 70, 52), m(55, 37.25), shape(WINDSHIELD),
                       line(60, 22, 48, 45, stroke="white", sw=2, op=0.7)
                       + rect(40, 47, 54, 52, 2, fill="charcoal", stroke="ink", sw=2), fill_with("sky"))
    door_d = lambda **k: rect(-40, -30, 46, 14, 5, **k)  # noqa: E731
    door = Piece("sport_piece_door", (-40, -30, 46, 14), m(3, -10), door_d,
                 stripe(-40, 46)
                 + rect(-40, -30, 46, -24, 3, fill="charcoal")
                 + rect(-36, 9, 42, 12, 1.5, fill="white", op=0.35)
                 + poly([(-34, -14), (-6, -10), (-6, -18), (-30, -20)], fill="charcoal", stroke="ink", sw=2)
                 + rect(22, 2, 34, 6, 2, fill="charcoal"), red)
    fender = Piece("sport_piece_fender", (48, -36, 170, 14), m(92, -13.5), shape(FENDER),
                   stripe(52, 64) + stripe(143, 166)
                   + circle(158, 0, 5, fill="gold", stroke="ink", sw=2)
                   + circle(157, 1.5, 1.8, fill="white", op=0.8)
                   + line(70, 11, 156, 7, stroke="white", sw=2, op=0.35)
                   + line(54, 8, 54, -28, stroke="ink", sw=2)
                   + "".join(line(58 + 4 * i, -12, 62 + 4 * i, -26, stroke="ink", sw=1.5, op=0.6)
                             for i in range(2)), red)
    panel = Piece("sport_piece_panel", (-172, -36, -52, 21), m(-102, -8), shape(PANEL),
                  stripe(-169, -147) + stripe(-58, -52)
                  + rect(-173, 2, -167, 10, 2, fill="gold", stroke="ink", sw=2)
                  + line(-166, 13, -62, 18, stroke="white", sw=2, op=0.35), red)
    bumper_d = lambda **k: rect(150, -34, 174, -14, 5, **k)  # noqa: E731
    bumper = Piece("sport_piece_bumper", (150, -34, 174, -14), m(149, -22), bumper_d,
                   line(153, -18, 171, -18, stroke="steel", sw=2)
                   + circle(165, -25, 3, fill="gold", stroke="ink", sw=1.5), fill_with("charcoal"))
    return [hood, door, fender, panel, windshield, bumper]


def spoiler():
    struts = (line(-160, 18, -157, 40, stroke="ink", sw=7) + line(-160, 18, -157, 40, stroke="charcoal", sw=3.5)
              + line(-134, 20, -136, 40, stroke="ink", sw=7) + line(-134, 20, -136, 40, stroke="charcoal", sw=3.5))
    wing = poly([(-178, 38), (-124, 41), (-122, 47), (-174, 47)], fill="red", stroke="ink", sw=3)
    return (struts + wing + line(-172, 44.5, -126, 44.5, stroke="white", sw=1.8, op=0.45)
            + rect(-180, 32, -172, 50, 2, fill="charcoal", stroke="ink", sw=2))


def cockpit():
    seat = group(rect(-52, 12, -38, 62, 6, fill="steel", stroke="ink", sw=2.5)
                 + line(-47, 20, -47, 54, stroke="mist", sw=2, op=0.8), "rotate(8 -45 14)")
    wheel = group(rect(-3.5, -11, 3.5, 11, 3.5, fill="charcoal", stroke="ink", sw=2.5),
                  "translate(40 40) rotate(-61)")
    return (seat + line(52, 20, 42, 38, stroke="ink", sw=6) + line(52, 20, 42, 38, stroke="charcoal", sw=2.5)
            + wheel)


def arch_liner(c):
    pts = arch(c[0], c[1], ARCH_R + 1, SILL + 1)
    d = "M " + " L ".join(f"{f(x)} {f(y)}" for x, y in pts)
    return path(d, stroke="ink", sw=7, join="round", cap="round")


def body_svg(parts):
    b = cockpit()
    b += spoiler()
    b += poly(PROFILE, fill="red")
    for p in parts:
        if p.name not in ("sport_piece_windshield", "sport_piece_bumper"):
            b += p.bare()
    b += line(-48, 14, -48, -36, stroke="ink", sw=2)
    b += rect(-176, -32, -166, -26, 3, fill="steel", stroke="ink", sw=2)  # exhaust tip
    b += poly(PROFILE, stroke="ink", sw=3)
    b += arch_liner(REAR) + arch_liner(FRONT)
    return b


def wheel_svg():
    r = WHEEL_R
    b = circle(0, 0, r - 1.5, fill="charcoal", stroke="ink", sw=3)
    b += circle(0, 0, r - 8, fill="mist", stroke="ink", sw=2.5)
    spokes = ""
    for i in range(10):
        spokes += group(rect(-1.6, 6, 1.6, r - 10, 1, fill="steel", stroke="ink", sw=1.2),
                        f"rotate({i * 36})")
    b += spokes
    b += circle(0, 0, 6.5, fill="red", stroke="ink", sw=2)
    b += circle(-1.5, 1.5, 1.8, fill="white", op=0.6)
    b += circle(0, 0, r - 4.5, stroke="ink", sw=1.2, op=0.4)
    b += circle(r - 13, 6, 2, fill="gold", stroke="ink", sw=1)  # valve: shows the turn
    return b


def main():
    parts = pieces()
    body_sprite("sport_body", -182, -48, 178, 62, body_svg(parts))
    wheel_sprite("sport_wheel", WHEEL_R, WHEEL_R / 40, wheel_svg())
    for p in parts:
        p.write((SX, 1))
    return [p.name for p in parts]
