"""What every level is made of, and the list of levels.

A level is its road (LV0's bridge and wall at x 60, its ground with pits), its own content past
the wall, one goal manager with the mission road, the detectors of its three missions, the
first-visit fly-over, a backdrop theme and its map record. LV0 is written here; every other
level is a module `levels/lv<n>.py` holding `LEVEL = Level(...)`, found by its file name, so
a level is added without touching any list.

    build(level) -> the scene document
    level(n)     -> the Level of "LV" + n, or None while its slot waits for it
    levels()     -> every built Level, in map order
"""

import importlib
import os
from dataclasses import dataclass, field
from typing import Callable, Optional

from content_common import Ids, has, music, vec
import effects
import hud
import level0
import mission_road
import preview
import scenery


# The stickman's layers (thrown and flying out of the car): what a trigger for him must hit.
PLAYER_MASK = (1 << 20) | (1 << 23)
# Where the vehicle meets the wall; the stickman leaves it at about (84, 6).
WALL_X = 83.5


def at(ids, prefab, name, pos, scale=None):
    """A placed template (Prefabs/...), optionally scaled."""
    o = {"prefab": prefab, "id": ids.take(), "name": name, "position": vec(pos[0], pos[1], 0)}
    if scale is not None:
        o["scale"] = vec(scale[0], scale[1], 1)
    return o


@dataclass
class MapRecord:
    """The map screen's record: name, price, the three mission texts and their values (the
    score each mission posts, which is also what the goal pays per build index)."""
    name: str
    price: int
    missions: tuple
    vals: tuple
    free: bool = False
    image: str = ""           # sprite of the map's picture; "map_lv<n>" when empty


@dataclass
class Theme:
    """The look of a level: sky colour behind everything, the sky gradient's stops and hill
    strips (None = LV0's), the road's ground tile, the clouds (None = LV0's) and the music."""
    sky: tuple = level0.SKY
    sky_stops: Optional[list] = None
    far: Optional[dict] = None
    near: Optional[dict] = None
    ground_tile: str = "ground_tile"
    pit_shade: tuple = level0.PIT_SHADE
    clouds: Optional[list] = None
    cloud_sizes: Optional[dict] = None
    music: str = "music-level"


@dataclass
class Level:
    n: int
    map: MapRecord
    content: Callable            # ids -> the objects past the wall (props and mechanics)
    goal_kind: str = "LevelGoalManager"   # "Level0GoalManager", "Level1GoalManager" or the base
    detectors: Optional[Callable] = None  # ids -> the missions' detectors, after the goal manager
    goal_name: str = ""          # the scene goal's name and display text: the map id and the
    goal_display: str = ""       # third mission's text when empty
    preview_stops: list = field(default_factory=list)  # at least one (x, y)
    pits: tuple = ()             # (x from, x to, floor height), e.g. a pit or a water basin
    money_modifier: float = 1
    theme: Theme = field(default_factory=Theme)

    @property
    def scene(self):
        return f"LV{self.n}"

    @property
    def map_id(self):
        return f"lv{self.n}"


def build(level):
    ids = Ids()
    theme = level.theme
    run_managers = level0.managers(ids, level.money_modifier)
    cam = level0.camera(ids, theme.sky, theme.clouds, theme.cloud_sizes)
    cam["components"] += preview.cinematics(len(level.preview_stops))
    objects = [cam] + run_managers
    objects += level0.ground(ids, level.pits, theme.ground_tile, pit_shade=theme.pit_shade)
    objects += [level0.bridge(ids)] + level.content(ids)
    objects += preview.stops(ids, level.preview_stops)
    objects.append(scenery.build(ids, level0.GROUND_LEFT, level0.GROUND_RIGHT, far=theme.far,
                                 near=theme.near, sky_stops=theme.sky_stops))
    if has("SimplePool"):
        objects.append(effects.simple_pool(ids))
    if has(level.goal_kind):
        objects += mission_road.level_goal_objects(
            ids, level.goal_kind, level.goal_name or level.map_id,
            level.goal_display or level.map.missions[2])
        if level.detectors:
            objects += level.detectors(ids)
    gm_id = run_managers[0]["id"] if has("GameManager") else None
    # The run screen, and the GUI manager that holds its panels.
    screen, panel_ids = hud.canvas_and_panels(ids, gm_id)
    objects += screen
    if has("GUIManager"):
        objects.append(hud.gui_manager(ids, panel_ids))
    objects.append(music(ids, theme.music))
    # Last, so that it sets up after the run and its panels.
    objects += preview.controller(ids)
    return {"format": 1, "objects": objects}


def distance_missions(ids):
    """Missions at 100, 150 and 200 m past the launch bridge."""
    return [mission_road.lv0_missions(ids, level0.BRIDGE_X)]


LV0 = Level(
    n=0, map=MapRecord("新手坡道", 10000, ("飞出 100 米", "飞出 150 米", "飞出 200 米"),
                       (10, 20, 30), free=True),
    content=level0.obstacles, goal_kind="Level0GoalManager", detectors=distance_missions,
    goal_name="lv0_distance", goal_display="飞出100米", preview_stops=level0.PREVIEW_STOPS,
    pits=(level0.PIT,))

LAST_LEVEL = level0.LAST_LEVEL


def level(n):
    if n == 0:
        return LV0
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "levels", f"lv{n}.py")
    if not os.path.exists(path):
        return None
    found = importlib.import_module(f"levels.lv{n}").LEVEL
    if found.n != n:
        raise ValueError(f"levels/lv{n}.py holds level {found.n}")
    return found


def levels():
    return [lv for lv in (level(n) for n in range(LAST_LEVEL + 1)) if lv]
