"""Vehicle catalogue entries (Car/Carinfo) and vehicle templates (Car/CarPrebs).

Each vehicle has its own body, wheel and piece sprites (tools/art/gen_car*.py); the sports car
and the tank keep the pickup's colliders stretched along x, and their sprites are drawn to show
at natural size on those stretched objects. The cabin colliders leave room for the seated
stickman (whose limbs collide with the vehicle layer): the body outline has a footwell
under the seat, and the seat and the guards around it are separate pieces that open at the
launch.
"""

from content_common import (LAYER_VEHICLE, LAYER_VEHICLE_BROKEN, LAYER_WHEEL, Ids, body,
                            box_between, circle, comp, data_asset, has, obj, polygon, px, r,
                            ref, sprite, sub, template, vec)
import stickman

# Where every vehicle appears in a level: the start line, wheels just above the road (y 0).
START_X = 20.0

# Body outline of the pickup (art pixels from the body pivot), counter-clockwise: the lower
# body up to the door line with a footwell between x -40 and 48, the bed rail and the hood.
# Hits walls and the road but neither the vehicle nor the stickman.
LAYER_VEHICLE_SPECIAL = 13
PICKUP_OUTLINE = [(-154, -36), (152, -36), (152, 24), (60, 24), (60, 12), (48, 12), (48, -30),
                  (-40, -30), (-40, 12), (-50, 12), (-50, 20), (-154, 20)]

# Break-up pieces: sprite, mount point (px), grade (0, 1, 2 or "special"), sorting order.
PICKUP_PIECES = [
    ("car_piece_hood", (108, 19), 0, 2),
    ("car_piece_door", (3, -10), 1, 30),
    ("car_piece_fender", (92, -13.5), 1, 3),
    ("car_piece_panel", (-102, -8), 2, 4),
    ("car_piece_windshield", (55, 37.25), 2, 5),
    ("car_piece_bumper", (149, -22), "special", 6),
]
# Collider outline of each piece (px from its own centre): its sprite rectangle, trimmed.
PIECE_SIZE = {
    "car_piece_hood": (94, 16), "car_piece_door": (80, 50), "car_piece_fender": (112, 55),
    "car_piece_panel": (110, 62), "car_piece_windshield": (36, 49), "car_piece_bumper": (24, 26),
}

# The seated stickman's hip centre on the pickup (px).
PICKUP_HIP = (-12, 30)
PICKUP_GRIP = (40, 40)


class Vehicle:
    def __init__(self, name, **kw):
        self.name = name
        self.sx = kw.get("sx", 1.0)            # body stretch along x
        self.mass = kw["mass"]
        self.wheel_mass = kw["wheel_mass"]
        self.wheels = kw["wheels"]             # anchor points, px before stretch
        self.wheel_radius = kw.get("wheel_radius", 0.4)
        self.frequency = kw.get("frequency", 4.0)
        self.damping = kw.get("damping", 0.7)
        self.friction = kw.get("friction", 1.0)
        self.com = kw.get("com", (0, -0.2))
        self.motor = kw.get("motor", False)
        self.bounciness = kw.get("bounciness", 0.05)
        self.info = kw["info"]
        self.art = kw["art"]
        self.decals = kw.get("decals", [])     # extra sprites on the body: (name, order)
        self.skill = kw.get("skill")           # "nitro", "cannon" or None
        # Top of the seat zone, px: leaving it before the wall means the stickman is not thrown
        # there, so a vehicle that hops on soft springs needs room above the seat.
        self.seat_zone_top = kw.get("seat_zone_top", 140)


class Art:
    """Sprites of one vehicle: body, wheel, and per break-up piece its sprite and sorting order
    (keyed by the pickup piece it replaces, whose object, mount and collider it keeps)."""

    def __init__(self, body, wheel, pieces, color=None):
        self.body, self.wheel, self.pieces = body, wheel, pieces
        self.color = color  # written on the body and pieces when set


def pieces_art(prefix, orders=None):
    out = {}
    for name, _, _, order in PICKUP_PIECES:
        part = name.replace("car_piece_", "")
        out[name] = (f"{prefix}_piece_{part}", (orders or {}).get(part, order))
    return out


PICKUP_ART = Art("car_body", "car_wheel", {n: (n, o) for n, _, _, o in PICKUP_PIECES},
                 (1, 1, 1, 1))
SPORT_ART = Art("sport_body", "sport_wheel", pieces_art("sport"))
# The tank's skirt plates (door, fender, panel) and its front lamp cover the road wheels.
TANK_ART = Art("tank_body", "tank_wheel",
               pieces_art("tank", {"door": 32, "fender": 32, "panel": 32, "bumper": 33}))
SUV_ART = Art("suv_body", "suv_wheel", pieces_art("suv"))
JEEP_ART = Art("jeep_body", "jeep_wheel", pieces_art("jeep"))
MONSTER_ART = Art("monster_body", "monster_wheel", pieces_art("monster"))
RIG_ART = Art("rig_body", "rig_wheel", pieces_art("rig"))
DARK_ART = Art("dark_body", "dark_wheel", pieces_art("dark"))
SUPERBIKE_ART = Art("superbike_body", "superbike_wheel",
                    {"car_piece_hood": ("superbike_piece_bar", 2),
                     "car_piece_panel": ("superbike_piece_cover", 3),
                     "car_piece_bumper": ("superbike_piece_mudguard", 4)})
BIKE_ART = Art("bike_body", "bike_wheel", {"car_piece_hood": ("bike_piece_bar", 2),
                                           "car_piece_panel": ("bike_piece_cover", 3),
                                           "car_piece_bumper": ("bike_piece_mudguard", 4)})


def sxp(v, p):
    return (p[0] * v.sx, p[1])


def piece_objects(v, ids):
    """The pieces as children of the body, on the broken-piece layer from the start: they sit
    over the cabin, where the seated stickman's legs are, and must never push him."""
    out = {0: [], 1: [], 2: [], "special": []}
    objs = []
    for name, mount, grade, order in PICKUP_PIECES:
        w, h = PIECE_SIZE[name]
        hw, hh = w / 200 * v.sx * 0.9, h / 200 * 0.9
        oid = ids.take()
        o = obj(oid, name.replace("car_piece_", "Piece_"), px(sxp(v, mount)),
                scale=(v.sx, 1) if v.sx != 1 else None, layer=LAYER_VEHICLE_BROKEN,
                components=[sprite(v.art.pieces[name][0], "Default", v.art.pieces[name][1],
                                   v.art.color),
                            polygon([(-hw / v.sx, -hh), (hw / v.sx, -hh), (hw / v.sx, hh),
                                     (-hw / v.sx, hh)], friction=0.6)])
        out[grade].append(oid)
        objs.append(o)
    return objs, out


def wheel_on_joint(v, ids, index, centre):
    """Wheel `index` at `centre` (template metres) and the wheel joint that holds it."""
    wid = ids.take()
    scale = v.wheel_radius / 0.4
    wheel = obj(wid, f"Wheel{index}", centre, scale=(scale, scale), layer=LAYER_WHEEL,
                components=[body(v.wheel_mass, angularDrag=0.05),
                            circle(0.4, friction=v.friction, bounciness=v.bounciness),
                            sprite(v.art.wheel, "Default", 31)])
    joint = comp("WheelJoint2D", {
        "connectedBody": ref(wid, "Rigidbody2D"),
        "anchor": vec(*centre),
        "connectedAnchor": [0, 0],
        "autoConfigureConnectedAnchor": False,
        "suspensionAngle": 90,
        "frequency": r(v.frequency),
        "dampingRatio": r(v.damping),
        "useMotor": False,
        "maxMotorTorque": r(v.info["MaxMotorForce"]),
    })
    return wheel, joint


def car_template(v):
    ids = Ids()
    root_id = ids.take()
    children = []
    outline = [px(sxp(v, p)) for p in PICKUP_OUTLINE]
    root_comps = [
        body(v.mass, angularDrag=0.5),
        polygon(outline, friction=0.5),
        # The chassis floor stays when the body outline is switched off at the crash, so the
        # wreck keeps lying on the road.
        box_between(px(sxp(v, (-150, -36))), px(sxp(v, (148, -28))), friction=0.5),
        sprite(v.art.body, "Default", 0, v.art.color),
    ]
    com_id = ids.take()
    children.append(obj(com_id, "CenterOfMass", v.com))
    hip = px(sxp(v, PICKUP_HIP))
    seat = sub(hip, stickman.pose_world(stickman.car_rider())["hip"])
    seat_id = ids.take()
    children.append(obj(seat_id, "SeatPoint", seat))
    arrow_id = ids.take()
    children.append(obj(arrow_id, "ArrowPoint", px(sxp(v, (20, 130)))))
    # Seat and guards: solid while driving, hidden when the vehicle opens at the launch.
    chair_id = ids.take()
    children.append(obj(chair_id, "Chair", tag="WallChair", layer=LAYER_VEHICLE, components=[
        box_between(px(sxp(v, (-36, 8))), px(sxp(v, (-10, 17))), friction=0.8)]))
    back_id = ids.take()
    children.append(obj(back_id, "SeatBack", tag="WallChair", layer=LAYER_VEHICLE, components=[
        box_between(px(sxp(v, (-46, 12))), px(sxp(v, (-38, 74))), friction=0.5)]))
    guard_id = ids.take()
    children.append(obj(guard_id, "FrontGuard", tag="WallChair", layer=LAYER_VEHICLE,
                        components=[box_between(px(sxp(v, (62, 24))), px(sxp(v, (68, 50))))]))
    # Seat zones: leaving "OUTCAR" is leaving the vehicle; "CheckOutCar" a little later.
    children.append(obj(ids.take(), "OUTCAR", tag="OUTCAR", layer=LAYER_VEHICLE, components=[
        box_between(px(sxp(v, (-60, -20))), px(sxp(v, (70, v.seat_zone_top))), trigger=True)]))
    children.append(obj(ids.take(), "CheckOutCar", tag="CheckOutCar", layer=LAYER_VEHICLE,
                        components=[box_between(px(sxp(v, (-140, -40))), px(sxp(v, (150, 200))),
                                                trigger=True)]))
    for name, order in v.decals:
        children.append(obj(ids.take(), name, components=[sprite(name, "Default", order)]))
    piece_objs, grades = piece_objects(v, ids)
    children += piece_objs
    wheel_ids = []
    for i, anchor in enumerate(v.wheels):
        wheel, joint = wheel_on_joint(v, ids, i, px(sxp(v, anchor)))
        children.append(wheel)
        wheel_ids.append(wheel["id"])
        root_comps.append(joint)
    root_comps += car_game_fields(v, root_id, seat_id, arrow_id, com_id, [chair_id],
                                  [back_id, guard_id], grades)
    children += skill_children(v, ids, root_id, root_comps, wheel_ids)
    # Wheels just above the road: 0.84 m for the pickup's 0.4 m wheels at y -42 px.
    height = v.wheel_radius - v.wheels[0][1] / 100 + 0.02
    return template(obj(root_id, v.name, (START_X, r(height)), layer=LAYER_VEHICLE,
                        components=root_comps, children=children))


def bike_template(v):
    """The motorbike: a low frame the rider sits astride, fork in front; no cabin."""
    ids = Ids()
    root_id = ids.take()
    children = []
    root_comps = [
        body(v.mass, angularDrag=0.5),
        # Frame under the seat, kept behind the rider's shins.
        polygon([(-0.85, -0.15), (-0.2, -0.15), (-0.2, 0.0), (-0.85, 0.04)], friction=0.5),
    ]
    # Fork and fairing ahead of the front wheel: the body, not the tyre, meets the wall first.
    # They stand right in front of the rider's knees; on this layer the rider thrown at the
    # wall passes through them instead of being stopped dead by his own fork.
    children.append(obj(ids.take(), "Fork", layer=LAYER_VEHICLE_SPECIAL, components=[
        box_between((0.56, -0.30), (0.70, 0.48), friction=0.5),
        box_between((0.70, -0.05), (1.08, 0.40), friction=0.5)]))
    children.append(obj(ids.take(), "BodySprite", (0, 0),
                        components=[sprite(v.art.body, "Default", 0)]))
    com_id = ids.take()
    children.append(obj(com_id, "CenterOfMass", v.com))
    rider = stickman.bike_rider()
    hip = (-0.30, 0.22)
    seat = sub(hip, stickman.pose_world(rider)["hip"])
    seat_id = ids.take()
    children.append(obj(seat_id, "SeatPoint", seat, rider["body"]))
    arrow_id = ids.take()
    children.append(obj(arrow_id, "ArrowPoint", (0.1, 1.4)))
    chair_id = ids.take()
    children.append(obj(chair_id, "Chair", tag="WallChair", layer=LAYER_VEHICLE, components=[
        box_between((-0.55, 0.04), (-0.22, 0.075), friction=0.8)]))
    # Seat hump behind the rider and foot pegs under his soles: he cannot slide back off the
    # seat, and his feet never reach the road (a grounded rider is not thrown at the wall).
    back_id = ids.take()
    children.append(obj(back_id, "SeatBack", tag="WallChair", layer=LAYER_VEHICLE, components=[
        box_between((-0.66, 0.04), (-0.58, 0.40), friction=0.5)]))
    pegs_id = ids.take()
    children.append(obj(pegs_id, "FootPegs", tag="WallChair", layer=LAYER_VEHICLE, components=[
        box_between((-0.18, -0.58), (0.22, -0.52), friction=0.9)]))
    children.append(obj(ids.take(), "OUTCAR", tag="OUTCAR", layer=LAYER_VEHICLE, components=[
        box_between((-0.7, -0.2), (0.6, 1.5), trigger=True)]))
    children.append(obj(ids.take(), "CheckOutCar", tag="CheckOutCar", layer=LAYER_VEHICLE,
                        components=[box_between((-1.2, -0.4), (1.2, 2.0), trigger=True)]))
    pieces = []
    grades = {0: [], 1: [], 2: [], "special": []}
    for name, pos, grade, order in (("car_piece_hood", (0.55, 0.32), 0, 2),
                                    ("car_piece_panel", (-0.55, 0.0), 1, 3),
                                    ("car_piece_bumper", (0.8, -0.1), "special", 4)):
        oid = ids.take()
        w, h = PIECE_SIZE[name]
        hw, hh = w / 200 * 0.55, h / 200 * 0.55
        pieces.append(obj(oid, name.replace("car_piece_", "Piece_"), pos, scale=(0.55, 0.55),
                          layer=LAYER_VEHICLE_BROKEN,
                          components=[sprite(v.art.pieces[name][0], "Default",
                                             v.art.pieces[name][1]),
                                      polygon([(-hw / 0.55, -hh / 0.55), (hw / 0.55, -hh / 0.55),
                                               (hw / 0.55, hh / 0.55), (-hw / 0.55, hh / 0.55)],
                                              friction=0.6)]))
        grades[grade].append(oid)
    children += pieces
    wheel_ids = []
    for i, anchor in enumerate(v.wheels):
        wheel, joint = wheel_on_joint(v, ids, i, anchor)
        children.append(wheel)
        wheel_ids.append(wheel["id"])
        root_comps.append(joint)
    root_comps += car_game_fields(v, root_id, seat_id, arrow_id, com_id, [chair_id],
                                  [back_id, pegs_id], grades)
    children += skill_children(v, ids, root_id, root_comps, wheel_ids)
    ground_clearance = v.wheel_radius - v.wheels[0][1]
    return template(obj(root_id, v.name, (START_X, ground_clearance + 0.02), layer=LAYER_VEHICLE,
                        components=root_comps, children=children))


def car_game_fields(v, root_id, seat_id, arrow_id, com_id, chairs, walls, grades):
    out = []
    if has("WheelJointCarMovement"):
        out.append(comp("WheelJointCarMovement", {
            "centerOfMass": ref(com_id), "gravity": 9.81,
            "motorBack": {"motorSpeed": 0, "maxMotorTorque": r(v.info["MaxMotorForce"])}}))
    if has("CarbrokenController"):
        out.append(comp("CarbrokenController", {
            "ListSpecial": [ref(i) for i in grades["special"]],
            "ListObjectNormalDame": [ref(i) for i in grades[0]],
            "ListObjectNormalDame1": [ref(i) for i in grades[1]],
            "ListObjectNormalDame2": [ref(i) for i in grades[2]],
            "Gravity": 5.5, "Dir": [1, 1]}))
    if has("CarParticleController") and has("SimpleCarController"):
        out.append(comp("CarParticleController",
                        {"Simple": ref(root_id, "SimpleCarController")}))
    if has("SimpleCarController"):
        f = {"ForceBroken": 1, "postionInstantPlayer": ref(seat_id),
             "Chair": [ref(i) for i in chairs], "wall": [ref(i) for i in walls],
             "PositionArrow": ref(arrow_id), "MyCarInfo": "Car/Carinfo/" + v.name}
        if has("CarbrokenController"):
            f["_Carbroken"] = ref(root_id, "CarbrokenController")
        if has("WheelJointCarMovement"):
            f["WheelsControl"] = ref(root_id, "WheelJointCarMovement")
        f["Mypolygon"] = ref(root_id, "PolygonCollider2D")
        out.append(comp("SimpleCarController", f))
    return out


# The tank's barrel tip in its art, and a point further along the barrel that sets the aim.
MUZZLE = (1.78, 0.51)
MUZZLE_AIM = (2.78, 0.58)
SHELL_TEMPLATE = "Prefabs/Effects/fireBallBase"
EXPLOSION_TEMPLATE = "Prefabs/Effects/CFX4 Explosion SoftEdge Air"


def skill_children(v, ids, root_id, root_comps, wheel_ids):
    """The vehicle's special skill (on the root) and the motorbikes' anti-flip; returns the
    child objects the skill needs."""
    children = []
    if v.skill == "nitro" and has("MotorSpecialSkill"):
        root_comps.append(comp("MotorSpecialSkill", {}))
    if v.skill == "cannon" and has("TankSpecialSkill"):
        muzzle_id, aim_id = ids.take(), ids.take()
        children.append(obj(muzzle_id, "Muzzle", MUZZLE))
        children.append(obj(aim_id, "MuzzleAim", MUZZLE_AIM))
        # Speed: a 1 kg shell at ~30 m/s after one 0.02 s step; Jet: a small kick back.
        root_comps.append(comp("TankSpecialSkill", {
            "PosBullet": ref(muzzle_id), "TargetBullet": ref(aim_id), "Jet": 10000,
            "Speed": 1500, "MyRigi": ref(root_id, "Rigidbody2D"),
            "ShellTemplate": SHELL_TEMPLATE, "ExplosionTemplate": EXPLOSION_TEMPLATE}))
    if v.motor and has("CrazyMotor"):
        fields = {"FronWheel": ref(wheel_ids[-1], "Rigidbody2D"), "MyTrans": ref(root_id),
                  "MaxAngle": 0.2, "speed": 50}
        if has("SimpleCarController"):
            fields["Simple"] = ref(root_id, "SimpleCarController")
        root_comps.append(comp("CrazyMotor", fields))
    return children


def nitro(cooldown, rate, burn, percent):
    """Catalogue fields of a nitro burn; `rate` must exceed the vehicle's own acceleration."""
    return {"isHaveSpecialSkill": True, "timeCownDownSpecialSkill": cooldown,
            "ForceSpecialSkillAccelerationRate": rate, "timeBonusForce": burn,
            "PercentForcePlayerWhenUseNitro": percent}


def car_info(vid, vtype, description, stats, price, bonus, **tuning):
    # Garage pictures of the whole vehicle (tools/art/gen_car_pictures.py), named by kind.
    picture = f"vehicle_{vtype}"
    fields = {
        "SpriteName": "car_body",
        "id": vid,
        "VType": vtype,
        "_CarInfo": {"Icon": picture + "_icon", "Banner": picture + "_banner",
                     "Description": description,
                     "Mass": stats[0], "Supension": stats[1], "power": stats[2],
                     "speed": stats[3], "Prices": price, "bonusGoldPecent": bonus},
    }
    fields.update(tuning)
    return fields


# Prices climb with what a vehicle pays per ordinary LV0 run (balance grid medians: starter
# 325, SUV 286, bike 233, jeep 254, sports car 365, monster truck 366, tank 325, superbike 291,
# big rig 395, dark car 430 gold), each 1.1-1.6 times the one before it, so the next one costs
# 4-30 runs of the one before. Cheap ones that pay less than the starter are bought for their feel.
VEHICLES = [
    # The free starter: the drawn pickup, plain and forgiving; the start screen drives it.
    Vehicle("Standart", art=PICKUP_ART, mass=60, wheel_mass=4, wheels=[(-90, -42), (92, -42)],
            frequency=4.0,
            info=car_info("standart", "Standart", "老皮卡，每次都打得着火。",
                          (4, 5, 4, 4), 0, 0, isFree=True, isChooseTemplate=True,
                          MaxFwdSpeed=-5000,
                          AccelerationRate=2500, MaxMotorForce=450, theAbilityToBreak=120,
                          DameOffWall=60, DameNormal1=60, DameNormal2=120, PlayerForce=3000,
                          OffsetCam=[8.5, 5])),
    # SUV: the pickup made heavier and softer, a roof rack on the bed; a gentle first upgrade.
    Vehicle("SUV", art=SUV_ART, mass=75, wheel_mass=4.5, wheels=[(-90, -42), (92, -42)],
            frequency=3.5, damping=0.6,
            info=car_info("suv", "SUV", "越野旅行车，车顶还绑着行李箱。", (5, 6, 5, 4), 1200, 3,
                          MaxFwdSpeed=-5200, AccelerationRate=2600,
                          MaxMotorForce=540, theAbilityToBreak=120, DameOffWall=80,
                          DameNormal1=80, DameNormal2=160, PlayerForce=2900,
                          OffsetCam=[8.5, 5])),
    # Sports car: long, low, light, stiff springs and a fast motor; nitro.
    Vehicle("SportCar", sx=1.08, art=SPORT_ART, mass=45, wheel_mass=3,
            wheels=[(-95, -44), (96, -44)], wheel_radius=0.38, frequency=6.0, damping=0.8,
            friction=1.1, skill="nitro", com=(0.3, -0.4),
            info=car_info("sportcar", "SportCar", "又快又轻，撞墙最狠。",
                          (3, 3, 7, 9), 2500, 10, MaxFwdSpeed=-7000,
                          AccelerationRate=3600,
                          DecelerationRate=-6000, MaxMotorForce=380, theAbilityToBreak=140,
                          DameOffWall=80, DameNormal1=80, DameNormal2=150, PlayerForce=3000,
                          OffsetCam=[10, 5], **nitro(2, 9000, 1.5, 25))),
    # Tank: heavy, four small wheels always driven, slow to build speed; a cannon.
    Vehicle("Tank", sx=1.05, art=TANK_ART, mass=150, wheel_mass=8,
            wheels=[(-110, -50), (-40, -50), (40, -50), (110, -50)], wheel_radius=0.32,
            frequency=7.0, damping=0.9, friction=1.2, com=(0, -0.3), skill="cannon",
            info=car_info("tank", "Tank", "履带装甲，很难撞散，还能开炮。", (9, 6, 8, 3),
                          5000, 15, isTank=True, isHaveSpecialSkill=True,
                          timeCownDownSpecialSkill=5, MaxFwdSpeed=-3600,
                          AccelerationRate=1600, DecelerationRate=-3000, MaxMotorForce=900,
                          theAbilityToBreak=95, DameOffWall=150, DameNormal1=120,
                          DameNormal2=260, NumberBullet=2, PlayerForce=2900,
                          OffsetCam=[8.5, 5.5])),
    Vehicle("MotorBike", art=BIKE_ART, mass=22, wheel_mass=2.5,
            wheels=[(-0.68, -0.44), (0.70, -0.44)], wheel_radius=0.3, frequency=5.0,
            damping=0.6, friction=1.1, com=(0.2, -0.3), motor=True, skill="nitro",
            info=car_info("motorbike", "MotorBike", "两个轮子没有门：你最先飞出去。",
                          (2, 6, 5, 8), 1500, 5, isMotor=True, MaxFwdSpeed=-6400,
                          AccelerationRate=3000, MaxMotorForce=110, theAbilityToBreak=75,
                          DameOffWall=40, DameNormal1=40, DameNormal2=90, PlayerForce=2900,
                          OffsetCam=[8, 4.5], **nitro(2, 7500, 1.5, 20))),
    # Jeep: grippy tyres on long, soft springs; a spare wheel on the bed.
    Vehicle("JeepCar", art=JEEP_ART, mass=70, wheel_mass=5, wheels=[(-90, -42), (92, -42)],
            wheel_radius=0.44, frequency=3.0, damping=0.5, friction=1.3, com=(0.3, -0.4),
            info=car_info("jeep", "JeepCar", "吉普车，软悬挂，抓地力最好。", (6, 8, 6, 5), 2000, 7,
                          MaxFwdSpeed=-5400, AccelerationRate=2800,
                          MaxMotorForce=640, theAbilityToBreak=120, DameOffWall=90,
                          DameNormal1=90, DameNormal2=170, PlayerForce=2950,
                          OffsetCam=[8.5, 5])),
    # Monster truck: a lift kit over giant, bouncy tyres on very soft springs; strong torque,
    # so it climbs anything and hops over bumps.
    Vehicle("MonterStruck", art=MONSTER_ART, mass=90, wheel_mass=9,
            wheels=[(-100, -70), (100, -70)], wheel_radius=0.62, frequency=2.2, damping=0.25,
            friction=1.4, bounciness=0.3, com=(0.3, -0.9), decals=[("monster_lift", -1)],
            seat_zone_top=260,
            info=car_info("monstertruck", "MonterStruck", "怪兽卡车，巨轮一跳一跳地翻过一切。",
                          (8, 9, 8, 4), 3500, 12, MaxFwdSpeed=-3600,
                          AccelerationRate=2400, MaxMotorForce=900, theAbilityToBreak=85,
                          DameOffWall=120, DameNormal1=120, DameNormal2=240, PlayerForce=3000,
                          OffsetCam=[9, 6])),
    # Superbike: the motorbike with a fairing, a stronger engine and a longer nitro.
    Vehicle("SuperMotor", art=SUPERBIKE_ART, mass=26, wheel_mass=2.8,
            wheels=[(-0.68, -0.44), (0.70, -0.44)], wheel_radius=0.3, frequency=5.5,
            damping=0.6, friction=1.15, com=(0.2, -0.3), motor=True, skill="nitro",
            info=car_info("supermotor", "SuperMotor", "赛道摩托，整流罩和更长的氮气。",
                          (3, 7, 8, 9), 4000, 18, isMotor=True,
                          MaxFwdSpeed=-8000, AccelerationRate=3600, MaxMotorForce=125,
                          theAbilityToBreak=80, DameOffWall=45, DameNormal1=45,
                          DameNormal2=100, PlayerForce=3100, OffsetCam=[8.5, 4.5],
                          **nitro(2, 10000, 2.0, 30))),
    # Big rig: the heaviest wheeled vehicle, chrome stacks and a bull bar; hard to break up.
    Vehicle("OptimusCar", art=RIG_ART, mass=120, wheel_mass=7, wheels=[(-90, -42), (92, -42)],
            frequency=5.0, damping=0.8, friction=1.2, com=(0, -0.3), skill="nitro",
            info=car_info("optimus", "OptimusCar", "重型卡车头，排气管冒着火星。", (9, 7, 9, 6),
                          8000, 20, MaxFwdSpeed=-5000, AccelerationRate=2400,
                          MaxMotorForce=1100, theAbilityToBreak=130, DameOffWall=200,
                          DameNormal1=160, DameNormal2=320, PlayerForce=3000,
                          OffsetCam=[9, 5.5], **nitro(3, 6000, 2.0, 20))),
    # Dark car: the fastest roadster, the strongest nitro, and as fragile as it is fast.
    Vehicle("DarkCar", sx=1.08, art=DARK_ART, mass=48, wheel_mass=3,
            wheels=[(-95, -44), (96, -44)], wheel_radius=0.38, frequency=6.5, damping=0.8,
            friction=1.15, skill="nitro", com=(0.3, -0.4),
            info=car_info("darkcar", "DarkCar", "暗夜跑车，最快也最脆。", (4, 5, 9, 9), 12000, 25,
                          MaxFwdSpeed=-8000, AccelerationRate=4000,
                          DecelerationRate=-6000, MaxMotorForce=380, theAbilityToBreak=150,
                          DameOffWall=80, DameNormal1=80, DameNormal2=150, PlayerForce=3100,
                          OffsetCam=[10.5, 5], **nitro(2, 12000, 2.0, 30))),
]


def generate(write):
    for v in VEHICLES:
        write(f"Resources/Car/Carinfo/{v.name}.json", data_asset("CarsInfoObjectsAble", v.info))
        doc = bike_template(v) if v.motor else car_template(v)
        write(f"Resources/Car/CarPrebs/{v.name}.json", doc)
