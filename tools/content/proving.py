"""Scene "Proving": LV0's road, bridge and wall with one station per level mechanic in place of
its obstacle field. The preference "proving_station" picks the station (default "tnt"); the
golden crash input flies the usual arc over it: the wall at 7.1 s, through (116, 19) at 9.5 s,
the apex (129, 20) at 10 s, down to the far rim of the pit (185, 0) at 12 s.

    ragdrive --headless --scene Proving --input tests/golden/lv0_crash.json \\
        --pref proving_station=s:trap --pref CurrentLevel=s:Proving --report r.json

Each station is an example of its mechanic a level designer can copy."""

from content_common import LAYER_GROUND, Ids, box, comp, has, obj, sprite, vec
import effects
import hud
import level0
import mission_road
import scenery


def at(ids, prefab, name, pos):
    return {"prefab": prefab, "id": ids.take(), "name": name,
            "position": vec(pos[0], pos[1], 0)}



def crates(ids, x, y, n, name="Crate"):
    return [level0.crate(ids, f"{name}{i}", (x, y + 0.5 + i * 1.0)) for i in range(n)]


def shelf(ids, pos, width=5.0):
    return obj(ids.take(), "Shelf", pos, layer=LAYER_GROUND, components=[
        box((width, 0.3)), sprite("box_crate", "Default", 0, color=(0.6, 0.6, 0.65, 1))],
        ) | {"scale": vec(1, 1, 1)}


def stations(ids):
    """Station name -> its objects."""
    return {
        # One block in the flight path at the apex, a fuse block on the pit floor.
        "tnt": [at(ids, "Prefabs/Level/TNT", "TNT", (126, 20.2)),
                at(ids, "Prefabs/Level/TNTTime", "TNTTime", (183.5, -2.6))],
        "trap": [at(ids, "Prefabs/Level/Trap", "Trap", (177.5, -3)),
                 at(ids, "Prefabs/Level/Trap", "Trap2", (181.5, -3)),
                 at(ids, "Prefabs/Level/Trap", "Trap3", (187.5, 0)),
                 at(ids, "Prefabs/Level/Trap", "Trap4", (191.5, 0))],
        "wind": [at(ids, "Prefabs/Level/WindZone", "WindZone", (112, 12.5))],
        "jumper": [at(ids, "Prefabs/Level/JumpPad", "JumpPad", (178, -3)),
                   at(ids, "Prefabs/Level/JumpPad", "JumpPad2", (181.5, -3)),
                   at(ids, "Prefabs/Level/JumpPad", "JumpPad3", (187.5, 0)),
                   at(ids, "Prefabs/Level/JumpPad", "JumpPad4", (191, 0))],
        "kick": [at(ids, "Prefabs/Level/KickBody", "KickBody", (183.5, -2.4))],
        # Crates on a shelf in the flight path, knocked down into the counter's zone below.
        "ro": [shelf(ids, (150.5, 15.1))] + crates(ids, 149, 15.25, 2) +
              crates(ids, 150.5, 15.25, 2, "CrateB") + crates(ids, 152, 15.25, 2, "CrateC") +
              [at(ids, "Prefabs/Level/BoxCounter", "BoxCounter", (162, 2)) | {"scale": vec(3, 1, 1)}],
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
