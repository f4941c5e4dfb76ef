"""LV1 木箱工地, the building site: gold crates on two scaffold towers just past the wall and
hanging from a crane's hooks across the flight band, so that most throws meet one; a hydraulic
barrier bounces low throws up; a foundation pit and site barriers further on.

Each gold crate scores once when knocked faster than 10 m/s (a hanging crate's rope snaps at
the blow); the missions count crates (1, 2, 3). The level's goal is the last crate knocked
(Level1GoalManager keeps what is handed to it), so the scores rise away from the wall: 10 on the
near tower, 20 on the far one, 30 on the hooks."""

from content_common import comp, obj, ref, vec
import level0
import level_kit
from levels import levels_a_kit as kit
from themes import lv1 as art

PIT = (195.0, 210.0, -3.0)
# (x, scaffold blocks of 4 m, crates stacked on top, score): the near towers catch low throws
# like LV0's pillars do.
TOWERS = [(100.0, 2, 1, 10), (118.0, 4, 2, 20)]
# The crane's jib runs over the flight band; its hooks hang gold crates at the heights ordinary
# throws cross (20-46 m over x 124-158), far enough apart that a body flies between them.
JIB_Y = 52.0
CRANE_X = 188.0
HANGING = [(126.0, 22.0), (131.0, 34.0), (137.0, 27.0), (142.0, 40.0), (147.0, 31.0),
           (152.0, 45.0), (157.0, 36.0)]
HANGING_SCORE = 30
CRATE = 1.3


def gold_art(ids):
    return obj(ids.take(), "Art", scale=(CRATE, CRATE),
               components=[kit.sprite("lv1_gold_crate", "Default", 2)])


def gold_crate(ids, pos, score):
    return obj(ids.take(), "GoldCrate", pos, layer=kit.LAYER_DEFAULT, components=[
        kit.body(1.0, linearDrag=0.05, angularDrag=0.2), kit.box((CRATE - 0.04, CRATE - 0.04),
                                                                 friction=0.6),
        comp("WoodBoxSpecial", {"Score": score})], children=[gold_art(ids)])


def hanging_crate(ids, pos):
    """A gold crate on a rope from the jib: the rope snaps at a blow and the crate flies."""
    x, y = pos
    rope = JIB_Y - y
    hook_id = ids.take()
    hook = obj(hook_id, "Hook", (x, JIB_Y), components=[comp("Rigidbody2D", {"bodyType": "static"})])
    line = obj(ids.take(), "Rope", (0, rope / 2), scale=(0.14, rope),
               components=[kit.sprite("sandbox_block", "Default", 1, (0.14, 0.15, 0.2, 1))])
    crate = obj(ids.take(), "GoldCrate", pos, layer=kit.LAYER_DEFAULT, components=[
        kit.body(1.0, linearDrag=0.05, angularDrag=0.2),
        kit.box((CRATE - 0.04, CRATE - 0.04), friction=0.6),
        # A rope that snaps at a blow but holds through the run: the joint's reaction peaks at a
        # few hundred newtons while the run's slow motion changes the step.
        comp("HingeJoint2D", {"connectedBody": ref(hook_id, "Rigidbody2D"),
                              "anchor": vec(0, rope), "autoConfigureConnectedAnchor": True,
                              "breakForce": 2000}),
        comp("WoodBoxSpecial", {"Score": HANGING_SCORE})], children=[line, gold_art(ids)])
    return [hook, crate]


def hydraulic_barrier(ids, x):
    """Rises 6 m every few seconds; whatever it meets while rising is thrown up."""
    top_id = ids.take()
    post = obj(ids.take(), "BarrierBlack", (x, 2.5), layer=level0.LAYER_GROUND, components=[
        comp("Rigidbody2D", {"bodyType": "kinematic"}), kit.box((1.2, 5), friction=0.5),
        kit.sprite("lv1_barrier", "Default", 0),
        comp("BarrierBlack", {"pos1": ref(top_id), "timeUp": 1.2, "speed": 3, "ForceUp": 45,
                              "LayersSpecial": kit.PLAYER_MASK})])
    return [obj(top_id, "BarrierTop", (x, 8.5)), post]


def crane(ids):
    """The tower crane behind the site: drawn only (its mast stands behind the road, its jib
    high over the flight), holding the hooks."""
    def art(name, pos, scale, colour, order=-9, sprite="sandbox_block"):
        return obj(ids.take(), name, pos, scale=scale,
                   components=[kit.sprite(sprite, "Default", order, colour)])
    parts = [art("Mast%d" % i, (CRANE_X, 2.0 + 4.0 * i), (1.6, 1), None, -9, "lv1_scaffold")
             for i in range(13)]
    jib_from, jib_to = HANGING[0][0] - 4.0, CRANE_X + 10.0
    parts.append(art("Jib", ((jib_from + jib_to) / 2, JIB_Y + 0.5), (jib_to - jib_from, 1.0),
                     (0.96, 0.76, 0.26, 1)))
    parts.append(art("Cab", (CRANE_X, JIB_Y - 1.5), (2.4, 2.0), (0.9, 0.3, 0.23, 1)))
    parts.append(art("Counterweight", (jib_to - 2.0, JIB_Y - 1.0), (3.0, 2.0),
                     (0.28, 0.3, 0.36, 1)))
    objs = [obj(ids.take(), "Crane", children=parts)]
    for p in HANGING:
        objs += hanging_crate(ids, p)
    return objs


def content(ids):
    objs = hydraulic_barrier(ids, 95.0)
    for i, (x, blocks, stacked, score) in enumerate(TOWERS):
        top = 4.0 * blocks
        objs.append(kit.tower(ids, f"Scaffold{i + 1}", x, blocks, "lv1_scaffold"))
        objs += [gold_crate(ids, (x, top + CRATE / 2 + CRATE * k), score) for k in range(stacked)]
    objs += crane(ids)
    # The site further on: plain crates, the barriers, the dug foundation and its spoil.
    objs += level0.pyramid(ids, 112.0, 3)
    objs += [level0.crate(ids, "Crate", (128.0 + (i % 2), 0.5 + (i // 2))) for i in range(4)]
    objs.append(kit.static_prop(ids, "SiteBarrier", (176.0, 0.6), "lv1_road_barrier", (3, 1.2)))
    objs += [level0.tyres(ids, (186.0 + 1.0 * i, 0.44)) for i in range(2)]
    objs.append(level0.crate(ids, "Crate", (203.0, PIT[2] + 0.5)))
    objs.append(level0.crate(ids, "Crate", (204.0, PIT[2] + 0.5)))
    objs.append(level0.ramp(ids, "Spoil", 214.0, 1.6))
    objs.append(kit.static_prop(ids, "SiteBarrier", (238.0, 0.6), "lv1_road_barrier", (3, 1.2)))
    objs += [level0.cone(ids, (246.0 + 1.5 * i, 0.35)) for i in range(4)]
    objs += level0.pyramid(ids, 262.0, 4)
    objs += [level0.tyres(ids, (290.0 + 1.2 * i, 0.44)) for i in range(3)]
    return objs


LEVEL = level_kit.Level(
    n=1, map=level_kit.MapRecord("木箱工地", 500, ("撞飞 1 个金箱", "撞飞 2 个金箱", "撞飞 3 个金箱"),
                                 (10, 20, 30)),
    content=content, goal_kind="Level1GoalManager", goal_name="lv1_gold_crates",
    preview_stops=[(108.0, 12.0), (142.0, 36.0), (185.0, 20.0)], pits=(PIT,),
    money_modifier=1.05,
    theme=kit.theme("lv1_ground", sky=(0.55, 0.74, 0.86, 1), sky_stops=art.SKY_STOPS,
                    far=art.FAR, near=art.NEAR, pit_shade=(0.66, 0.6, 0.52, 1)))
