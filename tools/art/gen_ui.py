"""Interface art: white frames for tinting, gold accents, 4 px ink outlines."""
import math

from gen_common import P, f, write, rect, circle, ellipse, line, poly, group, star_pts
from ui_shapes import S, icon, icon_of, lipped, shape_pair


def button():
    write("ui_button", 240, 80, lipped(240, 80, 20, 12), (0.5, 0.5))


def button_round():
    D = 120
    c = D / 2
    b = circle(c, c, 56, fill="mist")
    b += circle(c, c - 5, 51, fill="white")
    b += circle(c, c, 56, stroke="ink", sw=S)
    write("ui_button_round", D, D, b, (0.5, 0.5))


def panel():
    W, H = 600, 400
    b = rect(3, 3, W - 3, H - 3, 32, fill="white", stroke="ink", sw=6)
    b += rect(16, 16, W - 16, H - 16, 20, stroke="mist", sw=3)
    write("ui_panel", W, H, b, (0.5, 0.5))


def bars():
    W, H = 400, 32
    b = rect(2, 2, W - 2, H - 2, 14, fill="charcoal", stroke="ink", sw=S)
    b += rect(6, 6, W - 6, 12, 3, fill="ink", op=0.35)
    write("ui_bar_bg", W, H, b, (0.5, 0.5))
    b = rect(4, 4, W - 4, H - 4, 12, fill="gold")
    b += rect(12, 8, W - 12, 12.5, 2.25, fill="white", op=0.55)
    write("ui_bar_fill", W, H, b, (0.5, 0.5))


def coin():
    D = 96
    c = D / 2
    b = circle(c, c, 44, fill="gold")
    b += circle(c, c, 44, fill="ink", op=0.2)
    b += circle(c - 2, c - 2, 41, fill="gold")
    b += circle(c, c, 31, stroke="ink", sw=3, op=0.3)
    b += poly(star_pts(c, c + 1, 17, 7.5), fill="ink", op=0.22)
    b += poly(star_pts(c - 1, c, 17, 7.5), fill="gold", stroke="ink", sw=2, op=1)
    b += group(ellipse(0, 0, 12, 5, fill="white", op=0.6), f"translate({c - 19} {c - 22}) rotate(-40)")
    b += circle(c, c, 44, stroke="ink", sw=S)
    write("ui_coin", D, D, b, (0.5, 0.5))


def star():
    D = 96
    pts = star_pts(48, 52, 44, 19)
    b = poly(pts, fill="gold", stroke="ink", sw=S)
    b += group(ellipse(0, 0, 9, 4.5, fill="white", op=0.6), "translate(36 37) rotate(-35)")
    write("ui_star", D, D, b, (0.5, 0.5))


def icons():
    # pause
    a = [shape_pair("rect", 24, 20, 41, 76, 5), shape_pair("rect", 55, 20, 72, 76, 5)]
    icon_of("ui_icon_pause", a)
    # home
    house = [(48, 14), (86, 47), (75, 47), (75, 80), (21, 80), (21, 47), (10, 47)]
    a = [shape_pair("rect", 62, 18, 72, 38, 2), shape_pair("poly", house),
         shape_pair("rect", 40, 56, 56, 80, 3, color="charcoal")]
    icon("ui_icon_home", "".join(x[0] for x in a[:2]), "".join(x[1] for x in a))
    # restart: an arc of 290 degrees with a head at its end
    cx, cy, r = 48, 50, 25
    a0, a1 = -40, 250
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    d = f"M {f(p0[0])} {f(p0[1])} A {r} {r} 0 1 1 {f(p1[0])} {f(p1[1])}"
    t = (-math.sin(math.radians(a1)), math.cos(math.radians(a1)))  # clockwise tangent
    n = (math.cos(math.radians(a1)), math.sin(math.radians(a1)))
    tip = (p1[0] + 15 * t[0], p1[1] + 15 * t[1])
    head = [tip, (p1[0] + 14 * n[0] - 2 * t[0], p1[1] + 14 * n[1] - 2 * t[1]),
            (p1[0] - 14 * n[0] - 2 * t[0], p1[1] - 14 * n[1] - 2 * t[1])]
    a = [shape_pair("stroke", d, 11), shape_pair("poly", head)]
    icon_of("ui_icon_restart", a)
    # speaker
    spk = [(14, 38), (28, 38), (46, 20), (46, 76), (28, 58), (14, 58)]

    def wave(rad):
        q = [(46 + rad * math.cos(math.radians(a)), 48 + rad * math.sin(math.radians(a))) for a in (-48, 48)]
        return f"M {f(q[0][0])} {f(q[0][1])} A {rad} {rad} 0 0 1 {f(q[1][0])} {f(q[1][1])}"

    a = [shape_pair("poly", spk), shape_pair("stroke", wave(16), 7), shape_pair("stroke", wave(30), 7)]
    icon_of("ui_icon_sound_on", a)
    a = [shape_pair("poly", spk), shape_pair("stroke", "M 60 36 L 84 60", 8, color="red"),
         shape_pair("stroke", "M 84 36 L 60 60", 8, color="red")]
    icon_of("ui_icon_sound_off", a)
    # gas pedal: a tilted plate with grip ridges on a hinge block
    plate = shape_pair("rect", 30, 10, 66, 70, 9)
    ridges = "".join(rect(37, y, 59, y + 4.5, 2.25, fill="charcoal") for y in (20, 31, 42, 53))
    base = shape_pair("rect", 22, 76, 74, 88, 5, color="steel")
    arm = shape_pair("rect", 43, 66, 53, 80, 2, color="charcoal")
    ink = arm[0] + base[0] + group(plate[0], "rotate(12 48 76)")
    white = arm[1] + base[1] + group(plate[1] + ridges, "rotate(12 48 76)")
    white += group(line(36, 14, 36, 60, stroke="mist", sw=2), "rotate(12 48 76)")
    icon("ui_icon_gas", ink, white)


def gear():
    """The settings button: an eight-toothed wheel with a hole."""
    cx, cy, outer, inner, teeth = 48, 48, 36, 27, 8
    pts = []
    for i in range(teeth):
        base = 360 / teeth * i
        for a, r in ((-13, inner), (-8, outer), (8, outer), (13, inner)):
            t = math.radians(base + a)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    icon_of("ui_icon_settings", [shape_pair("poly", pts)],
            over=circle(cx, cy, 11, fill="charcoal"))


def arrow():
    """Launch arrow, pointing right; pivot at the middle of its tail."""
    W, H = 200, 64
    pts = [(2.5, 22), (128, 22), (128, 5), (196, 32), (128, 59), (128, 42), (2.5, 42)]
    b = poly(pts, fill="gold", stroke="ink", sw=S)
    b += rect(9, 26, 124, 30.5, 2.25, fill="white", op=0.55)
    b += poly([(134, 15), (180, 32), (134, 24)], fill="white", op=0.35)
    write("ui_arrow", W, H, b, (0.0, 0.5))


def main():
    button()
    button_round()
    panel()
    bars()
    coin()
    star()
    icons()
    gear()
    arrow()


if __name__ == "__main__":
    main()
