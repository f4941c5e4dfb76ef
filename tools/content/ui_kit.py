"""The interface kit the screen modules build their canvases from: the palette and the builders.

Every builder takes the geometry in one order: position, then size (or scale), then the
anchor and pivot, both the centre unless given. Builders that make an object take the file's
`Ids` first and the object's name second; `oid` gives the object an id taken earlier. Texts
are light with an outline unless told otherwise.
"""

from content_common import comp, has, obj, ref, vec

FONT = "Alibaba-Bold"
UI_LAYER = 5

INK = (0.137, 0.153, 0.2, 1)
WHITE = (1, 1, 1, 1)
MIST = (0.839, 0.859, 0.894, 1)
CHARCOAL = (0.278, 0.306, 0.361, 1)
GOLD = (0.965, 0.757, 0.259, 1)
GRASS = (0.42, 0.745, 0.271, 1)
SKY = (0.431, 0.757, 0.941, 1)
RED = (0.898, 0.286, 0.227, 1)
# Overlays over the run: DIM behind a screen, SHADE behind a notice or a lock.
DIM = (0.137, 0.153, 0.2, 0.6)
SHADE = (0.137, 0.153, 0.2, 0.55)

CENTRE = (0.5, 0.5)


# --- components --------------------------------------------------------------------------

def rect(pos, size, anchor=CENTRE, pivot=CENTRE, amax=None):
    """`amax` stretches the rectangle from `anchor` to it."""
    return comp("UIRect", {"anchorMin": vec(*anchor), "anchorMax": vec(*(amax or anchor)),
                           "pivot": vec(*pivot), "anchoredPosition": vec(*pos),
                           "sizeDelta": vec(*size)})


def stretch(inset=0):
    """Over the whole parent, `inset` units in from each edge (out of them when negative)."""
    return comp("UIRect", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                           "anchoredPosition": [0, 0], "sizeDelta": [-2 * inset, -2 * inset]})


def image(name, color=WHITE, raycast=False, **extra):
    f = {"sprite": name, "color": vec(*color), "raycastTarget": raycast}
    f.update(extra)
    return comp("UIImage", f)


def plain(color, raycast=False):
    """A flat colour without a sprite."""
    return comp("UIImage", {"color": vec(*color), "raycastTarget": raycast})


def text(s, size, color=WHITE, align="middleCenter", outline=True, shadow=False, wrap=False):
    return comp("UIText", {"text": s, "font": FONT, "fontSize": size, "color": vec(*color),
                           "alignment": align, "wrap": wrap, "outline": outline,
                           "shadow": shadow, "effectColor": vec(*INK[:3], 0.9),
                           "raycastTarget": False})


def call(target, method, argument="none", **value):
    """A click binding; `value` holds the argument's value (`boolValue=True`)."""
    b = {"target": ref(target), "method": method, "argument": argument}
    b.update(value)
    return b


def button(bindings=None):
    return comp("UIButton", {"onClick": bindings or []})


# --- objects -----------------------------------------------------------------------------

def node(ids, name, components, children=None, oid=None, active=None, rotation=0.0):
    """An object on the interface layer; its id is taken after its children's."""
    return obj(oid or ids.take(), name, rotation=rotation, layer=UI_LAYER,
               components=components, children=children, active=active)


def label(ids, name, s, size, pos, box, anchor=CENTRE, pivot=CENTRE, oid=None, **style):
    """A text in a box; `style` goes to `text`."""
    return node(ids, name, [rect(pos, box, anchor, pivot), text(s, size, **style)], oid=oid)


def picture(ids, name, sprite_name, pos, size, color=WHITE, anchor=CENTRE, pivot=CENTRE,
            oid=None, rotation=0.0):
    return node(ids, name, [rect(pos, size, anchor, pivot), image(sprite_name, color)],
                oid=oid, rotation=rotation)


def wide_button(ids, name, caption, color, pos, scale, bindings, anchor=CENTRE, pivot=CENTRE,
                icon=None, font=40, extra=None, oid=None, icon_docked=True):
    """The 240 x 80 frame at a uniform scale, so its corners keep their shape (images are not
    sliced), with a caption and an icon: docked to the frame's left edge, or, with
    `icon_docked=False`, a smaller one centred 38 units in."""
    w, h = 240 * scale, 80 * scale
    children = []
    text_x = 0
    if icon and icon_docked:
        children.append(picture(ids, "Icon", icon, (22 * scale, 3 * scale),
                                (56 * scale, 56 * scale), anchor=(0, 0.5), pivot=(0, 0.5)))
        text_x = 30 * scale
    elif icon:
        children.append(picture(ids, "Icon", icon, (-w / 2 + 38 * scale, 3 * scale),
                                (54 * scale, 54 * scale)))
        text_x = 24 * scale
    children.append(label(ids, "Label", caption, font, (text_x, 3 * scale), (w - 40, h),
                          shadow=True))
    comps = [rect(pos, (w, h), anchor, pivot), image("ui_button", color, raycast=True),
             button(bindings)] + (extra or [])
    return node(ids, name, comps, children, oid=oid)


def round_button(ids, name, icon, color, pos, bindings, anchor=CENTRE, pivot=CENTRE, size=96,
                 extra=None, oid=None):
    """A round button with an icon; the icon is the button's first child."""
    comps = [rect(pos, (size, size), anchor, pivot),
             image("ui_button_round", color, raycast=True), button(bindings)] + (extra or [])
    return node(ids, name, comps, [picture(ids, "Icon", icon, (0, 2), (size * 0.66, size * 0.66))],
                oid=oid)


def canvas(ids, children, sort=0):
    """The screen canvas on the 1280 x 720 reference, scaled by half width, half height."""
    return obj(ids.take(), "Canvas", layer=UI_LAYER, components=[
        comp("Canvas", {"scaleMode": "scaleWithScreenSize", "referenceResolution": [1280, 720],
                        "matchWidthOrHeight": 0.5, "sortOrder": sort}),
        comp("UIRect", {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                        "anchoredPosition": [0, 0], "sizeDelta": [1280, 720]})],
        children=children)


def object_id(tree, name):
    """The id of the first object named `name` in a tree, or None."""
    if tree.get("name") == name:
        return tree["id"]
    for child in tree.get("children", []):
        found = object_id(child, name)
        if found is not None:
            return found
    return None


# --- widgets the menus and the run screen share ------------------------------------------

def gold_display(ids, pos, anchor, pivot):
    """The gold counter: a dark pill with the coin and the balance."""
    value_id = ids.take()
    value = node(ids, "txtGoldTopRight", [rect((78, 0), (190, 60), (0, 0.5), (0, 0.5)),
                                          text("0", 38, align="middleLeft")], oid=value_id)
    if has("UItxtGoldTopRight"):
        value["components"].append(comp("UItxtGoldTopRight", {"txtGold": ref(value_id, "UIText")}))
    coin = picture(ids, "Coin", "ui_coin", (8, 0), (64, 64), anchor=(0, 0.5), pivot=(0, 0.5))
    return node(ids, "GoldPanel", [rect(pos, (280, 76), anchor, pivot),
                                   image("ui_button", CHARCOAL)], [coin, value])


def sound_toggle(ids, pos, anchor, pivot):
    """The round sound button; its component swaps the icon."""
    root = round_button(ids, "BtnSound", "ui_icon_sound_on", SKY, pos, [], anchor, pivot)
    if has("BtnSound"):
        root["components"][2]["fields"]["onClick"] = [call(root["id"], "CheckSound")]
        root["components"].append(comp("BtnSound", {
            "ImgOFF": "ui_icon_sound_off", "ImgOn": "ui_icon_sound_on",
            "ImgSound": ref(root["children"][0]["id"], "UIImage")}))
    return root
