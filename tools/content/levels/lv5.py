"""LV5 街头篮球, the street court: big hoops hang over the court at the heights ordinary throws
cross, and the stickman scores one by flying through it (15 each; the missions are 1, 2 and 3
hoops). Plain rings light up as he passes them; a boxing glove on a beam punches him down
when he comes under it.

The hoops score into the scene's goal in place: the base LevelGoalManager judges the run."""

from content_common import obj
import level0
import level_kit
import toys
from levels import levels_a_kit as kit
from themes import lv5 as art

HOOP_SCALE = 2.6
# (x, y): the rim's height; each hoop has its pole and backboard drawn behind it.
HOOPS = [(112.0, 17.0), (124.0, 27.0), (138.0, 35.0), (150.0, 24.0), (163.0, 33.0),
         (178.0, 19.0)]
RINGS = [(118.0, 33.0), (144.0, 42.0), (170.0, 40.0)]
GLOVE = (196.0, 16.0)
STARS = 15


def hoop(ids, x, y):
    def patch(o):
        kit.set_field(o, "basketball", numStar=STARS)
    return kit.instance(ids, toys.basket(), (x, y), scale=(HOOP_SCALE, HOOP_SCALE), patch=patch)


def pole(ids, x, y):
    return obj(ids.take(), "HoopPole", (x + 0.9 * HOOP_SCALE + 0.3, y + 3.0),
               scale=(1.2, (y + 3.0) / 6.0), components=[kit.sprite("lv5_pole", "Default", -8)])


def content(ids):
    objs = []
    for x, y in HOOPS:
        objs += [pole(ids, x, y), hoop(ids, x, y)]
    objs += [kit.at(ids, "Prefabs/Level/Ring", "Ring", p, scale=(1.6, 1.6)) for p in RINGS]
    objs.append(kit.at(ids, "Prefabs/Level/Glove", "Glove", GLOVE))
    # A bin and the benches of the court; the near pillar of the old court gate.
    objs.append(kit.tower(ids, "GatePost", 100.0, 2, "wall"))
    objs += level0.pyramid(ids, 210.0, 3)
    objs += [level0.tyres(ids, (230.0 + 1.2 * i, 0.44)) for i in range(3)]
    objs += [level0.cone(ids, (250.0 + 1.5 * i, 0.35)) for i in range(4)]
    objs.append(level0.ramp(ids, "Kerb", 275.0, 1.2))
    objs += level0.pyramid(ids, 300.0, 3)
    return objs


LEVEL = level_kit.Level(
    n=5, map=level_kit.MapRecord("街头篮球", 2500,
                                 ("投进 1 个篮筐", "投进 2 个篮筐", "投进 3 个篮筐"), (STARS,) * 3),
    content=content, goal_name="lv5_hoops",
    preview_stops=[(118.0, 22.0), (150.0, 28.0), (185.0, 18.0)],
    money_modifier=1.9,
    theme=kit.theme("lv5_court", sky=(0.55, 0.7, 0.86, 1), sky_stops=art.SKY_STOPS,
                    far=art.FAR, near=art.NEAR))
