"""Shared helpers for the ragdrive sprite generator (writes assets/Sprites)."""
import json
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites")

P = {
    "ink": "#232733",
    "white": "#FFFFFF",
    "mist": "#D6DBE4",
    "steel": "#8A93A3",
    "charcoal": "#474E5C",
    "red": "#E5493A",
    "brick": "#AE4536",
    "gold": "#F6C142",
    "wood": "#D39A5B",
    "earth": "#7E5238",
    "grass": "#6BBE45",
    "sky": "#6EC1F0",
}

WRITTEN = []


def f(v):
    """Compact number: at most two decimals, no trailing zeros."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def write(name, w, h, body, pivot):
    svg = (
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
        f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}</svg>\n'
    )
    with open(os.path.join(OUT, name + ".svg"), "w") as fh:
        fh.write(svg)
    meta = {
        "format": 1,
        "svg": name + ".svg",
        "pivot": [round(pivot[0], 6), round(pivot[1], 6)],
        "pixelsPerUnit": 100,
    }
    with open(os.path.join(OUT, name + ".json"), "w") as fh:
        fh.write(json.dumps(meta) + "\n")
    WRITTEN.append((name, w, h, meta["pivot"]))


def attrs(fill=None, stroke=None, sw=None, op=None, join="round", cap=None):
    a = []
    a.append(f'fill="{P.get(fill, fill)}"' if fill else 'fill="none"')
    if stroke:
        a.append(f'stroke="{P.get(stroke, stroke)}" stroke-width="{f(sw)}"')
        if join:
            a.append(f'stroke-linejoin="{join}"')
        if cap:
            a.append(f'stroke-linecap="{cap}"')
    if op is not None:
        a.append(f'opacity="{f(op)}"')
    return " ".join(a)


def rect(x0, y0, x1, y1, rx=0, **k):
    r = f' rx="{f(rx)}" ry="{f(rx)}"' if rx else ""
    return f'  <rect x="{f(x0)}" y="{f(y0)}" width="{f(x1 - x0)}" height="{f(y1 - y0)}"{r} {attrs(**k)}/>\n'


def circle(cx, cy, r, **k):
    return f'  <circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {attrs(**k)}/>\n'


def ellipse(cx, cy, rx, ry, **k):
    return f'  <ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {attrs(**k)}/>\n'


def line(x0, y0, x1, y1, **k):
    k.setdefault("cap", "round")
    return f'  <line x1="{f(x0)}" y1="{f(y0)}" x2="{f(x1)}" y2="{f(y1)}" {attrs(**k)}/>\n'


def poly(pts, **k):
    s = " ".join(f"{f(x)},{f(y)}" for x, y in pts)
    return f'  <polygon points="{s}" {attrs(**k)}/>\n'


def polyline(pts, **k):
    s = " ".join(f"{f(x)},{f(y)}" for x, y in pts)
    return f'  <polyline points="{s}" {attrs(**k)}/>\n'


def path(d, **k):
    return f'  <path d="{d}" {attrs(**k)}/>\n'


def group(body, transform):
    return f'  <g transform="{transform}">\n{body}  </g>\n'


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def flying_stickman(x, y, angle, scale=1.0, color="ink"):
    """The tumbling silhouette the map pictures show flying over the wall."""
    man = circle(0, -17, 7, fill=color)
    man += line(0, -10, 0, 10, stroke=color, sw=6)
    man += line(0, -6, -13, -14, stroke=color, sw=4.5)
    man += line(0, -6, 14, 2, stroke=color, sw=4.5)
    man += line(0, 10, -10, 24, stroke=color, sw=5)
    man += line(0, 10, 14, 20, stroke=color, sw=5)
    placed = f"translate({f(x)} {f(y)}) rotate({f(angle)})"
    return group(man, placed + (f" scale({f(scale)})" if scale != 1.0 else ""))
