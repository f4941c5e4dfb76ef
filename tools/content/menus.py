"""Scenes "MainGamePlay" (the start menu over a demo run on LV0's road) and "SelectMap" (the map
screen), and the map tile template the map screen lists.

Both canvases are laid out on a 1280 x 720 reference that scales with the screen (half width,
half height); every element is anchored to the edge or centre it belongs to, so the screens
keep their shape from 4:3 to 21:9.
"""

from content_common import Ids, comp, has, music, obj, ref, sprite, template, vec
from ui_kit import (CHARCOAL, DIM, GOLD, GRASS, INK, MIST, RED, SHADE, SKY, UI_LAYER, WHITE,
                    button, call, canvas, gold_display, image, label, node, picture, plain, rect,
                    round_button, sound_toggle, stretch, text, wide_button)
import garage
import hud
import level0
import progression
import scenery
import settings_screen

TYPES = {"UIStartScene", "BtnSound", "UItxtGoldTopRight", "UIBGSelect", "UISelectMapController",
         "UIBtnSelectMap", "BGSelectMapsInfo", "UIBtnMapPlay", "UIHUDStartScene", "OtherPP",
         "UINote", "btnUnlockMap", "UIBGBuyMap", "UISelectMapCheckBuyMap", "UINoteCheckBuymap",
         "btnFreeTrial", "UIWatchVideoEnoughtpn", "AddMoney", "MapListKeys"}

TILE_TEMPLATE = "Prefabs/MapTile"
# Scene roots the start screen's canvas asks for (the progression calendar).
START_SCREEN_ROOTS = []
FIRST_MAP = "Maps/LV0"


# --- the start menu ----------------------------------------------------------------------

def quit_panel(ids, screen_id):
    """Asks before the game closes (the quit button, Escape); the dim blocks the menu behind."""
    calls = has("UIStartScene")
    buttons = [
        wide_button(ids, "BtnQuitNo", "取消", SKY, (-124, 66), 0.9,
                    [call(screen_id, "CancelQuit")] if calls else [], anchor=(0.5, 0)),
        wide_button(ids, "BtnQuitYes", "退出", RED, (124, 66), 0.9,
                    [call(screen_id, "ConfirmQuit")] if calls else [], anchor=(0.5, 0)),
    ]
    question = label(ids, "QuitText", "要退出游戏吗？进度已保存。", 32, (0, 24), (460, 60),
                     color=INK, outline=False)
    box = hud.panel_frame(ids, "QuitBox", "退出", (520, 300), [question] + buttons)
    return node(ids, "QuitPanel", [stretch(), plain(DIM, raycast=True)], [box], active=False)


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
    quit_button = round_button(ids, "BtnQuit", "ui_icon_close", RED, (-136, -26),
                               [call(screen_id, "AskQuit")] if has("UIStartScene") else [],
                               (1, 1), (1, 1))
    panel = quit_panel(ids, screen_id)
    settings, settings_id = settings_screen.panel(ids)
    settings_button = settings_screen.open_button(ids, "BtnSettings", settings_id, (-246, -26),
                                                  (1, 1), (1, 1), size=96)
    children = [title, hint, play,
                gold_display(ids, (28, -28), (0, 1), (0, 1)),
                sound_toggle(ids, (-28, -26), (1, 1), (1, 1)), quit_button, settings_button]
    comps = [stretch()]
    if has("UIStartScene"):
        comps.append(comp("UIStartScene", {"quitPanel": ref(panel["id"])}))
    extra_children, hud_fields = start_screen_extras(ids, screen_id, children)
    # The settings screen and, over it, the quit question cover everything, the extras'
    # buttons and panels included.
    children += extra_children + [settings, panel]
    if has("UIHUDStartScene"):
        comps.append(comp("UIHUDStartScene", hud_fields))
    screen = obj(screen_id, "UIStartScene", layer=UI_LAYER, components=comps, children=children)
    return canvas(ids, [screen])


# --- the start menu's garage, offers and consent -----------------------------------------

def hud_call(screen_id, method, **value):
    if not has("UIHUDStartScene"):
        return []
    if "s" in value:
        return [call(screen_id, method, "string", stringValue=value["s"])]
    if "v" in value:
        return [call(screen_id, method, "bool", boolValue=value["v"])]
    return [call(screen_id, method)]


def play_badge(ids):
    """The dot on the play button while a locked map is affordable."""
    note_id = ids.take()
    comps = [rect((-14, -14), (40, 40), (1, 1), (0.5, 0.5))]
    note = obj(ids.take(), "Note", layer=UI_LAYER, active=False, components=[
        stretch(), image("ui_button_round", RED)], children=[
        label(ids, "Mark", "!", 28, (0, 1), (30, 36), shadow=False)])
    if has("UINoteCheckBuymap"):
        comps.append(comp("UINoteCheckBuymap", {"note": ref(note["id"])}))
    return obj(note_id, "UINoteCheckBuymap", layer=UI_LAYER, components=comps, children=[note])


def enough_panel(ids, screen_id):
    """The not-enough-gold notice: a video for 2000 gold, or close."""
    watch_id = ids.take()
    watch_bindings = [call(watch_id, "watch")] if has("UIWatchVideoEnoughtpn") else []
    watch = wide_button(ids, "BtnEnoughWatch", "看视频 +2000", GOLD, (0, 28), 1.2, watch_bindings,
                        anchor=(0.5, 0), pivot=(0.5, 0), icon="ui_icon_video", font=32)
    watch["id"] = watch_id
    if has("UIWatchVideoEnoughtpn"):
        watch["components"].append(comp("UIWatchVideoEnoughtpn", {}))
    close = round_button(ids, "BtnEnoughClose", "ui_icon_close", RED, (-4, -4),
                         hud_call(screen_id, "setButtonShop", s="back-iap-Enough"),
                         anchor=(1, 1), size=72)
    note = label(ids, "Text", "金币不足", 52, (0, 56), (460, 80), color=RED, shadow=False,
                 outline=False)
    sub = label(ids, "Sub", "看一段视频，立得 2000 金币", 28, (0, 2), (460, 50), color=INK,
                outline=False)
    box = obj(ids.take(), "Panel", layer=UI_LAYER, components=[
        rect((0, 0), (560, 340)), image("ui_panel", raycast=True)], children=[
        picture(ids, "Coin", "ui_coin", (0, -14), (96, 96), anchor=(0.5, 1), pivot=(0.5, 0.5)),
        note, sub, watch, close])
    return obj(ids.take(), "EnoughPn", layer=UI_LAYER, active=False, components=[
        stretch(), plain(SHADE, raycast=True), comp("CanvasGroup", {"alpha": 1})], children=[box])


def privacy_panel(ids):
    """The consent popup, with the privacy and agreement windows it opens."""
    root_id, panel_id, ysz_id, qd_id = ids.take(), ids.take(), ids.take(), ids.take()
    ysz_close_id, qd_close_id = ids.take(), ids.take()

    def window(oid, close_id, title, body):
        t = text(body, 24, color=INK, align="upperLeft", outline=False)
        t["fields"]["wrap"] = True
        close = round_button(ids, "Close", "ui_icon_close", RED, (-4, -4), [], anchor=(1, 1),
                             size=64)
        close["id"] = close_id
        return obj(oid, title[0], layer=UI_LAYER, active=False, components=[
            rect((0, 0), (760, 480)), image("ui_panel", raycast=True)], children=[
            label(ids, "Title", title[1], 36, (0, -40), (600, 50), color=INK, outline=False,
                  anchor=(0.5, 1)),
            obj(ids.take(), "Body", layer=UI_LAYER, components=[
                rect((0, -30), (660, 330)), t]), close])

    ysz = window(ysz_id, ysz_close_id, ("YSZCWindows", "隐私政策"),
                 "本游戏只在本机保存你的进度和设置，不收集、不上传任何个人信息。视频奖励由游戏内的"
                 "离线服务提供，不联网。")
    qd = window(qd_id, qd_close_id, ("QDWindows", "用户协议"),
                "欢迎游玩布偶飞车。游戏中的金币、车辆和服装只用于游戏之内，不能兑换现实财物。"
                "请合理安排游戏时间。")
    pp_calls = (lambda m: [call(root_id, m)]) if has("OtherPP") else (lambda m: [])
    body = text("欢迎来到布偶飞车！开始之前，请阅读并同意《隐私政策》和《用户协议》。", 28,
                color=INK, align="upperLeft", outline=False)
    body["fields"]["wrap"] = True
    panel = obj(panel_id, "PrivacyPanel", layer=UI_LAYER, components=[
        stretch(), plain(SHADE, raycast=True)], children=[
        obj(ids.take(), "Box", layer=UI_LAYER, components=[
            rect((0, 0), (720, 440)), image("ui_panel", raycast=True)], children=[
            label(ids, "Title", "隐私与协议", 40, (0, -44), (500, 56), color=INK, outline=False,
                  anchor=(0.5, 1)),
            obj(ids.take(), "Body", layer=UI_LAYER, components=[rect((0, 30), (600, 130)), body]),
            wide_button(ids, "BtnPrivacyText", "隐私政策", SKY, (-140, -40), 0.8,
                        pp_calls("OnPrivacy"), font=30),
            wide_button(ids, "BtnAgreementText", "用户协议", SKY, (140, -40), 0.8,
                        pp_calls("OnQD"), font=30),
            wide_button(ids, "YesButon", "同意", GRASS, (140, 40), 0.9, pp_calls("YesButon"),
                        anchor=(0.5, 0), pivot=(0.5, 0), font=36),
            wide_button(ids, "NoButon", "不同意", CHARCOAL, (-140, 40), 0.9, pp_calls("NoButon"),
                        anchor=(0.5, 0), pivot=(0.5, 0), font=36)]),
        ysz, qd])
    comps = [stretch()]
    if has("OtherPP"):
        comps.append(comp("OtherPP", {
            "PrivacyPanel": ref(panel_id), "YSZCWindows": ref(ysz_id),
            "CloseYSZ": ref(ysz_close_id, "UIButton"), "QDWindows": ref(qd_id),
            "CloseQD": ref(qd_close_id, "UIButton")}))
    return obj(root_id, "OtherPP", layer=UI_LAYER, components=comps, children=[panel])


def start_screen_extras(ids, screen_id, children):
    """The garage and free-gold buttons, the gold panel's "+", the badge on the play button,
    and the overlays (garage, not-enough notice, consent): (objects, UIHUDStartScene fields)."""
    for child in children:
        if child["name"] == "BtnPlay":
            child["children"].append(play_badge(ids))
        if child["name"] == "GoldPanel":
            child["children"].append(round_button(
                ids, "BtnAddGold", "ui_icon_plus", GRASS, (-6, 0), hud_call(
                    screen_id, "SetEnoughPn", v=True), anchor=(1, 0.5), pivot=(0, 0.5), size=60))
    shop_bindings = hud_call(screen_id, "setButtonShop", s="Shop")
    garage_button = wide_button(ids, "BtnGarage", "车库", SKY, (36, 56), 1.15, shop_bindings,
                                anchor=(0, 0), pivot=(0, 0), icon="ui_icon_shop", font=42)
    garage_button["children"].append(garage.badge(ids, "UICheckBuy", True, True, pos=(-10, -10)))
    video_bindings = [call(screen_id, "BtnWatchVideo_Click")] if has("UIStartScene") else []
    video = wide_button(ids, "BtnWatchVideo", "+2000", GOLD, (-36, 56), 1.15, video_bindings,
                        anchor=(1, 0), pivot=(1, 0), icon="ui_icon_video", font=42)
    shop, cars_id, skins_id, tabs = garage.panel(
        ids, hud_call(screen_id, "setButtonShop", s="back"))
    enough = enough_panel(ids, screen_id)
    fields = {"ShopPn": ref(shop["id"]), "VehiclePn": ref(cars_id), "Outfitpn": ref(skins_id),
              "EnoughPn": ref(enough["id"]), "btnVehicle": ref(tabs[0], "UIImage"),
              "btnOutfit": ref(tabs[1], "UIImage"), "vehicleon": "ui_tab",
              "vehicleoff": "ui_tab_off", "outfiton": "ui_tab", "outfitoff": "ui_tab_off"}
    progression_objects, progression_roots = progression.start_screen(ids)
    START_SCREEN_ROOTS[:] = progression_roots
    return [garage_button, video, shop, enough] + progression_objects + [privacy_panel(ids)], fields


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
    objects += START_SCREEN_ROOTS
    objects.append(music(ids, "music-menu"))
    return {"format": 1, "objects": objects}


# --- the map tile ------------------------------------------------------------------------

# A grid cell of the map screen; the picture keeps the 16:9 of the map sprites.
TILE_SIZE = (196, 158)
TILE_SPACING = (12, 12)
TILE_PADDING = 12
HEADER_HEIGHT = 128  # the bar behind the title, back and gold
# The tile view's distance from the left edge and from the right one (the map panel's side).
VIEW_LEFT = 28
PANEL_MARGIN, PANEL_WIDTH = 36, 560  # the selected map's panel, from the right edge
VIEW_RIGHT = PANEL_MARGIN + PANEL_WIDTH + 20


def map_tile():
    ids = Ids()
    root_id = ids.take()
    name_id, number_id, picture_id, lock_id, lock_icon_id, outline_id, price_id = (
        ids.take() for _ in range(7))
    outline = obj(outline_id, "Outline", layer=UI_LAYER, components=[
        stretch(-7), image("ui_button", GOLD)])
    frame = obj(ids.take(), "Frame", layer=UI_LAYER, components=[
        stretch(), image("ui_button", WHITE)])
    picture = obj(picture_id, "BGMap", layer=UI_LAYER, components=[
        rect((0, -8), (178, 100), (0.5, 1), (0.5, 1)), image("map_lv0")])
    number = obj(ids.take(), "Badge", layer=UI_LAYER, components=[
        rect((2, 6), (46, 46), (0, 1), (0, 1)), image("ui_button_round", RED)],
        children=[obj(number_id, "UINumberName", layer=UI_LAYER, components=[
            stretch(), text("1", 24)])])
    name = obj(name_id, "UIMapName", layer=UI_LAYER, components=[
        rect((0, 8), (186, 40), (0.5, 0), (0.5, 0)), text("", 26, color=INK, outline=False)])
    lock = obj(lock_id, "BGLock", layer=UI_LAYER, active=False, components=[
        stretch(), image("ui_button", SHADE)],
        children=[map_lock(ids, lock_icon_id, price_id)])
    comps = [rect((0, 0), TILE_SIZE), image("ui_button", MIST, raycast=True), button()]
    if has("UIBtnSelectMap"):
        comps.append(comp("UIBtnSelectMap", {
            "UIMapName": ref(name_id, "UIText"), "UINumberName": ref(number_id, "UIText"),
            "BGMap": ref(picture_id, "UIImage"), "BGLock": ref(lock_id),
            "ImgLock": ref(lock_icon_id, "UIImage"), "Outline": ref(outline_id, "UIImage"),
            "MyButton": ref(root_id, "UIButton"), "UIPrice": ref(price_id, "UIText")}))
    root = obj(root_id, "MapTile", layer=UI_LAYER, components=comps,
               children=[outline, frame, picture, name, lock, number])
    return template(root)


def map_lock(ids, icon_id, price_id):
    """The padlock of a locked tile over its price; it wiggles while the gold would open it."""
    comps = [rect((0, 28), (64, 64)), image("ui_icon_lock"),
             comp("Animator", {"controller": "Anim/MapLock"})]
    if has("UISelectMapCheckBuyMap"):
        comps.append(comp("UISelectMapCheckBuyMap", {"imglock": ref(icon_id),
                                                     "anim": ref(icon_id, "Animator")}))
    price = obj(ids.take(), "Price", layer=UI_LAYER, components=[
        rect((0, -46), (150, 38), (0.5, 0.5), (0.5, 0.5)), image("ui_button", CHARCOAL)],
        children=[
            obj(ids.take(), "Coin", layer=UI_LAYER, components=[
                rect((6, 0), (30, 30), (0, 0.5), (0, 0.5)), image("ui_coin")]),
            obj(price_id, "UIPrice", layer=UI_LAYER, components=[
                rect((-10, 0), (104, 36), (1, 0.5), (1, 0.5)),
                text("", 26, color=GOLD, align="middleRight")])])
    return obj(icon_id, "ImgLock", layer=UI_LAYER, components=comps, children=[price])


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


def map_panel(ids, screen_id, panel_id):
    name_id, level_id, gold_id = ids.take(), ids.take(), ids.take()
    play_id, unlock_id, trial_id = ids.take(), ids.take(), ids.take()
    header = obj(ids.take(), "Header", layer=UI_LAYER, components=[
        rect((0, -4), (360, 84), (0.5, 1)), image("ui_button", SKY)], children=[
        obj(ids.take(), "LevelWord", layer=UI_LAYER, components=[
            rect((26, 4), (90, 60), (0, 0.5), (0, 0.5)), text("关卡", 34)]),
        obj(level_id, "txtLevelVal", layer=UI_LAYER, components=[
            rect((116, 4), (60, 60), (0, 0.5), (0, 0.5)), text("1", 40, color=GOLD)]),
        obj(name_id, "txtNameGoal", layer=UI_LAYER, components=[
            # A long name (in English) takes two lines rather than running into the number.
            rect((-26, 4), (150, 64), (1, 0.5), (1, 0.5)),
            text("", 34, align="middleRight", wrap=True)])])
    heading = label(ids, "MissionsTitle", "关卡任务", 30, (36, -62), (300, 44), anchor=(0, 1),
                    pivot=(0, 1), color=CHARCOAL, align="middleLeft", outline=False)
    rows, texts, rewards = [], [], []
    for i in range(3):
        row, t, rw = mission_row(ids, i + 1, -106 - 60 * i)
        rows.append(row)
        texts.append(t)
        rewards.append(rw)
    price = obj(ids.take(), "Price", layer=UI_LAYER, components=[
        rect((0, 4), (220, 44), (0.5, 1), (0.5, 0))], children=[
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
    if has("btnUnlockMap"):
        unlock["components"].append(comp("btnUnlockMap", {"MyButton": ref(unlock_id, "UIButton")}))
    trial = wide_button(ids, "BtnFreeTrial", "免费试玩", SKY, (36, 30), 0.9, [], anchor=(0, 0),
                        pivot=(0, 0), font=32)
    trial["id"] = trial_id
    trial["active"] = False
    if has("btnFreeTrial"):
        trial["components"].append(comp("btnFreeTrial", {"MyButton": ref(trial_id, "UIButton")}))
    comps = [rect((-PANEL_MARGIN, -30), (PANEL_WIDTH, 440), (1, 0.5), (1, 0.5)),
             image("ui_panel", WHITE)]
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


def add_money_button(ids):
    """The "+" on the map screen's gold: opens the 5000-gold video panel."""
    b = round_button(ids, "BtnAddMoney", "ui_icon_plus", GRASS, (6, 0), [], anchor=(0, 0.5),
                     pivot=(1, 0.5), size=60)
    if has("AddMoney"):
        b["components"].append(comp("AddMoney", {"btn": ref(b["id"], "UIButton")}))
    return b


def add_money_panel():
    """The template "Qor/AddMoney": a video for 5000 gold, or close. At most one is open."""
    ids = Ids()
    root_id = ids.take()
    bind = (lambda m: [call(root_id, m)]) if has("AddMoney") else (lambda m: [])
    box = obj(ids.take(), "Panel", layer=UI_LAYER, components=[
        rect((0, 0), (600, 380)), image("ui_panel", raycast=True)], children=[
        picture(ids, "Coin", "ui_coin", (0, -30), (110, 110), anchor=(0.5, 1), pivot=(0.5, 1)),
        label(ids, "Title", "免费金币", 46, (0, 30), (500, 64), color=INK, outline=False),
        label(ids, "Sub", "看一段视频，领取 5000 金币", 28, (0, -24), (520, 44), color=CHARCOAL,
              outline=False),
        wide_button(ids, "BtnAddMoneyWatch", "看视频 +5000", GOLD, (0, 34), 1.2,
                    bind("OnAddMoneyClick"), anchor=(0.5, 0), pivot=(0.5, 0),
                    icon="ui_icon_video", font=32),
        round_button(ids, "BtnAddMoneyClose", "ui_icon_close", RED, (-4, -4), bind("OnClose"),
                     anchor=(1, 1), size=72)])
    comps = [comp("Canvas", {"scaleMode": "scaleWithScreenSize", "referenceResolution": [1280, 720],
                             "matchWidthOrHeight": 0.5, "sortOrder": 40}),
             comp("UIRect", {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                             "anchoredPosition": [0, 0], "sizeDelta": [1280, 720]})]
    if has("AddMoney"):
        comps.append(comp("AddMoney", {}))
    shade = obj(ids.take(), "Shade", layer=UI_LAYER, components=[
        stretch(), plain(SHADE, raycast=True)], children=[box])
    return template(obj(root_id, "AddMoney", layer=UI_LAYER, components=comps, children=[shade]))


def buy_map_panel(ids, screen_id):
    """The purchase confirmation."""
    root_id = ids.take()
    bind = (lambda m: [call(root_id, m)]) if has("UIBGBuyMap") else (lambda m: [])
    box = obj(ids.take(), "Panel", layer=UI_LAYER, components=[
        rect((0, 0), (600, 320)), image("ui_panel", raycast=True)], children=[
        picture(ids, "Lock", "ui_icon_lock", (0, -20), (96, 96), anchor=(0.5, 1), pivot=(0.5, 1)),
        label(ids, "Question", "确定解锁这张地图吗？", 38, (0, 10), (540, 60), color=INK,
              outline=False),
        wide_button(ids, "BtnBuyMapOk", "解锁", GOLD, (130, 34), 0.9, bind("BtnOk"),
                    anchor=(0.5, 0), pivot=(0.5, 0), icon="ui_coin", font=36),
        wide_button(ids, "BtnBuyMapClose", "取消", SKY, (-130, 34), 0.9, bind("BtnClose"),
                    anchor=(0.5, 0), pivot=(0.5, 0), font=36)])
    comps = [stretch(), plain(SHADE, raycast=True), comp("CanvasGroup", {"alpha": 1})]
    if has("UIBGBuyMap"):
        comps.append(comp("UIBGBuyMap", {}))
    return obj(root_id, "BGBuyMap", layer=UI_LAYER, active=False, components=comps,
               children=[box])


def not_enough_panel(ids, screen_id):
    """Not enough gold for the map: how many 500-gold portions are missing, and a video."""
    root_id, note_id, number_id, watch_id = ids.take(), ids.take(), ids.take(), ids.take()
    close_bindings = ([call(screen_id, "SetBGNotEnough", "bool", boolValue=False)]
                      if has("UIBGSelect") else [])
    watch_bindings = [call(watch_id, "watch")] if has("UIWatchVideoEnoughtpn") else []
    watch = wide_button(ids, "BtnNotEnoughWatch", "看视频 +2000", GOLD, (0, 34), 1.15,
                        watch_bindings, anchor=(0.5, 0), pivot=(0.5, 0), icon="ui_icon_video",
                        font=32)
    watch["id"] = watch_id
    if has("UIWatchVideoEnoughtpn"):
        watch["components"].append(comp("UIWatchVideoEnoughtpn", {}))
    note = obj(note_id, "Note", layer=UI_LAYER, components=[rect((0, -4), (420, 56))], children=[
        label(ids, "Still", "还差", 34, (-120, 0), (90, 50), color=INK, outline=False),
        obj(number_id, "textnumber", layer=UI_LAYER, components=[
            rect((-40, 0), (70, 56)), text("1", 44, color=RED, outline=False)]),
        label(ids, "Times", "×", 34, (10, 0), (40, 50), color=INK, outline=False),
        picture(ids, "Coin", "ui_coin", (56, 0), (44, 44)),
        label(ids, "Portion", "500", 34, (120, 0), (90, 50), color=GOLD)])
    box = obj(ids.take(), "Panel", layer=UI_LAYER, components=[
        rect((0, 0), (600, 360)), image("ui_panel", raycast=True)], children=[
        label(ids, "Title", "金币不足", 48, (0, -40), (500, 70), color=RED, outline=False,
              anchor=(0.5, 1)),
        note, watch,
        round_button(ids, "BtnNotEnoughClose", "ui_icon_close", RED, (-4, -4), close_bindings,
                     anchor=(1, 1), size=72)])
    comps = [stretch(), plain(SHADE, raycast=True), comp("CanvasGroup", {"alpha": 1})]
    if has("UINote"):
        comps.append(comp("UINote", {"textnumber": ref(number_id, "UIText"),
                                     "Note": ref(note_id)}))
    return obj(root_id, "BGNotEnough", layer=UI_LAYER, active=False, components=comps,
               children=[box])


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
    list_id, view_id, panel_id = ids.take(), ids.take(), ids.take()
    # The view runs from the top of the screen to the bottom and its tiles slide under the
    # header bar: the mask stops pointers outside the view, but a tile across an edge is drawn
    # whole, so the edges must be the screen's or hidden under the bar.
    map_list = obj(list_id, "MapList", layer=UI_LAYER, components=[
        rect((0, 0), (0, 720), (0, 1), (0.5, 1), amax=(1, 1)),
        comp("UILayoutGroup", {"direction": "grid", "cellSize": list(TILE_SIZE),
                               "cellSpacing": list(TILE_SPACING), "columns": 0,
                               "childAlignment": "upperCenter",
                               "paddingTop": HEADER_HEIGHT + TILE_PADDING,
                               "paddingBottom": 2 * TILE_PADDING, "paddingLeft": TILE_PADDING,
                               "paddingRight": TILE_PADDING, "fitContent": True})])
    if has("UISelectMapController"):
        map_list["components"].append(comp("UISelectMapController",
                                           {"PrefSelect": TILE_TEMPLATE}))
    # Dragged with the mouse or a finger, and moved by the arrow keys.
    # The view fills the screen's left part up to the map panel: three columns at 16:9, two
    # on a 4:3 screen, where the canvas is narrower.
    view_comps = [rect((VIEW_LEFT, 0), (-(VIEW_LEFT + VIEW_RIGHT), 0), (0, 0), (0, 0.5),
                       amax=(1, 1)),
                  image("ui_panel", (1, 1, 1, 0.45), raycast=True),
                  comp("UIScrollRect", {"content": ref(list_id, "UIRect"),
                                        "viewport": ref(view_id, "UIRect")}),
                  comp("UIRectMask", {})]
    if has("MapListKeys"):
        view_comps.append(comp("MapListKeys", {"list": ref(list_id, "UISelectMapController"),
                                               "scroll": ref(view_id, "UIScrollRect"),
                                               "panel": ref(panel_id, "BGSelectMapsInfo"),
                                               "topInset": HEADER_HEIGHT}))
    tiles = obj(view_id, "MapView", layer=UI_LAYER, components=view_comps, children=[map_list])
    bar = obj(ids.take(), "HeaderBar", layer=UI_LAYER, components=[
        rect((0, 0), (0, HEADER_HEIGHT), (0, 1), (0.5, 1), amax=(1, 1)),
        plain(SKY, raycast=True)], children=[
        obj(ids.take(), "Edge", layer=UI_LAYER, components=[
            rect((0, 0), (0, 4), (0, 0), (0.5, 0), amax=(1, 0)), plain(WHITE)])])
    panel = map_panel(ids, screen_id, panel_id)
    loading = loading_panel(ids)
    buy, not_enough = buy_map_panel(ids, screen_id), not_enough_panel(ids, screen_id)
    comps = [stretch()]
    if has("UIBGSelect"):
        comps.append(comp("UIBGSelect", {"LoaddingPn": ref(loading["id"]),
                                         "BGBuyMap": ref(buy["id"]),
                                         "BGNotEnough": ref(not_enough["id"])}))
    gold = gold_display(ids, (-28, -28), (1, 1), (1, 1))
    gold["children"].append(add_money_button(ids))
    gold["components"].append(comp("Animator", {"controller": garage.GOLD_SHAKE}))
    if has("UIBGGoldpn"):
        gold["components"].append(comp("UIBGGoldpn", {"Anim": ref(gold["id"], "Animator")}))
    screen = obj(screen_id, "BGSelect", layer=UI_LAYER, components=comps, children=[
        tiles, bar, title, back, gold, panel, buy, not_enough, loading])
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
               map_canvas(ids), music(ids, "background-music")]
    return {"format": 1, "objects": objects}


def generate(write):
    write("Scenes/MainGamePlay.json", build_menu())
    write("Scenes/SelectMap.json", build_map_screen())
    write(f"Resources/{TILE_TEMPLATE}.json", map_tile())
    write("Resources/Qor/AddMoney.json", add_money_panel())
