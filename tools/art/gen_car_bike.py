"""Motorbike: a steel frame the rider sits astride, a gold fuel tank and cowl, thin wire wheels.

Drawn in the body's local pixels, y up, around the colliders of the bike template: seat at
y 4..8 from x -55 to -22, backrest at x -66..-58, fork column at x 56..70, cowl at x 70..108,
foot pegs at y -58..-52. The pieces' objects are scaled 0.55 and the wheels (30 px) 0.75.
"""
import math

from gen_common import circle, ellipse, group, line, path, poly, rect
from gen_car_kit import Piece, arc, body_sprite, fill_with, wheel_sprite

PIECE_SCALE = 0.55
REAR, FRONT = (-68, -44), (70, -44)
WHEEL_R = 30
HEAD = (58, 44)     # steering head
GRIP = (31, 35)     # where the rider's hands close on the bar


def tube(x0, y0, x1, y1, w=5, colour="steel"):
    return line(x0, y0, x1, y1, stroke="ink", sw=w + 4) + line(x0, y0, x1, y1, stroke=colour, sw=w)


def guard(c, a0, a1):
    """A mudguard: a band over the wheel from angle a0 to a1."""
    pts = arc(c[0], c[1], WHEEL_R + 8, a0, a1, 12) + arc(c[0], c[1], WHEEL_R + 3, a1, a0, 12)
    return lambda **k: poly(pts, **k)


COVER = [(-88, 4), (-24, 4), (-20, -8), (-34, -18), (-82, -14)]
TANK_D = "M -14 8 Q -12 30 10 34 L 40 37 Q 54 37 55 25 L 51 12 Z"


def pieces():
    bar = (tube(GRIP[0] + 6, GRIP[1] + 2, HEAD[0], HEAD[1] + 2, 4)
           + tube(GRIP[0], GRIP[1], GRIP[0] + 10, GRIP[1] + 3, 6, "charcoal")
           + rect(62, 31, 80, 42, 4, fill="charcoal", stroke="ink", sw=2.5)      # instrument pod
           + circle(71, 36.5, 3.5, fill="mist", stroke="ink", sw=1.5))
    handlebar = Piece("bike_piece_bar", (24, 29, 82, 50), (55, 32), None, drawing=bar)
    cover = Piece("bike_piece_cover", (-88, -18, -20, 4), (-55, 0), lambda **k: poly(COVER, **k),
                  ellipse(-56, -6, 13, 6.5, fill="mist", stroke="ink", sw=1.5)
                  + line(-84, 1, -28, 1, stroke="white", sw=1.8, op=0.4), fill_with("gold"))
    front_guard = guard(FRONT, 55, 110)
    mudguard = Piece("bike_piece_mudguard", (54, -18, 93, -4), (80, -10), front_guard,
                     "", fill_with("charcoal"))
    return [handlebar, cover, mudguard]


def frame():
    b = tube(REAR[0], REAR[1], -12, -28, 6)                 # swing arm
    b += guard(REAR, 40, 160)(fill="charcoal", stroke="ink", sw=2.5)
    b += tube(-30, -40, -96, -10, 7, "steel")               # silencer
    b += tube(0, -44, -30, -40, 4, "steel")                 # exhaust pipe
    b += tube(-12, -28, -24, 6, 5) + tube(-24, 6, -92, 12, 4)  # seat rails
    b += tube(HEAD[0], HEAD[1] - 4, 24, -48, 6)             # down tube
    b += tube(24, -48, -16, -50, 5) + tube(-16, -50, -12, -28, 5)  # cradle
    b += tube(HEAD[0], HEAD[1], -14, 14, 6)                 # top tube
    b += circle(2, -55, 4, fill="steel", stroke="ink", sw=2)  # foot peg
    return b


def engine():
    b = rect(-20, -50, 26, -24, 6, fill="charcoal", stroke="ink", sw=3)
    cyl = [(-4, -26), (22, -26), (30, 2), (8, 2)]
    b += poly(cyl, fill="steel", stroke="ink", sw=3)
    for i in range(1, 5):
        t = i / 5
        y = -26 + 28 * t
        b += line(-4 + 12 * t + 1, y, 22 + 8 * t - 1, y, stroke="ink", sw=1.5, op=0.6)
    b += circle(2, -37, 7, fill="steel", stroke="ink", sw=2)
    return b


def seat():
    pad = poly([(-62, 4), (-14, 4), (-12, 10), (-20, 14), (-56, 14), (-64, 11)],
               fill="charcoal", stroke="ink", sw=2.5)
    back = tube(-60, 6, -64, 36, 4) + rect(-71, 24, -58, 42, 4, fill="charcoal", stroke="ink", sw=2.5)
    tail = rect(-96, 8, -88, 15, 2, fill="gold", stroke="ink", sw=2)
    return back + pad + line(-56, 11.5, -20, 11.5, stroke="mist", sw=1.8, op=0.6) + tail


def front():
    b = tube(HEAD[0] - 3, HEAD[1], FRONT[0] - 3, FRONT[1], 5)   # far fork leg
    b += tube(HEAD[0] + 2, HEAD[1], FRONT[0] + 2, FRONT[1], 6)
    b += rect(HEAD[0] - 5, HEAD[1] - 12, HEAD[0] + 6, HEAD[1] + 6, 3, fill="charcoal", stroke="ink", sw=2.5)
    cowl = "M 64 0 L 64 36 Q 78 48 96 40 Q 110 32 108 14 Q 104 -2 86 -4 Z"
    b += poly([(72, 40), (90, 38), (86, 60), (78, 61)], fill="sky", stroke="ink", sw=2.5)  # fly screen
    b += line(80, 42, 80, 57, stroke="white", sw=1.8, op=0.6)
    b += path(cowl, fill="gold", stroke="ink", sw=3)
    b += path("M 68 36 Q 80 44 95 37", stroke="white", sw=2, op=0.45, cap="round")
    b += circle(97, 20, 7, fill="white", stroke="ink", sw=2) + circle(97, 20, 4.5, fill="gold")
    return b


def fuel_tank():
    return (path(TANK_D, fill="gold", stroke="ink", sw=3)
            + path("M -6 22 Q 0 30 14 31 L 40 33", stroke="white", sw=2.5, op=0.5, cap="round")
            + path("M 4 14 L 44 18", stroke="brick", sw=5, cap="round")
            + circle(34, 37, 3, fill="steel", stroke="ink", sw=1.5))


def body_svg():
    return frame() + engine() + seat() + front() + fuel_tank()


def wheel_svg():
    r = WHEEL_R
    b = circle(0, 0, r - 3, stroke="ink", sw=7)
    b += circle(0, 0, r - 3, stroke="charcoal", sw=4)
    b += circle(0, 0, r - 7, stroke="ink", sw=3.5) + circle(0, 0, r - 7, stroke="steel", sw=1.5)
    for i in range(12):
        a = math.radians(i * 30)
        b += line(4 * math.cos(a + 0.5), 4 * math.sin(a + 0.5), (r - 7) * math.cos(a), (r - 7) * math.sin(a),
                  stroke="mist", sw=1.2)
    b += circle(0, 0, 5.5, fill="charcoal", stroke="ink", sw=2)
    b += group(rect(-2, r - 9, 2, r - 5, 1, fill="gold", stroke="ink", sw=0.8), "rotate(20)")  # valve
    return b


def main():
    parts = pieces()
    body_sprite("bike_body", -110, -62, 112, 70, body_svg())
    wheel_sprite("bike_wheel", WHEEL_R, WHEEL_R / 40, wheel_svg())
    for p in parts:
        p.write((PIECE_SCALE, PIECE_SCALE))
    return [p.name for p in parts]
