"""Scene "Loading": the loading screen between scenes.

A full-screen picture of the game (sky, clouds, hills, the ground, the pickup crashing into the
wall with the stickman flying off), the title ribbon, the progress bar with its percentage and a
tip. Laid out on a 1280 x 720 reference that scales with the screen; the sky, hills and ground
stretch across any width and everything else is anchored to the centre line, so the screen keeps
its shape from 4:3 to 21:9.
"""

from content_common import Ids, comp, has, obj, ref, vec
from ui_kit import (CHARCOAL, GOLD, RED, SKY, UI_LAYER, canvas, image, label, node, picture, rect,
                    text)

TYPES = {"UILoading"}

TIP = "提示：按住油门冲上坡道，松开瞄准！"
GROUND_H = 150


def band(y, height):
    """Full width, `height` tall, its bottom `y` above the screen's bottom."""
    return rect((0, y), (0, height), (0, 0), (0.5, 0), amax=(1, 0))


def backdrop(ids):
    return [
        node(ids, "Sky", [rect((0, 0), (0, 0), (0, 0), amax=(1, 1)), image("sky_gradient")]),
        picture(ids, "CloudLeft", "cloud_c", (170, -110), (296, 138), anchor=(0, 1)),
        picture(ids, "CloudMiddle", "cloud_b", (-330, -250), (156, 92), op_color(0.9),
                anchor=(0.5, 1)),
        picture(ids, "CloudRight", "cloud_a", (-190, -170), (230, 124), anchor=(1, 1)),
        node(ids, "HillsFar", [band(GROUND_H - 40, 320), image("hills_far")]),
        node(ids, "HillsNear", [band(GROUND_H - 30, 230), image("hills_near")]),
        node(ids, "Ground", [band(0, GROUND_H), image("loading_ground")]),
        picture(ids, "Crash", "loading_crash", (36, GROUND_H - 6), (700, 329), anchor=(0.5, 0),
                pivot=(0.5, 0)),
    ]


def op_color(alpha):
    return (1, 1, 1, alpha)


def title(ids):
    return node(ids, "Title", [rect((0, -16), (540, 112), (0.5, 1), (0.5, 1)),
                               image("loading_ribbon", RED)], children=[
        label(ids, "TitleText", "布偶飞车", 46, (0, 17), (460, 58), shadow=True),
        label(ids, "Subtitle", "RAGDRIVE", 18, (0, -22), (460, 22), color=GOLD, shadow=True),
    ])


def progress(ids):
    """The bar with its caption inside and its percentage beside it, and the tip below."""
    fill_id, percent_id = ids.take(), ids.take()
    fill = node(ids, "Fill", [rect((0, 0), (0, 0), (0, 0), amax=(1, 1)),
                              image("ui_bar_fill", fillMethod="horizontal", fillAmount=0)],
                oid=fill_id)
    percent = node(ids, "Percent", [rect((18, 0), (130, 56), (1, 0.5), (0, 0.5)),
                                    text("0%", 34, align="middleLeft", shadow=True)],
                   oid=percent_id)
    caption = label(ids, "LoadingText", "加载中...", 28, (0, 1), (400, 50), shadow=True)
    bar = node(ids, "LoadingBar", [rect((0, 70), (700, 56), (0.5, 0), (0.5, 0)),
                                   image("ui_bar_bg", CHARCOAL)], children=[fill, caption, percent])
    tip = label(ids, "Tip", TIP, 28, (0, 16), (1000, 40), anchor=(0.5, 0), pivot=(0.5, 0),
                shadow=True)
    return [bar, tip], fill_id, percent_id


def build():
    ids = Ids()
    camera = obj(ids.take(), "Main Camera", (0, 0), tag="MainCamera", components=[
        comp("Camera", {"orthographicSize": 5, "backgroundColor": vec(*SKY)})])
    screen_id = ids.take()
    bar_parts, fill_id, percent_id = progress(ids)
    comps = [rect((0, 0), (0, 0), (0, 0), amax=(1, 1))]
    if has("UILoading"):
        comps.append(comp("UILoading", {"fillImage": ref(fill_id, "UIImage"),
                                        "percentLabel": ref(percent_id, "UIText")}))
    screen = obj(screen_id, "UILoading", layer=UI_LAYER, components=comps,
                 children=backdrop(ids) + [title(ids)] + bar_parts)
    return {"format": 1, "objects": [camera, canvas(ids, [screen])]}


def generate(write):
    write("Scenes/Loading.json", build())
