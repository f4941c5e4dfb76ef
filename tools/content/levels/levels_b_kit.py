"""Building blocks shared by LV7-LV12: templates placed inline with their own field values,
mission flags and sign posts, cloud platforms, and each theme's art names.

The stickman leaves the wall at about (84, 6); with the starter car an ordinary throw flies
20-45 m high over x 110-160 and comes down past x 190, the median run 207 m from the bridge.
"""

import copy
import os
import sys

from content_common import (LAYER_DEFAULT, LAYER_GROUND, body, box, comp, obj, sprite,  # noqa: F401
                            static_body, vec)
import level0
import level_kit
from level_kit import PLAYER_MASK, WALL_X, at  # noqa: F401  (shared by the levels)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "art"))
from themes import levels_b_art as art  # noqa: E402  (the theme colours the art tool paints)


def _renumber(node, ids, table):
    if isinstance(node, dict):
        if isinstance(node.get("id"), int) and ("components" in node or "prefab" in node):
            table[node["id"]] = ids.take()
        for v in node.values():
            _renumber(v, ids, table)
    elif isinstance(node, list):
        for v in node:
            _renumber(v, ids, table)


def _remap(node, table):
    if isinstance(node, dict):
        if ("components" in node or "prefab" in node) and node.get("id") in table:
            node["id"] = table[node["id"]]
        ref = node.get("ref")
        if isinstance(ref, int) and ref in table:
            node["ref"] = table[ref]
        elif isinstance(ref, str) and ":" in ref:
            oid, rest = ref.split(":", 1)
            if oid.isdigit() and int(oid) in table:
                node["ref"] = f"{table[int(oid)]}:{rest}"
        for v in node.values():
            _remap(v, table)
    elif isinstance(node, list):
        for v in node:
            _remap(v, table)


def _override(node, fields):
    """Sets the fields of every component of a listed type in the tree."""
    if isinstance(node, dict):
        for c in node.get("components", []):
            if c["type"] in fields:
                c["fields"].update(fields[c["type"]])
        for ch in node.get("children", []):
            _override(ch, fields)


def place(ids, template_doc, name, pos, fields=None, scale=None, rotation=None):
    """A template built inline, so that this level can give its components their own values
    ({component type: {field: value}}); a prefab instance only moves and scales."""
    root = copy.deepcopy(template_doc["objects"][0])
    table = {}
    _renumber(root, ids, table)
    _remap(root, table)
    _override(root, fields or {})
    root["name"] = name
    root["position"] = vec(pos[0], pos[1], 0)
    if scale is not None:
        root["scale"] = vec(scale[0], scale[1], 1)
    if rotation is not None:
        root["rotation"] = vec(0, 0, rotation)
    return root


def pole(ids, name, x, height, art_name, width=0.3):
    """A decorative mast standing on the road, drawn with a 1 x 1 m sprite stretched up."""
    return obj(ids.take(), name, (x, height / 2), scale=(width, height),
               components=[sprite(art_name, "Default", -6)])


def static_block(ids, name, pos, size, art_name, order=0, color=None):
    """A solid block (collider `size` m centred on pos) drawn with a sprite of 1 m per unit."""
    return obj(ids.take(), name, pos, scale=size, layer=LAYER_GROUND, components=[
        box((1, 1), friction=0.6), sprite(art_name, "Default", order, color)])


def tower(ids, name, x, height, art_name, width=1.2, block_h=4.0):
    """A static column standing on the road at x up to `height`, in blocks of `block_h` m."""
    n = max(1, round(height / block_h))
    h = height / n
    parts = [obj(ids.take(), "Block", (0, h / 2 + h * i), scale=(width, h), layer=LAYER_GROUND,
                 components=[box((1, 1), friction=0.6), sprite(art_name, "Default", -3)])
             for i in range(n)]
    return obj(ids.take(), name, (x, 0), layer=LAYER_GROUND, children=parts)


def sign_post(ids, name, x, art_name):
    """A distance sign on the road (no collider): the preview looks at it."""
    return obj(ids.take(), name, (x, 0), components=[sprite(art_name, "Default", -5)])


def theme(t, music="music-level"):
    """A level_kit.Theme from one of levels_b_art.THEMES."""
    return level_kit.Theme(sky=t["sky"], sky_stops=t["sky_stops"], far=t["far"], near=t["near"],
                           ground_tile=t["tile"], pit_shade=t["pit_shade"], music=music)


def crates(ids, x, y, n, name="Crate"):
    return [level0.crate(ids, f"{name}{i}", (x, y + 0.5 + i * 1.0)) for i in range(n)]


def wind(ids, name, centre, size, direction, speed, rate=None):
    """A wind zone (`direction` "up", "right" or "left") with white streaks blowing through it
    from its upwind edge; the streaks' count follows the zone's size."""
    w, h = size
    across = w if direction == "up" else h
    along = h if direction == "up" else w
    rate = rate or max(20, int(across * along / 8))
    streaks = comp("ParticleSystem", {
        "duration": 1, "looping": True, "playOnAwake": True,
        "startLifetime": [along / 20 * 0.9, along / 20 * 1.3], "startSpeed": [14, 20],
        "startSize": [2.2, 3.2], "startColor": [0.54, 0.58, 0.64, 0.85],
        "startColor2": [1, 1, 1, 0.9], "gravityModifier": 0, "emissionRate": rate,
        "maxParticles": rate * 3, "shape": "cone", "shapeRadius": across / 2, "shapeAngle": 3,
        "startRotation": [90, 90] if direction == "up" else [0, 0], "simulationSpace": "world",
        "sprite": "wind_streak",
        "colorOverLifetime": [{"time": 0, "color": [1, 1, 1, 0]},
                              {"time": 0.2, "color": [1, 1, 1, 1]},
                              {"time": 0.8, "color": [1, 1, 1, 1]},
                              {"time": 1, "color": [1, 1, 1, 0]}],
        "sortingLayer": "Default", "sortingOrder": 5})
    # The cone blows along local +z: turned about x it blows up, about y sideways.
    if direction == "up":
        source = obj(ids.take(), "Streaks", (0, -h / 2), components=[streaks])
        source["rotation"] = vec(-90, 0, 0)
    else:
        sign = 1 if direction == "right" else -1
        source = obj(ids.take(), "Streaks", (-sign * w / 2, 0), components=[streaks])
        # Turned about z first so that the emitting edge (local x) stands upright.
        source["rotation"] = vec(0, 90 * sign, 90)
    return obj(ids.take(), name, centre, components=[
        box((w, h), trigger=True), comp("windsScript", {"MyDirec": direction, "speed": speed})],
        children=[source])


def flag_mission(ids, name, x, top, cloth, reach=40.0):
    """A mission flag on a mast standing at x with its cloth at `top`: flying over it (through
    the column above the cloth) meets the mission."""
    mast = obj(ids.take(), "Mast", (x, top / 2), scale=(0.3, top),
               components=[sprite("lv7_mast", "Default", -6)])
    art_ = obj(ids.take(), "Cloth", (x, top - 6.2), scale=(3.5, 3.5),
               components=[sprite(cloth, "Default", -5)])
    over = obj(ids.take(), name, (x + 0.8, top + reach / 2), components=[
        box((2.4, reach), trigger=True), comp("FlagMision21", {"layer": PLAYER_MASK})])
    return [mast, art_, over]
