"""The launch arrow: a root the run places at the vehicle's arrow anchor and a swinging child
that points the throw."""

from content_common import Ids, comp, has, obj, ref, sprite, template


# Drawn length of the arrow: 2.6 m, about 100 px in the drive's framing, plain to see beside the
# car. Only the drawing grows: the swinging arm and its tip (which give the throw its direction)
# keep their authored size.
ARM_SCALE = 0.8
DRAWN_SCALE = 1.3


def build():
    ids = Ids()
    root_id, arm_id, tip_id = ids.take(), ids.take(), ids.take()
    arm_components = []
    if has("ArrowAutoRotate"):
        arm_components.append(comp("ArrowAutoRotate", {
            "Target": ref(tip_id), "Arr": ref(arm_id), "isRightToUp": True, "Speed": 50,
            "ArrDirrec": [3, 3, 0]}))
    # The arm starts low in its swing (a short press aims flat); the tip lies along the arrow.
    tip = obj(tip_id, "Tip", (1.96, 0))
    k = DRAWN_SCALE / ARM_SCALE
    art = obj(ids.take(), "ArrowArt", (0, 0), scale=(k, k),
              components=[sprite("ui_arrow", "Foreground", 50, (1, 1, 1, 0.95))])
    arm = obj(arm_id, "ArrowRotate", (0, 0), 10, scale=(ARM_SCALE, ARM_SCALE),
              components=arm_components, children=[tip, art])
    return template(obj(root_id, "Arrow", (0, 0), children=[arm]))


def generate(write):
    write("Resources/Prefabs/Arrow.json", build())
