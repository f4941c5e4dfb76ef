"""LV9 敌人营地, the enemy camp: six red sentries on watchtowers stand where throws fly, frozen
at their posts until the stickman knocks one hard enough (a blow over 100); each one knocked
down pays 15 to the goal. Two guards stand on the ground right under the tallest towers: a
sentry falling from above onto one takes him down too (a kill for the missions, no goal
points). The sentries sleep until the camera comes near.

Missions count the enemies down: 1, 2 and 4 (stages at 1, 2-3 and 4 and more), posting 10, 20
and 30."""

from content_common import box, comp, obj, sprite
import enemies
import level_kit
from levels import levels_b_kit as kit

THEME = kit.art.THEMES[9]
SCORE = 15
# (x, deck height) of the watchtowers, each with its sentry; the throws cross x 110-170 between
# 20 and 45 m.
TOWERS = [(110.0, 18.0), (122.0, 27.0), (134.0, 34.0), (147.0, 40.0), (160.0, 35.0),
          (174.0, 27.0)]
GUARDED = (134.0, 147.0)     # the towers with a guard on the ground below
STAGES = (1, 3, 4)           # ValEnemyDie1..3: stage 1 at 1, 2 at 2-3, 3 at 4 and more
MISSION_VALS = (10, 20, 30)
GROUND_STAND = 1.0           # a guard's torso over the road
STAND = 0.6                  # the torso over the deck planks, feet on them


def enemy(ids, name, pos, guard=False):
    """A sentry scoring SCORE when knocked down; a guard also dies of a sentry falling on him."""
    e = kit.place(ids, enemies.build(), name, pos,
                  fields={"EnemyController": {"Score": SCORE}})
    if guard:
        # Any enemy's parts set it off, his own too: it sits clear above his head, on the plain
        # layer that meets the parts of a sentry falling on him.
        e["children"].append(obj(ids.take(), "TriggerEnemy", (0, 2.6), components=[
            box((1.8, 1.0), trigger=True), comp("TriggerEnemy", {})]))
    return e


def tower(ids, i, x, top):
    legs = [obj(ids.take(), "Leg", (x + dx, top / 2), scale=(0.5, top),
                components=[sprite("lv9_leg", "Default", -7)]) for dx in (-1.6, 1.6)]
    # Drawn only: the sentries are held at their posts, and a solid deck would end most throws
    # on the first tower they meet.
    deck = obj(ids.take(), "Deck", (x, top - 0.5), components=[sprite("lv9_deck", "Default", -2)])
    return legs + [deck, enemy(ids, f"Sentry{i + 1}", (x, top + STAND))]


def camp(ids):
    objs = []
    for i, (x, top) in enumerate(TOWERS):
        objs += tower(ids, i, x, top)
    for i, x in enumerate(GUARDED):
        objs.append(enemy(ids, f"Guard{i + 1}", (x + 0.3, GROUND_STAND), guard=True))
    objs.append(obj(ids.take(), "EnemyMission", components=[comp("EnemyControllerMission", {
        "ValEnemyDie1": STAGES[0], "ValEnemyDie2": STAGES[1], "ValEnemyDie3": STAGES[2]})]))
    objs.append(obj(ids.take(), "AIMove", components=[comp("AIMove", {})]))
    return objs


def scenery(ids):
    """Tents, a palisade, banners and a campfire along the road (drawn only), and crates."""
    def art(name, x, s, order=-8):
        return obj(ids.take(), name, (x, 0), scale=(s, s),
                   components=[sprite(name_art[name], "Default", order)])
    name_art = {"Tent": "lv9_tent", "Palisade": "lv9_palisade", "Banner": "lv9_banner",
                "Campfire": "lv9_campfire"}
    objs = [art("Palisade", x, 1.0, -9) for x in range(-36, 60, 4)]
    objs += [art("Palisade", x, 1.0, -9) for x in range(196, 420, 4)]
    objs += [art("Tent", x, s) for x, s in ((116.0, 1.0), (141.0, 1.2), (186.0, 1.1),
                                            (232.0, 1.3), (300.0, 1.0))]
    objs += [art("Banner", x, 1.2, -6) for x in (96.0, 168.0, 210.0, 260.0)]
    objs += [art("Campfire", x, 1.0, -5) for x in (128.0, 250.0)]
    objs += kit.crates(ids, 200.0, 0, 3) + kit.crates(ids, 201.0, 0, 2, "CrateB")
    objs += kit.crates(ids, 270.0, 0, 2, "CrateC")
    return objs


def content(ids):
    return camp(ids) + scenery(ids)


LEVEL = level_kit.Level(
    n=9, map=level_kit.MapRecord("敌人营地", 6000,
                                 ("击倒 1 个敌人", "击倒 2 个敌人", "击倒 4 个敌人"), MISSION_VALS),
    content=content, goal_kind="LevelGoalManager",
    preview_stops=[(118.0, 20.0), (142.0, 28.0), (168.0, 24.0)],
    money_modifier=1.75, theme=kit.theme(THEME))
