"""LV18 鲨口逃生: a long shark strait from just past the ramp to the far shore, 200 m on. Two
sharks hunt in it, mines float on it, an up-wind rises from it, and an island halfway has a jump
pad that throws whoever lands there on towards the shore. The missions are distances: 100, 150
and 200 m (the far shore)."""

from content_common import obj, sprite
import level0
import level_kit
from levels import levels_c_kit as kit

N = 18
DEPTH = 3.2
STRAIT = ((95.0, 145.0), (155.0, 260.0))  # the water either side of the island (5 m grid)
BLAST = 100
# Reaching the far shore is an ordinary throw with the starter car (200 m is LV0's median), so
# each metre band pays little: the goal pays 20 x the band's value at build index 21.
VALS = (10, 14, 18)


def mine(ids, name, x):
    return kit.barrel(ids, name, (x, -0.9), "lv14_mine", force=BLAST)


def content(ids):
    objs = kit.sky_walls(ids)
    objs += [obj(ids.take(), "Lighthouse", (150, 0), components=[sprite("lv18_lighthouse", "Default", -8)]),
             obj(ids.take(), "Wreck", (300, 0), components=[sprite("lv18_wreck", "Default", -8)])]
    # The strait: a shark in each water, mines afloat 8 m apart.
    objs += kit.basin(ids, STRAIT[0][0], STRAIT[0][1], DEPTH, sharks=[(120, -1.8)],
                      bubbles=[(110, 2.5)])
    objs += kit.basin(ids, STRAIT[1][0], STRAIT[1][1], DEPTH, sharks=[(200, -2.0)],
                      crates=(172.5, 221.5, 243.5), bubbles=[(190, 2.5), (232, 3)])
    objs += [mine(ids, f"Mine{i}", x) for i, x in
             enumerate((103, 111, 127, 135, 143, 163, 171, 179, 195, 203, 211, 227, 235, 251))]
    # An up-wind rising from the strait lifts a falling stickman on.
    objs.append(kit.at(ids, "Prefabs/Level/WindZone", "UpWind", (119, 11), scale=(1, 22 / 25.0)))
    # The island halfway: a jump pad throws whoever lands on it on towards the shore.
    objs += [kit.at(ids, "Prefabs/Level/JumpPad", "IslandPad", (149.5, 0))]
    objs += [level0.tyres(ids, (146.0, 0.44)), level0.tyres(ids, (153.5, 0.44))]
    # The far shore (200 m): rocks, crates and a ramp to land in.
    objs += [level0.pillar(ids, "Rock", 266, 1)] + level0.pyramid(ids, 276.0, 4)
    objs.append(level0.ramp(ids, "Dune", 290.0, 1.5))
    objs += level0.pyramid(ids, 320.0, 3)
    return objs


LEVEL = level_kit.Level(
    n=N, map=level_kit.MapRecord("鲨口逃生", 15000, ("飞出 100 米", "飞出 150 米", "飞出 200 米"),
                                 VALS),
    content=content, goal_kind="Level0GoalManager", detectors=level_kit.distance_missions,
    goal_name="lv18_distance", goal_display="飞过鲨口",
    preview_stops=[(125.0, 12.0), (185.0, 12.0), (260.0, 10.0)],
    pits=tuple((a, b, -DEPTH) for a, b in STRAIT),
    money_modifier=1.95,
    theme=kit.theme(N, sky=(0.45, 0.6, 0.62, 1), sky_stops=kit.SKY_STOPS[N],
                    pit_shade=(0.5, 0.47, 0.4, 1)))
