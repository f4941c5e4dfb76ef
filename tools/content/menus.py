"""Scenes "MainGamePlay" (the start menu over a demo run on LV0's road) and "SelectMap" (the map
screen), and the map tile template the map screen lists.

Both canvases are laid out on a 1280 x 720 reference that scales with the screen (half width,
half height); every element is anchored to the edge or centre it belongs to, so the screens
keep their shape from 4:3 to 21:9.
"""

from content_common import Ids, comp, has, obj, ref, sprite, template, vec
from ui_kit import (CHARCOAL, GOLD, GRASS, INK, MIST, RED, SHADE, SKY, UI_LAYER, WHITE, button,
                    call, canvas, gold_display, image, label, plain, rect, sound_toggle, stretch,
                    text, wide_button)
import level0
import scenery

TYPES = {"UIStartScene", "BtnSound", "UItxtGoldTopRight", "UIBGSelect", "UISelectMapController",
         "UIBtnSelectMap", "BGSelectMapsInfo", "UIBtnMapPlay"}

TILE_TEMPLATE = "Prefabs/MapTile"
FIRST_MAP = "Maps/LV0"


# --- the start menu ----------------------------------------------------------------------

def menu_canvas(ids):
    screen_id = ids.take()
    title = obj(ids.take(), "Title", layer=UI_LAYER, components=[
        rect((0, -28), (640, 134), (0.5, 1), (0.5, 1)), image("menu_title_ribbon")],
        children=[
            label(ids, "TitleText", "布偶飞车", 64, (0, 12), (480, 90), shadow=True),
            label(ids, "Subtitle", "RAGDRIVE", 22, (0, -34), (480, 30), color=GOLD)])
    play_bindings = [call(screen_id, "LoadPlayGame")] if has("UIStartScene") else []
    play = wide_button(ids, "BtnPlay", "开始游戏", GOLD, (0, 56), 1.5, play_bindings,
                       anchor=(0.5, 0), pivot=(0.5, 0), icon="ui_icon_play", font=46)
    hint = label(ids, "Hint", "按住油门冲上坡道，撞墙把火柴人甩出去！", 26, (0, 178), (900, 40),
                 anchor=(0.5, 0), pivot=(0.5, 0))
    children = [title, hint, play,
                gold_display(ids, (28, -28), (0, 1), (0, 1)),
                sound_toggle(ids, (-28, -26), (1, 1), (1, 1))]
    comps = [stretch()]
    if has("UIStartScene"):
        comps.append(comp("UIStartScene", {}))
    screen = obj(screen_id, "UIStartScene", layer=UI_LAYER, components=comps, children=children)
    return canvas(ids, [screen])


def build_menu():
    ids = Ids()
    cam = level0.camera(ids)
    for c in cam["components"]:
        if c["type"] == "ProCamera2D":
            # The demo car rides just above the middle, clear of the hint and the play button.
            c["fields"]["overallOffset"] = [7, 0.5]
    objects = [cam] + level0.managers(ids) + level0.ground(ids)
    # The demo drive shows the default ramp, not the player's wall-fixing settings.
    objects += [level0.bridge(ids, adjustable=False)] + level0.obstacles(ids)
    objects.append(scenery.build(ids, level0.GROUND_LEFT, level0.GROUND_RIGHT))
    objects.append(menu_canvas(ids))
    return {"format": 1, "objects": objects}


# --- the map tile ------------------------------------------------------------------------

def map_tile():
    ids = Ids()
    root_id = ids.take()
    name_id, number_id, picture_id, lock_id, lock_icon_id, outline_id = (ids.take()
                                                                        for _ in range(6))
    outline = obj(outline_id, "Outline", layer=UI_LAYER, components=[
        stretch(-8), image("ui_button", GOLD)])
    frame = obj(ids.take(), "Frame", layer=UI_LAYER, components=[
        stretch(), image("ui_button", WHITE)])
    picture = obj(picture_id, "BGMap", layer=UI_LAYER, components=[
        rect((0, -14), (272, 153), (0.5, 1), (0.5, 1)), image("map_lv0")])
    number = obj(ids.take(), "Badge", layer=UI_LAYER, components=[
        rect((22, -18), (56, 56), (0, 1)), image("ui_button_round", RED)],
        children=[obj(number_id, "UINumberName", layer=UI_LAYER, components=[
            stretch(), text("1", 30)])])
    name = obj(name_id, "UIMapName", layer=UI_LAYER, components=[
        rect((0, 10), (272, 40), (0.5, 0), (0.5, 0)), text("", 30, color=INK, outline=False)])
    lock = obj(lock_id, "BGLock", layer=UI_LAYER, active=False, components=[
        stretch(), image("ui_button", SHADE)],
        children=[obj(lock_icon_id, "ImgLock", layer=UI_LAYER, components=[
            rect((0, 14), (88, 88)), image("ui_icon_lock")])])
    comps = [rect((0, 0), (300, 224)), image("ui_button", MIST, raycast=True), button()]
    if has("UIBtnSelectMap"):
        comps.append(comp("UIBtnSelectMap", {
            "UIMapName": ref(name_id, "UIText"), "UINumberName": ref(number_id, "UIText"),
            "BGMap": ref(picture_id, "UIImage"), "BGLock": ref(lock_id),
            "ImgLock": ref(lock_icon_id, "UIImage"), "Outline": ref(outline_id, "UIImage"),
            "MyButton": ref(root_id, "UIButton")}))
    root = obj(root_id, "MapTile", layer=UI_LAYER, components=comps,
               children=[outline, frame, picture, number, name, lock])
    return template(root)


# --- the map screen ----------------------------------------------------------------------

def mission_row(ids, index, y):
    text_id, reward_id = ids.take(), ids.take()
    row = obj(ids.take(), f"Mission{index}", layer=UI_LAYER, components=[
        rect((36, y), (488, 58), (0, 1), (0, 1))],
        children=[
            obj(ids.take(), "Star", layer=UI_LAYER, components=[
                rect((0, 0), (48, 48), (0, 0.5), (0, 0.5)), image("ui_star")]),
            obj(text_id, f"txtContentMission{index}", layer=UI_LAYER, components=[
                rect((62, 0), (300, 50), (0, 0.5), (0, 0.5)),
                text("", 28, color=INK, align="middleLeft", outline=False)]),
            obj(ids.take(), "Coin", layer=UI_LAYER, components=[
                rect((-4, 0), (40, 40), (1, 0.5), (1, 0.5)), image("ui_coin")]),
            obj(reward_id, f"txtReward{index}", layer=UI_LAYER, components=[
                rect((-50, 0), (110, 50), (1, 0.5), (1, 0.5)),
                text("", 30, color=GOLD, align="middleRight")])])
    return row, text_id, reward_id


def map_panel(ids, screen_id):
    panel_id = ids.take()
    name_id, level_id, gold_id = ids.take(), ids.take(), ids.take()
    play_id, unlock_id, trial_id = ids.take(), ids.take(), ids.take()
    header = obj(ids.take(), "Header", layer=UI_LAYER, components=[
        rect((0, -4), (360, 84), (0.5, 1)), image("ui_button", SKY)], children=[
        obj(ids.take(), "LevelWord", layer=UI_LAYER, components=[
            rect((26, 4), (90, 60), (0, 0.5), (0, 0.5)), text("关卡", 34)]),
        obj(level_id, "txtLevelVal", layer=UI_LAYER, components=[
            rect((116, 4), (60, 60), (0, 0.5), (0, 0.5)), text("1", 40, color=GOLD)]),
        obj(name_id, "txtNameGoal", layer=UI_LAYER, components=[
            rect((-26, 4), (150, 60), (1, 0.5), (1, 0.5)), text("", 34, align="middleRight")])])
    heading = label(ids, "MissionsTitle", "关卡任务", 30, (36, -62), (300, 44), anchor=(0, 1),
                    pivot=(0, 1), color=CHARCOAL, align="middleLeft", outline=False)
    rows, texts, rewards = [], [], []
    for i in range(3):
        row, t, rw = mission_row(ids, i + 1, -112 - 66 * i)
        rows.append(row)
        texts.append(t)
        rewards.append(rw)
    price = obj(ids.take(), "Price", layer=UI_LAYER, components=[
        rect((0, 8), (220, 56), (0.5, 1), (0.5, 0))], children=[
        obj(ids.take(), "Coin", layer=UI_LAYER, components=[
            rect((0, 0), (48, 48), (0, 0.5), (0, 0.5)), image("ui_coin")]),
        obj(gold_id, "txtGold", layer=UI_LAYER, components=[
            rect((56, 0), (160, 50), (0, 0.5), (0, 0.5)),
            text("", 30, color=CHARCOAL, align="middleLeft", outline=False)])])
    play_extra = []
    if has("UIBtnMapPlay"):
        play_extra.append(comp("UIBtnMapPlay", {"MapInfo": FIRST_MAP,
                                                "MyButton": ref(play_id, "UIButton")}))
    play = wide_button(ids, "BtnMapPlay", "开始", GRASS, (-30, 24), 1.1, [], anchor=(1, 0),
                       pivot=(1, 0), icon="ui_icon_play", font=42, extra=play_extra)
    play["id"] = play_id
    unlock = wide_button(ids, "BtnUnLock", "解锁", GOLD, (-30, 24), 1.1, [], anchor=(1, 0),
                         pivot=(1, 0), icon="ui_icon_lock", font=42)
    unlock["id"] = unlock_id
    unlock["active"] = False
    unlock["children"].append(price)
    trial = wide_button(ids, "BtnFreeTrial", "免费试玩", SKY, (36, 30), 0.9, [], anchor=(0, 0),
                        pivot=(0, 0), font=32)
    trial["id"] = trial_id
    trial["active"] = False
    comps = [rect((-36, -30), (560, 440), (1, 0.5), (1, 0.5)), image("ui_panel", WHITE)]
    if has("BGSelectMapsInfo"):
        fields = {"MyMapInfo": FIRST_MAP}
        for i in range(3):
            fields[f"txtContentMission{i + 1}"] = ref(texts[i], "UIText")
        for i in range(3):
            fields[f"txtReward{i + 1}"] = ref(rewards[i], "UIText")
        fields.update({"txtGold": ref(gold_id, "UIText"), "txtLevelVal": ref(level_id, "UIText"),
                       "txtNameGoal": ref(name_id, "UIText"), "BtnFreeTrial": ref(trial_id),
                       "BtnUnLock": ref(unlock_id), "BtnPlayGame": ref(play_id)})
        comps.append(comp("BGSelectMapsInfo", fields))
    return obj(panel_id, "BGSelectMapsInfo", layer=UI_LAYER, components=comps,
               children=[header, heading] + rows + [trial, unlock, play])


def loading_panel(ids):
    return obj(ids.take(), "LoaddingPn", layer=UI_LAYER, active=False, components=[
        stretch(), plain(SHADE)], children=[
        label(ids, "LoadingText", "加载中...", 48, (0, 0), (600, 80), shadow=True)])


def map_canvas(ids):
    screen_id = ids.take()
    title = obj(ids.take(), "Title", layer=UI_LAYER, components=[
        rect((0, -18), (540, 112), (0.5, 1), (0.5, 1)), image("menu_title_ribbon")],
        children=[label(ids, "TitleText", "选择关卡", 52, (0, 6), (420, 80), shadow=True)])
    back_bindings = [call(screen_id, "back")] if has("UIBGSelect") else []
    back = wide_button(ids, "BtnBack", "返回", SKY, (28, -26), 0.9, back_bindings, anchor=(0, 1),
                       pivot=(0, 1), icon="ui_icon_back", font=36)
    tiles = obj(ids.take(), "MapList", layer=UI_LAYER, components=[
        rect((48, -30), (336, 440), (0, 0.5), (0, 0.5)),
        comp("UILayoutGroup", {"direction": "vertical", "spacing": 24,
                               "childAlignment": "upperCenter", "paddingTop": 24})])
    if has("UISelectMapController"):
        tiles["components"].append(comp("UISelectMapController", {"PrefSelect": TILE_TEMPLATE}))
    loading = loading_panel(ids)
    comps = [stretch()]
    if has("UIBGSelect"):
        comps.append(comp("UIBGSelect", {"LoaddingPn": ref(loading["id"])}))
    screen = obj(screen_id, "BGSelect", layer=UI_LAYER, components=comps, children=[
        title, back, gold_display(ids, (-28, -28), (1, 1), (1, 1)), tiles,
        map_panel(ids, screen_id), loading])
    return canvas(ids, [screen])


def build_map_screen():
    ids = Ids()
    cam = obj(ids.take(), "Main Camera", (12, 4), tag="MainCamera", components=[
        comp("Camera", {"orthographicSize": 7, "backgroundColor": vec(*SKY)})],
        children=scenery.camera_children(ids))
    tiles = []
    for i in range(-2, 8):
        x = i * 5.0
        tiles.append(obj(ids.take(), "Tile", (x, -1), scale=(2.55, 1),
                         components=[sprite("ground_tile", "Default", -10)]))
        tiles.append(obj(ids.take(), "Soil", (x, -1.02), scale=(2.55, 4),
                         components=[sprite("ground_tile", "Default", -11)]))
    objects = [cam, scenery.build(ids, -20, 40, seed=11), obj(ids.take(), "Ground", children=tiles),
               map_canvas(ids)]
    return {"format": 1, "objects": objects}


def generate(write):
    write("Scenes/MainGamePlay.json", build_menu())
    write("Scenes/SelectMap.json", build_map_screen())
    write(f"Resources/{TILE_TEMPLATE}.json", map_tile())
