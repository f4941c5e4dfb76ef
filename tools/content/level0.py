"""Scene "LV0": the start road, the launch bridge with its wall and launch zone, and a field of
obstacles beyond the wall (crates, tyres, cones, ramps, a pit).

The bridge pivots at x 60 (distances are measured from it); the vehicle starts at x 20 and
reaches the wall at about x 83.5, 4.8 m up.
"""

import json
import math
import os

from content_common import (placeholder_scene, ASSETS, LAYER_DEFAULT, LAYER_GROUND, Ids, add, body,
                            box, box_between, comp, has, music, obj, polygon, r, ref, rotate,
                            sprite, vec)
import effects
import hud
import mission_road
import preview
import scenery
import vehicles

BRIDGE_X = 60.0
BRIDGE_LENGTH = 24.0
BRIDGE_TILT = 11.5          # "RateBigWall" default 10 + 1.5, what the bridge sets every frame
GROUND_LEFT, GROUND_RIGHT = -40.0, 420.0
PIT = (175.0, 185.0, -3.0)  # x from, x to, floor height
TILE_W = 5.0                # ground art repeats every 5 m (the 2 m tile stretched)
SKY = (0.43, 0.76, 0.94, 1)
PIT_SHADE = (0.7, 0.67, 0.66, 1)  # the pit's back wall: the ground tile, darkened
WALL_ABOVE_DECK = 1.15
LAYER_WALL = 12
DRIVE_VIEW = 9              # the camera's half height on the drive, as the "SizeCamera" default
# The first-visit fly-over: the obstacle field past the wall, the pit and the big ramp, the far
# ramps, each looked at from 14 m up at the widest zoom.
PREVIEW_STOPS = [(130.0, 14.0), (195.0, 14.0), (260.0, 14.0)]


def local(p, tilt):
    """A world offset from the bridge pivot in the bridge's own frame."""
    return rotate(p, -tilt)


def bridge(ids, adjustable=True):
    """The launch bridge. An adjustable one follows the wall-fixing settings (tilt, wall on or
    off); a fixed one keeps the default ramp with its wall, whatever was stored."""
    t = BRIDGE_TILT
    c, s = math.cos(math.radians(t)), math.sin(math.radians(t))
    end = (BRIDGE_LENGTH * c, BRIDGE_LENGTH * s)
    deck = [(0, 0), local((0, -0.4), t), local((end[0], -0.4), t), (BRIDGE_LENGTH, 0)]
    # Deck and its trestle: the ramp art stretched so that its deck runs along the bridge.
    art_id = ids.take()
    art = obj(art_id, "RampArt", (0, 0), -t, scale=(end[0] / 3.84, end[1] / 1.536),
              components=[sprite("ramp", "Default", -5)])
    wall_id = ids.take()
    # The wall stands in the deck's end; only its top metre rises above the deck, as high as
    # the vehicle's hood, so the stickman flies over it.
    wall_centre = add(end, (0.4, WALL_ABOVE_DECK - 2.0))
    # Not a ground layer: a limb touching the wall at the crash must not count as standing,
    # or the launch would be skipped.
    wall = obj(wall_id, "Wall", local(wall_centre, t), -t, tag="WALL", layer=LAYER_WALL,
               components=[box((1, 4), friction=0.6), sprite("wall", "Default", -4)])
    zone_id = ids.take()
    zone_lo = (end[0] - 9.0, -1.0)
    zone_hi = (end[0] - 0.1, end[1] + 8.0)
    zone_centre = ((zone_lo[0] + zone_hi[0]) / 2, (zone_lo[1] + zone_hi[1]) / 2)
    zone = obj(zone_id, "OUTCAR2", local(zone_centre, t), -t, tag="OUTCAR2",
               components=[box((zone_hi[0] - zone_lo[0], zone_hi[1] - zone_lo[1]),
                               trigger=True)])
    comps = [polygon(deck, friction=0.7)]
    if adjustable and has("bridgeWall"):
        comps.append(comp("bridgeWall", {"_Wall": ref(wall_id), "Trigger": ref(zone_id),
                                         "Art": ref(art_id), "deckLength": BRIDGE_LENGTH}))
    return obj(ids.take(), "Bridge", (BRIDGE_X, 0), t, tag="Bridge", layer=LAYER_GROUND,
               components=comps, children=[art, wall, zone])


def surface(x, pits=(PIT,)):
    """Ground height under x."""
    for x0, x1, floor in pits:
        if x0 <= x < x1:
            return floor
    return 0.0


def segments(pits, left=GROUND_LEFT, right=GROUND_RIGHT):
    """The road as (x from, x to, top) pieces around the pits (sorted, inside the level)."""
    out, x = [], left
    for x0, x1, floor in sorted(pits):
        out += [(x, x0, 0.0), (x0, x1, floor)]
        x = x1
    return out + [(x, right, 0.0)]


def ground(ids, pits=(PIT,), tile="ground_tile", left=GROUND_LEFT, right=GROUND_RIGHT,
           pit_shade=PIT_SHADE):
    """The road with its pits (x from, x to, floor height): colliders, the tiled art and a shaded
    back wall in each pit. Another level passes its own pits and ground tile sprite."""
    objs = []
    # Colliders: the road in pieces around the pits, their floors, and the level ends.
    for i, (x0, x1, top) in enumerate(segments(pits, left, right)):
        objs.append(obj(ids.take(), f"Ground{i}", layer=LAYER_GROUND, components=[
            box_between((x0, top - 30), (x1, top), friction=0.8)]))
    for name, x in (("EndLeft", left - 0.5), ("EndRight", right + 0.5)):
        objs.append(obj(ids.take(), name, (x, 20), layer=LAYER_GROUND,
                        components=[box((1, 60))]))
    # Art: the tile with its grass on the surface, then soil tiles stacked so that each one's
    # grass strip hides behind the tile above it.
    tiles = []
    sx = TILE_W / 2.0
    x = left
    while x < right - 1e-6:
        top = surface(x, pits)
        tiles.append(obj(ids.take(), "Tile", (x, top), scale=(sx * 1.02, 1),
                         components=[sprite(tile, "Default", -10)]))
        # The grass band (with its scallops) is the top 0.235 of the tile: at y scale 4 it stays
        # inside the metre of the tile above.
        for k in range(5):
            tiles.append(obj(ids.take(), "Soil", (x, top - 0.02 - 3.0 * k), scale=(sx * 1.02, 4),
                             components=[sprite(tile, "Default", -11 - k)]))
        x += TILE_W
    # Each pit's back wall: the same earth in shade behind its floor and sides, its grass rim
    # level with the road, so that the hole shows earth instead of sky.
    for x0, x1, floor in pits:
        tiles.append(obj(ids.take(), "PitBack", (x0, 0), scale=((x1 - x0) / 2.0, -floor),
                         components=[sprite(tile, "Default", -16, pit_shade)]))
    objs.append(obj(ids.take(), "GroundArt", children=tiles))
    return objs


def crate(ids, name, pos, size=1.0, mass=3.0):
    scale = (size, size) if size != 1.0 else None
    return obj(ids.take(), name, pos, scale=scale, layer=LAYER_DEFAULT, components=[
        body(mass, linearDrag=0.05, angularDrag=0.2), box((0.96, 0.96), friction=0.6),
        sprite("box_crate", "Default", 1)])


def tyres(ids, pos):
    return obj(ids.take(), "TyreStack", pos, layer=LAYER_DEFAULT, components=[
        body(5.0, angularDrag=0.3), box((0.86, 0.88), friction=0.9, bounciness=0.3),
        sprite("tyre_stack", "Default", 1)])


def cone(ids, pos):
    return obj(ids.take(), "Cone", pos, layer=LAYER_DEFAULT, components=[
        body(0.6, angularDrag=0.2),
        polygon([(-0.23, -0.33), (0.23, -0.33), (0.04, 0.28), (-0.04, 0.28)], friction=0.7),
        sprite("cone", "Default", 1)])


def ramp(ids, name, x, scale):
    """A wooden ramp on the road (static), deck rising to the right."""
    tri = [(0, 0), (3.84, 0), (3.84, 1.536)]
    post = box_between((3.84, 0), (4.0, 1.585))
    return obj(ids.take(), name, (x, 0), scale=(scale, scale), layer=LAYER_GROUND,
               components=[polygon(tri, friction=0.6), post, sprite("ramp", "Default", 0)])


def pillar(ids, name, x, blocks):
    """A brick pillar of 4 m blocks standing on the road, in the flight path past the wall."""
    parts = [obj(ids.take(), "Block", (0, 2.0 + 4.0 * i), layer=LAYER_GROUND,
                 components=[box((1, 4), friction=0.6), sprite("wall", "Default", -3)])
             for i in range(blocks)]
    return obj(ids.take(), name, (x, 0), layer=LAYER_GROUND, children=parts)


def pyramid(ids, x, rows):
    out = []
    for row in range(rows):
        for i in range(rows - row):
            px = x + i * 1.0 + row * 0.5
            out.append(crate(ids, "Crate", (px, 0.5 + row * 1.0)))
    return out


def obstacles(ids):
    # Two pillars 15 and 33 m past the wall: the near one catches low throws, the far one (16 m,
    # as high as a usual throw flies there) stops most throws hard; crates sit on top.
    objs = [pillar(ids, "PillarNear", 99.0, 2), crate(ids, "Crate", (99.0, 8.5)),
            pillar(ids, "PillarFar", 117.0, 4), crate(ids, "Crate", (117.0, 16.5)),
            crate(ids, "Crate", (117.0, 17.5))]
    objs += pyramid(ids, 108.0, 3)
    objs += [tyres(ids, (122.0, 0.44)), tyres(ids, (122.0, 1.33)), tyres(ids, (123.0, 0.44))]
    objs += [cone(ids, (134.0 + 2.0 * i, 0.35)) for i in range(4)]
    objs += [crate(ids, "Crate", (150.0 + (i % 2), 0.5 + (i // 2))) for i in range(6)]
    objs.append(ramp(ids, "RampSmall", 160.0, 1.0))
    # The pit: a crate fell in, tyres on its far lip.
    objs.append(crate(ids, "Crate", (180.0, PIT[2] + 0.5)))
    objs += [tyres(ids, (186.0, 0.44)), tyres(ids, (186.0, 1.33))]
    objs.append(ramp(ids, "RampBig", 200.0, 2.0))
    objs += [crate(ids, "Crate", (215.0, 0.5 + i)) for i in range(4)]
    objs += [cone(ids, (228.0 + 1.5 * i, 0.35)) for i in range(5)]
    objs += pyramid(ids, 245.0, 4)
    objs.append(ramp(ids, "RampFar", 265.0, 1.5))
    objs += [tyres(ids, (285.0 + 1.2 * i, 0.44)) for i in range(3)]
    objs += pyramid(ids, 310.0, 3)
    return objs


def camera(ids, sky=SKY, clouds=None, cloud_sizes=None):
    start = (vehicles.START_X + 8.5, 5.0)
    comps = [comp("Camera", {"orthographicSize": DRIVE_VIEW, "backgroundColor": vec(*sky)})]
    if has("ProCamera2D"):
        comps.append(comp("ProCamera2D", {"size": DRIVE_VIEW, "overallOffset": [8.5, 5],
                                            # Zooms keep their pace through slow motion.
                                            "ignoreTimeScale": True}))
    return obj(ids.take(), "Main Camera", (start[0], start[1]), tag="MainCamera",
               components=comps, children=scenery.camera_children(ids, clouds, cloud_sizes))


def managers(ids, money_modifier=1):
    out = []
    comps = []
    if has("GameManager"):
        comps.append(comp("GameManager", {}))
    if has("LevelManager"):
        comps.append(comp("LevelManager", {"PlayerPrefab": "Prefabs/Stickman",
                                           "PlayerPrefabMotor": "Prefabs/StickmanMotor",
                                           "ArrowPrefab": "Prefabs/Arrow"}))
    if has("RaceStatsManager"):
        comps.append(comp("RaceStatsManager", {"levelMoneyModifier": money_modifier}))
    if comps:
        out.append(obj(ids.take(), "GameManager", components=comps))
    if has("InputManager"):
        out.append(obj(ids.take(), "InputManager", components=[comp("InputManager", {})]))
    if has("CurrentScoreListener"):
        out.append(obj(ids.take(), "CurrentScore", components=[comp("CurrentScoreListener", {})]))
    return out


def build():
    import level_kit
    return level_kit.build(level_kit.LV0)


# "LV" + n sits at build index n + 3: restart, rate-us, the goal multiplier and the preview
# flag all count on it, so every level slot up to the last is listed before the test scenes.
LAST_LEVEL = 19
LEVELS = [f"LV{n}" for n in range(LAST_LEVEL + 1)]
GAME_SCENES = ["MainGamePlay", "Loading", "SelectMap"] + LEVELS


def build_list():
    """The game's scenes first (build indices 0-22: menus, then LV0-LV19), then the engine's
    own test scenes: those already listed in the build list keep their order, Sandbox is always
    there."""
    path = os.path.join(ASSETS, "Scenes", "build.json")
    others = []
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            others = [n for n in json.load(f).get("scenes", []) if n not in GAME_SCENES]
    if "Sandbox" not in others:
        others.insert(0, "Sandbox")
    # The proving ground of level mechanics comes after every level and test scene.
    others = [n for n in others if n != "Proving"] + ["Proving"]
    return GAME_SCENES + others


def generate(write):
    import level_kit
    for n in range(LAST_LEVEL + 1):
        level = level_kit.level(n)
        name = f"LV{n}"
        # A slot whose level is not built yet only holds its build index.
        write(f"Scenes/{name}.json", level_kit.build(level) if level else placeholder_scene(name))
    write("Scenes/build.json", {"format": 1, "scenes": build_list()})
