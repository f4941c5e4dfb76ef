#!/usr/bin/env python3
"""Writes assets/Scenes/Gallery.json: the scene that shows the presentation layer."""
import json, sys

INK = [0.137, 0.153, 0.2, 1]
WHITE = [1, 1, 1, 1]
MIST = [0.839, 0.859, 0.894, 1]
STEEL = [0.541, 0.576, 0.639, 1]
CHARCOAL = [0.278, 0.306, 0.361, 1]
RED = [0.898, 0.286, 0.227, 1]
GOLD = [0.965, 0.757, 0.259, 1]
GRASS = [0.42, 0.745, 0.271, 1]
SKY = [0.431, 0.757, 0.941, 1]

_next = [1000]
def nid():
    _next[0] += 1
    return _next[0]

def obj(name, pos=(0, 0, 0), rot=0, scale=None, comps=(), children=(), layer=0, tag="Untagged", oid=None):
    o = {"id": oid or nid(), "name": name, "tag": tag, "layer": layer,
         "position": list(pos) if len(pos) == 3 else [pos[0], pos[1], 0],
         "rotation": [0, 0, rot]}
    if scale is not None:
        o["scale"] = list(scale) if len(scale) == 3 else [scale[0], scale[1], 1]
    o["components"] = [c for c in comps]
    if children:
        o["children"] = list(children)
    return o

def comp(t, **fields):
    return {"type": t, "fields": fields}

def sprite(name, order=0, color=None, layer="Default", flipX=False):
    f = {"sprite": name, "sortingLayerName": layer, "sortingOrder": order}
    if color is not None:
        f["color"] = color
    if flipX:
        f["flipX"] = True
    return comp("SpriteRenderer", **f)

def ref(i, t=None):
    return {"ref": f"{i}:{t}" if t else f"{i}"}

objects = []

# --- camera, sky, director -------------------------------------------------------------
CAM = 1
TARGET_A, TARGET_B = 2, 3
DIRECTOR = 4
objects.append(obj("Main Camera", (0, 4, -10), tag="MainCamera", oid=CAM, comps=[
    comp("Camera", orthographicSize=5.2, backgroundColor=SKY),
    comp("ProCamera2D", size=5.2, horizontalSmoothness=0.15, verticalSmoothness=0.15)],
    children=[obj("Sky", (0, 0, 10), scale=(2.2, 2.2), comps=[
        sprite("sky_gradient", -100, layer="Background")])]))
objects.append(obj("FocusRamp", (-0.9, 3.35), oid=TARGET_A))
objects.append(obj("FocusCar", (1.1, 3.2), oid=TARGET_B))

# --- ground -----------------------------------------------------------------------------
ground_art = []
for i in range(-10, 10):
    x = i * 2.0
    # A hair wider than their 2 m spacing so that no seam shows between tiles.
    ground_art.append(obj("Tile", (x, 0), scale=(1.01, 1), comps=[sprite("ground_tile", -10)]))
    ground_art.append(obj("Soil", (x, -0.3), scale=(1.01, 3), comps=[sprite("ground_tile", -11)]))
objects.append(obj("Ground", (0, -1), layer=8, comps=[
    comp("BoxCollider2D", size=[40, 2], friction=0.7)]))
objects.append(obj("GroundArt", children=ground_art))

# --- ramp: the stickman lands on its deck -------------------------------------------------
RS = 1.25  # drawn and collided at 5 x 2 m
deck = [384 * RS / 100, 153.6 * RS / 100]
objects.append(obj("Ramp", (-8.3, 0), scale=(RS, RS), layer=8, tag="Bridge", comps=[
    sprite("ramp", 1),
    comp("PolygonCollider2D", points=[[0, 0], [3.84, 0], [3.84, 1.536]], friction=0.6),
    comp("BoxCollider2D", size=[0.16, 1.585], offset=[3.92, 0.7925], friction=0.6)]))

# --- the stickman: fourteen parts as a ragdoll -------------------------------------------
# Standing pose heights (m above the soles) of each part's pivot, from the art's part table,
# then a pose with the limbs spread so parts that are not joined do not start overlapping.
pivots = {"hip": 0.94, "body": 1.02, "Neck": 1.43, "head": 1.53, "HL1": 1.38, "HR1": 1.38,
          "LL1": 0.90, "LR1": 0.90}
pose = {"hip": 0, "body": 0, "Neck": 0, "head": 0,
        "HL1": 115, "HL2": 135, "IT1": 135, "HR1": -55, "HR2": -85, "IT2": -85,
        "LL1": 40, "LL2": 10, "LR1": -30, "LR2": -60}
joints = {  # child: (parent, anchor on the parent in m, lower, upper)
    "body": ("hip", (0, 0.08), -25, 35), "Neck": ("body", (0, 0.41), -30, 30),
    "head": ("Neck", (0, 0.10), -30, 30),
    "HL1": ("body", (0, 0.36), -90, 140), "HR1": ("body", (0, 0.36), -90, 140),
    "HL2": ("HL1", (0, -0.34), 0, 150), "HR2": ("HR1", (0, -0.34), 0, 150),
    "IT1": ("HL2", (0, -0.30), -60, 60), "IT2": ("HR2", (0, -0.30), -60, 60),
    "LL1": ("hip", (0, -0.04), -30, 115), "LR1": ("hip", (0, -0.04), -30, 115),
    "LL2": ("LL1", (0, -0.42), -150, 0), "LR2": ("LR1", (0, -0.42), -150, 0)}
colliders = {
    "head": comp("CircleCollider2D", radius=0.14, offset=[0, 0.13]),
    "Neck": comp("CapsuleCollider2D", size=[0.10, 0.20], direction="vertical", offset=[0, 0.05]),
    "body": comp("BoxCollider2D", size=[0.26, 0.46], offset=[0, 0.23]),
    "hip": comp("BoxCollider2D", size=[0.24, 0.20]),
    "HL1": comp("CapsuleCollider2D", size=[0.12, 0.46], direction="vertical", offset=[0, -0.17]),
    "HL2": comp("CapsuleCollider2D", size=[0.11, 0.41], direction="vertical", offset=[0, -0.15]),
    "IT1": comp("CircleCollider2D", radius=0.07, offset=[0, -0.07]),
    "LL1": comp("CapsuleCollider2D", size=[0.15, 0.57], direction="vertical", offset=[0, -0.21]),
    "LL2": comp("CapsuleCollider2D", size=[0.13, 0.54], direction="vertical", offset=[0, -0.205]),
}
for l, r in (("HL1", "HR1"), ("HL2", "HR2"), ("IT1", "IT2"), ("LL1", "LR1"), ("LL2", "LR2")):
    colliders[r] = colliders[l]
masses = {"body": 8, "hip": 6, "head": 4, "Neck": 1, "LL1": 5, "LR1": 5, "LL2": 3.5, "LR2": 3.5,
          "HL1": 2, "HR1": 2, "HL2": 1.5, "HR2": 1.5, "IT1": 0.6, "IT2": 0.6}
draw_order = ["HR1", "HR2", "IT2", "LR1", "LR2", "Neck", "hip", "body", "head",
              "LL1", "LL2", "HL1", "HL2", "IT1"]

import math
def rotate(v, deg):
    a = math.radians(deg)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))

world = {"hip": ((0, 0.94), 0)}
order = ["body", "Neck", "head", "HL1", "HR1", "HL2", "HR2", "IT1", "IT2", "LL1", "LR1", "LL2", "LR2"]
for part in order:
    parent, anchor, _, _ = joints[part]
    (px, py), prot = world[parent]
    ax, ay = rotate(anchor, prot)
    world[part] = ((px + ax, py + ay), pose[part])

ids = {p: 100 + i for i, p in enumerate(["hip"] + order)}
parts = []
for part in ["hip"] + order:
    (x, y), rot = world[part]
    comps = [comp("Rigidbody2D", bodyType="dynamic", mass=masses[part], useAutoMass=False,
                  angularDrag=0.3, angularVelocity=(-90 if part == "hip" else 0)),
             colliders[part],
             sprite("stickman_" + part, 10 + draw_order.index(part), INK, layer="Player")]
    if part in joints:
        parent, anchor, lo, hi = joints[part]
        comps.append(comp("HingeJoint2D", connectedBody=ref(ids[parent], "Rigidbody2D"),
                          anchor=[0, 0], connectedAnchor=list(anchor),
                          autoConfigureConnectedAnchor=False, useLimits=True,
                          lowerAngle=lo - pose[part] + pose[parent],
                          upperAngle=hi - pose[part] + pose[parent]))
    parts.append(obj(part, (round(x, 4), round(y, 4)), rot, layer=20, tag="Player",
                     oid=ids[part], comps=comps))
objects.append(obj("Stickman", (-4.6, 4.6), children=parts))

# --- the car on its wheels ----------------------------------------------------------------
CAR, W0, W1 = 200, 201, 202
car_x = 4.6
def wheel(oid, name, dx):
    return obj(name, (car_x + dx, 0.40), layer=10, oid=oid, comps=[
        comp("Rigidbody2D", bodyType="dynamic", mass=4, useAutoMass=False, angularDrag=0.05),
        comp("CircleCollider2D", radius=0.4, friction=1, bounciness=0.05),
        sprite("car_wheel", 31)])
objects.append(obj("Car", (car_x, 0.84), layer=9, oid=CAR, comps=[
    comp("Rigidbody2D", bodyType="dynamic", mass=60, useAutoMass=False, angularDrag=0.5,
         centerOfMass=[0, -0.2]),
    comp("BoxCollider2D", size=[3.06, 0.48], offset=[-0.01, -0.12], friction=0.5),
    comp("BoxCollider2D", size=[1.04, 0.08], offset=[-1.02, 0.16], friction=0.5),
    comp("BoxCollider2D", size=[0.92, 0.12], offset=[1.06, 0.18], friction=0.5),
    sprite("car_body", 0),
    comp("WheelJoint2D", connectedBody=ref(W0, "Rigidbody2D"), anchor=[-0.9, -0.42],
         connectedAnchor=[0, 0], autoConfigureConnectedAnchor=False, suspensionAngle=90,
         frequency=4, dampingRatio=0.7),
    comp("WheelJoint2D", connectedBody=ref(W1, "Rigidbody2D"), anchor=[0.92, -0.42],
         connectedAnchor=[0, 0], autoConfigureConnectedAnchor=False, suspensionAngle=90,
         frequency=4, dampingRatio=0.7)],
    children=[obj("Piece_door", (0.03, -0.1), comps=[sprite("car_piece_door", 30)])]))
objects.append(wheel(W0, "Wheel0", -0.9))
objects.append(wheel(W1, "Wheel1", 0.92))

# --- props ------------------------------------------------------------------------------
objects.append(obj("Wall", (8.1, 2.0), layer=8, tag="WALL", comps=[
    sprite("wall", 2), comp("BoxCollider2D", size=[1, 4], friction=0.6)]))
objects.append(obj("Tyres", (-1.9, 0.44), layer=8, comps=[
    sprite("tyre_stack", 2), comp("BoxCollider2D", size=[0.86, 0.88])]))
objects.append(obj("Crate", (-0.85, 0.48), layer=8, comps=[
    sprite("box_crate", 2), comp("BoxCollider2D", size=[0.96, 0.96])]))
objects.append(obj("Cone", (0.9, 0.35), layer=8, comps=[sprite("cone", 2)]))
objects.append(obj("Cone", (1.6, 0.35), layer=8, comps=[sprite("cone", 2)]))

# A looping animator: a bonus star above the crate that spins, pulses and swaps to a coin.
objects.append(obj("Bonus", (-0.85, 1.9), scale=(0.7, 0.7), comps=[
    sprite("ui_star", 5), comp("Animator", controller="Anim/GalleryBonus")]))
objects.append(obj("Score", (-0.85, 2.8), comps=[
    comp("WorldText", text="+ 500", font="Alibaba-Bold", fontSize=48, characterSize=1,
         color=GOLD, sortingLayerName="Foreground")]))

# A coin burst over the car, again every 1.2 s.
objects.append(obj("CoinBurst", (1.6, 4.0), comps=[
    comp("ParticleSystem", duration=1.2, looping=True, playOnAwake=True, startLifetime=[0.9, 1.3],
         startSpeed=[2.5, 4.5], startSize=[0.25, 0.45], startRotation=[0, 360],
         angularVelocity=[-180, 180], startColor=WHITE, startColor2=[1, 0.9, 0.6, 1],
         gravityModifier=0.6, emissionRate=0, bursts=[{"time": 0.4, "count": 28}],
         maxParticles=200, shape="point", simulationSpace="world",
         colorOverLifetime=[{"time": 0, "color": [1, 1, 1, 1]}, {"time": 0.7, "color": [1, 1, 1, 1]},
                            {"time": 1, "color": [1, 1, 1, 0]}],
         sprite="ui_coin", sortingLayer="Foreground", sortingOrder=0)]))

# The placeholder skeleton: a little fish of plain shapes swimming in the sky. The animation
# poses the bones, so each bone's art sits on a child of its own with its own scale.
def art(pos, scale, name, order, color, rot=0):
    return obj("Art", pos, rot, scale=scale, comps=[sprite(name, order, color)])
fish = obj("Skeleton", (-0.1, 5.75), scale=(0.75, 0.75), comps=[
    comp("SkeletonAnimation", skeletonData="Skeletons/Placeholder", animationName="wander",
         loop=True)],
    children=[obj("root", children=[obj("body", children=[
        art((0, 0), (2.5, 1.15), "ui_button_round", 3, STEEL),
        art((0.25, -0.28), (1.7, 0.45), "ui_button_round", 4, MIST),
        art((0.85, 0.18), (0.13, 0.13), "ui_button_round", 6, INK),
        obj("tail", (-1.5, 0), children=[art((-0.28, 0), (0.5, 1.05), "ui_button_round", 2, STEEL)]),
        obj("fin", (0.2, 0.6), children=[art((-0.1, 0.1), (0.55, 0.4), "ui_button_round", 2, STEEL, 25)]),
        obj("jaw", (1.4, -0.2), children=[art((-0.05, 0), (0.45, 0.28), "ui_button_round", 5, MIST)])])])])
objects.append(fish)

# --- interface --------------------------------------------------------------------------
def rect(anchor, pivot, pos, size, amax=None):
    return comp("UIRect", anchorMin=list(anchor), anchorMax=list(amax or anchor), pivot=list(pivot),
                anchoredPosition=list(pos), sizeDelta=list(size))
def stretch():
    return comp("UIRect", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                anchoredPosition=[0, 0], sizeDelta=[0, 0])
def image(name, color=WHITE, raycast=True, **kw):
    return comp("UIImage", sprite=name, color=color, raycastTarget=raycast, **kw)
def text(s, size, color=WHITE, align="middleCenter", outline=True, shadow=False):
    return comp("UIText", text=s, font="Alibaba-Bold", fontSize=size, color=color,
                alignment=align, wrap=False, outline=outline, shadow=shadow,
                effectColor=[0.137, 0.153, 0.2, 0.9], raycastTarget=False)

GOLD_TEXT, DIAL, TOGGLE, SLIDER = 300, 301, 302, 303
def director(method, arg="auto"):
    return [{"target": ref(DIRECTOR, "GalleryDirector"), "method": method, "argument": arg}]

gold_panel = obj("GoldPanel", comps=[rect((0, 1), (0, 1), (24, -24), (290, 76)),
                                     image("ui_button", CHARCOAL, raycast=False)], children=[
    obj("Coin", comps=[rect((0, 0.5), (0, 0.5), (8, 0), (64, 64)), image("ui_coin", raycast=False),
                       comp("Animator", controller="Anim/GalleryCoinPulse")]),
    obj("Value", oid=GOLD_TEXT, comps=[rect((0, 0.5), (0, 0.5), (84, 0), (196, 64)),
                                       text("0", 40, align="middleLeft")])])
title = obj("Title", comps=[rect((0.5, 1), (0.5, 1), (0, -20), (460, 96)), image("ui_button", RED, raycast=False)],
            children=[obj("Label", comps=[stretch(), text("关卡完成!", 56, shadow=True)])])
dial = obj("Dial", comps=[rect((1, 1), (1, 1), (-24, -24), (96, 96)),
                          image("ui_button_round", CHARCOAL, raycast=False)], children=[
    obj("Fill", oid=DIAL, comps=[rect((0.5, 0.5), (0.5, 0.5), (0, 0), (80, 80)),
                                 image("ui_coin", raycast=False, fillMethod="radial360",
                                       fillAmount=0.0)])])
toggle = obj("SoundToggle", oid=TOGGLE, comps=[
    rect((1, 1), (1, 1), (-136, -24), (96, 96)), image("ui_button_round", SKY),
    comp("UIToggle", isOn=True, graphic=ref(TOGGLE + 100, "UIImage"),
         onValueChanged=director("SetMusicOn"))], children=[
    obj("On", oid=TOGGLE + 100, comps=[rect((0.5, 0.5), (0.5, 0.5), (0, 0), (64, 64)),
                                       image("ui_icon_sound_on", raycast=False)])])

slider = obj("EffectsSlider", oid=SLIDER, comps=[
    rect((0, 0), (0, 0), (24, 82), (360, 32)),
    comp("UISlider", minValue=0, maxValue=1, value=0.8, direction="leftToRight",
         fillRect=ref(SLIDER + 100, "UIRect"), handleRect=ref(SLIDER + 101, "UIRect"),
         onValueChanged=director("SetEffectsVolume"))], children=[
    obj("Background", comps=[stretch(), image("ui_bar_bg", raycast=True)]),
    obj("Fill", oid=SLIDER + 100, comps=[stretch(), image("ui_bar_fill", raycast=False)]),
    obj("Handle", oid=SLIDER + 101, comps=[rect((0.8, 0), (0.5, 0.5), (0, 0), (44, 12), amax=(0.8, 1)),
                                           image("ui_button_round", WHITE, raycast=False)])])
slider_label = obj("EffectsLabel", comps=[rect((0, 0), (0, 0), (396, 82), (120, 32)),
                                           text("音效", 28, align="middleLeft")])
bar = obj("BoostBar", comps=[rect((0, 0), (0, 0), (24, 28), (360, 32)),
                             image("ui_bar_bg", raycast=False)], children=[
    obj("Fill", comps=[stretch(), image("ui_bar_fill", raycast=False, fillMethod="horizontal",
                                        fillAmount=0.65)])])
bar_label = obj("BoostLabel", comps=[rect((0, 0), (0, 0), (396, 28), (120, 32)),
                                      text("65%", 28, align="middleLeft")])

def round_button(name, icon, color, method=None):
    b = obj(name, comps=[rect((0.5, 0.5), (0.5, 0.5), (0, 0), (88, 88)), image("ui_button_round", color),
                         comp("UIButton", onClick=director(method, "none") if method else [])],
            children=[obj("Icon", comps=[rect((0.5, 0.5), (0.5, 0.5), (0, 0), (60, 60)),
                                         image(icon, raycast=False)])])
    return b
row = obj("Buttons", comps=[rect((1, 0), (1, 0), (-24, 24), (460, 96)),
                            comp("UILayoutGroup", direction="horizontal", spacing=16,
                                 childAlignment="middleRight")], children=[
    round_button("Home", "ui_icon_home", SKY),
    round_button("Restart", "ui_icon_restart", SKY, "RestartCounter"),
    obj("Next", comps=[rect((0.5, 0.5), (0.5, 0.5), (0, 0), (220, 88)), image("ui_button", GRASS),
                       comp("UIButton", onClick=director("RestartCounter", "none"))],
        children=[obj("Label", comps=[stretch(), text("下一关", 40)])])])

hud = obj("HUD", comps=[stretch(), comp("CanvasGroup", alpha=1)], children=[
    gold_panel, title, toggle, dial, slider, slider_label, bar, bar_label, row])
objects.append(obj("Canvas", comps=[
    comp("Canvas", scaleMode="scaleWithScreenSize", referenceResolution=[1280, 720],
         matchWidthOrHeight=0.5),
    comp("UIRect", anchorMin=[0, 0], anchorMax=[0, 0], pivot=[0, 0], anchoredPosition=[0, 0],
         sizeDelta=[1280, 720])], layer=5, children=[hud]))

objects.append(obj("Gallery", oid=DIRECTOR, comps=[comp(
    "GalleryDirector", targetA=ref(TARGET_A), targetB=ref(TARGET_B), sizeA=5.2, sizeB=4.8,
    holdSeconds=1.0, moveSeconds=1.5, musicClip="music-menu", musicVolume=0.6,
    effectClip="Win", effectDelay=1.0, effectInterval=1.5, goldText=ref(GOLD_TEXT, "UIText"),
    gold=12345, countSeconds=1.5, dial=ref(DIAL, "UIImage"), dialSeconds=2.5)]))

json.dump({"format": 1, "objects": objects}, open(sys.argv[1], "w"), ensure_ascii=False, indent=1)
