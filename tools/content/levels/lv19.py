"""LV19 终极挑战: the finale, at a volcano's fortress. Everything the stickman has met comes
back at once: a gate tower with guards, a rocket diving onto a powder keg, guards on platforms
gliding through the arc between hanging bombs, an up-wind into a platform, a shark pool with
mines afloat, spike traps and a last line of guards on the far shore. The missions count the
guards knocked down (1, 4, 8 of 24), the best-paying missions of the map."""

from content_common import obj, sprite
import level0
import level_kit
from levels import levels_c_kit as kit

N = 19
SCORE = 12  # per guard: 12 x 21 = 252 gold of goal at build index 22
POOL = (205.0, 245.0, 3.2)  # x from, x to, depth (on the ground art's 5 m grid)
BLAST = 100


def bomb(ids, name, pos):
    return kit.barrel(ids, name, pos, "lv19_bomb", force=BLAST)


def content(ids):
    objs = kit.sky_walls(ids)
    objs += [obj(ids.take(), f"Spire{i}", (x, 0), components=[sprite("lv19_spire", "Default", -8)])
             for i, x in enumerate((90, 300, 340, 385))]
    # The gate tower: low throws smash into it, its guards stand on top (clear of the rocket's
    # path: a rocket that meets a guard blows up there).
    objs += kit.post_with_enemies(ids, "Gate", 100, 12, (-0.7, 0.7), "lvc_girder", SCORE)
    objs += [kit.tower(ids, "Wall", 117, 4, "wall")]
    # A rocket for low throws dives onto a powder keg by two hovering guards.
    objs += kit.rocket(ids, "Rocket", (108, 15.5), [(121, 19), (128, 12), (128.5, 2.4)],
                       speed=16)
    objs += [bomb(ids, "Keg", (128.3, 0)), bomb(ids, "Keg2", (130.4, 0))]
    objs += kit.carrier(ids, "KegGuards", (134.5, 2.5), (134.5, 5), (-0.7, 0.7), 1.5, SCORE)
    # Guards gliding through the arc between hanging bombs.
    objs += kit.carrier(ids, "Glider1", (125, 27), (125, 34), (-0.7, 0.7), 3.0, SCORE)
    objs += kit.carrier(ids, "Glider2", (142, 40), (154, 40), (-0.9, 0.0, 0.9), 4.0, SCORE)
    objs += kit.carrier(ids, "Glider3", (166, 26), (166, 33), (-0.7, 0.7), 3.0, SCORE)
    # A squadron in the band where most throws peak, 40-48 m up.
    objs += kit.carrier(ids, "Glider4", (128, 46), (140, 46), (-0.9, 0.0, 0.9), 4.0, SCORE)
    objs += kit.carrier(ids, "Glider5", (158, 43), (170, 43), (-0.9, 0.0, 0.9), 4.0, SCORE)
    objs += kit.carrier(ids, "Glider6", (184, 36), (184, 42), (-0.7, 0.7), 3.0, SCORE)
    objs += [bomb(ids, "AirBomb0", (136, 31)), bomb(ids, "AirBomb1", (156, 29)),
             bomb(ids, "AirBomb2", (147, 22))]
    # An up-wind lifts short throws into a platform over it.
    objs.append(kit.at(ids, "Prefabs/Level/WindZone", "UpWind", (180, 11), scale=(1, 22 / 25.0)))
    objs += kit.carrier(ids, "WindGlider", (177, 22), (183, 22), (-0.7, 0.7), 2.0, SCORE)
    # The shark pool, with mines afloat 8 m apart.
    objs += kit.basin(ids, POOL[0], POOL[1], POOL[2], sharks=[(214, -1.8), (236, -2.0)],
                      bubbles=[(225, 2.5)])
    objs += [bomb(ids, f"PoolMine{i}", (x, -0.9))
             for i, x in enumerate((209.0, 217.0, 225.0, 233.0, 241.0))]
    # Bombs on the ground below the gliders, for whoever a guard has stopped.
    objs += [bomb(ids, f"GroundBomb{i}", (x, 0))
             for i, x in enumerate((150.0, 158.0, 166.0, 192.0, 200.0))]
    # The far shore: spike traps, then the last guards and the rubble of the fortress.
    objs += [kit.trap(ids, f"Trap{i}", x) for i, x in enumerate((250.0, 256.0, 262.0))]
    objs += [kit.enemy(ids, f"LastGuard{i}", (x, 0), SCORE)
             for i, x in enumerate((270.0, 278.0, 286.0))]
    objs += [level0.pillar(ids, "Rubble", 296, 1)] + level0.pyramid(ids, 305.0, 4)
    objs.append(level0.ramp(ids, "Slope", 322.0, 1.5))
    objs += level0.pyramid(ids, 355.0, 3)
    return objs


def detectors(ids):
    return kit.enemy_mission(ids, 3, 6, 8)


LEVEL = level_kit.Level(
    n=N, map=level_kit.MapRecord("终极挑战", 16500,
                                 ("击倒 1 个敌人", "击倒 4 个敌人", "击倒 8 个敌人"), (25, 45, 70)),
    content=content, detectors=detectors, goal_display="击倒敌人",
    preview_stops=[(126.0, 16.0), (165.0, 16.0), (240.0, 10.0)],
    pits=((POOL[0], POOL[1], -POOL[2]),),
    money_modifier=2.2,
    theme=kit.theme(N, sky=(0.55, 0.25, 0.35, 1), sky_stops=kit.SKY_STOPS[N],
                    pit_shade=(0.35, 0.3, 0.34, 1)))
