"""Level pieces: ramp, wall, ground tile, sky, crate, tyre stack, cone."""
import math

from gen_common import P, f, write, rect, circle, ellipse, line, poly, polyline, path, group

RAMP_W, RAMP_H = 400, 160


def ramp():
    """Deck surface runs from the bottom-left corner (0,160) to the top-right (400,0) exactly."""
    W, H = RAMP_W, RAMP_H
    t = 14.0  # deck thickness, measured vertically
    k = H / W
    deck_bottom = lambda x: t + (W - x) * k  # y of the deck's underside at x
    toe = W - (H - t) / k  # where the underside meets the ground
    b = ""
    # steel trestle: ground beam, posts, braces
    posts = [110, 200, 290, 372]
    for x0, x1 in zip(posts[:-1], posts[1:]):
        b += line(x0, H - 8, x1, deck_bottom(x1) + 6, stroke="ink", sw=7, cap="butt")
        b += line(x0, H - 8, x1, deck_bottom(x1) + 6, stroke="steel", sw=3.5, cap="butt")
    for x in posts:
        y0 = deck_bottom(x)
        b += rect(x - 5, y0 - 2, x + 5, H - 4, 0, fill="steel", stroke="ink", sw=2.5)
        b += line(x - 2, y0 + 3, x - 2, H - 8, stroke="white", sw=1.5, op=0.35)
    b += rect(toe - 10, H - 9, W - 2, H + 2, 0, fill="charcoal", stroke="ink", sw=2.5)
    # end post with hazard stripes
    b += rect(W - 16, 1.5, W - 1.5, H + 2, 0, fill="gold", stroke="ink", sw=2.5)
    for i in range(7):
        y = 8 + i * 24
        b += poly([(W - 15, y), (W - 2.5, y - 10), (W - 2.5, y), (W - 15, y + 10)], fill="charcoal")
    b += rect(W - 16, 1.5, W - 1.5, H + 2, 0, stroke="ink", sw=2.5)
    # wooden deck
    deck = [(0, H), (W - 16, (16) * k), (W - 16, deck_bottom(W - 16)), (toe, H)]
    b += poly(deck, fill="wood")
    b += poly([(toe, H), (W - 16, deck_bottom(W - 16)), (W - 16, deck_bottom(W - 16) - 4),
               (toe - 4 / k, H)], fill="earth", op=0.35)
    n = (k / math.hypot(1, k), 1 / math.hypot(1, k))  # into the deck, perpendicular to the surface
    for i in range(1, 10):
        x = i * 40.0
        if x >= W - 16:
            break
        y = H - x * k
        b += line(x, y, x + n[0] * (t - 1.5), y + n[1] * (t - 1.5), stroke="earth", sw=1.5, cap="butt")
    b += line(6, H - 6 * k + 3.2, W - 18, 16 * k + 3.2, stroke="white", sw=1.8, op=0.45)
    b += poly(deck, stroke="ink", sw=3)
    write("ramp", W, H, b, (0.0, 0.0))


def wall():
    W, H = 100, 400
    top = 14
    b = rect(1.5, top, W - 1.5, H - 1.5, 0, fill="mist")
    rows = int((H - 1.5 - top) // 24)
    y = top + 2.5
    for r in range(rows):
        xs = [2, 50, 98] if r % 2 == 0 else [2, 26, 74, 98]
        for i, (x0, x1) in enumerate(zip(xs[:-1], xs[1:])):
            a0 = x0 + (0 if x0 == 2 else 2)
            a1 = x1 - (0 if x1 == 98 else 2)
            b += rect(a0, y, a1, y + 20, 2, fill="brick")
            b += rect(a0, y + 16, a1, y + 20, 2, fill="ink", op=0.18)
            b += rect(a0 + 3, y + 2.5, a1 - 3, y + 4.5, 1, fill="white", op=0.18)
            if (r * 3 + i) % 5 == 1:
                b += rect(a0, y, a1, y + 20, 2, fill="ink", op=0.1)
        y += 24
    b += rect(1.5, top, W - 1.5, H - 1.5, 0, stroke="ink", sw=3)
    b += rect(1.5, 1.5, W - 1.5, top + 2, 3, fill="steel", stroke="ink", sw=3)
    b += line(6, 6, W - 6, 6, stroke="white", sw=2, op=0.4)
    write("wall", W, H, b, (0.5, 0.5))


def ground_tile():
    """200 x 100, repeats horizontally: every shape either spans the tile or stays inside it."""
    W, H = 200, 100
    b = rect(-10, 0, W + 10, H + 10, 0, fill="earth")
    b += rect(-10, 62, W + 10, H + 10, 0, fill="ink", op=0.12)
    # grass with a scalloped lower edge, period 25 px
    # scallops: drops between x = 0, 25, 50 ... so the tile edges sit on the same point
    d = "M -10 0 L 210 0 L 210 17"
    xs = [200 - 25 * i for i in range(9)]
    d += " L 200 17"
    for x0 in xs[:-1]:
        d += f" Q {f(x0 - 12.5)} 30 {f(x0 - 25)} 17"
    d += " L -10 17 Z"
    b += path(d, fill="grass")
    b += rect(-10, 0, W + 10, 3, 0, fill="ink")
    b += rect(-10, 3, W + 10, 6.5, 0, fill="white", op=0.3)
    for x0 in xs[:-1]:
        b += path(f"M {f(x0 - 4)} 19 Q {f(x0 - 12.5)} 27 {f(x0 - 21)} 19", stroke="ink", sw=1.5, op=0.25, join=None)
    stones = [(28, 45, 7, 4), (71, 78, 9, 5), (118, 52, 5, 3.5), (160, 82, 8, 4.5), (178, 40, 5, 3),
              (46, 88, 5, 3), (96, 36, 4, 2.5), (140, 66, 4, 2.5)]
    for cx, cy, rx, ry in stones:
        b += ellipse(cx, cy, rx, ry, fill="charcoal", op=0.45)
        b += ellipse(cx - rx * 0.25, cy - ry * 0.35, rx * 0.45, ry * 0.3, fill="white", op=0.2)
    for cx, cy in [(12, 60), (58, 30), (88, 60), (132, 92), (186, 64), (108, 84)]:
        b += circle(cx, cy, 1.8, fill="ink", op=0.25)
    write("ground_tile", W, H, b, (0.0, 1.0))


def blend(a, b, t):
    """Colour a mixed towards b by t (both '#RRGGBB')."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def sky():
    """Sky blue at the top fading towards white at the horizon: blends, not new colours."""
    W, H = 1600, 900
    b = ('  <defs>\n    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">\n'
         f'      <stop offset="0" stop-color="{P["sky"]}"/>\n'
         f'      <stop offset="0.65" stop-color="{blend(P["sky"], P["white"], 0.55)}"/>\n'
         f'      <stop offset="1" stop-color="{blend(P["sky"], P["white"], 0.85)}"/>\n'
         '    </linearGradient>\n  </defs>\n')
    b += f'  <rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>\n'
    write("sky_gradient", W, H, b, (0.5, 0.5))


def crate():
    W = H = 100
    b = rect(2, 2, 98, 98, 4, fill="wood", stroke="ink", sw=3)
    b += rect(15, 15, 85, 85, 0, fill="earth", op=0.55)
    for x in (32.5, 50, 67.5):
        b += line(x, 15, x, 85, stroke="ink", sw=1.5, op=0.35, cap="butt")
    # diagonal brace
    b += poly([(15, 75), (75, 15), (85, 15), (85, 25), (25, 85), (15, 85)], fill="wood", stroke="ink", sw=2)
    b += rect(15, 15, 85, 85, 0, stroke="ink", sw=2)
    b += line(8, 7.5, 92, 7.5, stroke="white", sw=2, op=0.4)
    for x, y in [(8.5, 8.5), (91.5, 8.5), (8.5, 91.5), (91.5, 91.5), (50, 8.5), (50, 91.5), (8.5, 50), (91.5, 50)]:
        b += circle(x, y, 2, fill="charcoal")
    write("box_crate", W, H, b, (0.5, 0.5))


def tyre_stack():
    W, H = 92, 94
    b = ""
    offs = [0, 2, -1.5, 1]
    for i in range(4):
        y0 = H - 3 - (i + 1) * 22
        x0, x1 = 4 + offs[i], W - 4 + offs[i]
        painted = i % 2 == 1
        b += rect(x0, y0, x1, y0 + 22, 9, fill="charcoal", stroke="ink", sw=3)
        if painted:
            b += rect(x0 + 1.5, y0 + 7, x1 - 1.5, y0 + 15, 0, fill="white")
        for j in range(1, 9):
            x = x0 + j * (x1 - x0) / 9
            b += line(x, y0 + 3, x, y0 + 6, stroke="ink", sw=2, op=0.6)
            b += line(x, y0 + 16, x, y0 + 19, stroke="ink", sw=2, op=0.6)
        b += line(x0 + 8, y0 + 4.5, x1 - 8, y0 + 4.5, stroke="white", sw=1.5, op=0.25)
    write("tyre_stack", W, H, b, (0.5, 0.5))


def cone():
    W, H = 50, 70
    xl = lambda y: 11 + (62 - y) * (10 / 56.0)
    b = rect(2, 61, 48, 68, 2.5, fill="charcoal", stroke="ink", sw=2.5)
    b += path("M 11 62 L 21 7 Q 25 2 29 7 L 39 62 Z", fill="red")
    for y0, y1 in [(22, 30), (40, 48)]:
        b += poly([(xl(y0), y0), (W - xl(y0), y0), (W - xl(y1), y1), (xl(y1), y1)], fill="white")
    b += line(22.5, 12, 15.5, 56, stroke="white", sw=2, op=0.35)
    b += path("M 11 62 L 21 7 Q 25 2 29 7 L 39 62 Z", stroke="ink", sw=2.5)
    write("cone", W, H, b, (0.5, 0.5))


def block():
    """A plain 1 m block for the physics test bed: white (tinted by its renderer), ink outline,
    light strip along the top; stretched to each body's collider."""
    W = H = 100
    b = rect(1.5, 1.5, W - 1.5, H - 1.5, 6, fill="white", stroke="ink", sw=3)
    b += rect(8, 7, W - 8, 15, 3, fill="white", op=0.5)
    b += rect(3, H - 22, W - 3, H - 3, 4, fill="ink", op=0.12)
    write("sandbox_block", W, H, b, (0.5, 0.5))


def main():
    block()
    ramp()
    wall()
    ground_tile()
    sky()
    crate()
    tyre_stack()
    cone()


if __name__ == "__main__":
    main()
