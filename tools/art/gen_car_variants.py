"""The other six vehicles, built on the drawn pickup, sports car and motorbike: each gets its
own paint (palette colours swapped by name), its own wheels and fittings that change its
outline (roof rack, spare tyre and snorkel, lift kit and giant tyres, exhaust stacks and bull
bar, fairing, underglow), and its own break-up pieces. Also the tank's shell.

Shapes stay the base vehicle's, so every collider, mount and seat of its template still fits.
"""
import contextlib
import math

import gen_car
import gen_car_bike
import gen_car_kit
import gen_car_sport
import gen_common
from gen_common import circle, ellipse, group, line, path, poly, rect
from gen_car_kit import arc, body_sprite, wheel_sprite


@contextlib.contextmanager
def repainted(colours, renames=()):
    """Draws with palette names swapped (`{"red": "sky"}` paints red parts sky) and files
    renamed by prefix (`[("car_", "suv_")]`)."""
    saved = dict(gen_common.P)
    gen_common.P.update({k: saved[v] for k, v in colours.items()})
    real = gen_common.write

    def renamed(name, *a, **k):
        for old, new in renames:
            if name.startswith(old):
                name = new + name[len(old):]
                break
        return real(name, *a, **k)

    modules = (gen_car, gen_car_kit, gen_car_bike, gen_car_sport)
    saved_writes = [m.__dict__.get("write") for m in modules]
    for m in modules:
        if "write" in m.__dict__:
            m.write = renamed
    try:
        yield
    finally:
        gen_common.P.clear()
        gen_common.P.update(saved)
        for m, w in zip(modules, saved_writes):
            if w is not None:
                m.write = w


def local(svg):
    """A y-up drawing in the pickup body's local pixels, placed on its 320 x 120 canvas."""
    return group(svg, f"translate({gen_car.CX} {gen_car.CY}) scale(1 -1)")


def pickup_variant(prefix, colours, extras, wheel_colours=None):
    with repainted(colours, [("car_piece_", prefix + "_piece_")]):
        gen_common.write(prefix + "_body", gen_car.W, gen_car.H,
                         gen_car.body_svg() + local(extras), (0.5, 0.5))
        gen_car.pieces()
    with repainted(wheel_colours or colours):
        gen_common.write(prefix + "_wheel", 2 * gen_car.WHEEL_R, 2 * gen_car.WHEEL_R,
                         gen_car.wheel_svg(), (0.5, 0.5))


# --- SUV: sky paint, charcoal band, a roof rack with a gold cargo box over the bed ---------

def suv_extras():
    b = line(-150, 21, -150, 34, stroke="ink", sw=6) + line(-150, 21, -150, 34, stroke="steel", sw=3)
    b += line(-64, 21, -64, 34, stroke="ink", sw=6) + line(-64, 21, -64, 34, stroke="steel", sw=3)
    b += rect(-156, 32, -58, 37, 2, fill="steel", stroke="ink", sw=2.5)
    b += rect(-146, 37, -72, 55, 6, fill="gold", stroke="ink", sw=3)
    b += rect(-140, 48, -80, 51, 1.5, fill="white", op=0.45)
    b += line(-109, 39, -109, 53, stroke="ink", sw=2)
    b += rect(146, -8, 152, 4, 2, fill="white", stroke="ink", sw=2)  # side marker lamp
    return b


# --- Jeep: grass paint, earth band, spare tyre and snorkel, grille bars ----------------------

def jeep_extras():
    b = circle(-118, 34, 19, fill="charcoal", stroke="ink", sw=3)
    b += circle(-118, 34, 10, fill="mist", stroke="ink", sw=2)
    b += circle(-118, 34, 3, fill="charcoal")
    b += "".join(group(rect(-2, 15, 2, 19, 1, fill="ink", op=0.6), f"translate(-118 34) rotate({a})")
                 for a in range(0, 360, 30))
    snorkel = "M 46 -4 L 46 30 Q 46 40 56 40 L 62 40"
    b += path(snorkel, stroke="ink", sw=8, cap="round") + path(snorkel, stroke="charcoal", sw=4, cap="round")
    for x in (136, 141, 146):
        b += line(x, -30, x, -14, stroke="ink", sw=2, op=0.7)
    return b


# --- Monster truck: gold paint, red flames, lift kit over giant tyres ------------------------

MONSTER_WHEEL_R = 62
MONSTER_WHEELS = [(-100, -70), (100, -70)]


def monster_extras():
    """Flames along the flank, above both wheel arches (their tops are at y 3)."""
    tongues = [(140, 6), (120, 18), (96, 12), (80, 20), (52, 12), (28, 19), (4, 11), (-22, 18),
               (-50, 10), (-86, 16), (-120, 9), (-150, 12), (-150, 6)]
    b = poly(tongues, fill="red", stroke="ink", sw=2)
    b += poly([(132, 8), (112, 14), (90, 10), (60, 14), (40, 9)], fill="white", op=0.35)
    return b


def monster_lift():
    """The lift kit under the body: frame rails, shock absorbers to both axles."""
    b = rect(-130, -46, 130, -36, 3, fill="charcoal", stroke="ink", sw=3)
    for cx, cy in MONSTER_WHEELS:
        for dx in (-26, 26):
            x0, y0, x1, y1 = cx + dx, -40, cx + dx * 0.3, cy + 6
            b += line(x0, y0, x1, y1, stroke="ink", sw=11, cap="round")
            b += line(x0, y0, x1, y1, stroke="red", sw=7, cap="round")
            b += line(x0 + (x1 - x0) * 0.2, y0 + (y1 - y0) * 0.2, x1, y1, stroke="steel", sw=3)
        b += rect(cx - 12, cy - 6, cx + 12, cy + 6, 3, fill="steel", stroke="ink", sw=2.5)
    b += line(-124, -39, 124, -39, stroke="white", sw=1.5, op=0.35)
    return b


def monster_wheel():
    r = MONSTER_WHEEL_R
    b = circle(0, 0, r - 2, fill="charcoal", stroke="ink", sw=3)
    for i in range(20):
        b += group(rect(-5, r - 12, 5, r - 1, 2, fill="ink", op=0.75), f"rotate({i * 18})")
    b += circle(0, 0, r - 16, stroke="ink", sw=2, op=0.5)
    b += circle(0, 0, 30, fill="gold", stroke="ink", sw=3)
    b += circle(0, 0, 22, fill="steel", stroke="ink", sw=2)
    for i in range(6):
        a = math.radians(i * 60 + 30)
        b += circle(15 * math.cos(a), 15 * math.sin(a), 3, fill="charcoal", stroke="ink", sw=1.2)
    b += circle(0, 0, 7, fill="charcoal", stroke="ink", sw=2)
    b += circle(-2, 2, 2.2, fill="white", op=0.5)
    b += rect(-3, 24, 3, 29, 1, fill="red", stroke="ink", sw=1)  # marks the turn
    return b


# --- Big rig ("OptimusCar"): brick cab, sky band, chrome stacks, bull bar --------------------

def rig_extras():
    b = ""
    for x in (-58, -48):
        b += rect(x - 4, 10, x + 4, 58, 3, fill="steel", stroke="ink", sw=2.5)
        b += rect(x - 5, 56, x + 5, 60, 1.5, fill="charcoal", stroke="ink", sw=2)
        b += line(x - 1.5, 14, x - 1.5, 52, stroke="white", sw=1.5, op=0.55)
    bar = "M 150 -34 L 158 -34 L 158 10 L 150 14"
    b += path(bar, stroke="ink", sw=8, cap="round") + path(bar, stroke="steel", sw=4, cap="round")
    for y in (-20, -6):
        b += line(150, y, 158, y, stroke="ink", sw=5) + line(150, y, 158, y, stroke="steel", sw=2)
    b += poly([(-150, -10), (-60, -10), (-64, -4), (-150, -4)], fill="gold", op=0.9)
    b += poly([(-52, -10), (60, -10), (56, -4), (-52, -4)], fill="gold", op=0.9)
    return b


# --- Dark car: the roadster in charcoal with red stripes and underglow -----------------------

def dark_stripe(x0, x1):
    return rect(x0, -6, x1, -1, fill="red", op=0.95)


def dark_extras():
    return (line(-150, -40, 150, -40, stroke="red", sw=4, op=0.55)
            + line(-140, -42, 140, -42, stroke="gold", sw=1.5, op=0.6))


def sport_variant(prefix, colours, extras, wheel_colours):
    real_body_sprite = gen_car_sport.body_sprite
    real_stripe = gen_car_sport.stripe

    def with_extras(name, x0, y0, x1, y1, body):
        real_body_sprite(name, x0, y0, x1, y1, body + extras)

    gen_car_sport.body_sprite = with_extras
    gen_car_sport.stripe = dark_stripe
    try:
        with repainted(colours, [("sport_", prefix + "_")]):
            parts = gen_car_sport.pieces()
            gen_car_sport.body_sprite("sport_body", -182, -48, 178, 62,
                                      gen_car_sport.body_svg(parts))
            for p in parts:
                p.write((gen_car_sport.SX, 1))
    finally:
        gen_car_sport.body_sprite = real_body_sprite
        gen_car_sport.stripe = real_stripe
    with repainted(wheel_colours, [("sport_", prefix + "_")]):
        wheel_sprite("sport_wheel", gen_car_sport.WHEEL_R, gen_car_sport.WHEEL_R / 40,
                     gen_car_sport.wheel_svg())


# --- Superbike: red paint, charcoal frame, fairing with a tall screen ------------------------

def superbike_extras():
    fairing = "M 56 -6 L 62 34 Q 80 50 104 40 Q 118 30 114 8 L 96 -10 Z"
    b = poly([(70, 40), (90, 38), (98, 70), (84, 72)], fill="sky", stroke="ink", sw=2.5)
    b += line(80, 44, 88, 66, stroke="white", sw=1.8, op=0.6)
    b += path(fairing, fill="red", stroke="ink", sw=3)
    b += path("M 64 32 Q 80 44 102 36", stroke="white", sw=2, op=0.45, cap="round")
    b += path("M 62 4 L 108 14", stroke="gold", sw=5, cap="round")
    b += circle(108, 24, 6, fill="white", stroke="ink", sw=2) + circle(108, 24, 3.8, fill="gold")
    return b


def superbike():
    real_body_sprite = gen_car_bike.body_sprite

    def with_extras(name, x0, y0, x1, y1, body):
        real_body_sprite(name, x0, y0, x1 + 6, y1 + 4, body + superbike_extras())

    gen_car_bike.body_sprite = with_extras
    try:
        with repainted({"gold": "red", "steel": "charcoal", "brick": "gold"},
                       [("bike_", "superbike_")]):
            gen_car_bike.main()
    finally:
        gen_car_bike.body_sprite = real_body_sprite


# --- The tank's shell -----------------------------------------------------------------------

def shell():
    b = ellipse(-6, 0, 14, 7, fill="red", op=0.55)
    b += ellipse(-2, 0, 10, 6, fill="gold", stroke="ink", sw=2)
    b += circle(3, 0, 5.5, fill="charcoal", stroke="ink", sw=2)
    b += circle(1.5, 1.5, 1.6, fill="white", op=0.6)
    gen_common.write("tank_shell", 40, 20, group(b, "translate(22 10) scale(1 -1)"), (0.55, 0.5))


def main():
    pickup_variant("suv", {"red": "sky", "brick": "charcoal", "sky": "mist"}, suv_extras(),
                   {"mist": "gold", "steel": "charcoal"})
    pickup_variant("jeep", {"red": "grass", "brick": "earth"}, jeep_extras(),
                   {"mist": "wood", "steel": "earth"})
    pickup_variant("monster", {"red": "gold", "brick": "red"}, monster_extras())
    with repainted({}):
        wheel_sprite("monster_wheel", MONSTER_WHEEL_R, MONSTER_WHEEL_R / 40, monster_wheel())
        body_sprite("monster_lift", -136, -80, 136, 2, monster_lift())  # canvas reaches the pivot
    pickup_variant("rig", {"red": "brick", "brick": "sky"}, rig_extras(),
                   {"mist": "steel", "steel": "mist"})
    sport_variant("dark", {"red": "charcoal", "charcoal": "ink"}, dark_extras(),
                  {"red": "gold", "mist": "charcoal", "steel": "red"})
    superbike()
    shell()
    return ["suv", "jeep", "monster", "rig", "dark", "superbike"]
