"""Effects of level mechanics: the explosion of a block ("Explosion"), the smaller blast of a
rocket ("Explosion 1"), the splash of water ("bongbongwater") and the rising text template."""

from content_common import comp, obj, template, vec
from effects import burst_system


def explosion(name, scale):
    """A fireball of gold and red flames, grey smoke rolling up and a ring of sparks."""
    fire = burst_system(int(26 * scale), (0.35, 0.7), (3 * scale, 9 * scale),
                        (0.6 * scale, 1.3 * scale), (1, 0.76, 0.26, 1), (0.9, 0.29, 0.23, 1),
                        -0.2, "fx_flame", 42, shape="circle", radius=0.5 * scale, hold=0.4)
    smoke = obj(2, "Smoke", components=[
        burst_system(int(14 * scale), (0.8, 1.4), (1 * scale, 3 * scale),
                     (0.9 * scale, 1.8 * scale), (0.84, 0.86, 0.89, 0.9),
                     (0.54, 0.58, 0.64, 0.8), -0.35, "fx_smoke", 40, shape="circle",
                     radius=0.6 * scale, hold=0.3)])
    sparks = obj(3, "Sparks", components=[
        burst_system(int(18 * scale), (0.3, 0.6), (10 * scale, 18 * scale),
                     (0.2 * scale, 0.4 * scale), (1, 0.95, 0.55, 1), (1, 1, 1, 1), 0.6,
                     "ui_star", 43, hold=0.5)])
    return template(obj(1, name, components=[fire], children=[smoke, sparks]))


def splash():
    """Drops thrown up in a cone and a few bubbles, blue and white."""
    drops = comp("ParticleSystem", {
        "duration": 1, "looping": False, "playOnAwake": True,
        "startLifetime": [0.5, 0.9], "startSpeed": [5, 10], "startSize": [0.1, 0.2],
        "startColor": [0.43, 0.76, 0.94, 1], "startColor2": [1, 1, 1, 1],
        "gravityModifier": 1.5, "emissionRate": 0, "bursts": [{"time": 0, "count": 30}],
        "maxParticles": 60, "shape": "cone", "shapeRadius": 0.4, "shapeAngle": 25,
        "simulationSpace": "world", "sprite": "ui_button_round", "sortingLayer": "Foreground",
        "sortingOrder": 31})
    # The cone points along local +z; turned -90 about x it points up.
    root = obj(1, "bongbongwater", scale=(5, 5), components=[drops])
    root["rotation"] = vec(-90, 0, 0)
    return template(root)


def rising_text():
    return template(obj(1, "RisingText", components=[
        comp("WorldText", {"text": "Goal", "font": "Alibaba-Bold", "fontSize": 150,
                           "characterSize": 1.0, "color": vec(0.965, 0.757, 0.259, 1),
                           "sortingLayerName": "Foreground", "sortingOrder": 50}),
        comp("RisingText", {"duration": 0, "rise": 0.5})]))


def player_burst():
    """Sparks and stars off the stickman at the wall; the copy removes itself when done."""
    sparks = burst_system(20, (0.4, 0.8), (6, 12), (0.25, 0.5), (1, 0.95, 0.55, 1), (1, 1, 1, 1),
                          0.8, "ui_star", 45, hold=0.5)
    return template(obj(1, "PlayerBurst", components=[
        sparks, comp("EffectDestroy", {"OnlyDeactivate": False})]))


def generate(write):
    write("Resources/Prefabs/Effects/PlayerBurst.json", player_burst())
    write("Resources/Prefabs/Effects/Explosion.json", explosion("Explosion", 1.0))
    write("Resources/Prefabs/Effects/Explosion 1.json", explosion("Explosion 1", 0.7))
    write("Resources/Prefabs/Effects/RisingText.json", rising_text())
