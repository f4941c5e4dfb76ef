"""Sprites of the finish screens: panel frames, the title ribbon, the new-best badge, the
countdown ring, result rows and the four result icons (air time, height, distance, fractures).

Frames are drawn at the size the screens show them (the interface does not slice images), in
white with a mist lip so the content can tint them."""
import math

from gen_common import f, write, rect, circle, line, poly, path, group, star_pts
from ui_shapes import S, icon, icon_of, lipped, ribbon, shape_pair


def frame(name, w, h, radius=32):
    """A panel frame: white, 6 px ink outline, a mist lip along the bottom, a mist inner line."""
    b = rect(3, 3, w - 3, h - 3, radius, fill="mist")
    b += rect(3, 3, w - 3, h - 16, radius, fill="white")
    b += rect(18, 14, w - 18, 22, 4, fill="white", op=0.6)
    b += rect(16, 16, w - 16, h - 28, radius - 12, stroke="mist", sw=3)
    b += rect(3, 3, w - 3, h - 3, radius, stroke="ink", sw=6)
    write(name, w, h, b, (0.5, 0.5))


def row(name, w, h):
    """A result row backdrop: a flat pill with a white strip on top, for tinting."""
    write(name, w, h, lipped(w, h, h / 2 - 6, 8, sw=3, op=0.35), (0.5, 0.5))


def title_ribbon():
    """The title ribbon: a red band with folded brick tails."""
    ribbon("finish_ribbon", 600, 124, tail=96, notch=36, tail_y=(40, 112), fold=(26, 100),
           band=(52, 10, 98, 18), shadow=(80, 10), shine=(70, 19, 26, 3.5), stitch=(70, 34, 86))


def badge():
    """The new-best badge: a gold rosette with a red centre; the caption is laid over it."""
    W, H = 200, 200
    c = 100
    pts = star_pts(c, c - 4, 92, 74, n=16, rot=-90)
    b = poly(pts, fill="gold", stroke="ink", sw=S)
    b += circle(c, c - 4, 66, fill="red", stroke="ink", sw=S)
    b += circle(c, c - 4, 56, stroke="white", sw=3, op=0.55)
    b += group(path("M -34 0 A 44 44 0 0 1 20 -36", stroke="white", sw=6, op=0.45, cap="round"),
               f"translate({c} {c - 4})")
    write("finish_badge_best", W, H, b, (0.5, 0.5))


def ring():
    """The countdown ring: a charcoal disc inside a thick gold ring."""
    D = 240
    c = D / 2
    b = circle(c, c, 112, fill="gold", stroke="ink", sw=S)
    b += path(f"M {f(c - 96)} {f(c - 20)} A 98 98 0 0 1 {f(c + 20)} {f(c - 96)}",
              stroke="white", sw=7, op=0.55, cap="round")
    b += circle(c, c, 86, fill="charcoal", stroke="ink", sw=S)
    b += circle(c, c + 6, 80, fill="ink", op=0.25)
    for i in range(12):
        a = math.radians(i * 30)
        x0, y0 = c + 99 * math.cos(a), c + 99 * math.sin(a)
        b += circle(x0, y0, 3.5, fill="ink", op=0.35)
    write("finish_ring", D, D, b, (0.5, 0.5))


def result_icons():
    # air time: a stopwatch
    a = [shape_pair("rect", 40, 10, 56, 20, 3), shape_pair("rect", 44, 18, 52, 28, 2),
         shape_pair("stroke", "M 74 26 L 80 20", 7)]
    disc_ink = circle(48, 56, 30, fill="ink", stroke="ink", sw=2 * S)
    disc = circle(48, 56, 30, fill="white")
    face = circle(48, 56, 22, fill="sky", op=0.35)
    hands = line(48, 56, 48, 38, stroke="ink", sw=5) + line(48, 56, 61, 63, stroke="red", sw=4)
    hands += circle(48, 56, 4, fill="ink")
    icon("finish_icon_clock", "".join(x[0] for x in a) + disc_ink,
         "".join(x[1] for x in a) + disc + face + hands)
    # height: an arrow up over a ground bar
    a = [shape_pair("stroke", "M 48 76 L 48 30", 12), shape_pair("poly", [(48, 10), (72, 38), (24, 38)]),
         shape_pair("rect", 16, 78, 80, 88, 4, color="grass")]
    icon_of("finish_icon_height", a)
    # distance: an arrow right along a dashed road
    a = [shape_pair("stroke", "M 12 40 L 64 40", 12), shape_pair("poly", [(86, 40), (58, 16), (58, 64)]),
         shape_pair("rect", 10, 70, 86, 82, 4, color="charcoal")]
    dashes = "".join(rect(x, 74, x + 12, 78, 2, fill="gold") for x in (18, 42, 66))
    icon_of("finish_icon_distance", a, dashes)
    # fractures: a bone with a crack
    shaft = shape_pair("stroke", "M 28 68 L 68 28", 14)
    ends = [(22, 66), (30, 74), (66, 22), (74, 30)]
    ink = shaft[0] + "".join(circle(x, y, 11, fill="ink", stroke="ink", sw=2 * S) for x, y in ends)
    white = shaft[1] + "".join(circle(x, y, 11, fill="white") for x, y in ends)
    white += path("M 40 46 L 47 50 L 46 43 L 54 48", stroke="red", sw=3.5, cap="round")
    icon("finish_icon_bone", ink, white)


def goal_marks():
    """Goal state marks: a gold tick disc (done) and a red cross disc (missed)."""
    D = 96
    b = circle(48, 48, 42, fill="grass", stroke="ink", sw=S)
    b += circle(46, 44, 34, fill="white", op=0.2)
    b += path("M 28 50 L 42 64 L 70 34", stroke="ink", sw=18, cap="round")
    b += path("M 28 50 L 42 64 L 70 34", stroke="white", sw=10, cap="round")
    write("finish_goal_done", D, D, b, (0.5, 0.5))
    b = circle(48, 48, 42, fill="red", stroke="ink", sw=S)
    b += circle(46, 44, 34, fill="white", op=0.2)
    for d in ("M 32 32 L 64 64", "M 64 32 L 32 64"):
        b += path(d, stroke="ink", sw=18, cap="round")
    for d in ("M 32 32 L 64 64", "M 64 32 L 32 64"):
        b += path(d, stroke="white", sw=10, cap="round")
    write("finish_goal_failed", D, D, b, (0.5, 0.5))


def main():
    frame("finish_panel", 800, 500)
    frame("finish_popup", 600, 400)
    row("finish_row", 380, 64)
    row("finish_pill", 300, 84)
    row("finish_bar", 740, 76)
    title_ribbon()
    badge()
    ring()
    result_icons()
    goal_marks()


if __name__ == "__main__":
    main()
