"""Tank: an olive hull on a track, a turret with a short cannon, four road wheels behind a
track skirt of three armour plates.

Drawn in the body's local pixels, y up. The template stretches the pickup's colliders by 1.05
along x; the pieces' objects carry a (1.05, 1) scale and sit at the pickup's mounts times 1.05.
The skirt plates are drawn over the road wheels (32 px tyres on objects scaled 0.8). Olive is
earth under grass at 55 %.
"""
import math

from gen_common import circle, group, line, poly, rect
from gen_car_kit import Piece, arc, body_sprite, wheel_sprite

SX = 1.05
WHEELS = [(-110 * SX, -50), (-40 * SX, -50), (40 * SX, -50), (110 * SX, -50)]
WHEEL_R = 32
TRACK_X = 130   # centres of the track's end curves
TRACK_Y = -48
TRACK_R = 34


def m(x, y):
    return (x * SX, y)


def olive(shape):
    return shape(fill="earth") + shape(fill="grass", op=0.55)


def fill_charcoal(shape):
    return shape(fill="charcoal")


def shape(pts):
    return lambda **k: poly(pts, **k)


GLACIS = [(66, 11), (66, 24), (128, 24), (162, 6), (162, 0), (152, 11)]
HULL = [(-164, -14), (-164, 14), (-152, 22), (-150, 24), (128, 24), (162, 6), (162, -14)]
TURRET = [(26, 24), (122, 24), (130, 38), (116, 58), (42, 62), (28, 52)]
SKIRT_TOP, SKIRT_BOTTOM = 12, -40
DOOR = [(-50, SKIRT_BOTTOM), (44, SKIRT_BOTTOM), (44, SKIRT_TOP), (-50, SKIRT_TOP)]
FENDER = [(44, SKIRT_BOTTOM), (154, SKIRT_BOTTOM), (163, -30), (163, 0), (152, SKIRT_TOP),
          (44, SKIRT_TOP)]
PANEL = [(-50, SKIRT_TOP), (-50, SKIRT_BOTTOM), (-156, SKIRT_BOTTOM), (-165, -30), (-165, 6),
         (-159, SKIRT_TOP)]


def rivets(x0, x1, y, n):
    return "".join(circle(x0 + (x1 - x0) * (i + 0.5) / n, y, 1.8, fill="ink", op=0.45) for i in range(n))


def skirt_detail(x0, x1):
    """Lower lip, top highlight and a row of bolts, the same on each plate."""
    return (rect(x0 + 2, SKIRT_BOTTOM, x1 - 2, SKIRT_BOTTOM + 6, 2, fill="ink", op=0.25)
            + rivets(x0 + 4, x1 - 4, SKIRT_BOTTOM + 12, max(2, int((x1 - x0) / 22))))


def pieces():
    hood = Piece("tank_piece_hood", (66, 0, 162, 24), m(108, 19), shape(GLACIS),
                 line(70, 21.5, 126, 21.5, stroke="white", sw=2, op=0.4)
                 + rivets(74, 124, 16, 5), olive)
    box = lambda **k: rect(44, 28, 74, 50, 3, **k)  # noqa: E731
    stowage = Piece("tank_piece_windshield", (44, 28, 74, 50), m(55, 37.25), box,
                    line(53, 28, 53, 50, stroke="ink", sw=2, op=0.6)
                    + line(65, 28, 65, 50, stroke="ink", sw=2, op=0.6)
                    + line(47, 46.5, 71, 46.5, stroke="white", sw=1.8, op=0.4), fill_charcoal)
    door = Piece("tank_piece_door", (-50, SKIRT_BOTTOM, 44, SKIRT_TOP), m(3, -10), shape(DOOR),
                 skirt_detail(-50, 44)
                 + line(-46, 9, 40, 9, stroke="white", sw=2, op=0.35)
                 + rect(-30, -8, 20, 4, 3, stroke="ink", sw=2, op=0.6), olive)
    fender = Piece("tank_piece_fender", (44, SKIRT_BOTTOM, 163, SKIRT_TOP), m(92, -13.5), shape(FENDER),
                   skirt_detail(44, 156) + line(48, 9, 150, 9, stroke="white", sw=2, op=0.35), olive)
    panel = Piece("tank_piece_panel", (-165, SKIRT_BOTTOM, -50, SKIRT_TOP), m(-102, -8), shape(PANEL),
                  skirt_detail(-158, -50) + line(-158, 9, -54, 9, stroke="white", sw=2, op=0.35)
                  + rect(-150, -2, -112, 8, 3, fill="charcoal", stroke="ink", sw=2), olive)
    lamp = lambda **k: rect(150, -30, 167, -14, 3, **k)  # noqa: E731
    bumper = Piece("tank_piece_bumper", (150, -30, 168, -14), m(149, -22), lamp,
                   circle(162, -22, 4.5, fill="gold", stroke="ink", sw=1.5)
                   + circle(161, -21, 1.5, fill="white", op=0.8), fill_charcoal)
    return [hood, door, fender, panel, stowage, bumper]


def track():
    """The track loop behind the wheels, with its tread, and the sprocket and idler."""
    pts = arc(TRACK_X, TRACK_Y, TRACK_R, -90, 90) + arc(-TRACK_X, TRACK_Y, TRACK_R, 90, 270)
    b = poly(pts, fill="charcoal", stroke="ink", sw=3)
    inner = arc(TRACK_X, TRACK_Y, TRACK_R - 7, -90, 90) + arc(-TRACK_X, TRACK_Y, TRACK_R - 7, 90, 270)
    b += poly(inner, fill="ink", op=0.55)
    for i in range(27):
        x = -TRACK_X + 2 * TRACK_X * i / 26
        b += line(x, TRACK_Y + TRACK_R - 1, x, TRACK_Y + TRACK_R - 6, stroke="ink", sw=2, op=0.6)
    for cx, r in ((-TRACK_X - 4, 20), (TRACK_X + 4, 18)):
        teeth = "".join(group(rect(-2.5, r - 2, 2.5, r + 3, 1, fill="steel", stroke="ink", sw=1),
                              f"translate({cx} {TRACK_Y}) rotate({a})") for a in range(0, 360, 40))
        b += teeth + circle(cx, TRACK_Y, r, fill="steel", stroke="ink", sw=2.5)
        b += circle(cx, TRACK_Y, 6, fill="charcoal", stroke="ink", sw=2)
    return b


def turret():
    a = math.degrees(math.atan2(4, 60))
    barrel = group(rect(0, -4.5, 58, 4.5, 2, fill="charcoal", stroke="ink", sw=3)
                   + rect(50, -6.5, 62, 6.5, 2, fill="charcoal", stroke="ink", sw=2.5)
                   + line(4, 2, 48, 2, stroke="white", sw=1.5, op=0.3),
                   f"translate(116 47) rotate({a:.2f})")
    t = barrel
    t += olive(shape(TURRET))
    t += line(46, 58.5, 112, 55, stroke="white", sw=2, op=0.4)
    mantlet = lambda **k: rect(108, 36, 126, 56, 4, **k)  # noqa: E731
    t += olive(mantlet) + mantlet(fill="ink", op=0.2) + mantlet(stroke="ink", sw=2.5)
    t += poly(TURRET, stroke="ink", sw=3)
    t += rect(62, 61, 90, 68, 3, fill="charcoal", stroke="ink", sw=2.5)  # hatch
    t += line(36, 60, 28, 104, stroke="ink", sw=2)                         # antenna
    t += circle(28, 104, 2.5, fill="gold", stroke="ink", sw=1)
    return t


def body_svg(parts):
    b = track()
    b += turret()
    b += olive(shape(HULL))
    b += line(-148, 21, 126, 21, stroke="white", sw=2, op=0.35)
    b += rect(-164, -14, 162, -4, 0, fill="ink", op=0.25)
    b += poly(HULL, stroke="ink", sw=3)
    b += rect(-172, 2, -164, 10, 2, fill="steel", stroke="ink", sw=2)  # exhaust
    for p in parts:
        if p.name in ("tank_piece_hood", "tank_piece_windshield"):
            b += p.bare()
    return b


def wheel_svg():
    r = WHEEL_R
    b = circle(0, 0, r - 1.5, fill="charcoal", stroke="ink", sw=3)
    disc = lambda **k: circle(0, 0, r - 8, **k)  # noqa: E731
    b += olive(disc) + disc(stroke="ink", sw=2.5)
    b += circle(0, 0, r - 14, stroke="ink", sw=1.5, op=0.4)
    for i in range(6):
        a = math.radians(i * 60)
        b += circle(12 * math.cos(a), 12 * math.sin(a), 2.2, fill="steel", stroke="ink", sw=1)
    b += circle(0, 0, 6, fill="charcoal", stroke="ink", sw=2)
    b += circle(-1.5, 1.5, 1.6, fill="white", op=0.5)
    b += rect(-2, r - 7, 2, r - 2, 1, fill="gold", stroke="ink", sw=1)  # marks the turn
    return b


def main():
    parts = pieces()
    body_sprite("tank_body", -176, -86, 168, 112, body_svg(parts))
    wheel_sprite("tank_wheel", WHEEL_R, WHEEL_R / 40, wheel_svg())
    for p in parts:
        p.write((SX, 1))
    return [p.name for p in parts]
