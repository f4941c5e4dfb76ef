"""LV10 鲨鱼湾, the shark bay: the missions are LV0's distances (100, 150 and 200 m), flown over
a shallow bay (3 m) from x 112 to 250 where a shark patrols and bites what falls in. Five crates
float on the swell, bubbles over the water bounce a low throw on, and the beach begins at
x 250 (190 m): a throw that clears the bay lands on sand, one that falls short splashes down,
slowed by the water, and makes the shark's day.

Buoys with signs mark 100, 150 and 200 m; the preview looks at the bay, the shark and the
beach."""

from content_common import comp, obj, sprite, vec
import level0
import level_kit
import water
from levels import levels_b_kit as kit

THEME = kit.art.THEMES[10]
BRIDGE_X = level0.BRIDGE_X
# x from, x to, sea floor; the surface is the road's level. Shallow: a body falling from the
# throw's height goes through the water onto the rock floor hard enough to break, which a
# deep bay would soften. The shore runs on past the wall to x 112, under the steepest throws.
BAY = (112.0, 250.0, -3.0)
# The bay pays like the canyon's distances, the goal's gold rising with the build index.
MISSION_VALS = (10, 15, 20)
CRATES = (108.0, 150.0, 166.0, 196.0, 228.0)
BUBBLES = ((124.0, 9.0), (158.0, 13.0), (190.0, 8.0), (222.0, 12.0))
# Sea stacks rising from the floor into the flight band (x, top): a throw that meets one
# breaks on it, as on LV0's pillars, instead of landing softly in the water.
STACKS = ((110.0, 12.0), (140.0, 22.0), (178.0, 30.0), (214.0, 18.0))
# A reef just above the swell where steep throws fall short, and the jetty before the beach
# (x centre, width, top): rock, not water, under the throws that would land softly.
REEFS = ((121.0, 9.0, 1.5), (132.5, 6.0, 2.5), (243.0, 10.0, 2.0))


def bay(ids):
    x0, x1, floor = BAY
    width, depth = x1 - x0, -floor
    # Surf, not a pond: little drag, so a body keeps its speed down to the rock floor.
    objs = [kit.place(ids, water.pool(width, depth), "Water", ((x0 + x1) / 2, 0),
                      fields={"BuoyancyEffector2D": {"linearDrag": 0.3, "angularDrag": 0.3}})]
    shark = kit.place(ids, water.shark((x0 + 5, x1 - 5, floor + 1.2, -1.2)), "Shark",
                      ((x0 + x1) / 2, floor / 2))
    objs.append(obj(ids.take(), "SharkController", components=[comp("SharkController", {})],
                    children=[shark]))
    for i, (x, top) in enumerate(STACKS):
        h = top - floor
        objs.append(kit.static_block(ids, f"SeaStack{i + 1}", (x, floor + h / 2), (2.4, h),
                                     "lv10_stack", order=-1))
    for i, (x, w, top) in enumerate(REEFS):
        h = top - floor
        objs.append(kit.static_block(ids, f"Reef{i + 1}", (x, floor + h / 2), (w, h),
                                     "lv10_stack", order=-1))
    objs += [kit.at(ids, "Prefabs/Level/FloatCrate", f"FloatCrate{i + 1}", (x, 0.2))
             for i, x in enumerate(CRATES)]
    objs += [kit.at(ids, "Prefabs/Level/Bubble", f"Bubble{i + 1}", p, scale=(2, 2))
             for i, p in enumerate(BUBBLES)]
    return objs


def beach(ids):
    """Buoys with the distance signs, palms, umbrellas and a lighthouse on the shore (drawn
    only), and loose crates and tyres on the sand."""
    def art(name, x, y=0.0, s=1.0, order=-8):
        return obj(ids.take(), name, (x, y), scale=(s, s),
                   components=[sprite(name, "Default", order)])
    objs = []
    for d in (100, 150, 200):
        x = BRIDGE_X + d
        sign = kit.sign_post(ids, f"Sign{d}", x, f"lv10_sign_{d}")
        sign["scale"] = vec(1.4, 1.4, 1)
        objs.append(sign)
        if x < BAY[1]:
            objs.append(art("lv10_buoy", x, 0.0, 1.2, -4))
    objs += [art("lv10_buoy", x, 0.0, 1.0, -4) for x in (134.0, 186.0, 240.0)]
    objs.append(art("lv10_warning", 94.0, 0.0, 1.2, -6))
    objs += [art("lv10_palm", x, 0.0, s) for x, s in ((-24.0, 1.1), (14.0, 0.9), (88.0, 1.0),
                                                     (262.0, 1.2), (296.0, 1.0), (334.0, 1.3))]
    objs += [art("lv10_umbrella", x, 0.0, 1.0, -7) for x in (30.0, 276.0, 318.0)]
    objs.append(art("lv10_lighthouse", 388.0, 0.0, 1.3, -9))
    objs += kit.crates(ids, 284.0, 0, 3) + kit.crates(ids, 285.0, 0, 2, "CrateB")
    objs += [level0.tyres(ids, (300.0 + 1.2 * i, 0.44)) for i in range(3)]
    objs += level0.pyramid(ids, 350.0, 4)
    return objs


def content(ids):
    return bay(ids) + beach(ids)


LEVEL = level_kit.Level(
    n=10, map=level_kit.MapRecord("鲨鱼湾", 7000, ("飞出 100 米", "飞出 150 米", "飞出 200 米"),
                                  MISSION_VALS),
    content=content, goal_kind="Level0GoalManager", detectors=level_kit.distance_missions,
    preview_stops=[(140.0, 6.0), (195.0, 6.0), (262.0, 10.0)],
    pits=(BAY,), money_modifier=1.5, theme=kit.theme(THEME, music="music-level"))
