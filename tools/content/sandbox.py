"""Scene "Sandbox": the engine's physics test bed (a hinged chain, a motor cart, a kinematic
mover crossing a static trigger, an updraft, a crate stack, a ramp and a wall), drawn: a fixed
camera frames it, each body carries a drawing stretched to its collider, the trigger zones show
as tinted glass. Only the physics types of the engine and its render types appear here, so the
scene loads without the game.
"""

from content_common import (LAYER_GROUND, box, circle, comp, obj, ref, sprite, vec)
import level0

INK = (0.14, 0.15, 0.2, 1)
RED = (0.9, 0.29, 0.23, 1)
GOLD = (0.96, 0.76, 0.26, 1)
WOOD = (0.83, 0.6, 0.36, 1)
STEEL = (0.54, 0.58, 0.64, 1)
LAYER_WHEEL, LAYER_VEHICLE, LAYER_CHAIN = 10, 9, 23
GROUND_HALF = 40.0


class ArtIds:
    """Ids of the drawings, clear of the bodies' own (which tests and recordings name)."""

    def __init__(self, start=1000):
        self.next = start

    def take(self):
        self.next += 1
        return self.next - 1


def drawing(art, size, name="sandbox_block", color=(1, 1, 1, 1), order=0):
    """A child that draws `name` stretched over a body's collider of `size` metres."""
    return obj(art.take(), "Art", (0, 0), scale=size, components=[
        sprite(name, "Default", order, color)])


def rigidbody(kind="dynamic", mass=None):
    fields = {"bodyType": kind}
    if mass is not None:
        fields.update({"mass": mass, "useAutoMass": False})
    return comp("Rigidbody2D", fields)


def chain(art):
    out = []
    for i in range(6):
        comps = [rigidbody(mass=1.0), box((0.25, 0.6), friction=0.4)]
        if i:
            comps.append(comp("HingeJoint2D", {
                "connectedBody": ref(100 + i - 1, "Rigidbody2D"), "anchor": vec(0, 0.3),
                "connectedAnchor": vec(0, -0.3), "autoConfigureConnectedAnchor": False,
                "useLimits": True, "lowerAngle": -60, "upperAngle": 60,
                "breakForce": 400, "breakTorque": 400}))
        out.append(obj(100 + i, f"Link{i}", (-8, 8.0 - 0.6 * i), layer=LAYER_CHAIN,
                       components=comps, children=[drawing(art, (0.25, 0.6), color=GOLD)]))
    return out


def cart(art):
    wheels = [obj(200 + i, name, (x, 0.6), layer=LAYER_WHEEL, components=[
        rigidbody(mass=0.5), circle(0.4, friction=1.0)],
        children=[drawing(art, (0.83, 0.83), "car_wheel", order=2)])
        for i, (name, x) in enumerate((("WheelRear", 9.1), ("WheelFront", 10.9)))]
    joints = [comp("WheelJoint2D", {
        "connectedBody": ref(200 + i, "Rigidbody2D"), "anchor": vec(ax, -0.4),
        "connectedAnchor": vec(0, 0), "autoConfigureConnectedAnchor": False,
        "frequency": 4.0, "dampingRatio": 0.7, "useMotor": True, "motorSpeed": -540,
        "maxMotorTorque": 60}) for i, ax in enumerate((-0.9, 0.9))]
    body = obj(4, "Cart", (10, 1.0), layer=LAYER_VEHICLE,
               components=[rigidbody(mass=4.0), box((2.4, 0.6), friction=0.6)] + joints,
               children=[drawing(art, (2.4, 0.6), color=RED, order=1)])
    return wheels + [body]


def zones(art):
    mover = obj(5, "MoverZone", (-2, 6), tag="OUTCAR2", components=[
        rigidbody("kinematic"), box((1.5, 1.5), trigger=True),
        comp("Oscillator", {"travel": vec(8, 0, 0), "period": 4.0})],
        children=[drawing(art, (1.5, 1.5), color=(*GOLD[:3], 0.45), order=-2)])
    still = obj(6, "StaticZone", (2, 6), tag="CheckOutCar", components=[
        box((1.5, 3), trigger=True)],
        children=[drawing(art, (1.5, 3), color=(*RED[:3], 0.3), order=-3)])
    updraft = obj(7, "Updraft", (4, 2), components=[
        box((3, 4), trigger=True),
        comp("AreaEffector2D", {"forceAngle": 90, "forceMagnitude": 25})],
        children=[drawing(art, (3, 4), color=(1, 1, 1, 0.35), order=-3)])
    return [mover, still, updraft]


def crates(art):
    return [obj(8 + i, f"Crate{i}", (14, 0.5 + 1.01 * i), components=[
        rigidbody(mass=0.5), box((1, 1), friction=0.6)],
        children=[drawing(art, (1, 1), "box_crate", order=1)]) for i in range(3)]


def ground(art):
    """The floor box and its drawing: the level's grass tiles over stacked soil."""
    tiles = []
    x = -GROUND_HALF
    while x < GROUND_HALF - 1e-6:
        tiles.append(obj(art.take(), "Tile", (x, 0), scale=(1.02, 1),
                         components=[sprite("ground_tile", "Default", -10)]))
        for k in range(3):
            tiles.append(obj(art.take(), "Soil", (x, -0.02 - 3.0 * k), scale=(1.02, 4),
                             components=[sprite("ground_tile", "Default", -11 - k)]))
        x += 2.0
    floor = obj(1, "Ground", (0, -1), layer=LAYER_GROUND, components=[
        box((2 * GROUND_HALF, 2), friction=0.6)])
    return [floor, obj(art.take(), "GroundArt", children=tiles)]


def camera(art):
    """Fixed on the whole bed: 8 m half height shows x -9 to 19 at 16:9."""
    sky = obj(art.take(), "Sky", (0, 0), scale=(4, 2.6),
              components=[sprite("sky_gradient", "Background", -100)])
    return obj(art.take(), "Main Camera", (5, 4.5), tag="MainCamera", components=[
        comp("Camera", {"orthographicSize": 8, "backgroundColor": vec(*level0.SKY)})],
        children=[sky])


def build():
    art = ArtIds()
    floor = ground(art)
    ramp = obj(2, "Ramp", (-6, 1.5), -20, tag="Bridge", layer=LAYER_GROUND, components=[
        box((10, 0.5), friction=0.6)], children=[drawing(art, (10, 0.5), color=WOOD)])
    wall = obj(3, "Wall", (18, 2), tag="WALL", layer=LAYER_GROUND, components=[
        box((1, 4), friction=0.6)], children=[drawing(art, (1, 1), "wall")])
    objects = [floor[0], ramp, wall] + chain(art) + cart(art) + zones(art) + crates(art)
    return {"format": 1, "objects": [camera(art)] + objects + [floor[1]]}


def generate(write):
    write("Scenes/Sandbox.json", build())
