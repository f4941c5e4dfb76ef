"""The limb-contact effects: a blood burst and a dust puff at hard contacts, and a bright flash
on fractures. The stickman plays them at the contact point, turned along the contact normal."""

from content_common import body, circle, comp, has, obj, sprite, template, vec

# The tank shell flies on its own layer, which meets neither vehicles, their pieces nor the
# stickman (ProjectSettings/physics.json), so it cannot burst on the tank that fired it.
LAYER_PROJECTILE = 11


def fade(color, hold=0.6):
    """Colour over life: full strength, then fading out."""
    rgb = list(color[:3])
    return [{"time": 0, "color": rgb + [1]}, {"time": hold, "color": rgb + [1]},
            {"time": 1, "color": rgb + [0]}]


def burst_system(count, lifetime, speed, size, color_a, color_b, gravity, sprite, order,
                 shape="point", radius=0.1, hold=0.6, layer="Foreground"):
    # One burst at the start, never looping: the copy is replayed for the next contact.
    return comp("ParticleSystem", {
        "duration": 1, "looping": False, "playOnAwake": True,
        "startLifetime": list(lifetime), "startSpeed": list(speed), "startSize": list(size),
        "startRotation": [0, 360], "angularVelocity": [-90, 90],
        "startColor": list(color_a), "startColor2": list(color_b),
        "gravityModifier": gravity, "emissionRate": 0,
        "bursts": [{"time": 0, "count": count}], "maxParticles": count * 2,
        "shape": shape, "shapeRadius": radius, "simulationSpace": "world",
        "colorOverLifetime": fade((1, 1, 1), hold),
        "sprite": sprite, "sortingLayer": layer, "sortingOrder": order})


def blood():
    # Heavy dark-red drops that fall back quickly, with a few larger splats.
    drops = burst_system(26, (0.5, 1.0), (4, 11), (0.3, 0.6), (0.75, 0.02, 0.02, 1),
                         (0.45, 0, 0, 1), 2.2, "ui_button_round", 30)
    splats = obj(2, "Splats", components=[
        burst_system(6, (0.35, 0.6), (1, 3), (0.8, 1.3), (0.85, 0.05, 0.05, 1),
                     (0.55, 0, 0, 1), 1.0, "ui_button_round", 29, hold=0.3)])
    return template(obj(1, "Blood", components=[drops], children=[splats]))


def dust():
    # A soft grey-brown puff that spreads and drifts up a little, behind the stickman.
    puff = burst_system(9, (0.4, 0.8), (1.5, 4), (0.3, 0.7), (0.78, 0.72, 0.62, 0.75),
                        (0.6, 0.55, 0.48, 0.6), -0.15, "ui_button_round", 28,
                        shape="circle", radius=0.2, hold=0.3, layer="Default")
    return template(obj(1, "Dust-0", components=[puff]))


def flash():
    # A big white-yellow star that blooms for a moment behind the stickman (who stays in
    # sight), with a ring of sparks in front: a bone breaking.
    core = burst_system(2, (0.35, 0.5), (0, 0.3), (2.8, 3.6), (1, 1, 0.8, 1),
                        (1, 1, 1, 1), 0, "ui_star", 40, hold=0.5, layer="Default")
    sparks = obj(2, "Sparks", components=[
        burst_system(14, (0.3, 0.55), (8, 16), (0.35, 0.6), (1, 0.95, 0.55, 1),
                     (1, 1, 1, 1), 0.5, "ui_star", 41, hold=0.5)])
    return template(obj(1, "Flash", components=[core], children=[sparks]))


def shell():
    comps = [body(1.0, angularDrag=0.05), circle(0.08, friction=0.2),
             sprite("tank_shell", "Foreground", 35)]
    if has("BulletCollision"):
        comps.append(comp("BulletCollision", {}))
    return template(obj(1, "fireBallBase", layer=LAYER_PROJECTILE, components=comps))


def explosion():
    # A bright fireball, a ring of sparks and a slow dark cloud; back to the pool after 2.5 s.
    fire = burst_system(22, (0.4, 0.8), (1.5, 5), (0.9, 1.8), (1, 0.78, 0.26, 1),
                        (0.9, 0.29, 0.23, 1), -0.2, "ui_button_round", 42, shape="circle",
                        radius=0.4, hold=0.4)
    sparks = obj(2, "Sparks", components=[
        burst_system(18, (0.3, 0.7), (7, 14), (0.3, 0.5), (1, 0.95, 0.6, 1), (1, 1, 1, 1), 0.6,
                     "ui_star", 43, hold=0.5)])
    smoke = obj(3, "Smoke", components=[
        burst_system(12, (1.0, 1.8), (0.6, 2.2), (1.4, 2.4), (0.28, 0.31, 0.36, 0.8),
                     (0.14, 0.15, 0.2, 0.7), -0.3, "ui_button_round", 41, shape="circle",
                     radius=0.3, hold=0.3)])
    comps = [fire]
    if has("PooledEffectReturn"):
        comps.append(comp("PooledEffectReturn", {"Lifetime": 2.5}))
    return template(obj(1, "CFX4 Explosion SoftEdge Air", components=comps,
                        children=[sparks, smoke]))


def generate(write):
    write("Resources/Prefabs/Effects/Blood.json", blood())
    write("Resources/Prefabs/Effects/Dust-0.json", dust())
    write("Resources/Prefabs/Effects/Flash.json", flash())
    write("Resources/Prefabs/Effects/fireBallBase.json", shell())
    write("Resources/Prefabs/Effects/CFX4 Explosion SoftEdge Air.json", explosion())
    write("Resources/SoundsManagement/SoundInstance.json", sound_instance())


# Buffers of the one simple pool a game keeps (the first level scene opened makes it).
POOL_BUFFERS = [("Blood", 10), ("Dust-0", 8), ("Flash", 3), ("Explosion", 6), ("Explosion 1", 3),
                ("bongbongwater", 4)]


def simple_pool(ids):
    """The scene object holding the game's simple pool of effects."""
    return obj(ids.take(), "SimplePool", components=[comp("SimplePool", {
        "objectPrefabs": ["Prefabs/Effects/" + n for n, _ in POOL_BUFFERS],
        "amountToBuffer": [a for _, a in POOL_BUFFERS], "defaultBufferAmount": 3})])


def sound_instance():
    # A pooled voice of the effects manager: its source only plays when told to.
    return template(obj(1, "SoundInstance", components=[
        comp("AudioSource", {"playOnAwake": False}), comp("SoundPlayerInstance", {})]))


def rocket_flames(oid):
    """The looping flame behind a rocket (its child, pointing back along -x)."""
    flame = obj(oid, "Flames", (-1.3, 0), components=[
        comp("ParticleSystem", {
            "duration": 1, "looping": True, "playOnAwake": True, "startLifetime": [0.2, 0.4],
            "startSpeed": [4, 7], "startSize": [0.5, 0.9], "startColor": [1, 0.76, 0.26, 1],
            "startColor2": [0.9, 0.29, 0.23, 1], "emissionRate": 60, "maxParticles": 60,
            "shape": "cone", "shapeRadius": 0.15, "shapeAngle": 12, "simulationSpace": "world",
            "sprite": "fx_flame", "sortingLayer": "Default", "sortingOrder": 4})])
    flame["rotation"] = vec(0, -90, 0)
    return flame
