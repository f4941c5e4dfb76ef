"""Shared pieces of the content generators: object-tree builders and a stable JSON writer.

Every generated file is rewritten from scratch, so running the generator twice gives the same
bytes. Positions are metres, rotations Euler degrees (z only), 100 art pixels = 1 m.
"""

import json
import math
import os

ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))

# Physics layers (ProjectSettings/physics.json).
LAYER_DEFAULT = 0
LAYER_GROUND = 8
LAYER_VEHICLE = 9
LAYER_WHEEL = 10
LAYER_VEHICLE_BROKEN = 18
LAYER_PLAYER_OUT_CAR = 20

# Game component types that are registered by now. A type is only written into the data once
# the game registers it, so that validation keeps passing while the game is being written.
GAME_TYPES = set()


def has(type_name):
    return type_name in GAME_TYPES


def r(value, digits=4):
    """Rounds away float noise so that the files stay readable and stable."""
    v = round(float(value), digits)
    if v == 0:
        return 0
    if v == int(v):
        return int(v)
    return v


def vec(*values):
    return [r(v) for v in values]


def rotate(p, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def px(p):
    """Art pixels to metres."""
    return (p[0] / 100.0, p[1] / 100.0)


class Ids:
    """Hands out the object ids of one file."""

    def __init__(self, start=1):
        self.next = start

    def take(self):
        i = self.next
        self.next += 1
        return i


def obj(oid, name, position=(0, 0), rotation=0.0, scale=None, tag="Untagged", layer=0,
        components=None, children=None, active=None):
    o = {"id": oid, "name": name, "tag": tag, "layer": layer,
         "position": vec(position[0], position[1], 0), "rotation": vec(0, 0, rotation)}
    if scale is not None:
        o["scale"] = vec(scale[0], scale[1], 1)
    if active is not None:
        o["active"] = active
    o["components"] = components or []
    if children:
        o["children"] = children
    return o


def comp(type_name, fields=None, enabled=None):
    c = {"type": type_name}
    if enabled is not None:
        c["enabled"] = enabled
    c["fields"] = fields or {}
    return c


def ref(oid, component=None):
    return {"ref": oid if component is None else f"{oid}:{component}"}


def body(mass, gravity=1.0, auto_mass=False, **extra):
    f = {"bodyType": "dynamic", "mass": r(mass), "useAutoMass": auto_mass,
         "gravityScale": r(gravity)}
    f.update(extra)
    return comp("Rigidbody2D", f)


def static_body():
    return comp("Rigidbody2D", {"bodyType": "static"})


def box(size, offset=(0, 0), friction=None, trigger=False, bounciness=None):
    f = {"size": vec(*size)}
    if offset != (0, 0):
        f["offset"] = vec(*offset)
    if friction is not None:
        f["friction"] = r(friction)
    if bounciness is not None:
        f["bounciness"] = r(bounciness)
    if trigger:
        f["isTrigger"] = True
    return comp("BoxCollider2D", f)


def box_between(lo, hi, **kw):
    """A box collider spanning two corners (metres, local)."""
    size = (hi[0] - lo[0], hi[1] - lo[1])
    centre = ((hi[0] + lo[0]) / 2, (hi[1] + lo[1]) / 2)
    return box(size, centre, **kw)


def circle(radius, offset=(0, 0), friction=None, bounciness=None):
    f = {"radius": r(radius)}
    if offset != (0, 0):
        f["offset"] = vec(*offset)
    if friction is not None:
        f["friction"] = r(friction)
    if bounciness is not None:
        f["bounciness"] = r(bounciness)
    return comp("CircleCollider2D", f)


def capsule(size, offset=(0, 0), friction=None):
    f = {"size": vec(*size), "direction": "vertical"}
    if offset != (0, 0):
        f["offset"] = vec(*offset)
    if friction is not None:
        f["friction"] = r(friction)
    return comp("CapsuleCollider2D", f)


def polygon(points, friction=None, trigger=False):
    f = {"points": [vec(*p) for p in points]}
    if friction is not None:
        f["friction"] = r(friction)
    if trigger:
        f["isTrigger"] = True
    return comp("PolygonCollider2D", f)


def sprite(name, layer="Default", order=0, color=None):
    f = {"sprite": name, "sortingLayerName": layer, "sortingOrder": order}
    if color is not None:
        f["color"] = vec(*color)
    return comp("SpriteRenderer", f)


def music(ids, clip, volume=0.6):
    """The scene's music: an AudioSource that becomes the music track while the scene is open."""
    return obj(ids.take(), "Music", components=[comp("AudioSource", {
        "clip": f"Sounds/{clip}", "volume": r(volume), "loop": True, "playOnAwake": True,
        "music": True})])


def template(root):
    return {"format": 1, "objects": [root]}


def data_asset(type_name, fields):
    return {"format": 1, "type": type_name, "fields": fields}


def _is_flat(value):
    return isinstance(value, list) and all(isinstance(v, (int, float)) for v in value)


def dumps(value, indent=0):
    """JSON with two-space indents and short number lists kept on one line."""
    pad = "  " * indent
    inner = "  " * (indent + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f'{inner}{json.dumps(k)}: {dumps(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if not value:
            return "[]"
        if _is_flat(value) or all(isinstance(v, str) for v in value) and len(value) <= 8:
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        items = [inner + dumps(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def write(rel_path, doc):
    """Writes beside the file and renames over it, so a game running meanwhile (a balance run,
    a test) reads the old file or the new one, never half of one."""
    path = os.path.join(ASSETS, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temp = path + ".tmp"
    with open(temp, "w", encoding="utf-8", newline="\n") as f:
        f.write(dumps(doc) + "\n")
    os.replace(temp, path)
    return path


def placeholder_scene(name, sky=(0.43, 0.76, 0.94, 1)):
    """A scene that only shows the sky until its screen is built."""
    ids = Ids()
    return {"format": 1, "objects": [
        obj(ids.take(), "Main Camera", (0, 0), tag="MainCamera", components=[
            comp("Camera", {"orthographicSize": 5, "backgroundColor": vec(*sky)})]),
        obj(ids.take(), f"Placeholder {name}")]}
