"""Templates of the level hazards and toys (Prefabs/Level): the explosive blocks, the spike
trap, the wind zone with its streaks, the jump pad, the kicked body and the box counter.

Masks that must see the flying stickman hold both of its layers, 20 (in the car, and for a
second after) and 23 (thrown)."""

from content_common import (LAYER_DEFAULT, body, box, circle, comp, obj, ref, sprite, static_body,
                            template, vec)

PLAYER_MASK = (1 << 20) | (1 << 23)
LAYER_BOX_ZONE = 16

TYPES = {"TNTScipts", "TNTTimeScript", "TrapBehaviourScript1", "windsScript", "Jumper",
         "AddForceWithDirec", "Ro", "RisingText", "ProvingGround"}


def tnt(fuse=False):
    """A block that blasts everything within 4 m away for half a second."""
    name = "TNTTime" if fuse else "TNT"
    fields = {"Force": 150, "Radius": 4, "maxExplo": 0.5, "ColLayerMask": PLAYER_MASK,
              "MaxCol": 500 if fuse else 200}
    if fuse:
        fields["TimePower"] = 3
    return template(obj(1, name, components=[
        static_body(), box((0.92, 0.76), offset=(0, 0.02)),
        comp("CircleCollider2D", {"radius": 0.5, "isTrigger": True}, enabled=False),
        comp("PointEffector2D", {"forceMagnitude": 150, "forceMode": "constant",
                                 "colliderMask": PLAYER_MASK | 1}, enabled=False),
        sprite("tnt_fuse" if fuse else "tnt_block", "Default", 3),
        comp("TNTTimeScript" if fuse else "TNTScipts", fields)]))


def trap():
    return template(obj(1, "Trap", components=[
        static_body(), box((3.9, 0.45), offset=(0, 0.22), friction=0.4),
        sprite("trap_spikes", "Default", 2),
        comp("TrapBehaviourScript1", {"LayerCollision": PLAYER_MASK | 1})]))


def wind_zone(width=12, height=25):
    """An upward wind: a tall trigger and white streaks rising through it."""
    streaks = comp("ParticleSystem", {
        "duration": 1, "looping": True, "playOnAwake": True,
        "startLifetime": [1.2, 1.8], "startSpeed": [14, 20], "startSize": [2.2, 3.2],
        "startColor": [0.54, 0.58, 0.64, 0.85], "startColor2": [1, 1, 1, 0.9],
        "gravityModifier": 0, "emissionRate": 45, "maxParticles": 120,
        "shape": "cone", "shapeRadius": width / 2, "shapeAngle": 3, "startRotation": [90, 90],
        "simulationSpace": "world", "sprite": "wind_streak",
        "colorOverLifetime": [{"time": 0, "color": [1, 1, 1, 0]},
                              {"time": 0.2, "color": [1, 1, 1, 1]},
                              {"time": 0.8, "color": [1, 1, 1, 1]},
                              {"time": 1, "color": [1, 1, 1, 0]}],
        "sortingLayer": "Default", "sortingOrder": 5})
    source = obj(2, "Streaks", (0, -height / 2), components=[streaks])
    # The cone blows along local +z: turned -90 about x, that is up.
    source["rotation"] = vec(-90, 0, 0)
    return template(obj(1, "WindZone", components=[
        box((width, height), trigger=True), comp("windsScript", {"MyDirec": "up", "speed": 20})],
        children=[source]))


def jump_pad():
    """√(156250 × 10) = 1250 per contact step: 25 m/s for a limb of 1 kg."""
    target = obj(2, "Target", (1.2, 2.0))
    return template(obj(1, "JumpPad", components=[
        static_body(), box((3.0, 0.32), offset=(0, 0.16), friction=0.2),
        sprite("jump_pad", "Default", 2),
        comp("Jumper", {"Target": ref(2), "JumpPlatformBoots": 156250,
                        "LayerCollison": PLAYER_MASK | 1})], children=[target]))


def kick_body():
    """A ball kicked up every 5 s at its centre: 400 for one step is 16 m/s at 0.5 kg."""
    point = obj(2, "KickPoint", (0, 0))
    return template(obj(1, "KickBody", layer=LAYER_DEFAULT, components=[
        body(0.5, angularDrag=0.5), circle(0.6, friction=0.6, bounciness=0.3),
        sprite("tyre_stack", "Default", 1),
        comp("AddForceWithDirec", {"Direc": vec(0, 1), "Force": 400, "timeAddForce": 5,
                                   "positionForce": ref(2)})], children=[point]))


def box_counter(width=10, height=4):
    """A zone on its own layer, which only loose props (Default) can enter."""
    return template(obj(1, "BoxCounter", layer=LAYER_BOX_ZONE, components=[
        box((width, height), trigger=True),
        comp("Ro", {"Num1": 1, "Num2": 3, "Num3": 5, "Score1": 10, "Score2": 20,
                    "Score3": 30, "Point": "Prefabs/Effects/RisingText"})]))


def generate(write):
    write("Resources/Prefabs/Level/TNT.json", tnt())
    write("Resources/Prefabs/Level/TNTTime.json", tnt(fuse=True))
    write("Resources/Prefabs/Level/Trap.json", trap())
    write("Resources/Prefabs/Level/WindZone.json", wind_zone())
    write("Resources/Prefabs/Level/JumpPad.json", jump_pad())
    write("Resources/Prefabs/Level/KickBody.json", kick_body())
    write("Resources/Prefabs/Level/BoxCounter.json", box_counter())
