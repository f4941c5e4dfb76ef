"""Sprites of the loading screen: the ground band along the bottom, the crash scene at its
centre (the red pickup against the wall at the top of the ramp, the stickman flying off along a
gold trail) and the title ribbon."""
import math

import gen_car
from gen_common import circle, f, group, line, path, poly, rect, star_pts, write

SLOPE = math.radians(21.8)


def ground_band():
    """1600 x 150: grass strip over soil with a few stones; stretched along the screen bottom."""
    w, h = 1600, 150
    b = rect(0, 26, w, h, fill="earth")
    for i in range(26):
        x = 30 + i * 61 + (i * 37) % 23
        y = 62 + (i * 53) % 70
        b += circle(x, y, 5 + (i % 3) * 2, fill="ink", op=0.18)
        b += circle(x - 1.5, y - 1.5, 2, fill="white", op=0.15)
    b += rect(0, 0, w, 30, fill="grass")
    b += rect(0, 4, w, 9, fill="white", op=0.35)
    b += rect(0, 30, w, 36, fill="ink", op=0.2)
    b += line(0, 1.5, w, 1.5, stroke="ink", sw=3, cap="butt")
    write("loading_ground", w, h, b, (0.5, 0.0))


def ramp(x0, x1, ground):
    """Wooden deck on a steel trestle from x0 up to x1; returns the deck's top point."""
    top = (x1, ground - (x1 - x0) * math.tan(SLOPE))
    b = ""
    for t in (0.35, 0.65, 0.95):
        x = x0 + (x1 - x0) * t
        y = ground - (x - x0) * math.tan(SLOPE)
        b += rect(x - 6, y, x + 6, ground, fill="steel", stroke="ink", sw=2.5)
    b += line(x0 + (x1 - x0) * 0.35, ground - 8, x1, top[1] + 16, stroke="steel", sw=7)
    b += line(x0 + (x1 - x0) * 0.35, ground - 8, x1, top[1] + 16, stroke="ink", sw=1.5, op=0.5)
    deck = [(x0, ground), (x1, top[1]), (x1, top[1] + 16), (x0 + 40, ground)]
    b += poly(deck, fill="wood", stroke="ink", sw=3)
    b += line(x0 + 12, ground - 8, x1 - 4, top[1] + 5, stroke="white", sw=3, op=0.4)
    return b, top


def wall(x0, x1, top, ground):
    b = rect(x0, top, x1, ground, 2, fill="brick", stroke="ink", sw=3)
    rows = int((ground - top - 18) / 26)
    for i in range(rows):
        y = top + 18 + i * 26
        b += line(x0 + 2, y, x1 - 2, y, stroke="mist", sw=2, cap="butt")
        off = 0 if i % 2 else (x1 - x0) / 2
        x = x0 + off if off else x0 + (x1 - x0) / 4
        b += line(x, y, x, y + 26, stroke="mist", sw=2, cap="butt")
        if not off:
            b += line(x0 + 3 * (x1 - x0) / 4, y, x0 + 3 * (x1 - x0) / 4, y + 26, stroke="mist",
                      sw=2, cap="butt")
    b += rect(x0, top, x1, top + 22, 2, fill="white", op=0.18)
    b += rect(x0 - 6, top - 10, x1 + 6, top + 8, 3, fill="steel", stroke="ink", sw=3)
    b += rect(x0 - 2, top - 7, x1 + 2, top - 3, 1.5, fill="white", op=0.45)
    return b


def car(cx, cy, degrees):
    """The level's red pickup, its centre at (cx, cy), nose up by `degrees`."""
    wheels = ""
    for wx, wy in (gen_car.REAR, gen_car.FRONT):
        r = gen_car.WHEEL_R
        wheels += group(gen_car.wheel_svg(), f"translate({f(wx - r)} {f(wy - r)})")
    body = gen_car.body_svg() + wheels
    return group(body, f"translate({f(cx)} {f(cy)}) rotate({f(-degrees)}) "
                       f"translate({-gen_car.CX} {-gen_car.CY})")


def stickman(hx, hy):
    """A black stickman in mid-flight, arms flung forward, hip at (hx, hy)."""
    ink = "ink"
    neck = (hx + 46, hy - 50)
    shoulder = (hx + 40, hy - 42)
    limbs = [
        ((shoulder, (shoulder[0] - 26, shoulder[1] - 30), (shoulder[0] - 34, shoulder[1] - 62)), 12),
        (((hx, hy), (hx - 40, hy + 14), (hx - 70, hy + 2)), 15),
        (((hx, hy), (hx - 22, hy + 40), (hx - 54, hy + 52)), 15),
        ((shoulder, (shoulder[0] + 40, shoulder[1] - 14), (shoulder[0] + 76, shoulder[1] - 22)), 12),
    ]
    b = ""
    # white motion streaks behind him
    for i, (dx, dy, ln) in enumerate(((-110, -40, 70), (-124, -6, 90), (-104, 30, 60))):
        b += line(hx + dx, hy + dy, hx + dx + ln, hy + dy - 10, stroke="white", sw=6 - i, op=0.7)
    for pts, wd in limbs[:3]:
        b += path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts), stroke=ink, sw=wd, cap="round")
    b += line(hx, hy, neck[0], neck[1], stroke=ink, sw=26)
    b += circle(neck[0] + 10, neck[1] - 22, 19, fill=ink)
    pts, wd = limbs[3]
    b += path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts), stroke=ink, sw=wd, cap="round")
    for x, y in (limbs[0][0][2], limbs[3][0][2]):
        b += circle(x, y, 9, fill=ink)
    # one light rim along the back, light from the upper left
    b += line(hx - 4, hy - 10, neck[0] - 8, neck[1] - 2, stroke="white", sw=3, op=0.35)
    b += circle(neck[0] + 4, neck[1] - 30, 6, fill="white", op=0.25)
    return b


def trail(p0, c, p1, n=9):
    """Gold dots along the launch arc, growing towards the stickman."""
    b = ""
    for i in range(1, n + 1):
        t = i / (n + 1)
        x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p1[0]
        y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p1[1]
        b += circle(x, y, 4 + 4 * t, fill="gold", stroke="ink", sw=2)
    return b


def crash_scene():
    w, h = 980, 460
    ground = h - 4
    ramp_svg, top = ramp(40, 440, ground)
    wall_top = top[1] - 70
    b = ramp_svg
    b += wall(440, 520, wall_top, ground)
    # the pickup on the deck, its nose in the wall
    along = (math.cos(SLOPE), -math.sin(SLOPE))
    normal = (-math.sin(SLOPE), -math.cos(SLOPE))
    contact = (440 - 152 * along[0], top[1] - 152 * along[1])
    cx, cy = contact[0] + 72 * normal[0], contact[1] + 72 * normal[1]
    b += car(cx, cy, math.degrees(SLOPE))
    # the hit: a gold burst at the nose and flying bits of car and brick
    bx, by = 446, top[1] - 62
    b += poly(star_pts(bx, by, 58, 28, n=8, rot=-80), fill="gold", stroke="ink", sw=3)
    b += poly(star_pts(bx, by, 30, 15, n=8, rot=-60), fill="white", op=0.7)
    for x, y, a, col in ((540, wall_top - 40, 30, "red"), (578, wall_top + 10, -20, "brick"),
                         (512, wall_top - 90, 60, "brick"), (604, wall_top - 60, 12, "charcoal")):
        b += group(rect(-11, -7, 11, 7, 2, fill=col, stroke="ink", sw=2.5),
                   f"translate({f(x)} {f(y)}) rotate({f(a)})")
    hip = (790, 150)
    b += trail((cx - 10, cy - 40), (560, -40), (hip[0] - 40, hip[1] - 10))
    b += stickman(*hip)
    write("loading_crash", w, h, b, (0.5, 0.0))


def title_ribbon():
    """720 x 150 white ribbon with folded tails, tinted by the screen."""
    w, h = 720, 150
    b = ""
    for side in (-1, 1):
        x_out = w / 2 + side * 356
        x_in = w / 2 + side * 290
        tail = [(x_in, 44), (x_out, 44), (x_out - side * 30, 88), (x_out, 132), (x_in, 132)]
        b += poly(tail, fill="mist", stroke="ink", sw=4)
        b += poly(tail, fill="ink", op=0.25)
    b += rect(64, 12, w - 64, 118, 26, fill="white", stroke="ink", sw=4)
    b += rect(64, 100, w - 64, 118, 9, fill="mist")
    b += rect(64, 12, w - 64, 118, 26, stroke="ink", sw=4)
    b += rect(92, 22, w - 92, 30, 4, fill="white", op=0.55)
    write("loading_ribbon", w, h, b, (0.5, 0.5))


def main():
    ground_band()
    crash_scene()
    title_ribbon()


if __name__ == "__main__":
    main()
