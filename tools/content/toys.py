"""Templates of the sports and shooting toys (Prefabs/Level): football and goal net, basket,
plain and fire rings, target, carrier, and the effects that go with them (the fire ring's
flames, the fire that clings to a limb)."""

from content_common import (body, box, circle, comp, data_asset, obj, ref, sprite, static_body,
                            template, vec)

PLAYER_MASK = (1 << 20) | (1 << 23)
LAYER_ENEMY = 14
RISING = "Prefabs/Effects/RisingText"

TYPES = {"FootBall", "GoalKeeper", "basketball", "ringScript", "ClingFire", "GlovesScript",
         "TargetScript", "TargetChildScript", "AutoMove", "WayPoints", "AutoRotate",
         "rocketController", "rocketConfigPlayer"}


def flame_system(rate=18, size=(0.5, 0.9), speed=(1.5, 3), order=44):
    return comp("ParticleSystem", {
        "duration": 1, "looping": True, "playOnAwake": True,
        "startLifetime": [0.3, 0.6], "startSpeed": list(speed), "startSize": list(size),
        "startColor": [1, 0.76, 0.26, 1], "startColor2": [0.9, 0.29, 0.23, 1],
        "gravityModifier": -0.3, "emissionRate": rate, "maxParticles": 40,
        "shape": "circle", "shapeRadius": 0.12, "simulationSpace": "world",
        "colorOverLifetime": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 0.6, "color": [1, 1, 1, 1]},
                              {"time": 1, "color": [1, 1, 1, 0]}],
        "sprite": "fx_flame", "sortingLayer": "Foreground", "sortingOrder": order})


def fire_ring_flame():
    return template(obj(1, "FireRingFlame", components=[flame_system()]))


def cling_fire():
    return template(obj(1, "ClingFire", components=[flame_system(30, (0.4, 0.8)),
                                                    comp("ClingFire", {})]))


def football():
    """5 kg by hand, so a kick of 5000 for one step is 20 m/s."""
    return template(obj(1, "Football", tag="Ball", components=[
        body(5.0, auto_mass=False, angularDrag=0.3), circle(0.31, friction=0.5, bounciness=0.4),
        sprite("football", "Default", 3),
        comp("FootBall", {"Gravity": 1, "Dame": 5000, "_LayerMask": PLAYER_MASK})]))


def goal_net():
    """Bar and back post are solid; the mouth below the bar is the keeper's trigger."""
    bar = obj(2, "Bar", (0, 2.3), components=[static_body(), box((1.92, 0.12))])
    post = obj(3, "BackPost", (0.9, 1.2), components=[static_body(), box((0.12, 2.3))])
    mouth = obj(4, "Mouth", (0.2, 1.1), components=[
        box((1.3, 2.0), trigger=True),
        comp("GoalKeeper", {"Rate": 4, "Score": 300, "Point": RISING})])
    return template(obj(1, "GoalNet", components=[sprite("goal_net", "Default", 2)],
                        children=[bar, post, mouth]))


def basket():
    rim_l = obj(2, "RimL", (-0.8, 0), components=[static_body(), circle(0.06)])
    rim_r = obj(3, "RimR", (0.8, 0), components=[static_body(), circle(0.06)])
    net = obj(4, "Net", (0, -0.45), components=[
        box((1.4, 0.6), trigger=True), comp("basketball", {"numStar": 50})])
    return template(obj(1, "Basket", components=[sprite("basket_hoop", "Default", 4)],
                        children=[rim_l, rim_r, net]))


def ring(fire=False):
    """A hoop 2 m across the stickman flies through; a fire ring sets him alight."""
    name = "FireRing" if fire else "Ring"
    markers = []
    if fire:
        import math
        for i in range(6):
            a = math.radians(i * 60 + 30)
            markers.append(obj(10 + i, "Flame%d" % i, (0.9 * math.cos(a), 0.9 * math.sin(a))))
    fields = {"StartColor": [1, 1, 1, 1],
              "EndColor": [0.965, 0.5, 0.16, 1] if fire else [0.42, 0.745, 0.271, 1],
              "isFire": fire, "MySprite": ref(1, "SpriteRenderer"), "Layer": PLAYER_MASK}
    if fire:
        fields.update({"ListTransPrefParticle": [ref(m["id"]) for m in markers],
                       "PrefParticle": "Prefabs/Effects/FireRingFlame",
                       "PrefLuaQuanhnguoi": "Prefabs/Effects/ClingFire"})
    hoop = circle(0.9)
    hoop["fields"]["isTrigger"] = True
    return template(obj(1, name, components=[
        hoop, sprite("ring", "Default", 6), comp("ringScript", fields)], children=markers))


def target():
    """Three boards hinged to a post; each pays 50 and pins the stickman."""
    post = obj(2, "Post", (0, 0), components=[static_body(), box((0.2, 0.2))])
    boards = []
    for i, (dx, dy) in enumerate([(0, 0.75), (0, 0), (0, -0.75)]):
        boards.append(obj(3 + i, "Board%d" % i, (dx, dy), scale=(0.6, 0.6), components=[
            body(1.0, gravity=0.0, angularDrag=2), circle(0.58),
            sprite("target_board", "Default", 5),
            comp("HingeJoint2D", {"connectedBody": ref(2, "Rigidbody2D"),
                                  "anchor": vec(0, 0), "autoConfigureConnectedAnchor": True}),
            comp("TargetChildScript", {"Score": 50, "point": RISING,
                                       "_LayerCollision": PLAYER_MASK})]))
    return template(obj(1, "Target", components=[comp("TargetScript", {"road": "Ms1Cpl"})],
                        children=[post] + boards))


def glove_controller():
    """Idle, then a 0.4 s punch down when "KnockOut" fires, and back."""
    def fist(keys):
        # The spring arm stretches down to the fist.
        return [{"path": "Fist", "property": "position",
                 "keys": [{"time": t, "value": [0, y, 0]} for t, y in keys]},
                {"path": "Arm", "property": "scale",
                 "keys": [{"time": t, "value": [1, -y, 1]} for t, y in keys]}]
    return data_asset("AnimatorController", {
        "parameters": [{"name": "KnockOut", "type": "trigger"}],
        "states": [{"name": "idle", "length": 1, "loop": True, "tracks": fist([(0, -1), (1, -1)])},
                   {"name": "Punch", "length": 0.4, "loop": False,
                    "tracks": fist([(0, -1), (0.12, -3.4), (0.4, -1)])}],
        "transitions": [{"from": "idle", "to": "Punch", "duration": 0,
                         "conditions": [{"parameter": "KnockOut", "mode": "if"}]},
                        {"from": "Punch", "to": "idle", "hasExitTime": True, "exitTime": 1,
                         "duration": 0}],
        "defaultState": "idle"})


def glove():
    """A glove on a spring hanging from a beam; whatever enters the zone below is punched."""
    fist = obj(3, "Fist", (0, -1), components=[
        comp("Rigidbody2D", {"bodyType": "kinematic"}), circle(0.4, offset=(0, -0.45)),
        sprite("glove", "Default", 7)])
    arm = obj(4, "Arm", (0, 0), scale=(1, 1), components=[sprite("glove_arm", "Default", 6)])
    return template(obj(1, "Glove", components=[
        static_body(), box((1.2, 0.3), offset=(0, 0.15)), box((3, 3), offset=(0, -2.8), trigger=True),
        sprite("carrier_platform", "Default", 6),
        comp("Animator", {"controller": "Anim/Glove"}), comp("GlovesScript", {})],
        children=[arm, fist]))


def generate(write):
    write("Resources/Anim/Glove.json", glove_controller())
    write("Resources/Prefabs/Level/Glove.json", glove())
    write("Resources/Prefabs/Effects/FireRingFlame.json", fire_ring_flame())
    write("Resources/Prefabs/Effects/ClingFire.json", cling_fire())
    write("Resources/Prefabs/Level/Football.json", football())
    write("Resources/Prefabs/Level/GoalNet.json", goal_net())
    write("Resources/Prefabs/Level/Basket.json", basket())
    write("Resources/Prefabs/Level/Ring.json", ring())
    write("Resources/Prefabs/Level/FireRing.json", ring(fire=True))
    write("Resources/Prefabs/Level/Target.json", target())
