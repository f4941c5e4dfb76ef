"""LV13 火箭基地: a launch site. Two blast walls stand past the ramp and two rockets wait in the
flight path; a rocket that catches the stickman dives with him onto fuel drums, whose blast
throws him into the guards hovering beside them. More guards bob on hover pads in the arc and
stand where throws land. The missions count the guards knocked down (1, 2, 4 of 10)."""

from content_common import obj, sprite
import level0
import level_kit
from levels import levels_c_kit as kit

N = 13
GIRDER = "lvc_girder"
SCORE = 16  # per guard: 16 x 15 = 240 gold of goal at build index 16


def content(ids):
    objs = [obj(ids.take(), "Silo", (252, 0), components=[sprite("lv13_silo", "Default", -8)]),
            obj(ids.take(), "Silo2", (300, 0), components=[sprite("lv13_silo", "Default", -8)]),
            kit.sign(ids, "Warning", 95, "lvc_sign")]
    # Blast walls: the near one catches low throws, the far one (16 m) stops most of the rest
    # hard, unless rocket A in front of it has caught them first and carries them over it.
    objs += [kit.tower(ids, "BlastWallNear", 99, 2, GIRDER),
             kit.tower(ids, "BlastWallFar", 117, 4, GIRDER)]
    # Each rocket dives onto a fuel drum at the end of its path and lets go of its rider just
    # above it: the drum throws him into the guards beside it. A ride stays under 2.5 s.
    objs += kit.rocket(ids, "RocketA", (108, 15.5), [(121, 19), (133, 13), (133.5, 2.4)],
                       speed=16)
    # He hangs from the rocket's side, so he comes down within 2 m of the path's end: two drums.
    objs += [kit.barrel(ids, "DrumA", (133.3, 0), "lv13_fuel"),
             kit.barrel(ids, "DrumA2", (135.4, 0), "lv13_fuel")]
    # Guards hover beside the drums, low: the blast throws him into them.
    objs += kit.carrier(ids, "HoverDrop", (139.5, 2.5), (139.5, 5), (-0.7, 0.7), 1.5, SCORE)
    # Guards on hover pads bob in the usual arc; the pads hold no one up.
    objs += kit.carrier(ids, "HoverA", (128, 26.5), (128, 31), (0,), 2.0, SCORE)
    objs += kit.carrier(ids, "HoverB", (150, 28), (150, 33.5), (-0.6, 0.6), 2.5, SCORE)
    objs += kit.rocket(ids, "RocketB", (159, 27.2), [(170, 31), (178.5, 2.4)], speed=18)
    objs += [kit.barrel(ids, "DrumB", (178.3, 0), "lv13_fuel"),
             kit.barrel(ids, "DrumB2", (180.4, 0), "lv13_fuel")]
    objs += kit.carrier(ids, "HoverDropB", (184.5, 2.5), (184.5, 5), (-0.7, 0.7), 1.5, SCORE)
    objs += [kit.enemy(ids, "DumpGuardB", (188, 0), SCORE)]
    # Knocked off a pad, he falls onto the drums stored under it.
    objs += [kit.barrel(ids, "DrumHoverA", (128.5, 0), "lv13_fuel"),
             kit.barrel(ids, "DrumHoverB", (151, 0), "lv13_fuel")]
    # Where long throws land: a deflector ramp, supply crates, girder stubs.
    objs.append(level0.ramp(ids, "Deflector", 195.0, 2.0))
    objs += level0.pyramid(ids, 240.0, 4)
    objs += [kit.tower(ids, "Stub1", 258, 1, GIRDER), kit.tower(ids, "Stub2", 292, 1, GIRDER)]
    objs.append(level0.ramp(ids, "DeflectorFar", 272.0, 1.5))
    objs += level0.pyramid(ids, 310.0, 3)
    # Where throws come down and slide.
    objs += [kit.enemy(ids, f"LandingGuard{i}", (x, 0), SCORE) for i, x in enumerate((204, 213, 226))]
    return objs


def detectors(ids):
    return kit.enemy_mission(ids, 1, 2, 4)


LEVEL = level_kit.Level(
    n=N, map=level_kit.MapRecord("火箭基地", 10000,
                                 ("击倒 1 个敌人", "击倒 2 个敌人", "击倒 4 个敌人"), (15, 30, 50)),
    content=content, detectors=detectors, goal_display="击倒敌人",
    preview_stops=[(122.0, 14.0), (168.0, 16.0), (232.0, 14.0)],
    money_modifier=2.65,
    theme=kit.theme(N, sky=(0.96, 0.66, 0.5, 1), sky_stops=kit.SKY_STOPS[N],
                    pit_shade=(0.6, 0.45, 0.4, 1)))
