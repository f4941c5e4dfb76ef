"""LV11 火圈马戏, the circus: fire rings on tall stands in the flight band, each with a basket
right behind it at its height, so that a throw through the fire lands in the net (any limb
entering the net scores its 30 stars). A jump pad on the sawdust throws low landings up
towards the last ring, and two boxing gloves hang over the ring: whatever passes under one is
punched down.

Missions count baskets (1, 2, 3); each basket pays 30 to the goal."""

from content_common import LAYER_GROUND, obj, sprite
import hazards
import level_kit
import toys
from levels import levels_b_kit as kit

THEME = kit.art.THEMES[11]
STARS = 30
RING_SCALE = 2.0      # the hoop 3.6 m across
BASKET_SCALE = 2.4    # the net 3.4 m wide
# (x, height) of each fire ring; its basket stands 2.6 m behind it. Two columns over the dense
# part of the throws, one at the apex, one where throws come down.
RINGS = [(122.0, 24.0), (122.0, 33.0), (150.0, 40.0), (186.0, 30.0)]
GLOVES = ((168.0, 48.0), (204.0, 40.0))
PAD_X = 214.0


def ring_and_basket(ids, i, x, y):
    ring = kit.place(ids, toys.ring(fire=True), f"FireRing{i + 1}", (x, y),
                     scale=(RING_SCALE, RING_SCALE))
    basket = kit.place(ids, toys.basket(), f"Basket{i + 1}", (x + 2.6, y + 1.0),
                       fields={"basketball": {"numStar": STARS}},
                       scale=(BASKET_SCALE, BASKET_SCALE), rotation=-90)
    stand = obj(ids.take(), "Stand", (x, (y - 1.8) / 2), scale=(0.6, y - 1.8),
                components=[sprite("lv11_stand", "Default", -6)])
    return [stand, ring, basket]


def acts(ids):
    objs = []
    for i, (x, y) in enumerate(RINGS):
        objs += ring_and_basket(ids, i, x, y)
    objs += [kit.place(ids, toys.glove(), f"Glove{i + 1}", p, scale=(1.5, 1.5))
             for i, p in enumerate(GLOVES)]
    objs.append(kit.place(ids, hazards.jump_pad(), "JumpPad", (PAD_X, 0), scale=(1.5, 1)))
    return objs


def arena(ids):
    """The big top behind, striped pedestals and bunting (drawn only), and crates and
    pedestals to crash into on the sawdust."""
    objs = [obj(ids.take(), "BigTop", (300.0, 0), components=[
        sprite("lv11_bigtop", "Default", -12)])]
    objs += [obj(ids.take(), "BigTopFar", (40.0, 0), scale=(0.8, 0.8), components=[
        sprite("lv11_bigtop", "Default", -12)])]
    objs += [obj(ids.take(), "Bunting", (x, y), components=[sprite("lv11_bunting", "Default", -9)])
             for x, y in ((96.0, 14.0), (130.0, 18.0), (176.0, 16.0), (230.0, 12.0))]
    objs += [kit.static_block(ids, "Pedestal", (x, h / 2), (3.0, h), "lv11_pedestal", order=0)
             for x, h in ((236.0, 2.0), (252.0, 3.0), (272.0, 1.6))]
    objs += kit.crates(ids, 200.0, 0, 3) + kit.crates(ids, 260.0, 0, 2, "CrateB")
    return objs


def back_curtain(ids):
    """The arena's end: a curtain wall far taller than any punch or bounce throws a body."""
    x0, x1, top = 404.0, 420.0, 700.0
    return [obj(ids.take(), "BackCurtain", ((x0 + x1) / 2, top / 2), scale=(x1 - x0, top),
                layer=LAYER_GROUND, components=[kit.box((1, 1), friction=0.6),
                                                sprite("lv11_curtain", "Default", -4)])]


def content(ids):
    return acts(ids) + arena(ids) + back_curtain(ids)


LEVEL = level_kit.Level(
    n=11, map=level_kit.MapRecord("火圈马戏", 8000,
                                  ("穿火圈投进 1 筐", "穿火圈投进 2 筐", "穿火圈投进 3 筐"),
                                  (STARS, STARS, STARS)),
    content=content, goal_kind="LevelGoalManager",
    preview_stops=[(126.0, 26.0), (156.0, 34.0), (196.0, 26.0)],
    money_modifier=1.55, theme=kit.theme(THEME))
