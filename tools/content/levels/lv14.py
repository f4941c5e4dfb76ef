"""LV14 海上点球: a pitch by the sea. Footballs hang over a shark's bay in the stickman's arc;
every touch kicks a ball on ahead of him, fast and nearly flat, towards the big goals that stand
on pillars beyond the bay and against the far wall. The missions count the goals scored."""

from content_common import obj, sprite
import level0
import level_kit
from levels import levels_c_kit as kit

N = 14
SCORE = 30  # per goal: 30 x 16 = 480 gold of goal at build index 17
# A ball is kicked once per touch: hard enough that a kicked ball still carries to the goals.
KICK = 12000
BAY = (124.0, 164.0, 3.2)  # the bay: x from, x to, depth (shallow: a fall still meets its floor hard)


def content(ids):
    objs = [kit.sign(ids, "Warning", 95, "lvc_sign")]
    # A breakwater before the bay: low throws smash into it.
    objs += [kit.tower(ids, "Breakwater", 112, 3, "wall")]
    objs += kit.basin(ids, BAY[0], BAY[1], BAY[2], sharks=[(135, -1.8), (152, -2.0)],
                      crates=(131.5, 146.5, 157.5), bubbles=[(141, 2.5)])
    # Sea mines float in the bay and lie washed up on both beaches, 8 m apart so that one blast
    # at a time throws him: he comes down there when a ball has stopped him.
    objs += [kit.barrel(ids, f"SeaMine{i}", (x, -0.9), "lv14_mine", force=120)
             for i, x in enumerate((129.0, 137.0, 145.0, 153.0, 161.0))]
    objs += [kit.barrel(ids, f"BeachMine{i}", (x, 0), "lv14_mine", force=120)
             for i, x in enumerate((117.0, 123.5, 170.0, 178.0))]
    # Beach balls hanging in the arc, from low throws up to high ones.
    for i, p in enumerate([(118, 20), (126, 27), (133, 33), (140, 39), (147, 44), (155, 40),
                           (162, 33), (150, 26), (136, 22), (170, 26)]):
        objs.append(kit.ball(ids, f"Ball{i}", p, 2.2, kick=KICK))
    # Kicked balls fly on fast and land from x 250 to the far wall: goals on the sand, on a
    # pillar and against the far wall. Each pays for its first ball.
    objs += [kit.goal_net(ids, "Goal1", (286, 0), SCORE, 4.0)]
    objs += [level0.pillar(ids, "GoalPillar", 338, 1), kit.goal_net(ids, "Goal2", (337.4, 4), SCORE, 4.0)]
    objs += [kit.goal_net(ids, "Goal3", (413.0, 0), SCORE, 4.0)]
    # Two more on tall pillars for balls still flying high: each net pays its first ball only,
    # so three goals take three nets.
    objs += [level0.pillar(ids, "GoalPillarHigh", 310, 2), kit.goal_net(ids, "Goal4", (309.4, 8), SCORE, 4.0)]
    objs += [level0.pillar(ids, "GoalPillarFar", 378, 3), kit.goal_net(ids, "Goal5", (377.4, 12), SCORE, 4.0)]
    # Two more where kicked balls come down most: on the sand past the dunes, and high on a
    # pillar between the far goals.
    objs += [kit.goal_net(ids, "Goal6", (248, 0), SCORE, 4.0)]
    objs += [level0.pillar(ids, "GoalPillarMid", 356, 2), kit.goal_net(ids, "Goal7", (355.4, 8), SCORE, 4.0)]
    # The shore past the bay: a sea wall, beach huts, tyres, crates and dunes to land in.
    objs += level0.pyramid(ids, 184.0, 3)
    objs += [level0.tyres(ids, (196.0, 0.44)), level0.tyres(ids, (196.0, 1.33))]
    objs.append(level0.ramp(ids, "DuneNear", 205.0, 2.0))
    objs += [level0.crate(ids, "Crate", (218.0, 0.5 + i)) for i in range(4)]
    objs += [obj(ids.take(), "Hut1", (240, 0), components=[sprite("lv14_hut", "Default", -8)]),
             obj(ids.take(), "Hut2", (325, 0), components=[sprite("lv14_hut", "Default", -8)])]
    objs += [level0.tyres(ids, (228.0 + 1.2 * i, 0.44)) for i in range(3)]
    objs += level0.pyramid(ids, 255.0, 4)
    objs.append(level0.ramp(ids, "Dune", 270.0, 1.5))
    objs += level0.pyramid(ids, 360.0, 3)
    return objs


LEVEL = level_kit.Level(
    n=N, map=level_kit.MapRecord("海上点球", 11000, ("踢进 1 球", "踢进 2 球", "踢进 3 球"),
                                 (SCORE, SCORE, SCORE)),
    content=content, goal_display="踢进球门",
    preview_stops=[(140.0, 16.0), (190.0, 10.0), (350.0, 14.0)],
    pits=((BAY[0], BAY[1], -BAY[2]),),
    money_modifier=2.8,
    theme=kit.theme(N, sky=(0.5, 0.8, 0.96, 1), sky_stops=kit.SKY_STOPS[N],
                    pit_shade=(0.62, 0.56, 0.45, 1)))
