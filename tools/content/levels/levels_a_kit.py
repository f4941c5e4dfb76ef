"""Building blocks shared by LV1-LV6: towers to stand mission objects on in the flight band,
props placed from their templates, and the one place the themes name their art."""

import os
import sys

from content_common import LAYER_DEFAULT, LAYER_GROUND, body, box, comp, obj, sprite, vec  # noqa: F401
import level0
import level_kit
from level_kit import PLAYER_MASK, WALL_X, at  # noqa: F401  (shared by the levels)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "art"))

# An ordinary throw flies 20-40 m high over x 110-160 and comes down past x 190.


def tower(ids, name, x, blocks, art, block_h=4.0, width=1.0):
    """A static column of `blocks` blocks of `block_h` m standing on the road at x, drawn with a
    1 x block_h m sprite; its top is at blocks * block_h."""
    parts = [obj(ids.take(), "Block", (0, block_h / 2 + block_h * i), layer=LAYER_GROUND,
                 scale=(width, 1) if width != 1.0 else None,
                 components=[box((1, block_h), friction=0.6), sprite(art, "Default", -3)])
             for i in range(blocks)]
    return obj(ids.take(), name, (x, 0), layer=LAYER_GROUND, children=parts)


def loose_box(ids, name, pos, art, size=1.0, mass=1.0, extra=None, order=1):
    """A dynamic crate-like prop of side `size` m with its own sprite (and components)."""
    scale = (size, size) if size != 1.0 else None
    return obj(ids.take(), name, pos, scale=scale, layer=LAYER_DEFAULT, components=[
        body(mass, linearDrag=0.05, angularDrag=0.2), box((0.96, 0.96), friction=0.6),
        sprite(art, "Default", order)] + (extra or []))


def static_prop(ids, name, pos, art, size, order=0, scale=None):
    """A solid prop standing on the road (collider `size` m, centred on pos)."""
    return obj(ids.take(), name, pos, scale=scale, layer=LAYER_GROUND, components=[
        box(size, friction=0.6), sprite(art, "Default", order)])


def theme(ground_tile, sky, sky_stops=None, far=None, near=None, pit_shade=None,
          clouds=None, cloud_sizes=None, music="music-level"):
    return level_kit.Theme(sky=sky, sky_stops=sky_stops, far=far, near=near,
                           ground_tile=ground_tile, pit_shade=pit_shade or level0.PIT_SHADE,
                           clouds=clouds, cloud_sizes=cloud_sizes, music=music)


def tnt(ids, pos, fuse=False, max_col=None, radius=None):
    """A dynamite block built from the shared template, optionally more sensitive (`max_col`:
    the blow that sets it off) or with a wider blast."""
    import hazards
    block = hazards.tnt(fuse)["objects"][0]
    block["id"] = ids.take()
    block["position"] = vec(pos[0], pos[1], 0)
    for c in block["components"]:
        if c["type"] in ("TNTScipts", "TNTTimeScript"):
            if max_col is not None:
                c["fields"]["MaxCol"] = max_col
            if radius is not None:
                c["fields"]["Radius"] = radius
    return block


def instance(ids, doc, pos, scale=None, patch=None):
    """A template's objects built inline (so that one placement can change a field): fresh ids
    for every object, references renumbered, `patch(obj)` applied to each object."""
    import copy
    root = copy.deepcopy(doc["objects"][0])
    renumber = {}

    def walk(o, fn):
        fn(o)
        for c in o.get("children", []):
            walk(c, fn)

    walk(root, lambda o: renumber.setdefault(o["id"], ids.take()))

    def fix(value):
        if isinstance(value, dict):
            if set(value) == {"ref"}:
                raw = str(value["ref"])
                head, _, tail = raw.partition(":")
                new = renumber.get(int(head), int(head))
                return {"ref": new if not tail else f"{new}:{tail}"}
            return {k: fix(v) for k, v in value.items()}
        if isinstance(value, list):
            return [fix(v) for v in value]
        return value

    def apply(o):
        o["id"] = renumber[o["id"]]
        o["components"] = fix(o["components"])
        if patch:
            patch(o)

    walk(root, apply)
    root["position"] = vec(pos[0], pos[1], 0)
    if scale is not None:
        root["scale"] = vec(scale[0], scale[1], 1)
    return root


def set_field(o, type_name, **fields):
    for c in o["components"]:
        if c["type"] == type_name:
            c["fields"].update(fields)
