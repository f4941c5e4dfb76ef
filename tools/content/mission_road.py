"""The goal of a level and its mission road: the goal manager that judges the run, the road
strip at the top of the run screen (three segments and three stars that fill as missions are
met, each with a burst of stars and "Win"), and LV0's distance missions."""

from content_common import comp, obj, ref
from ui_kit import (CHARCOAL, GOLD, INK, canvas, image, label, node, picture, plain,
                    rect)

TYPES = {"Level0GoalManager", "Level1GoalManager", "LevelGoalManager", "roadmapmission",
         "roadMissionLV0", "FlagMision21"}

SEGMENT = (96, 16)
STAR = 44
STEP = SEGMENT[0] + STAR + 8


def goal(name, display, reward=1.0):
    return {"goalName": name, "goalReward": reward, "goalDisplayName": display,
            "Stats": {"numStats": 0, "val": 0}, "progress": "failed"}


def goal_manager(ids, kind, name, display):
    return obj(ids.take(), "LevelGoalManager", components=[comp(kind, {"goal": goal(name, display)})])


def lv0_missions(ids, bridge_x):
    """Missions at 100, 150 and 200 m past the launch bridge."""
    return obj(ids.take(), "roadMissionLV0", components=[comp("roadMissionLV0", {
        "targetDistance": bridge_x + 100, "targetDistance1": bridge_x + 150,
        "targetDistance2": bridge_x + 200})])


def celebration(ids, n, x):
    stars = [picture(ids, "Star%d" % i, "ui_star", (dx, dy), (s, s), GOLD)
             for i, (dx, dy, s) in enumerate([(-34, 14, 26), (30, 20, 22), (0, 36, 30),
                                              (-18, -26, 18), (24, -22, 20)])]
    text = label(ids, "Text", "任务 %d 完成!" % n, 24, (0, -44), (200, 36), color=GOLD)
    return node(ids, "Celebrate%d" % n, [rect((x, 0), (120, 120))], stars + [text], active=False)


def road_canvas(ids):
    """The strip, top centre of the run screen, under the run panels."""
    children, rds, marks, anims = [], [], [], []
    x0 = -1.5 * STEP + SEGMENT[0] / 2
    children.append(node(ids, "Back", [rect((0, 0), (3 * STEP + 24, STAR + 18)),
                                       image("ui_bar_bg", (*INK[:3], 0.55))]))
    for i in range(3):
        sx = x0 + i * STEP
        mx = sx + SEGMENT[0] / 2 + 4 + STAR / 2
        children.append(node(ids, "RoadOff%d" % i, [rect((sx, 0), SEGMENT), plain(CHARCOAL)]))
        seg = node(ids, "Road%d" % i, [rect((sx, 0), SEGMENT), plain(GOLD)])
        seg["components"][1]["fields"].update({"fillMethod": "horizontal", "fillAmount": 0})
        children.append(seg)
        rds.append(seg["id"])
        children.append(picture(ids, "StarOff%d" % i, "ui_star", (mx, 0), (STAR, STAR),
                                (*CHARCOAL[:3], 0.9)))
        mark = picture(ids, "StarOn%d" % i, "ui_star", (mx, 0), (STAR, STAR), GOLD)
        mark["components"][1]["fields"].update({"fillMethod": "radial360", "fillAmount": 0})
        children.append(mark)
        marks.append(mark["id"])
        cel = celebration(ids, i + 1, mx)
        children.append(cel)
        anims.append(cel["id"])
    strip = node(ids, "MissionRoad", [
        rect((0, -46), (3 * STEP + 24, STAR + 18), anchor=(0.5, 1), pivot=(0.5, 0.5)),
        comp("roadmapmission", {"roadtype": "None", "speed": 5,
                                "rds": [ref(i) for i in rds],
                                "ChildOn": [ref(i) for i in marks],
                                "anims": [ref(i) for i in anims]})], children)
    return canvas(ids, [strip], sort=9)


def level_goal_objects(ids, kind, name, display):
    """What every level with missions carries: its goal manager and the mission road."""
    return [goal_manager(ids, kind, name, display), road_canvas(ids)]
