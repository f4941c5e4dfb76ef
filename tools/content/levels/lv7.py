"""LV7 风之谷, the valley of winds: two up-winds past the wall carry the throw over two mission
flags on tall masts, a right wind high up pushes it on towards a cloud deck with a basket, and
a gentle left wind behind the deck blows overshoots back over it.

The flags only move the mission road; the basket pays the goal (55 per build index). The first
mast stands where most throws pass over it with the first up-wind's lift (x 122, cloth at 28 m),
the second where only a steep throw that rides the second up-wind clears it (x 170, 56 m); the
left wind, stronger than a breeze, keeps the long throws in the valley."""

from content_common import LAYER_GROUND, box, obj, sprite
import level0
import level_kit
import toys
from levels import levels_b_kit as kit

THEME = kit.art.THEMES[7]
BASKET_STAR = 55
FLAG1 = (122.0, 28.0)
FLAG2 = (170.0, 56.0)
DECK = (222.0, 42.0)      # the cloud deck's top, the basket standing on it
PIT = (255.0, 268.0, -3.0)  # a gully under the left wind


def winds(ids):
    return [
        # Lifts every throw a few metres as it leaves the wall.
        kit.wind(ids, "UpWind1", (104.0, 20.0), (12.0, 40.0), "up", 12),
        # Between the flags: the throw that rides it clears the second flag.
        kit.wind(ids, "UpWind2", (148.0, 34.0), (12.0, 40.0), "up", 14),
        # High over the valley, towards the deck.
        kit.wind(ids, "RightWind", (198.0, 48.0), (30.0, 16.0), "right", 8),
        # Behind the deck, blowing overshoots back.
        kit.wind(ids, "LeftWind", (262.0, 40.0), (50.0, 40.0), "left", 10, rate=90),
    ]


def cloud_deck(ids):
    x, y = DECK
    deck = obj(ids.take(), "CloudDeck", (x, y), layer=LAYER_GROUND, components=[
        box((7.6, 0.8), offset=(0, -0.4), friction=0.7), sprite("lv7_cloud_deck", "Default", 3)])
    basket = kit.place(ids, toys.basket(), "CloudBasket", (x, y + 2.2),
                       fields={"basketball": {"numStar": BASKET_STAR}}, scale=(2.2, 2.2))
    return [deck, basket]


def valley(ids):
    """The valley floor: pines and rocks along the road (scenery), a windsock at each side wind,
    and loose crates and tyres where throws land."""
    objs = [obj(ids.take(), "Pine", (x, 0), scale=(s, s),
                components=[sprite("lv7_pine", "Default", -8)])
            for x, s in ((92.0, 1.1), (131.0, 1.4), (158.0, 1.0), (186.0, 1.5), (236.0, 1.2),
                         (290.0, 1.3), (330.0, 1.0), (372.0, 1.4), (-20.0, 1.2), (10.0, 0.9))]
    objs += [obj(ids.take(), "Rock", (x, 0), scale=(s, s),
                 components=[sprite("lv7_rock", "Default", -7)])
             for x, s in ((112.0, 1.2), (176.0, 1.6), (212.0, 1.0), (305.0, 1.4), (40.0, 1.0))]
    objs += [obj(ids.take(), "Windsock", (x, 0), scale=(2, 2),
                 components=[sprite("lv7_windsock", "Default", -6)]) for x in (180.0, 240.0)]
    objs.append(obj(ids.take(), "WindSign", (30.0, 0), scale=(1.2, 1.2),
                    components=[sprite("lv7_sign", "Default", -6)]))
    objs += kit.crates(ids, 200.0, 0, 3) + kit.crates(ids, 201.0, 0, 2, "CrateB")
    objs += [level0.tyres(ids, (278.0 + 1.2 * i, 0.44)) for i in range(3)]
    objs += level0.pyramid(ids, 300.0, 4)
    return objs


def content(ids):
    objs = winds(ids)
    objs += kit.flag_mission(ids, "Flag1", FLAG1[0], FLAG1[1], "lv7_flag_gold")
    objs += kit.flag_mission(ids, "Flag2", FLAG2[0], FLAG2[1], "lv7_flag_red")
    objs += cloud_deck(ids)
    objs += valley(ids)
    objs += sky_sights(ids)
    return objs


def sky_sights(ids):
    """Hot-air balloons and kites over the valley at the heights the throws fly (scenery)."""
    return [obj(ids.take(), name, (x, y), scale=(s, s),
                components=[sprite(art, "Default", -9)])
            for name, art, x, y, s in (
                ("Balloon", "lv7_balloon", 132.0, 40.0, 1.0), ("Balloon", "lv7_balloon", 186.0, 62.0, 1.2),
                ("Balloon", "lv7_balloon", 250.0, 30.0, 0.9), ("Balloon", "lv7_balloon", 320.0, 52.0, 1.1),
                ("Kite", "lv7_kite", 112.0, 58.0, 1.0), ("Kite", "lv7_kite", 160.0, 24.0, 0.9),
                ("Kite", "lv7_kite", 214.0, 72.0, 1.0), ("Kite", "lv7_kite", 282.0, 64.0, 1.1),
                ("Balloon", "lv7_balloon", 96.0, 74.0, 0.8), ("Kite", "lv7_kite", 350.0, 30.0, 1.0))]


LEVEL = level_kit.Level(
    n=7, map=level_kit.MapRecord("风之谷", 4000, ("飞过第一面旗", "飞过第二面旗", "落入云顶篮筐"),
                                 (0, 0, BASKET_STAR)),
    content=content, goal_kind="LevelGoalManager",
    preview_stops=[(FLAG1[0] + 6, 18.0), (FLAG2[0] + 4, 40.0), (DECK[0] + 4, 36.0)],
    pits=(PIT,), money_modifier=1.65, theme=kit.theme(THEME))
