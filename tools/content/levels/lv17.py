"""LV17 火箭靶场: a rocket range. A rocket waiting low past the ramp carries a low throw over the
blast wall and dives with him onto blast charges, which throw him into a wind blowing right
over three big targets: near, middle and far, each paying more. Throws that miss the rocket fly
through the same wind. A target pins whoever hits it, so a run scores one."""

from content_common import obj, sprite
import level0
import level_kit
from levels import levels_c_kit as kit

N = 17
VALS = (35, 70, 105)
GIRDER = "lvc_girder"


def content(ids):
    objs = kit.sky_walls(ids)
    objs += [obj(ids.take(), f"Range{i}", (x, 0), components=[sprite("lv17_tower", "Default", -8)])
             for i, x in enumerate((96, 240, 345))]
    objs += [kit.tower(ids, "BlastWall", 117, 4, GIRDER)]
    # The rocket dives onto a pair of blast blocks; the blast throws its rider into the wind.
    objs += kit.rocket(ids, "Rocket", (106, 14.5), [(120, 22), (134, 14), (134.5, 2.4)],
                       speed=18)
    objs += [kit.tnt(ids, "Charge", (134.3, 0)), kit.tnt(ids, "Charge2", (136.4, 0))]
    objs.append(kit.side_wind(ids, "RangeWind", (140, 0, 215, 40), 4))
    # Hanging charges on the way to the near and the far target.
    objs += [kit.tnt(ids, "AirCharge", (146, 22)), kit.tnt(ids, "AirCharge2", (150, 32)),
             kit.tnt(ids, "AirCharge3", (262, 14))]
    # Big targets on posts where the wind carries falling throws: near, middle, far.
    for i, (x, top, road) in enumerate([(154, 8, "Ms1Cpl"), (226, 8, "Ms2Cpl"),
                                        (276, 8, "Ms3Cpl")]):
        objs += [kit.tower(ids, f"TargetPost{i}", x, top // 4, GIRDER),
                 kit.target(ids, f"Target{i}", (x, top + 4.0), VALS[i], road, 3.2)]
    # The range floor: sandbags (crates), tyres and a ramp to land in.
    objs += level0.pyramid(ids, 196.0, 3) + level0.pyramid(ids, 248.0, 4)
    objs += [level0.tyres(ids, (208.0 + 1.2 * i, 0.44)) for i in range(3)]
    objs.append(level0.ramp(ids, "Berm", 290.0, 1.5))
    objs += level0.pyramid(ids, 315.0, 3)
    return objs


LEVEL = level_kit.Level(
    n=N, map=level_kit.MapRecord("火箭靶场", 14000, ("射中近靶", "射中中靶", "射中远靶"), VALS),
    content=content, goal_display="射中靶子",
    preview_stops=[(135.0, 14.0), (200.0, 12.0), (265.0, 12.0)],
    money_modifier=2.9,
    theme=kit.theme(N, sky=(0.55, 0.78, 0.94, 1), sky_stops=kit.SKY_STOPS[N],
                    pit_shade=(0.6, 0.52, 0.4, 1)))
