"""LV6 射击靶场, the shooting range: the stickman is the bullet. Target boards stand on the
range floor at three distances past the landing ground; a board he hits pins him there and
pays its score (near 15, middle 30, far 50) and moves the mission road to that target's
stage, so one target counts per run. A board pins on the first touch, so the targets stand
where throws tumble after their hard landing, not in the flight band where they would stop
him before any bone breaks. A plank spun on its axle every 5 s swats throws on the way.

The boards score into the scene's goal in place: the base LevelGoalManager judges the run."""

from content_common import body, box, comp, obj, ref, vec
import level0
import level_kit
import toys
from levels import levels_a_kit as kit
from themes import lv6 as art

# (x, y, scale, road stage, score): the near stacks are big and low and catch most tumbling
# throws first; the far ones stand higher, so mostly a throw that bounces past reaches one.
TARGETS = [(236.0, 3.6, 3.0, "Ms1Cpl", 15), (250.0, 3.6, 3.0, "Ms1Cpl", 15),
           (268.0, 3.2, 2.6, "Ms2Cpl", 30), (290.0, 3.2, 2.6, "Ms2Cpl", 30),
           (312.0, 4.6, 2.0, "Ms3Cpl", 50), (330.0, 6.0, 2.0, "Ms3Cpl", 50)]
PLANK = (128.0, 12.0)


def target(ids, x, y, scale, road, score):
    def patch(o):
        kit.set_field(o, "TargetScript", road=road)
        kit.set_field(o, "TargetChildScript", Score=score)
    return kit.instance(ids, toys.target(), (x, y), scale=(scale, scale), patch=patch)


def trestle(ids, x, y, scale):
    foot = y - 0.8 * scale
    # The sprite hangs from its top: stand it on the floor up to the target's foot.
    return obj(ids.take(), "Stand", (x, foot), scale=(1.6, foot / 4.0),
               components=[kit.sprite("lv6_stand", "Default", -8)])


def spinning_plank(ids):
    """A 6 m plank on an axle, kicked up at one end every 5 s."""
    x, y = PLANK
    axle_id, end_id = ids.take(), ids.take()
    axle = obj(axle_id, "Axle", (x, y), components=[comp("Rigidbody2D", {"bodyType": "static"})])
    end = obj(end_id, "KickPoint", (2.8, 0))
    plank = obj(ids.take(), "SpinningPlank", (x, y), layer=kit.LAYER_DEFAULT, components=[
        body(2.0, angularDrag=0.4), box((6.0, 0.4), friction=0.6),
        kit.sprite("lv6_plank", "Default", 2),
        comp("HingeJoint2D", {"connectedBody": ref(axle_id, "Rigidbody2D"), "anchor": vec(0, 0),
                              "autoConfigureConnectedAnchor": True}),
        comp("AddForceWithDirec", {"Direc": vec(0, 1), "Force": 900, "timeAddForce": 5,
                                   "positionForce": ref(end_id)})], children=[end])
    post = obj(ids.take(), "PlankPost", (x, y / 2), scale=(0.4, y / 4.0),
               components=[kit.sprite("wall", "Default", -6)])
    return [axle, post, plank]


def content(ids):
    objs = []
    for x, y, scale, road, score in TARGETS:
        objs += [trestle(ids, x, y, scale), target(ids, x, y, scale, road, score)]
    objs += spinning_plank(ids)
    # Earth butts past the wall stop the low throws hard.
    objs += [kit.tower(ids, "Butt", 100.0, 3, "wall"), kit.tower(ids, "ButtLow", 106.0, 1, "wall")]
    objs += [kit.static_prop(ids, "Hay", (x, 0.8), "lv6_hay", (2.0, 1.6), order=1)
             for x in (160.0, 180.0, 206.0, 280.0)]
    objs += level0.pyramid(ids, 345.0, 3)
    # Drawn only; listed after every body so that the bodies keep the order they were tuned in.
    objs += [obj(ids.take(), "RangeFlag", (x, 0.0), scale=(2.0, 2.0),
                 components=[kit.sprite("lv6_flag_" + kind, "Default", -7)])
             for x, kind in ((228.0, "near"), (260.0, "mid"), (304.0, "far"))]
    objs.append(obj(ids.take(), "Backstop", (352.0, 0.0), scale=(24 / 4.8, 8 / 1.6),
                    components=[kit.sprite("lv6_backstop", "Default", -9)]))
    return objs


LEVEL = level_kit.Level(
    n=6, map=level_kit.MapRecord("射击靶场", 3000, ("射中近靶", "射中中靶", "射中远靶"),
                                 (15, 30, 50)),
    content=content, goal_name="lv6_targets", goal_display="射中一个靶子",
    preview_stops=[(128.0, 14.0), (250.0, 6.0), (322.0, 6.0)],
    money_modifier=1.7,
    theme=kit.theme("lv6_ground", sky=(0.52, 0.76, 0.92, 1), sky_stops=art.SKY_STOPS,
                    far=art.FAR, near=art.NEAR))
