"""LV8 尖刺陷阱, the trap canyon: the missions are LV0's distances (100, 150 and 200 m), and the
road past the wall is a gauntlet that throws a body on. Two hydraulic barriers rise under low
throws and hurl them up; six spike traps, two under low throws and four where ordinary throws
come down (x 270-320), throw a body that lands on them on and up with a crack of bones; three
fuse blocks wait among them and in a gully, blasting whatever hits them 3 s after.

Distance signs mark 100, 150 and 200 m; the preview looks at each."""

from content_common import LAYER_GROUND, comp, obj, ref, sprite, vec
import hazards
import level0
import level_kit
from levels import levels_b_kit as kit

THEME = kit.art.THEMES[8]
BRIDGE_X = level0.BRIDGE_X
GULLY = (344.0, 356.0, -3.0)
BARRIERS = (100.0, 124.0)
# Two under the low throws, four where ordinary throws come down (x 270-320).
TRAPS = (170.0, 205.0, 268.0, 286.0, 304.0, 322.0)
# The traps carry most throws past 150 m, so the distance goal pays what LV3's does (its 40
# at build index 6 is 200 gold; 20 here at index 11 is the same).
MISSION_VALS = (10, 15, 20)
FUSE_FORCE = 60
PLINTH = 1.2
# Right before two plinths, where a body sliding along the road fetches up, and in the gully.
FUSE_SCALE = 1.5
FUSES = ((263.8, 0.38 * FUSE_SCALE), (299.8, 0.38 * FUSE_SCALE),
         (350.0, GULLY[2] + 0.38 * FUSE_SCALE))


def barrier(ids, x):
    """Rises 6 m every 1.2 s; whatever it meets while rising is thrown up."""
    top_id = ids.take()
    ram = obj(ids.take(), "BarrierBlack", (x, 2.5), layer=LAYER_GROUND, components=[
        comp("Rigidbody2D", {"bodyType": "kinematic"}), kit.box((1.2, 5), friction=0.5),
        sprite("lv8_barrier", "Default", 0),
        comp("BarrierBlack", {"pos1": ref(top_id), "timeUp": 1.2, "speed": 3, "ForceUp": 45,
                              "LayersSpecial": kit.PLAYER_MASK})])
    return [obj(top_id, "BarrierTop", (x, 8.5)), ram]


def traps(ids):
    """Each trap lies on a stone plinth: a body sliding along the road meets the stone, and only
    one coming down from above meets the spikes (a trap met side-on pushes straight up, hard
    enough to throw a body out of the canyon)."""
    objs = []
    for i, x in enumerate(TRAPS):
        objs.append(kit.static_block(ids, f"Plinth{i + 1}", (x, PLINTH / 2), (4.2, PLINTH),
                                     "lv8_plinth", order=1))
        objs.append(kit.place(ids, hazards.trap(), f"Trap{i + 1}", (x, PLINTH)))
    # A gentler blast than the quarry's blocks: it tosses a resting body on, not out of the canyon.
    objs += [kit.place(ids, hazards.tnt(fuse=True), f"FuseTNT{i + 1}", p,
                       fields={"TNTTimeScript": {"Force": FUSE_FORCE},
                               "PointEffector2D": {"forceMagnitude": FUSE_FORCE}},
                       scale=(FUSE_SCALE, FUSE_SCALE))
             for i, p in enumerate(FUSES)]
    return objs


def canyon(ids):
    """Signs at the mission distances, warning boards and cacti (scenery), and loose crates and
    tyres along the gauntlet."""
    objs = [kit.sign_post(ids, f"Sign{d}", BRIDGE_X + d, f"lv8_sign_{d}") for d in (100, 150, 200)]
    for o in objs:
        o["scale"] = vec(1.4, 1.4, 1)
    objs += [obj(ids.take(), "Warning", (x, 0), components=[sprite("lv8_warning", "Default", -6)])
             for x in (92.0, 164.0, 262.0)]
    objs += [obj(ids.take(), "Cactus", (x, 0), scale=(s, s),
                 components=[sprite("lv8_cactus", "Default", -8)])
             for x, s in ((-18.0, 1.2), (20.0, 0.9), (112.0, 1.3), (138.0, 1.0), (204.0, 1.4),
                          (258.0, 1.1), (300.0, 1.3), (345.0, 1.0), (390.0, 1.2))]
    objs += kit.crates(ids, 186.0, 0, 2) + kit.crates(ids, 240.0, 0, 3, "CrateB")
    objs += [level0.tyres(ids, (252.0 + 1.2 * i, 0.44)) for i in range(3)]
    objs += level0.pyramid(ids, 222.0, 3) + level0.pyramid(ids, 362.0, 4)
    objs.append(level0.ramp(ids, "RampNear", 150.0, 1.2))
    return objs


def cliff(ids):
    """The canyon's end: a red rock face far taller than any throw, so that nothing flies out."""
    x0, x1, top = 404.0, 420.0, 700.0
    face = obj(ids.take(), "CliffFace", ((x0 + x1) / 2, top / 2), scale=(x1 - x0, top),
               layer=LAYER_GROUND, components=[
                   kit.box((1, 1), friction=0.6),
                   sprite("lv8_cliff", "Default", -4)])
    return [face]


def content(ids):
    objs = cliff(ids)
    for x in BARRIERS:
        objs += barrier(ids, x)
    return objs + traps(ids) + canyon(ids)


LEVEL = level_kit.Level(
    n=8, map=level_kit.MapRecord("尖刺陷阱", 5000, ("飞出 100 米", "飞出 150 米", "飞出 200 米"),
                                 MISSION_VALS),
    content=content, goal_kind="Level0GoalManager", detectors=level_kit.distance_missions,
    preview_stops=[(BARRIERS[1] + 8, 12.0), (BRIDGE_X + 150, 12.0), (BRIDGE_X + 240, 12.0)],
    pits=(GULLY,), money_modifier=1.8, theme=kit.theme(THEME))
