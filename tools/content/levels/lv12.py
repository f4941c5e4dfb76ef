"""LV12 移动堡垒, the moving fortress: three flying platforms drift about the flight band, three
red soldiers riding each, and two pairs keep watch from stone towers; the platforms wander to
random points of their boxes, so no two throws meet them alike. A soldier knocked hard enough
(a blow over 60) falls and pays 15 to the goal; a platform that the stickman touches stops.

Missions count the fallen: 1, 3 and 7 (stages at 1-2, 3-4 and 7 or more), posting 15, 25 and
40."""

from content_common import LAYER_GROUND, box, comp, obj, ref, sprite
import enemies
import level_kit
from levels import levels_b_kit as kit

THEME = kit.art.THEMES[12]
SCORE = 15
# Riders are knocked off by a lighter blow than the camp's sentries (100): they stand on a
# moving platform.
DAME = 60
STAGES = (2, 4, 7)           # ValEnemyDie1..3
MISSION_VALS = (15, 25, 40)
# (start, box corner low, box corner high) of each platform's wandering.
# The boxes follow the throws' band: 20-34 m at x 120, up to 45 m at the apex (x 150-170).
CARRIERS = [((124.0, 26.0), (117.0, 20.0), (131.0, 32.0)),
            ((150.0, 38.0), (142.0, 32.0), (158.0, 44.0)),
            ((175.0, 38.0), (166.0, 32.0), (184.0, 44.0))]
TOWERS = [(110.0, 18.0), (198.0, 24.0)]
# The siege tower's floors (x, heights): a column of soldiers across the densest throws.
SIEGE = (136.0, (21.0, 27.0, 33.0, 39.0))   # (x, top) of the stone towers with a soldier on top
STAND = 0.6                  # a soldier's torso over what he stands on


def soldier(ids, name, pos):
    return kit.place(ids, enemies.build(), name, pos,
                     fields={"EnemyController": {"Score": SCORE, "DameCpn": DAME}})


def carrier(ids, i, start, lo, hi):
    lo_id, hi_id = ids.take(), ids.take()
    riders = [soldier(ids, f"Rider{i + 1}{k + 1}", (dx, 0.3 + STAND)) for k, dx in
              enumerate((-1.0, 0.0, 1.0))]
    platform = obj(ids.take(), f"Carrier{i + 1}", start, components=[
        comp("Rigidbody2D", {"bodyType": "kinematic"}), box((3.0, 0.6), trigger=True),
        sprite("carrier_platform", "Default", 2),
        comp("AutoMove", {"Min": ref(lo_id), "Max": ref(hi_id), "speed": 4, "zspeed": 30,
                          "layersCol": kit.PLAYER_MASK})], children=riders)
    return [obj(lo_id, f"Carrier{i + 1}Min", lo), obj(hi_id, f"Carrier{i + 1}Max", hi), platform]


def fortress(ids):
    objs = []
    for i, (start, lo, hi) in enumerate(CARRIERS):
        objs += carrier(ids, i, start, lo, hi)
    for i, (x, top) in enumerate(TOWERS):
        objs.append(kit.static_block(ids, f"Tower{i + 1}", (x, top / 2), (2.4, top), "lv12_stone",
                                     order=-1))
        objs += [soldier(ids, f"Watch{i + 1}{k + 1}", (x + dx, top + STAND))
                 for k, dx in enumerate((-0.6, 0.6))]
    x, floors = SIEGE
    objs.append(obj(ids.take(), "SiegeFrame", (x, floors[-1] / 2), scale=(0.5, floors[-1]),
                    components=[sprite("lv9_leg", "Default", -7, (0.55, 0.55, 0.6, 1))]))
    for k, y in enumerate(floors):
        # Drawn ledges only: a solid floor would end the throws that meet the column.
        objs.append(obj(ids.take(), "Ledge", (x, y - 0.15), scale=(2.6, 0.3),
                        components=[sprite("lv12_stone", "Default", -2)]))
        objs.append(soldier(ids, f"Siege{k + 1}", (x, y + STAND)))
    objs.append(obj(ids.take(), "EnemyMission", components=[comp("EnemyControllerMission", {
        "ValEnemyDie1": STAGES[0], "ValEnemyDie2": STAGES[1], "ValEnemyDie3": STAGES[2]})]))
    objs.append(obj(ids.take(), "AIMove", components=[comp("AIMove", {})]))
    return objs


def scenery(ids):
    """The keep and its battlements behind the road (drawn only), and crates."""
    objs = [obj(ids.take(), "Keep", (300.0, 0), components=[sprite("lv12_keep", "Default", -12)])]
    objs += [obj(ids.take(), "Wall", (x, 0), components=[sprite("lv12_wall", "Default", -11)])
             for x in range(-36, 60, 8)]
    objs += [obj(ids.take(), "Wall", (x, 0), components=[sprite("lv12_wall", "Default", -11)])
             for x in range(220, 420, 8) if abs(x - 300) > 6]
    objs += kit.crates(ids, 226.0, 0, 3) + kit.crates(ids, 227.0, 0, 2, "CrateB")
    objs += kit.crates(ids, 262.0, 0, 2, "CrateC")
    return objs


def content(ids):
    return fortress(ids) + scenery(ids)


LEVEL = level_kit.Level(
    n=12, map=level_kit.MapRecord("移动堡垒", 9000,
                                  ("击倒 1 个敌人", "击倒 3 个敌人", "击倒 7 个敌人"), MISSION_VALS),
    content=content, goal_kind="LevelGoalManager",
    preview_stops=[(124.0, 16.0), (150.0, 22.0), (182.0, 18.0)],
    money_modifier=1.6, theme=kit.theme(THEME))
