"""Shared pieces of the art of LV1-LV6: a level's ground tile in its own colours, a skyline
strip that repeats without a seam, and the postcard frame and flying stickman of the map
pictures."""
import random

from gen_common import P, circle, f, group, line, path, poly, rect, write
from gen_common import flying_stickman as stickman  # noqa: F401  (used by the level themes)
from gen_parallax import FOLD, STRIP_W, mix

POSTCARD = (320, 180)


def tone(name, other, t):
    """A palette colour mixed towards another palette colour (or '#RRGGBB')."""
    return mix(P.get(name, name), P.get(other, other), t)


def ground_tile(name, top, soil, stones="charcoal", rim="ink"):
    """200 x 100, repeating along x like LV0's tile: a band of `top` with a scalloped lower edge
    over `soil`, with pebbles."""
    W, H = 200, 100
    b = rect(-10, 0, W + 10, H + 10, 0, fill=soil)
    b += rect(-10, 62, W + 10, H + 10, 0, fill="ink", op=0.12)
    d = "M -10 0 L 210 0 L 210 17 L 200 17"
    xs = [200 - 25 * i for i in range(9)]
    for x0 in xs[:-1]:
        d += f" Q {f(x0 - 12.5)} 28 {f(x0 - 25)} 17"
    d += " L -10 17 Z"
    b += path(d, fill=top)
    b += rect(-10, 0, W + 10, 3, 0, fill=rim)
    b += rect(-10, 3, W + 10, 6.5, 0, fill="white", op=0.3)
    rng = random.Random(name)
    for _ in range(10):
        cx, cy = rng.uniform(10, 190), rng.uniform(32, 92)
        rx = rng.uniform(3, 8)
        b += f'  <ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(rx * 0.6)}" ' \
             f'fill="{P.get(stones, stones)}" opacity="0.45"/>\n'
    write(name, W, H, b, (0.0, 1.0))


def strip_dict(name, h, land):
    """A backdrop strip's description, as the scene tool reads it (the fill below matches the
    strip's bottom rows)."""
    return {"name": name, "h": h, "land": land, "below": mix(land, P["ink"], FOLD)}


def skyline(hills, blocks, seed, extra=None, windows=True):
    """A row of flat-topped shapes repeating every STRIP_W px: `blocks` (width, height) boxes
    placed left to right with gaps, windows in rows; `extra(b)` may add shapes (kept inside)."""
    w, h = STRIP_W, hills["h"]
    rng = random.Random(seed)
    b = rect(0, h - 18, w, h, 0, fill=hills["land"])
    x = 0.0
    while x < w - 20:
        bw, bh = blocks[rng.randrange(len(blocks))]
        bw = min(bw, w - x)
        top = h - bh
        b += rect(x, top, x + bw, h, 0, fill=hills["land"])
        b += rect(x, top, x + bw, top + 4, 0, fill="white", op=0.25)
        for wy in range(int(top) + 14, h - 24, 22) if windows else ():
            for wx in range(int(x) + 8, int(x + bw) - 12, 18):
                b += rect(wx, wy, wx + 8, wy + 10, 1, fill="white", op=0.22)
        x += bw + rng.uniform(6, 30)
    if extra:
        b += extra(w, h)
    b += rect(0, h * 0.72, w, h, 0, fill=P["ink"], op=FOLD)
    write(hills["name"], w, h, b, (0.0, 0.0))



def dashes(x, y):
    return "".join(line(x - 6 * i, y + 10 * i, x + 18 - 6 * i, y + 10 * i - 6, stroke="white",
                        sw=3, op=0.8) for i in range(3))


def launch_ramp(x0=20, x1=110, ground=137, top=105):
    """The bridge and its brick wall, small, at the left of a postcard."""
    b = poly([(x0, ground), (x1, ground), (x1, top)], fill="wood", stroke="ink", sw=2.5)
    b += line(x1, top, x1, ground, stroke="steel", sw=4)
    b += rect(x1 + 2, top - 10, x1 + 14, ground, 2, fill="brick", stroke="ink", sw=2.5)
    return b


def postcard(name, body):
    W, H = POSTCARD
    body += rect(1.5, 1.5, W - 1.5, H - 1.5, 10, stroke="ink", sw=3)
    write(name, W, H, body, (0.5, 0.5))


def sky_band(colour, haze=0.35):
    W, H = POSTCARD
    b = rect(0, 0, W, H, 0, fill=colour)
    b += rect(0, 70, W, H, 0, fill="white", op=haze)
    b += rect(0, 110, W, H, 0, fill="white", op=haze * 0.85)
    return b


def ground_band(top, soil, y=136):
    W, H = POSTCARD
    b = rect(0, y + 4, W, H, 0, fill=soil)
    b += rect(0, y, W, y + 14, 0, fill=top)
    b += line(0, y, W, y, stroke="ink", sw=2.5)
    return b


def crate(x, y, s, fill="wood", mark=None):
    """A crate of side s with its brace, top-left at (x, y)."""
    b = rect(x, y, x + s, y + s, s * 0.06, fill=fill, stroke="ink", sw=2)
    b += line(x + s * 0.15, y + s * 0.85, x + s * 0.85, y + s * 0.15, stroke="ink", sw=1.5,
              op=0.5)
    if mark:
        b += mark
    return b
