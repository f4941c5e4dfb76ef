"""The launch arrow: a root the run places at the vehicle's arrow anchor and a swinging child
that points the throw."""

from content_common import Ids, comp, has, obj, ref, sprite, template


def build():
    ids = Ids()
    root_id, arm_id, tip_id = ids.take(), ids.take(), ids.take()
    arm_components = [sprite("ui_arrow", "Foreground", 50, (1, 1, 1, 0.95))]
    if has("ArrowAutoRotate"):
        arm_components.append(comp("ArrowAutoRotate", {
            "Target": ref(tip_id), "Arr": ref(arm_id), "isRightToUp": True, "Speed": 100,
            "ArrDirrec": [3, 3, 0]}))
    # The arm starts low in its swing (a short press aims flat); the tip sits on the drawn point of the arrow.
    tip = obj(tip_id, "Tip", (1.96, 0))
    arm = obj(arm_id, "ArrowRotate", (0, 0), 10, scale=(0.8, 0.8), components=arm_components,
              children=[tip])
    return template(obj(root_id, "Arrow", (0, 0), children=[arm]))


def generate(write):
    write("Resources/Prefabs/Arrow.json", build())
