"""Building blocks of levels 13-19: enemies and their mission, rockets on a path, girder towers
and ledges, carriers, water basins with sharks, and the themes' ground and backdrop names.

The stickman's usual arc past the wall (the golden launch): (115, 26.6), (127, 30), the apex
(140, 30.7), (164, 25), (188, 10), down at (199, 0); ordinary inputs spread from about 15 m to
45 m high at the apex and from 120 m to 260 m of throw, so the content sits in that band."""

import copy

from content_common import LAYER_GROUND, box, circle, comp, obj, ref, sprite, vec
import effects
import enemies
import hazards
import level0
import level_kit
import toys
import water
from level_kit import PLAYER_MASK, at  # noqa: F401  (shared by the levels)

LAYER_ENEMY = 14
BLOCK = 4.0  # height of one girder block (a 1 x 4 m sprite)



def enemy(ids, name, pos, score=None):
    """A frozen enemy standing with its feet at `pos` (the torso is 1.25 m above its feet). A
    `score` other than the template's makes it a copy with its own points per knock-down."""
    at_pos = (pos[0], pos[1] + 1.25)
    if score is None:
        return at(ids, "Prefabs/Enemy/Enemy", name, at_pos)
    root = inline(ids, enemies.build(), name, at_pos)
    for c in root["components"]:
        if c["type"] == "EnemyController":
            c["fields"]["Score"] = score
    return root


def sky_walls(ids):
    """The level's end walls carried on up to 400 m: a blast can throw the stickman higher than
    the road's own ends, and beyond them he would fall for ever."""
    return [obj(ids.take(), name, (x, 225), layer=LAYER_GROUND, components=[box((1, 350))])
            for name, x in (("SkyWallLeft", level0.GROUND_LEFT - 0.5),
                            ("SkyWallRight", level0.GROUND_RIGHT + 0.5))]


def tnt(ids, name, pos, fuse=False):
    """A blast block standing on `pos` (a fuse block goes off 3 s after it is touched)."""
    return at(ids, "Prefabs/Level/TNTTime" if fuse else "Prefabs/Level/TNT", name,
              (pos[0], pos[1] + 0.4))


def barrel(ids, name, pos, art, force=None, fuse=False):
    """A blast block drawn as something of the level's own (a fuel drum, a mine), with its own
    blast force when given (150 by default: 75 m/s to a limb over the half-second blast, and
    blasts next to each other add up)."""
    root = inline(ids, hazards.tnt(fuse), name, (pos[0], pos[1] + 0.4))
    for c in root["components"]:
        if c["type"] == "SpriteRenderer":
            c["fields"]["sprite"] = art
        if force is not None and c["type"] in ("TNTScipts", "TNTTimeScript"):
            c["fields"]["Force"] = force
        if force is not None and c["type"] == "PointEffector2D":
            c["fields"]["forceMagnitude"] = force
    return root


def goal_net(ids, name, pos, score, scale=1.0):
    """A goal net standing at `pos` whose mouth pays `score` for the first ball into it; scaled
    up it is a bigger target for balls flying in fast."""
    root = inline(ids, toys.goal_net(), name, pos)
    root["scale"] = vec(scale, scale, 1)

    def walk(o):
        for c in o["components"]:
            if c["type"] == "GoalKeeper":
                c["fields"]["Score"] = score
        for ch in o.get("children", []):
            walk(ch)
    walk(root)
    return root


def ball(ids, name, pos, scale=1.0, kick=None):
    """A ball hanging still until the stickman touches it; every touch kicks it away from him.
    Scaled up it is easier to meet (its mass stays); `kick` replaces the template's kick force."""
    if kick is None:
        return at(ids, "Prefabs/Level/Football", name, pos,
                  scale=(scale, scale) if scale != 1 else None)
    root = inline(ids, toys.football(), name, pos)
    if scale != 1:
        root["scale"] = vec(scale, scale, 1)
    for c in root["components"]:
        if c["type"] == "FootBall":
            c["fields"]["Dame"] = kick
    return root


def box_counter(ids, name, rect, nums, scores):
    """A zone (x0, y0, x1, y1) counting the loose props that fall into it, on its own layer so
    that the stickman does not count; its stages at `nums` props pay `scores` (the missions'
    values)."""
    x0, y0, x1, y1 = rect
    root = inline(ids, hazards.box_counter(), name, ((x0 + x1) / 2, (y0 + y1) / 2))
    root["scale"] = vec((x1 - x0) / 10.0, (y1 - y0) / 4.0, 1)
    for c in root["components"]:
        if c["type"] == "Ro":
            c["fields"].update({"Num1": nums[0], "Num2": nums[1], "Num3": nums[2],
                                "Score1": scores[0], "Score2": scores[1], "Score3": scores[2]})
    return root


def trap(ids, name, x):
    """A spike strip on the ground that throws back whatever lands on it."""
    return at(ids, "Prefabs/Level/Trap", name, (x, 0))


def crate_stack(ids, name, x, y, cols, rows):
    return [level0.crate(ids, f"{name}{c}_{r}", (x + c * 1.0, y + 0.5 + r * 1.0))
            for c in range(cols) for r in range(rows)]


def target(ids, name, pos, score, road, scale=1.0):
    """A target of three hinged boards that pins whoever hits it and pays `score` once; `road`
    (Ms1Cpl, Ms2Cpl, Ms3Cpl) is the mission stage it marks. Scaled up it is easier to hit."""
    root = inline(ids, toys.target(), name, pos)
    root["scale"] = vec(scale, scale, 1)

    def walk(o):
        for c in o["components"]:
            if c["type"] == "TargetChildScript":
                c["fields"]["Score"] = score
            if c["type"] == "TargetScript":
                c["fields"]["road"] = road
        for ch in o.get("children", []):
            walk(ch)
    walk(root)
    return root


def side_wind(ids, name, rect, speed):
    """A wind blowing right through the box (x0, y0, x1, y1), its streaks flying with it."""
    x0, y0, x1, y1 = rect
    root = inline(ids, hazards.wind_zone(x1 - x0, y1 - y0), name, ((x0 + x1) / 2, (y0 + y1) / 2))
    for c in root["components"]:
        if c["type"] == "windsScript":
            c["fields"].update({"MyDirec": "right", "speed": speed})
    for ch in root.get("children", []):
        ch["position"] = vec(-(x1 - x0) / 2, 0, 0)
        ch["rotation"] = vec(0, 90, 0)
        for c in ch["components"]:
            if c["type"] == "ParticleSystem":
                c["fields"]["shapeRadius"] = (y1 - y0) / 2
    return root


def enemy_mission(ids, v1, v2, v3):
    """The kill counter of the missions (stages at 1, v1 + 1 and max(v3, v2 + 1) deaths) and
    the activation of enemies near the camera."""
    return [obj(ids.take(), "EnemyMission", components=[comp("EnemyControllerMission", {
                "ValEnemyDie1": v1, "ValEnemyDie2": v2, "ValEnemyDie3": v3})]),
            obj(ids.take(), "AIMove", components=[comp("AIMove", {})])]


def tower(ids, name, x, blocks, art="wall", base=0.0):
    """A static tower of 4 m blocks on the ground (or from `base` up); its top is
    base + 4 * blocks."""
    parts = [obj(ids.take(), "Block", (0, base + BLOCK / 2 + BLOCK * i), layer=LAYER_GROUND,
                 components=[box((1, BLOCK), friction=0.6), sprite(art, "Default", -3)])
             for i in range(blocks)]
    return obj(ids.take(), name, (x, 0), layer=LAYER_GROUND, children=parts)


def ledge(ids, name, pos, width, art="carrier_platform", color=None):
    """A static plank `width` long with its top at pos[1]: something to stand enemies on."""
    return obj(ids.take(), name, (pos[0], pos[1] - 0.15), layer=LAYER_GROUND, components=[
        box((width, 0.3), friction=0.7), sprite(art, "Default", 0, color=color)],
        ) | {"scale": vec(width / 3.0, 1, 1)}


def post_with_enemies(ids, name, x, top, spots, art="wall", score=None):
    """A tower up to `top` with a ledge on it and enemies standing at the given x offsets."""
    blocks = max(1, round(top / BLOCK))
    objs = [tower(ids, name, x, blocks, art, base=top - blocks * BLOCK),
            ledge(ids, name + "Ledge", (x, top), max(3.0, 1.6 * len(spots) + 1.2))]
    objs += [enemy(ids, f"{name}Enemy{i}", (x + dx, top), score) for i, dx in enumerate(spots)]
    return objs


def rocket(ids, name, pos, path, speed=12.0, end="path", score=None):
    """A rocket waiting at `pos` that grabs the stickman flying through it and carries him
    along `path`; it blows up at the path's end and drops him there. Keep a ride under 2.5 s
    (30 m at speed 12): a long ride counts as resting. With end="enemy" the last point holds an
    enemy the rocket strikes."""
    waypoints = [obj(ids.take(), f"{name}Way{i}", p) for i, p in enumerate(path)]
    flame_id, pick_id = ids.take(), ids.take()
    flame = effects.rocket_flames(flame_id)
    pick = obj(pick_id, "PickUp", (0, 0.6), components=[circle(1.6), comp("rocketConfigPlayer", {})])
    pick["components"][0]["fields"]["isTrigger"] = True
    root = obj(ids.take(), name, pos, components=[
        comp("Rigidbody2D", {"bodyType": "kinematic"}), box((2.4, 0.8), trigger=True),
        sprite("rocket_body", "Default", 5),
        comp("WayPoints", {"wayPointList": [ref(w["id"]) for w in waypoints], "speed": speed}),
        comp("rocketController", {"particles": [ref(flame_id)], "layersEnems": 1 << LAYER_ENEMY,
                                  "positionConfig": ref(pick_id)})],
        children=[flame, pick])
    tail = [enemy(ids, name + "Target", (path[-1][0] + 1.0, path[-1][1] - 1.6), score)] \
        if end == "enemy" else []
    return waypoints + [root] + tail


def carrier(ids, name, lo, hi, spots, speed=4.0, score=None):
    """A platform gliding between `lo` and `hi` with enemies riding on it."""
    lo_id, hi_id = ids.take(), ids.take()
    start = ((lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2)
    riders = [enemy(ids, f"{name}Rider{i}", (dx, 0.1), score) for i, dx in enumerate(spots)]
    platform = obj(ids.take(), name, start, components=[
        comp("Rigidbody2D", {"bodyType": "kinematic"}), box((3.0, 0.6), trigger=True),
        sprite("carrier_platform", "Default", 2),
        comp("AutoMove", {"Min": ref(lo_id), "Max": ref(hi_id), "speed": speed, "zspeed": 0,
                          "layersCol": PLAYER_MASK})], children=riders)
    return [obj(lo_id, name + "Min", lo), obj(hi_id, name + "Max", hi), platform]


def inline(ids, doc, name, pos):
    """A template's object tree placed in the scene as plain objects with fresh ids, for the
    templates whose fields (a pool's size, a shark's waters) differ per level."""
    root = copy.deepcopy(doc["objects"][0])
    mapping = {}

    def renumber(o):
        mapping[o["id"]] = ids.take()
        o["id"] = mapping[o["id"]]
        for ch in o.get("children", []):
            renumber(ch)

    def relink(v):
        if isinstance(v, dict):
            if set(v) == {"ref"}:
                target = v["ref"]
                if isinstance(target, str):
                    oid, _, kind = target.partition(":")
                    return {"ref": f"{mapping[int(oid)]}:{kind}"}
                return {"ref": mapping[target]}
            return {k: relink(x) for k, x in v.items()}
        if isinstance(v, list):
            return [relink(x) for x in v]
        return v

    renumber(root)
    root = relink(root)
    root["name"] = name
    root["position"] = vec(pos[0], pos[1], 0)
    return root


def basin(ids, x0, x1, depth, sharks=(), crates=(), bubbles=()):
    """Water filling a pit of the level from x0 to x1 (its floor `depth` below the road) up to
    just under the road, with sharks swimming in it, floating crates and bubbles."""
    surface = -0.4
    objs = [inline(ids, water.pool(x1 - x0, depth + surface), "Water",
                   ((x0 + x1) / 2, surface))]
    objs += [at(ids, "Prefabs/Level/FloatCrate", f"FloatCrate{i}", (x, surface + 0.2))
             for i, x in enumerate(crates)]
    objs += [at(ids, "Prefabs/Level/Bubble", f"Bubble{i}", p) for i, p in enumerate(bubbles)]
    if sharks:
        rect = (x0 + 1.5, x1 - 1.5, -depth + 0.8, surface - 0.6)
        objs.append(obj(ids.take(), "SharkController", components=[comp("SharkController", {})],
                        children=[inline(ids, water.shark(rect), f"Shark{i}", p)
                                  for i, p in enumerate(sharks)]))
    return objs


def sign(ids, name, x, art):
    """A flat sign on a post (decoration only)."""
    return obj(ids.take(), name, (x, 0), components=[sprite(art, "Default", -6)])


def theme(n, sky, sky_stops, music="music-level", pit_shade=(0.7, 0.67, 0.66, 1), clouds=None,
          cloud_sizes=None):
    """A level's look: its own ground tile and hill strips, named after the level."""
    return level_kit.Theme(sky=sky, sky_stops=sky_stops,
                           far={"name": f"lv{n}_far", "below": FAR_BELOW[n]},
                           near={"name": f"lv{n}_near", "below": NEAR_BELOW[n]},
                           ground_tile=f"lv{n}_ground", pit_shade=pit_shade, clouds=clouds,
                           cloud_sizes=cloud_sizes, music=music)


def _art_colours():
    import os
    import sys
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                    "art"))
    from themes import levels_c_art
    return levels_c_art


_ART = _art_colours()
FAR_BELOW = {n: t["far"]["below"] for n, t in _ART.THEMES.items()}
NEAR_BELOW = {n: t["near"]["below"] for n, t in _ART.THEMES.items()}
SKY_STOPS = {n: t["sky_stops"] for n, t in _ART.THEMES.items()}
