"""The first-visit fly-over of a level: the main camera's cinematic through the level's
"PreviewStop" objects, and the controller that plays it 2 s after the level opens.

A level lists its stops (world points worth seeing: mission marks, the big obstacles) and gets
the stop objects, the cinematic fields for its camera and the controller object.
"""

from content_common import comp, has, obj

TYPES = {"CameraCenimaticController", "ProCamera2DCinematics"}

MOVE_TIME = 1.2   # seconds of travel to each stop
HOLD_TIME = 0.8   # seconds held at each stop
VIEW_SIZE = 20.0  # half height of the view over a stop: a wide look at the level
RETURN_TIME = 1.5


def stop_name(i):
    return f"PreviewStop{i + 1}"


def stops(ids, points):
    """Empty marks the cinematic finds by name, so moving a mark moves the fly-over."""
    return [obj(ids.take(), stop_name(i), p) for i, p in enumerate(points)]


def cinematics(count):
    """The camera's cinematic component over `count` stops, in order."""
    if not has("ProCamera2DCinematics"):
        return []
    points = [{"position": [0, 0], "target": stop_name(i), "moveTime": MOVE_TIME,
               "holdTime": HOLD_TIME, "ease": "easeInOut", "size": VIEW_SIZE}
              for i in range(count)]
    return [comp("ProCamera2DCinematics", {"points": points, "returnTime": RETURN_TIME,
                                           "returnEase": "easeInOut",
                                           "ignoreTimeScale": False})]


def controller(ids):
    if not has("CameraCenimaticController"):
        return []
    return [obj(ids.take(), "CameraCenimaticController",
                components=[comp("CameraCenimaticController", {"timeCine": 2})])]
