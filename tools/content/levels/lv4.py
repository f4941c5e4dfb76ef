"""LV4 绿茵球场, the stadium: footballs hang in the flight band; the stickman's touch kicks one
on at 20 m/s and lets it fall, and it bounces down the pitch into one of three big nets facing
the wall. Each net counts one goal (15); the missions are 1, 2 and 3 goals.

The nets score into the scene's goal in place, so the base LevelGoalManager judges the run."""

from content_common import obj
import level0
import level_kit
import toys
from levels import levels_a_kit as kit
from themes import lv4 as art

BALLS = [(108.0, 12.0), (116.0, 20.0), (124.0, 28.0), (132.0, 36.0), (140.0, 24.0),
         (148.0, 32.0), (156.0, 40.0), (164.0, 22.0), (172.0, 30.0)]
BALL_SCALE = 2.4  # 1.5 m across: a giant match ball
NETS = [182.0, 206.0, 232.0]
NET_SCALE = 3.6
GOAL_SCORE = 15


def net(ids, x):
    def patch(o):
        kit.set_field(o, "GoalKeeper", Score=GOAL_SCORE, Rate=4)
    return kit.instance(ids, toys.goal_net(), (x, 0), scale=(NET_SCALE, NET_SCALE), patch=patch)


def rope(ids, x, y, length=5.0):
    return obj(ids.take(), "Rope", (x, y + 0.75 + length / 2), scale=(0.08, length),
               components=[kit.sprite("sandbox_block", "Default", 1, (0.95, 0.95, 0.95, 0.8))])


def content(ids):
    objs = [kit.at(ids, "Prefabs/Level/Football", "Football", p, scale=(BALL_SCALE,) * 2)
            for p in BALLS]
    objs += [rope(ids, x, y) for x, y in BALLS]
    objs += [net(ids, x) for x in NETS]

    lights = [obj(ids.take(), "Floodlight", (x, 0), scale=(2.0, 2.0),
                  components=[kit.sprite("lv4_floodlight", "Default", -9)])
              for x in (96.0, 170.0, 236.0, 300.0)]
    objs += lights
    # The wall of the stadium's tunnel past the ramp, as LV0's near pillar, and a few cones and
    # tyres of the training ground further on.
    objs += [kit.tower(ids, "TunnelWall", 100.0, 2, "wall")]
    objs += [level0.cone(ids, (140.0 + 3.0 * i, 0.35)) for i in range(5)]
    objs += [level0.tyres(ids, (280.0 + 1.2 * i, 0.44)) for i in range(3)]
    objs += level0.pyramid(ids, 310.0, 3)
    return objs


LEVEL = level_kit.Level(
    n=4, map=level_kit.MapRecord("绿茵球场", 2000, ("踢进 1 球", "踢进 2 球", "踢进 3 球"),
                                 (GOAL_SCORE,) * 3),
    content=content, goal_name="lv4_goals",
    preview_stops=[(132.0, 24.0), (186.0, 6.0), (236.0, 6.0)],
    money_modifier=1.7,
    theme=kit.theme("lv4_pitch", sky=(0.45, 0.72, 0.92, 1), sky_stops=art.SKY_STOPS,
                    far=art.FAR, near=art.NEAR))
