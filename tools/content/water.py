"""Water and its shark (Prefabs/Level): the pool (tagged "Water", origin at the surface, the
trigger below it, buoyancy, the wave line), a floating crate, a bubble, the splash effect, the
shark's skeleton (Skeletons/Shark) and the shark with its biting head."""

from content_common import (LAYER_DEFAULT, body, box, circle, comp, data_asset, obj, ref, sprite,
                            static_body, template, vec)
import level0
from level_effects import splash

PLAYER_MASK = (1 << 20) | (1 << 23)
LAYER_WATER = 4
WATER_COLOR = [0.16, 0.5, 0.85, 0.55]

TYPES = {"Water2DController", "WaterLine2D", "Buoyancy2D", "bubbleScript", "SharkMovement",
         "SharkHeadController", "SharkController", "SharkID"}


def pool(width, depth):
    """A pool `width` wide and `depth` deep; the wave line is a part per metre."""
    line = obj(2, "WaterLine2D", (0, 0), components=[comp("WaterLine2D", {
        "Width": int(width) + 1, "Height": depth, "color": WATER_COLOR,
        "sortingLayer": "Foreground", "sortingOrder": 20})])
    return template(obj(1, "Water", tag="Water", layer=LAYER_WATER, components=[
        box((width, depth), offset=(0, -depth / 2), trigger=True),
        comp("BuoyancyEffector2D", {"surfaceLevel": 0, "density": 1.5, "linearDrag": 2,
                                    "angularDrag": 1, "colliderMask": PLAYER_MASK | 1}),
        comp("Water2DController", {"layers": PLAYER_MASK})], children=[line]))


def float_crate():
    crate = level0.crate(type("I", (), {"take": staticmethod(lambda: 1)})(), "FloatCrate", (0, 0),
                         mass=1.0)
    crate["components"].append(comp("Buoyancy2D", {"centerOfMass": vec(0, -0.3, 0)}))
    return template(crate)


def bubble():
    return template(obj(1, "Bubble", components=[
        static_body(), circle(0.4, bounciness=0.5), sprite("bubble", "Default", 6),
        comp("bubbleScript", {"Force": 10})]))


def shark_skeleton():
    """Grown from the placeholder fish: bones root/body/tail/fin/jaw and a head at the snout."""
    return data_asset("SkeletonData", {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "position": [0, 0]},
                  {"name": "tail", "parent": "body", "position": [-1.3, 0.05]},
                  {"name": "fin", "parent": "body", "position": [0.1, 0.45], "rotation": 0},
                  {"name": "jaw", "parent": "body", "position": [1.05, -0.12]},
                  {"name": "head", "parent": "body", "position": [1.25, 0.05]}],
        "animations": [
            {"name": "wander", "duration": 2, "timelines": [
                {"bone": "tail", "rotate": [{"time": 0, "angle": -18}, {"time": 1, "angle": 18},
                                            {"time": 2, "angle": -18}]},
                {"bone": "body", "translate": [{"time": 0, "offset": [0, 0]},
                                               {"time": 1, "offset": [0, 0.12]},
                                               {"time": 2, "offset": [0, 0]}]}]},
            {"name": "attack", "duration": 0.5, "timelines": [
                {"bone": "tail", "rotate": [{"time": 0, "angle": -35}, {"time": 0.25, "angle": 35},
                                            {"time": 0.5, "angle": -35}]},
                {"bone": "jaw", "rotate": [{"time": 0, "angle": 0}, {"time": 0.25, "angle": -28},
                                           {"time": 0.5, "angle": 0}]}]},
            {"name": "dead", "duration": 1, "timelines": [
                {"bone": "body", "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 180}]}]}],
        "defaultMix": 0.15,
        "mixes": [{"from": "wander", "to": "attack", "duration": 0.1}]})


def shark(rect):
    """`rect`: the water rectangle (min x, max x, min y, max y) it swims in. The bones are
    the skeleton's; each carries its art on a child, and the head bone the biting trigger."""
    def art(oid, name, order):
        return obj(oid, name + "Art", components=[sprite(name, "Foreground", order)])
    bite = circle(0.45, offset=(0.1, 0))
    bite["fields"]["isTrigger"] = True
    head = obj(19, "head", (1.25, 0.05), components=[
        bite, comp("SharkHeadController", {"layers": PLAYER_MASK})])
    bones = obj(10, "root", children=[obj(11, "body", children=[
        art(12, "shark_body", 25),
        obj(13, "tail", (-1.3, 0.05), children=[art(14, "shark_tail", 24)]),
        obj(15, "fin", (0.1, 0.45), children=[art(16, "shark_fin", 23)]),
        obj(17, "jaw", (1.05, -0.12), children=[art(18, "shark_jaw", 26)]),
        head])])
    return template(obj(1, "Shark", components=[
        comp("Rigidbody2D", {"bodyType": "kinematic"}),
        comp("SkeletonAnimation", {"skeletonData": "Skeletons/Shark", "animationName": "wander",
                                   "loop": True}),
        comp("SharkMovement", {"wander": "wander", "attack": "attack", "dead": "dead",
                               "MinX": rect[0], "MaxX": rect[1], "MinY": rect[2],
                               "MaxY": rect[3], "speed": 0.5, "timeWander": 3})],
        children=[bones]))


def tank(ids, x0, x1, top):
    """Two walls and a floor on the ground that hold a pool of `top` metres (the floor covers
    any pit below, so what sinks stays where the sharks swim)."""
    walls = [obj(ids.take(), "TankFloor", ((x0 + x1) / 2, -0.25), layer=8,
                 components=[static_body(), box((x1 - x0, 0.5))])]
    for name, x in (("TankWallL", x0 - 0.25), ("TankWallR", x1 + 0.25)):
        walls.append(obj(ids.take(), name, (x, top / 2), scale=(0.5, top / 4),
                         components=[static_body(), box((1, 4)), sprite("wall", "Default", 8)]))
    return walls


def generate(write):
    write("Resources/Prefabs/Effects/bongbongwater.json", splash())
    write("Resources/Prefabs/Level/Water.json", pool(45, 7))
    write("Resources/Prefabs/Level/FloatCrate.json", float_crate())
    write("Resources/Prefabs/Level/Bubble.json", bubble())
    write("Resources/Skeletons/Shark.json", shark_skeleton())
    # Its rectangle is the proving ground's tank (x 186-231, water 0-7).
    write("Resources/Prefabs/Level/Shark.json", shark((187, 230, 0.2, 6.6)))
