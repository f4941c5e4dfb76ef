"""LV3 弹跳乐园, the bounce park: jump pads across the lawn past the wall throw the stickman on
at 25 m/s whenever he comes down on one, and bubbles in the flight band knock him about. The
missions are distances (100, 150, 200 m past the bridge), marked by boards at x 160, 210 and
260 that the fly-over visits.

Judged by the Level0GoalManager on the run's distance."""

from content_common import obj
import level0
import level_kit
from levels import levels_a_kit as kit
from themes import lv3 as art

# Two pads under the low throws, then a row of wide ones over the landing ground; none past
# x 260, so that a throw from the last one comes down on the lawn, not on another pad.
PADS = [112.0, 150.0] + [186.0 + 13.0 * i for i in range(5)]
PAD_SCALE = (1.5, 1.0)
# (x, y, scale): the prefab's bubble is 0.8 m across; these are 2-2.8 m.
BUBBLES = [(122.0, 15.0, 2.6), (136.0, 24.0, 3.0), (150.0, 17.0, 2.6), (164.0, 27.0, 3.0),
           (180.0, 12.0, 2.6), (196.0, 21.0, 3.0), (214.0, 14.0, 2.6), (236.0, 19.0, 2.8)]
BOARD_XS = [level0.BRIDGE_X + m for m in art.BOARDS]


def decor(ids, name, pos, art_name, order=-8, scale=None):
    """Drawn only, behind the road's props."""
    return obj(ids.take(), name, pos, scale=scale,
               components=[kit.sprite(art_name, "Default", order)])


def content(ids):
    objs = [kit.at(ids, "Prefabs/Level/JumpPad", "JumpPad", (x, 0), scale=PAD_SCALE)
            for x in PADS]
    # The climbing tower just past the wall stops the low throws hard, as LV0's pillar does.
    objs += [kit.tower(ids, "ClimbingTower", 100.0, 2, "lv3_post"),
             level0.crate(ids, "Crate", (100.0, 8.5))]
    objs += [kit.at(ids, "Prefabs/Level/Bubble", "Bubble", (x, y), scale=(s, s))
             for x, y, s in BUBBLES]
    objs += [decor(ids, "Board", (x, 0), f"lv3_board_{m}", -7, scale=(2.0, 2.0))
             for x, m in zip(BOARD_XS, art.BOARDS)]
    objs += [decor(ids, "Tree", (x, 0), "lv3_tree") for x in (96.0, 126.0, 186.0, 243.0, 300.0)]
    objs += [decor(ids, "Balloon", (x, y), "lv3_balloon", -6)
             for x, y in ((118.0, 30.0), (158.0, 36.0), (205.0, 31.0), (250.0, 34.0))]
    # Benches and a few crates and tyres between the pads: something to tumble over.
    objs += [kit.static_prop(ids, "Bench", (x, 0.5), "lv3_bench", (2.0, 1.0), order=1)
             for x in (126.0, 166.0, 272.0)]
    objs += level0.pyramid(ids, 134.0, 3) + level0.pyramid(ids, 285.0, 3)
    objs += [level0.tyres(ids, (176.0 + 1.0 * i, 0.44)) for i in range(2)]
    objs += [level0.cone(ids, (300.0 + 1.5 * i, 0.35)) for i in range(4)]
    # The park ends in a tall hedge: the longest chains of throws stop there, well inside the
    # ground's end.
    objs.append(kit.tower(ids, "Hedge", 392.0, 4, "lv3_hedge", width=2.0))
    return objs


LEVEL = level_kit.Level(
    n=3, map=level_kit.MapRecord("弹跳乐园", 1500, tuple(f"飞出 {m} 米" for m in art.BOARDS),
                                 (10, 15, 25)),
    content=content, goal_kind="Level0GoalManager", detectors=level_kit.distance_missions,
    goal_name="lv3_distance", preview_stops=[(x, 6.0) for x in BOARD_XS],
    money_modifier=1.15,
    theme=kit.theme("lv3_ground", sky=(0.5, 0.8, 0.95, 1), sky_stops=art.SKY_STOPS,
                    far=art.FAR, near=art.NEAR))
