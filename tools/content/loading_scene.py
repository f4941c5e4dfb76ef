"""Scene "Loading": the loading screen between scenes.

A full-screen picture of the game (sky, clouds, hills, the ground, the pickup crashing into the
wall with the stickman flying off), the title ribbon, the progress bar with its percentage and a
tip. Laid out on a 1280 x 720 reference that scales with the screen; the sky, hills and ground
stretch across any width and everything else is anchored to the centre line, so the screen keeps
its shape from 4:3 to 21:9.
"""

from content_common import Ids, comp, has, obj, ref, vec

TYPES = {"UILoading"}

FONT = "Alibaba-Bold"
UI_LAYER = 5
INK = (0.137, 0.153, 0.2, 1)
WHITE = (1, 1, 1, 1)
CHARCOAL = (0.278, 0.306, 0.361, 1)
GOLD = (0.965, 0.757, 0.259, 1)
RED = (0.898, 0.286, 0.227, 1)
SKY = (0.431, 0.757, 0.941, 1)

TIP = "提示：按住油门冲上坡道，松开瞄准！"
GROUND_H = 150


def rect(anchor, pivot, pos, size, amax=None):
    return comp("UIRect", {"anchorMin": vec(*anchor), "anchorMax": vec(*(amax or anchor)),
                           "pivot": vec(*pivot), "anchoredPosition": vec(*pos),
                           "sizeDelta": vec(*size)})


def band(y, height):
    """Full width, `height` tall, its bottom `y` above the screen's bottom."""
    return rect((0, 0), (0.5, 0), (0, y), (0, height), amax=(1, 0))


def image(name, color=WHITE, **extra):
    f = {"sprite": name, "color": vec(*color), "raycastTarget": False}
    f.update(extra)
    return comp("UIImage", f)


def text(s, size, color=WHITE, align="middleCenter"):
    return comp("UIText", {"text": s, "font": FONT, "fontSize": size, "color": vec(*color),
                           "alignment": align, "wrap": False, "outline": True, "shadow": True,
                           "effectColor": vec(*INK[:3], 0.9), "raycastTarget": False})


def ui(ids, name, components, children=None):
    return obj(ids.take(), name, layer=UI_LAYER, components=components, children=children)


def backdrop(ids):
    return [
        ui(ids, "Sky", [rect((0, 0), (0.5, 0.5), (0, 0), (0, 0), amax=(1, 1)),
                        image("sky_gradient")]),
        ui(ids, "CloudLeft", [rect((0, 1), (0.5, 0.5), (170, -110), (296, 138)),
                              image("cloud_c")]),
        ui(ids, "CloudMiddle", [rect((0.5, 1), (0.5, 0.5), (-330, -250), (156, 92)),
                                image("cloud_b", op_color(0.9))]),
        ui(ids, "CloudRight", [rect((1, 1), (0.5, 0.5), (-190, -170), (230, 124)),
                               image("cloud_a")]),
        ui(ids, "HillsFar", [band(GROUND_H - 40, 320), image("hills_far")]),
        ui(ids, "HillsNear", [band(GROUND_H - 30, 230), image("hills_near")]),
        ui(ids, "Ground", [band(0, GROUND_H), image("loading_ground")]),
        ui(ids, "Crash", [rect((0.5, 0), (0.5, 0), (36, GROUND_H - 6), (700, 329)),
                          image("loading_crash")]),
    ]


def op_color(alpha):
    return (1, 1, 1, alpha)


def title(ids):
    return ui(ids, "Title", [rect((0.5, 1), (0.5, 1), (0, -16), (540, 112)),
                             image("loading_ribbon", RED)], children=[
        ui(ids, "TitleText", [rect((0.5, 0.5), (0.5, 0.5), (0, 17), (460, 58)),
                              text("布偶飞车", 46)]),
        ui(ids, "Subtitle", [rect((0.5, 0.5), (0.5, 0.5), (0, -22), (460, 22)),
                             text("RAGDRIVE", 18, GOLD)]),
    ])


def progress(ids):
    """The bar with its caption inside and its percentage beside it, and the tip below."""
    fill_id, percent_id = ids.take(), ids.take()
    fill = obj(fill_id, "Fill", layer=UI_LAYER, components=[
        rect((0, 0), (0.5, 0.5), (0, 0), (0, 0), amax=(1, 1)),
        image("ui_bar_fill", fillMethod="horizontal", fillAmount=0)])
    percent = obj(percent_id, "Percent", layer=UI_LAYER, components=[
        rect((1, 0.5), (0, 0.5), (18, 0), (130, 56)), text("0%", 34, align="middleLeft")])
    caption = ui(ids, "LoadingText", [rect((0.5, 0.5), (0.5, 0.5), (0, 1), (400, 50)),
                                      text("加载中...", 28)])
    bar = ui(ids, "LoadingBar", [rect((0.5, 0), (0.5, 0), (0, 70), (700, 56)),
                                 image("ui_bar_bg", CHARCOAL)], children=[fill, caption, percent])
    tip = ui(ids, "Tip", [rect((0.5, 0), (0.5, 0), (0, 16), (1000, 40)), text(TIP, 28)])
    return [bar, tip], fill_id, percent_id


def build():
    ids = Ids()
    camera = obj(ids.take(), "Main Camera", (0, 0), tag="MainCamera", components=[
        comp("Camera", {"orthographicSize": 5, "backgroundColor": vec(*SKY)})])
    screen_id = ids.take()
    bar_parts, fill_id, percent_id = progress(ids)
    comps = [rect((0, 0), (0.5, 0.5), (0, 0), (0, 0), amax=(1, 1))]
    if has("UILoading"):
        comps.append(comp("UILoading", {"fillImage": ref(fill_id, "UIImage"),
                                        "percentLabel": ref(percent_id, "UIText")}))
    screen = obj(screen_id, "UILoading", layer=UI_LAYER, components=comps,
                 children=backdrop(ids) + [title(ids)] + bar_parts)
    canvas = obj(ids.take(), "Canvas", layer=UI_LAYER, components=[
        comp("Canvas", {"scaleMode": "scaleWithScreenSize", "referenceResolution": [1280, 720],
                        "matchWidthOrHeight": 0.5, "sortOrder": 0}),
        comp("UIRect", {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                        "anchoredPosition": [0, 0], "sizeDelta": [1280, 720]})],
        children=[screen])
    return {"format": 1, "objects": [camera, canvas]}


def generate(write):
    write("Scenes/Loading.json", build())
