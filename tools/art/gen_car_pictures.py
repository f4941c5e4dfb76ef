"""Garage pictures of every vehicle: "vehicle_<Name>_icon" (tile, 240 x 130) and
"vehicle_<Name>_banner" (information panel, 420 x 236), each the whole vehicle as it stands in
a level: body, pieces, wheels and fittings, put together from its template
(tools/content/vehicles.py) with the sprites already drawn, on a soft ground shadow.

Run after the vehicle sprites are written (gen_car.main does).
"""
import json
import os
import re
import sys

from gen_common import OUT, ellipse, f, group, write

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
import vehicles  # noqa: E402  (the templates fix where every sprite sits)

SIZES = {"icon": (240, 130, 10), "banner": (420, 236, 18)}


def sprite_parts(obj, origin=(0.0, 0.0), scale=(1.0, 1.0), out=None):
    """(sorting order, sprite, world position, world scale) of every sprite in the tree."""
    out = [] if out is None else out
    x = origin[0] + obj["position"][0] * scale[0]
    y = origin[1] + obj["position"][1] * scale[1]
    s = obj.get("scale", [1, 1, 1])
    sc = (scale[0] * s[0], scale[1] * s[1])
    for c in obj.get("components", []):
        if c["type"] == "SpriteRenderer":
            fields = c["fields"]
            out.append((fields.get("sortingOrder", 0), fields["sprite"], (x, y), sc))
    for child in obj.get("children", []):
        sprite_parts(child, (x, y), sc, out)
    return out


def load(name):
    with open(os.path.join(OUT, name + ".svg")) as fh:
        svg = fh.read()
    with open(os.path.join(OUT, name + ".json")) as fh:
        meta = json.load(fh)
    w, h = (int(re.search(rf'{k}="(\d+)"', svg).group(1)) for k in ("width", "height"))
    inner = svg[svg.index(">", svg.index("<svg")) + 1:svg.rindex("</svg>")]
    return w, h, meta["pivot"], inner


def extent(parts):
    """World bounds of the sprites (metres)."""
    xs, ys = [], []
    for _, name, (x, y), (sx, sy) in parts:
        w, h, (px_, py_), _ = load(name)
        xs += [x - px_ * w / 100 * sx, x + (1 - px_) * w / 100 * sx]
        ys += [y - py_ * h / 100 * sy, y + (1 - py_) * h / 100 * sy]
    return min(xs), min(ys), max(xs), max(ys)


def picture(name, parts, kind):
    W, H, margin = SIZES[kind]
    x0, y0, x1, y1 = extent(parts)
    k = min((W - 2 * margin) / ((x1 - x0) * 100), (H - 2 * margin - 8) / ((y1 - y0) * 100))
    ox = W / 2 - k * 100 * (x0 + x1) / 2
    oy = H - margin - 8 + k * 100 * y0
    body = ellipse(W / 2, H - margin - 6, (x1 - x0) * 50 * k * 0.95, 7 * k + 3, fill="ink", op=0.18)
    for _, sprite, (x, y), (sx, sy) in sorted(parts, key=lambda p: p[0]):
        w, h, (px_, py_), inner = load(sprite)
        body += group(inner, f"translate({f(ox + k * 100 * x)} {f(oy - k * 100 * y)}) "
                             f"scale({f(k * sx)} {f(k * sy)}) "
                             f"translate({f(-px_ * w)} {f(-(1 - py_) * h)})")
    write(f"vehicle_{name}_{kind}", W, H, body, (0.5, 0.5))


def main():
    for v in vehicles.VEHICLES:
        doc = vehicles.bike_template(v) if v.motor else vehicles.car_template(v)
        root = dict(doc["objects"][0], position=[0, 0, 0])
        parts = sprite_parts(root)
        for kind in SIZES:
            picture(v.name, parts, kind)
    return [v.name for v in vehicles.VEHICLES]
