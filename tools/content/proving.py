"""Scene "Proving": LV0's road, bridge and wall with one station per level mechanic in place of
its obstacle field. The preference "proving_station" picks the station (default "tnt"); the
golden crash input flies the usual arc over it: the wall at 7.1 s, through (115, 26.6) at 9.5 s,
(127, 30) at 10 s, the apex (140, 30.7) at 10.5 s, (164, 25) at 11.5 s, (188, 10) at 12.5 s,
down beyond the pit at (199, 0) at 13 s, sliding on to x 218.

    ragdrive --headless --scene Proving --input tests/golden/lv0_crash.json \\
        --pref proving_station=s:trap --pref CurrentLevel=s:Proving --report r.json

Each station is an example of its mechanic a level designer can copy."""

from content_common import LAYER_GROUND, Ids, box, circle, comp, has, obj, ref, sprite, vec
import effects
import hud
import level0
import mission_road
import scenery
import water
from level_kit import PLAYER_MASK, at


def crates(ids, x, y, n, name="Crate"):
    return [level0.crate(ids, f"{name}{i}", (x, y + 0.5 + i * 1.0)) for i in range(n)]


def shelf(ids, pos, width=5.0):
    return obj(ids.take(), "Shelf", pos, layer=LAYER_GROUND, components=[
        box((width, 0.3)), sprite("box_crate", "Default", 0, color=(0.6, 0.6, 0.65, 1))],
        ) | {"scale": vec(1, 1, 1)}


def enemy(ids, name, pos):
    return at(ids, "Prefabs/Enemy/Enemy", name, pos)


def enemy_managers(ids):
    return [obj(ids.take(), "EnemyMission", components=[comp("EnemyControllerMission", {
                "ValEnemyDie1": 1, "ValEnemyDie2": 3, "ValEnemyDie3": 5})]),
            obj(ids.take(), "AIMove", components=[comp("AIMove", {})])]


def carrier(ids):
    lo, hi = ids.take(), ids.take()
    platform = obj(ids.take(), "Carrier", (135, 26.4), components=[
        comp("Rigidbody2D", {"bodyType": "kinematic"}), box((3.0, 0.6), trigger=True),
        sprite("carrier_platform", "Default", 2),
        comp("AutoMove", {"Min": ref(lo), "Max": ref(hi), "speed": 4, "zspeed": 30,
                          "layersCol": PLAYER_MASK})],
        children=[enemy(ids, "Rider1", (-0.8, 1.5)), enemy(ids, "Rider2", (0.8, 1.5))])
    return [obj(lo, "CarrierMin", (120, 22.4)), obj(hi, "CarrierMax", (150, 30.4)), platform]


def rocket(ids, end):
    """A rocket waiting where the stickman's arc in the app and in the tests' in-process run
    cross (146.5, 30.1), though at different times: he is caught, flown 2.3 s along
    (158.5, 31.8) and (171.5, 31.8), and dropped where it ends: at an enemy, or a "vongno"
    trigger."""
    waypoints = [obj(ids.take(), "Way%d" % i, p)
                 for i, p in enumerate([(158.5, 31.8), (171.5, 31.8)])]
    flame_id, pick_id = ids.take(), ids.take()
    flame = effects.rocket_flames(flame_id)
    pick = obj(pick_id, "PickUp", (0, 0.6), components=[
        circle(1.4), comp("rocketConfigPlayer", {})])
    pick["components"][0]["fields"]["isTrigger"] = True
    root = obj(ids.take(), "Rocket", (146.5, 30.1), components=[
        comp("Rigidbody2D", {"bodyType": "kinematic"}), box((2.4, 0.8), trigger=True),
        sprite("rocket_body", "Default", 5),
        comp("WayPoints", {"wayPointList": [ref(w["id"]) for w in waypoints], "speed": 12}),
        comp("rocketController", {"particles": [ref(flame_id)], "layersEnems": 1 << 14,
                                  "positionConfig": ref(pick_id)})],
        children=[flame, pick])
    if end == "enemy":
        tail = [enemy(ids, "RocketTarget", (172.5, 31.4))] + enemy_managers(ids)[:1]
    else:
        tail = [obj(ids.take(), "VongNo", (166.5, 31.8), tag="vongno",
                    components=[box((1, 3), trigger=True)])]
    return waypoints + [root] + tail


def water_station(ids, sharks):
    """A tank of water 7 m deep across x 186-231 where the stickman comes down (clear of the pit,
    which ends at 185), with floating crates and a bubble; the shark station adds two sharks."""
    objs = water.tank(ids, 186, 231, 7) + [at(ids, "Prefabs/Level/Water", "Water", (208.5, 7))]
    objs += [at(ids, "Prefabs/Level/FloatCrate", "FloatCrate%d" % i, (x, 7.2))
             for i, x in enumerate((195.5, 209.5, 217.5))]
    objs.append(at(ids, "Prefabs/Level/Bubble", "Bubble", (205.5, 3)))
    if sharks:
        holder = obj(ids.take(), "SharkController", components=[comp("SharkController", {})],
                     children=[at(ids, "Prefabs/Level/Shark", "Shark%d" % i, p)
                               for i, p in enumerate([(190, 3), (215.5, 4)][:sharks])])
        objs.append(holder)
    return objs


def stations(ids):
    """Station name -> its objects."""
    return {
        "football": [at(ids, "Prefabs/Level/Football", "Football", (128, 30.6)),
                     at(ids, "Prefabs/Level/GoalNet", "GoalNet", (372, 0))],
        "basket": [at(ids, "Prefabs/Level/Basket", "Basket", (193.3, 3))],
        "ring": [at(ids, "Prefabs/Level/Ring", "Ring", (120, 28.5)),
                 at(ids, "Prefabs/Level/FireRing", "FireRing", (145, 30.2))],
        "enemies": [enemy(ids, "Enemy1", (126, 29.3)), enemy(ids, "Enemy2", (138, 30.2)),
                    enemy(ids, "Enemy3", (143.5, 17.5))] + enemy_managers(ids),
        "carrier": carrier(ids) + enemy_managers(ids)[:1],
        "target": [at(ids, "Prefabs/Level/Target", "Target", (160, 25.4))],
        "glove": [at(ids, "Prefabs/Level/Glove", "Glove", (150, 32.6))],
        "rocket": rocket(ids, "enemy"),
        "rocket_vongno": rocket(ids, "vongno"),
        "water": water_station(ids, sharks=0),
        "shark": water_station(ids, sharks=2),
        # One block in the flight path near the apex, a fuse block on the pit floor where its blast
        # drops him.
        "tnt": [at(ids, "Prefabs/Level/TNT", "TNT", (126, 30.1)),
                at(ids, "Prefabs/Level/TNTTime", "TNTTime", (183.5, -2.6))],
        "trap": [at(ids, "Prefabs/Level/Trap", "Trap", (192.9, 0)),
                 at(ids, "Prefabs/Level/Trap", "Trap2", (196.9, 0)),
                 at(ids, "Prefabs/Level/Trap", "Trap3", (202.9, 0)),
                 at(ids, "Prefabs/Level/Trap", "Trap4", (206.9, 0))],
        "wind": [at(ids, "Prefabs/Level/WindZone", "WindZone", (112, 19.9))],
        "jumper": [at(ids, "Prefabs/Level/JumpPad", "JumpPad", (193.4, 0)),
                   at(ids, "Prefabs/Level/JumpPad", "JumpPad2", (196.9, 0)),
                   at(ids, "Prefabs/Level/JumpPad", "JumpPad3", (202.9, 0)),
                   at(ids, "Prefabs/Level/JumpPad", "JumpPad4", (206.4, 0))],
        "kick": [at(ids, "Prefabs/Level/KickBody", "KickBody", (199, 0.6))],
        # Crates on a shelf in the flight path, knocked down into the counter's zone below.
        "ro": [shelf(ids, (150.5, 28.2))] + crates(ids, 149, 28.35, 2) +
              crates(ids, 150.5, 28.35, 2, "CrateB") + crates(ids, 152, 28.35, 2, "CrateC") +
              [at(ids, "Prefabs/Level/BoxCounter", "BoxCounter", (170, 2)) | {"scale": vec(3, 1, 1)}],
    }


def proving_ground(ids):
    children = []
    for name, objs in stations(ids).items():
        children.append(obj(ids.take(), "Station_" + name, active=False, children=objs))
    return obj(ids.take(), "ProvingGround", components=[comp("ProvingGround", {})],
               children=children)


def build():
    ids = Ids()
    run_managers = level0.managers(ids)
    objects = [level0.camera(ids)] + run_managers + level0.ground(ids) + [level0.bridge(ids)]
    objects.append(scenery.build(ids, level0.GROUND_LEFT, level0.GROUND_RIGHT))
    if has("SimplePool"):
        objects.append(effects.simple_pool(ids))
    if has("Level1GoalManager"):
        objects += mission_road.level_goal_objects(ids, "Level1GoalManager", "proving",
                                                   "试验场")
    if has("ProvingGround"):
        objects.append(proving_ground(ids))
    gm_id = run_managers[0]["id"] if has("GameManager") else None
    screen, panel_ids = hud.canvas_and_panels(ids, gm_id)
    objects += screen
    if has("GUIManager"):
        objects.append(hud.gui_manager(ids, panel_ids))
    return {"format": 1, "objects": objects}


def generate(write):
    write("Scenes/Proving.json", build())
