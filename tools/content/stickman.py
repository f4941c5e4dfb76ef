"""The player stickman templates: fourteen jointed parts in a seated pose.

Geometry comes from the art's part table (assets/Sprites/STYLE.md). The root is the torso
(`body`): the run holds it as the player, the camera follows it and it is the first limb. The
template is authored in the pose it rides in, so hinge limits are written relative to that
pose (the engine counts joint angles from the pose the joint was made in).
"""

import math

from content_common import (LAYER_GROUND, LAYER_DEFAULT, LAYER_PLAYER_OUT_CAR, Ids, add, box,
                            capsule, circle, comp, has, obj, px, r, ref, rotate, sprite, sub,
                            template, vec, body as rigidbody)

# Part: (parent, joint point on the parent, joint point on the part), art pixels.
JOINTS = {
    "hip": ("body", (0, 0), (0, 8)),
    "Neck": ("body", (0, 41), (0, 0)),
    "head": ("Neck", (0, 10), (0, 0)),
    "HL1": ("body", (0, 36), (0, 0)),
    "HR1": ("body", (0, 36), (0, 0)),
    "HL2": ("HL1", (0, -34), (0, 0)),
    "HR2": ("HR1", (0, -34), (0, 0)),
    "IT1": ("HL2", (0, -30), (0, 0)),
    "IT2": ("HR2", (0, -30), (0, 0)),
    "LL1": ("hip", (0, -4), (0, 0)),
    "LR1": ("hip", (0, -4), (0, 0)),
    "LL2": ("LL1", (0, -42), (0, 0)),
    "LR2": ("LR1", (0, -42), (0, 0)),
}

# Order of the parts in the file: PlayerComponentID order.
PARTS = ["head", "Neck", "body", "hip", "HL1", "HL2", "HR1", "HR2", "LL1", "LL2", "LR1", "LR2",
         "IT1", "IT2"]

# Back to front: the far (right) side first.
DRAW_ORDER = ["HR1", "HR2", "IT2", "LR1", "LR2", "Neck", "hip", "body", "head", "LL1", "LL2",
              "HL1", "HL2", "IT1"]

# Range of each joint, the part's angle relative to its parent in the standing frame (facing
# right, counter-clockwise positive): a knee only folds back, an elbow only forward.
HUMAN_RANGE = {
    "hip": (-20, 60),    # torso bends forward over the pelvis
    "Neck": (-45, 30),
    "head": (-30, 30),
    "HL1": (-60, 170), "HR1": (-60, 170),   # shoulders
    "HL2": (-5, 150), "HR2": (-5, 150),     # elbows
    "IT1": (-60, 60), "IT2": (-60, 60),     # wrists
    "LL1": (-30, 120), "LR1": (-30, 120),   # hip joints
    "LL2": (-150, 5), "LR2": (-150, 5),     # knees
}

# Colliders in metres in the part's local frame (pivot at the origin).
def colliders(part):
    if part == "head":
        return [circle(0.14, (0, 0.13))]
    if part == "Neck":
        return [capsule((0.10, 0.20), (0, 0.05))]
    if part == "body":
        return [box((0.26, 0.46), (0, 0.23))]
    if part == "hip":
        return [box((0.24, 0.20))]
    if part in ("HL1", "HR1"):
        return [capsule((0.12, 0.46), (0, -0.17))]
    if part in ("HL2", "HR2"):
        return [capsule((0.11, 0.41), (0, -0.15))]
    if part in ("IT1", "IT2"):
        return [circle(0.07, (0, -0.07))]
    if part in ("LL1", "LR1"):
        return [capsule((0.15, 0.57), (0, -0.21))]
    # Shin and foot.
    return [capsule((0.13, 0.54), (0, -0.205)), box((0.235, 0.115), (0.0525, -0.4225))]


# Bones overlay scale along the limb (joint distance / 34 px) and rotation.
BONES = {
    "HL1": (1.0, 0), "HR1": (1.0, 0), "HL2": (0.88, 0), "HR2": (0.88, 0),
    "LL1": (1.24, 0), "LR1": (1.24, 0), "LL2": (1.21, 0), "LR2": (1.21, 0),
    "body": (36 / 34, 180), "Neck": (0.3, 180), "hip": (0.5, 0), "head": (0.6, 180),
    "IT1": (0.4, 0), "IT2": (0.4, 0),
}


def direction_angle(d):
    """Rotation that turns a limb hanging straight down towards `d`."""
    return math.degrees(math.atan2(d[0], -d[1]))


def limb_dir(rotation):
    a = math.radians(rotation)
    return (math.sin(a), -math.cos(a))


def arm_to(shoulder, target, upper=0.34, lower=0.37):
    """World rotations of upper arm and forearm (hand in line) whose grip reaches `target`,
    elbow bent forward."""
    t = sub(target, shoulder)
    d = math.hypot(*t)
    aim = direction_angle(t)
    if d >= upper + lower - 1e-6:
        return aim, aim
    cos_a = (upper * upper + d * d - lower * lower) / (2 * upper * d)
    alpha = math.degrees(math.acos(max(-1.0, min(1.0, cos_a))))
    a1 = aim - alpha
    elbow = add(shoulder, tuple(upper * c for c in limb_dir(a1)))
    a2 = direction_angle(sub(target, elbow))
    return a1, a2


def pose_world(rot):
    """World position of every part's pivot, with the torso pivot at the origin."""
    pos = {"body": (0.0, 0.0)}
    pending = [p for p in PARTS if p != "body"]
    while pending:
        for p in list(pending):
            parent, on_parent, on_part = JOINTS[p]
            if parent not in pos:
                continue
            joint = add(pos[parent], rotate(px(on_parent), rot[parent]))
            pos[p] = sub(joint, rotate(px(on_part), rot[p]))
            pending.remove(p)
    return pos


def seated_pose(grip, body_rot=0.0, hip_rot=0.0, thighs=(85, 80), shins=(-15, -15),
                neck=0.0, head=0.0):
    """World rotations of a rider whose torso pivot is at the origin and whose hands reach
    `grip` (metres from the torso pivot). Thigh angles are world, shin angles world."""
    rot = {"body": body_rot, "hip": hip_rot, "Neck": body_rot + neck,
           "head": body_rot + neck + head,
           "LL1": thighs[0], "LR1": thighs[1], "LL2": shins[0], "LR2": shins[1]}
    shoulder = rotate(px((0, 36)), body_rot)
    # Near arm a touch forward of the far one so both hands show on the wheel.
    for upper, lower, hand, dx in (("HL1", "HL2", "IT1", 0.015), ("HR1", "HR2", "IT2", -0.015)):
        a1, a2 = arm_to(shoulder, (grip[0] + dx, grip[1]))
        rot[upper], rot[lower], rot[hand] = a1, a2, a2
    return rot


# Free skin: parts drawn black; the damage tint runs towards red.
NORMAL_COLOR = (0, 0, 0, 1)
DAMAGE = {
    "minCollisionDamageThreshold": 150,
    "maxCollisionDamage": 1000,
    "maxDamageColor": [1, 0, 0, 1],
    "normalLimbColor": list(NORMAL_COLOR),
    "colorLerpCurve": {"keys": [
        {"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
        {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]},
}


# Centre of each part (its first collider's), where its fracture mark sits, in metres.
MARK_AT = {"head": (0, 0.13), "Neck": (0, 0.05), "body": (0, 0.23), "hip": (0, 0),
           "HL1": (0, -0.17), "HR1": (0, -0.17), "HL2": (0, -0.15), "HR2": (0, -0.15),
           "IT1": (0, -0.07), "IT2": (0, -0.07), "LL1": (0, -0.21), "LR1": (0, -0.21),
           "LL2": (0, -0.205), "LR2": (0, -0.205)}
# Above every part, below the vehicle's door (30): the face and the marks are drawn untinted
# over whatever skin the parts wear.
FACE_ORDER, MARK_ORDER = 24, 25
# Below every part (10 and up), above the vehicle's body: the light rim around the figure.
RIM_ORDER = 9


def overlays(ids, part):
    """The part's rim, its fracture mark (hidden until the part breaks) and, on the head, the
    face."""
    mark_id = ids.take()
    out = [obj(ids.take(), "rim", (0, 0), 0, layer=LAYER_PLAYER_OUT_CAR, components=[
               sprite("stickman_rim_" + part, "Default", RIM_ORDER, (1, 1, 1, 0.9))]),
           obj(mark_id, "fracture", MARK_AT[part], 0, layer=LAYER_PLAYER_OUT_CAR, active=False,
               components=[sprite("stickman_fracture", "Default", MARK_ORDER)])]
    if part == "head":
        out.append(obj(ids.take(), "face", (0, 0.13), 0, layer=LAYER_PLAYER_OUT_CAR,
                       components=[sprite("stickman_face", "Default", FACE_ORDER)]))
    return mark_id, out


def limb_fields(part, part_id, bones_id, mark_id):
    """Game fields of one part, written once their component types exist."""
    out = []
    if has("StickmanPhysicsLimb"):
        out.append(comp("StickmanPhysicsLimb", {
            "limbName": part,
            "limb": ref(part_id),
            "normalLimbColor": list(NORMAL_COLOR),
            "physicsLimbType": "root" if part == "body" else "child",
        }))
    if has("StickmanPhysicsController"):
        out.append(comp("StickmanPhysicsController", {
            "bones": ref(bones_id),
            "fractureMark": ref(mark_id),
            "groundedLayerMask": ground_mask(),
            "collisionDamageParameters": DAMAGE,
        }))
    if has("StickmanhandControl") and part in ("IT1", "IT2"):
        out.append(comp("StickmanhandControl", {"breakForce": 3000}))
    if has("PlayerSkinsComponent"):
        out.append(comp("PlayerSkinsComponent", {"Cpn": part}))
    return out


def ground_mask():
    """Layers a limb stands on: ground and the props (never the vehicle or its wheels)."""
    return (1 << LAYER_GROUND) | (1 << LAYER_DEFAULT)


def build(name, rot, motor=False):
    ids = Ids()
    part_id = {p: ids.take() for p in PARTS}
    world = pose_world(rot)
    root_rot = rot["body"]
    children = []
    root_components = []
    for p in PARTS:
        order = 10 + DRAW_ORDER.index(p)
        comps = [rigidbody(1.0, angularDrag=0.05)]
        comps += colliders(p)
        comps.append(sprite("stickman_" + p, "Default", order, color=NORMAL_COLOR))
        if p != "body":
            parent, on_parent, on_part = JOINTS[p]
            lo, hi = HUMAN_RANGE[p]
            rest = rot[p] - rot[parent]
            comps.append(comp("HingeJoint2D", {
                "connectedBody": ref(part_id[parent], "Rigidbody2D"),
                "anchor": vec(*px(on_part)),
                "connectedAnchor": vec(*px(on_parent)),
                "autoConfigureConnectedAnchor": False,
                "useLimits": True,
                "lowerAngle": r(lo - rest, 2),
                "upperAngle": r(hi - rest, 2),
                "breakForce": 25000,
                "breakTorque": 25000,
            }))
        bones_id = ids.take()
        mark_id, extra = overlays(ids, p)
        comps += limb_fields(p, part_id[p], bones_id, mark_id)
        scale, bone_rot = BONES[p]
        bones = obj(bones_id, "bones", (0, 0), bone_rot, scale=(1, scale),
                    layer=LAYER_PLAYER_OUT_CAR,
                    components=[sprite("stickman_bones_overlay", "Default", 40,
                                       color=(1, 1, 1, 0))])
        if p == "body":
            root_components = comps
            root_children_bones = [bones] + extra
            continue
        local = rotate(sub(world[p], world["body"]), -root_rot)
        children.append(obj(part_id[p], p, local, rot[p] - root_rot, tag="Player",
                            layer=LAYER_PLAYER_OUT_CAR, components=comps,
                            children=[bones] + extra))
    root_components = root_components + player_fields(motor, part_id["body"])
    root = obj(part_id["body"], name, (0, 0), root_rot, tag="Player", layer=LAYER_PLAYER_OUT_CAR,
               components=root_components, children=root_children_bones + children)
    return template(root)


def player_fields(motor, root_id):
    out = []
    if has("PlayerController"):
        out.append(comp("PlayerController", {"Gravity": 1, "rateJump": 7.5,
                                             "isPlayerMotor": motor, "ArrowDirec": [2, 2]}))
    if has("StickmanPlayer"):
        fields = {"conditionsDelay": 3, "impactSoundDelay": 0.2, "screamDelay": 1.0}
        if has("PlayerController"):
            fields["_PlayerCtrl"] = ref(root_id, "PlayerController")
        out.append(comp("StickmanPlayer", fields))
    if has("PlayerAnimatorController"):
        out.append(comp("PlayerAnimatorController", {}))
    if has("StickmanPlayerSkinsController"):
        out.append(comp("StickmanPlayerSkinsController", {}))
    if has("StickmanControlRotate"):
        out.append(comp("StickmanControlRotate", {"speedrt": 500}))
    if has("StickmanGrabRocketController"):
        fields = {}
        if has("StickmanControlRotate"):
            fields["stickmanControl"] = ref(root_id, "StickmanControlRotate")
        out.append(comp("StickmanGrabRocketController", fields))
    if has("StickmanPlayerParticle"):
        # A burst off the torso the first time the vehicle hits a wall.
        out.append(comp("StickmanPlayerParticle", {
            "ListTransformEffect": [ref(root_id)], "ParticleEffect": "Prefabs/Effects/PlayerBurst"}))
    return out


# Where the hands grip, from the torso pivot: the car's steering wheel is at (40, 40) px of the
# car body with the torso pivot at the seat point (-12, 38).
CAR_GRIP = (0.52, 0.02)
# The motorbike's handlebar, from the rider's torso pivot.
BIKE_GRIP = (0.62, 0.10)


def car_rider():
    return seated_pose(CAR_GRIP)


def bike_rider():
    return seated_pose(BIKE_GRIP, body_rot=-25.0, hip_rot=-15.0, thighs=(62, 58),
                       shins=(-12, -8), neck=15.0)


def generate(write):
    write("Resources/Prefabs/Stickman.json", build("Stickman", car_rider()))
    write("Resources/Prefabs/StickmanMotor.json", build("StickmanMotor", bike_rider(), motor=True))
