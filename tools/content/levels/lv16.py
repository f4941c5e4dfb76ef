"""LV16 空中要塞: a fort above the clouds. Guards ride platforms gliding high in the arc and
stand on the fort's tower; an up-wind lifts a stickman who falls short back into a platform, and
jump pads throw one who lands on the parade ground up into the last. The missions count the
guards knocked down (1, 3, 8 of 14)."""

from content_common import obj, sprite
import level0
import level_kit
from levels import levels_c_kit as kit

N = 16
SCORE = 12  # per guard: 12 x 18 = 216 gold of goal at build index 19


def wind(ids, name, x, top):
    """An up-wind from the ground to `top` metres (the template is 25 m tall)."""
    return kit.at(ids, "Prefabs/Level/WindZone", name, (x, top / 2), scale=(1, top / 25.0))


def content(ids):
    objs = kit.sky_walls(ids)
    objs += [obj(ids.take(), f"Banner{i}", (x, 0), components=[sprite("lv16_keep", "Default", -8)])
             for i, x in enumerate((250, 300, 350))]
    # The fort's tower: low throws smash into it, its guards stand on top.
    objs += kit.post_with_enemies(ids, "Tower", 112, 16, (-0.7, 0.7), "wall", SCORE)
    # Platforms gliding high in the arc, three guards on the widest.
    objs += kit.carrier(ids, "Glider1", (129, 29), (129, 37), (-0.7, 0.7), 3.0, SCORE)
    objs += kit.carrier(ids, "Glider2", (146, 38), (158, 38), (-0.9, 0.0, 0.9), 4.0, SCORE)
    objs += kit.carrier(ids, "Glider3", (172, 25), (172, 33), (-0.7, 0.7), 3.0, SCORE)
    # An up-wind where short throws come down lifts them into a platform over it.
    objs.append(wind(ids, "UpWind", 190, 24))
    objs += kit.carrier(ids, "WindGlider", (188, 24), (194, 24), (-0.7, 0.7), 2.0, SCORE)
    # Jump pads on the parade ground throw whoever lands on them up into the last platform.
    objs += [kit.at(ids, "Prefabs/Level/JumpPad", f"Pad{i}", (x, 0))
             for i, x in enumerate((206.0, 212.0))]
    objs += kit.carrier(ids, "PadGlider", (228, 18), (234, 22), (-0.9, 0.0, 0.9), 2.5, SCORE)
    # The parade ground: battlements and crates to land in.
    objs += [level0.pillar(ids, "Battlement1", 246, 1), level0.pillar(ids, "Battlement2", 276, 1)]
    objs += level0.pyramid(ids, 258.0, 3) + level0.pyramid(ids, 315.0, 4)
    objs.append(level0.ramp(ids, "Rampart", 290.0, 1.5))
    return objs


def detectors(ids):
    return kit.enemy_mission(ids, 2, 5, 8)


LEVEL = level_kit.Level(
    n=N, map=level_kit.MapRecord("空中要塞", 13000,
                                 ("击倒 1 个敌人", "击倒 3 个敌人", "击倒 8 个敌人"), (20, 35, 55)),
    content=content, detectors=detectors, goal_display="击倒敌人",
    preview_stops=[(135.0, 17.0), (190.0, 14.0), (240.0, 12.0)],
    money_modifier=2.7,
    theme=kit.theme(N, sky=(0.6, 0.7, 0.95, 1), sky_stops=kit.SKY_STOPS[N],
                    pit_shade=(0.55, 0.55, 0.62, 1)))
