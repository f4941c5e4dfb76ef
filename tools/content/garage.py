"""The garage: the panel with its vehicle and outfit tabs that the start screen and every level
open, the two tile templates its grids are made of, and its animator controllers.

The panel is laid out on the 1280 x 720 reference: a 1180 x 640 frame with the tabs, the gold
and the close button on top, the selected item's banner, name, price, description (and, for
vehicles, four statistic bars) on the left, and a grid of 4 x 3 tiles on the right. Tiles are
made at run time from the catalogues, named "CarTile_<id>" and "SkinTile_<object_key>".
"""

from content_common import Ids, comp, has, ref, template, vec
from ui_kit import (CHARCOAL, DIM, GOLD, INK, MIST, RED, SHADE, SKY, WHITE, call, gold_display,
                    image, label, node, picture, plain, rect, round_button, stretch, text,
                    wide_button)

TYPES = {"UIShopPn", "UICheckBuy", "UICarContent", "UIBtnCar", "UICarInfoPn", "UIBtnCarDetails",
         "UIHealCars", "UIBtnGold", "UISkinContent", "UIBtnSkin", "UISkinInfo",
         "UIBtnSkinDetails", "UIBtnGoldBuySkin", "UIBGGoldpn"}

CAR_TILE = "Prefabs/CarTile"
SKIN_TILE = "Prefabs/SkinTile"
GOLD_SHAKE = "Anim/GoldShake"

TILE = (176, 150)
# Tile colours: equipped, pressed, normal.
TILE_EQUIP, TILE_PRESS, TILE_NORMAL = SKY, GOLD, WHITE

STATS = (("Speed", "速度", "ui_stat_speed"), ("Mass", "重量", "ui_stat_mass"),
         ("Supension", "悬挂", "ui_stat_suspension"), ("Power", "动力", "ui_stat_power"))
SEGMENTS = 10


def colour(c):
    return vec(*c)


# --- tiles -------------------------------------------------------------------------------

def tile(kind):
    """A tile: frame (its colour shows the state), picture, lock cover and affordable coin."""
    ids = Ids()
    root_id, avatar_id, lock_id, coin_id = ids.take(), ids.take(), ids.take(), ids.take()
    avatar = node(ids, "Avatar", [rect((0, 8), (150, 110)),
                                  image("ui_icon_car", preserveAspect=True)], oid=avatar_id)
    lock = node(ids, "BGLock", [stretch(6), image("ui_tile", SHADE)], [
        picture(ids, "Lock", "ui_icon_lock", (0, 6), (64, 64))], oid=lock_id)
    coin = node(ids, "CheckBuyUI", [rect((-10, -10), (44, 44), (1, 1), (1, 1)),
                                    image("ui_coin")], oid=coin_id, active=False)
    comps = [rect((0, 0), TILE), image("ui_tile", WHITE, raycast=True), comp("UIButton", {})]
    if kind == "car" and has("UIBtnCar"):
        comps.append(comp("UIBtnCar", {
            "ColorEquip": colour(TILE_EQUIP), "ColorPress": colour(TILE_PRESS),
            "ColoNormal": colour(TILE_NORMAL), "_MyButton": ref(root_id, "UIButton"),
            "BGLock": ref(lock_id, "UIImage"), "BGColor": ref(root_id, "UIImage"),
            "Avatar": ref(avatar_id, "UIImage"), "CheckBuyUI": ref(coin_id)}))
    if kind == "skin" and has("UIBtnSkin"):
        comps.append(comp("UIBtnSkin", {
            "ColorEquip": colour(TILE_EQUIP), "ColorPress": colour(TILE_PRESS),
            "ColoNormal": colour(TILE_NORMAL), "_MyButton": ref(root_id, "UIButton"),
            "UIiconcheckbuy": ref(coin_id), "BGLock": ref(lock_id, "UIImage"),
            "BGColor": ref(root_id, "UIImage"), "Avatar": ref(avatar_id, "UIImage")}))
    name = "CarTile" if kind == "car" else "SkinTile"
    return template(node(ids, name, comps, [avatar, lock, coin], oid=root_id))


# --- the two pages -----------------------------------------------------------------------

def grid(ids, content_type, tile_template):
    """The 4-column grid on the right, scrolled when it holds more than three rows."""
    content_id = ids.take()
    content_comps = [rect((0, 0), (728, 470), (0.5, 1), (0.5, 1)),
                     comp("UILayoutGroup", {"direction": "grid", "cellSize": list(TILE),
                                            "cellSpacing": [8, 10], "columns": 4,
                                            "childAlignment": "upperLeft", "fitContent": True})]
    if has(content_type):
        content_comps.append(comp(content_type, {"PrefTile": tile_template}))
    content = node(ids, "Tiles", content_comps, oid=content_id)
    view_id = ids.take()
    return node(ids, "Grid", [rect((212, -108), (728, 470), (0.5, 1), (0.5, 1)),
                              comp("UIScrollRect", {"content": ref(content_id, "UIRect"),
                                                    "viewport": ref(view_id, "UIRect")}),
                              comp("UIRectMask", {})],
                [content], oid=view_id)


def stat_bar(ids, state, caption, icon, y):
    """One statistic: icon and word, then the track whose ten segment images the bar lights
    (the bar counts its own image first, then its children's)."""
    segments = []
    for i in range(SEGMENTS):
        segments.append(node(ids, f"Seg{i + 1}", [rect((6 + i * 24, 0), (20, 18), (0, 0.5),
                                                       (0, 0.5)),
                                                  image("ui_bar_fill", GOLD)]))
    track_comps = [rect((132, 0), (248, 26), (0, 0.5), (0, 0.5)), image("ui_bar_bg", CHARCOAL)]
    if has("UIHealCars"):
        track_comps.append(comp("UIHealCars", {"_State": state}))
    track = node(ids, "Track", track_comps, segments)
    children = [picture(ids, "Icon", icon, (0, 0), (28, 28), anchor=(0, 0.5), pivot=(0, 0.5)),
                label(ids, "Word", caption, 22, (36, 1), (90, 28), anchor=(0, 0.5), pivot=(0, 0.5),
                      color=INK, align="middleLeft", outline=False), track]
    return node(ids, f"Bar{state}", [rect((-565, y), (385, 28), (0.5, 1), (0, 0.5))], children)


def info_column(ids, kind):
    """Banner, name, price or status, description: the selected item."""
    banner_id, name_img_id, name_id = ids.take(), ids.take(), ids.take()
    gold_group_id, gold_id, details_id, price_id, skill_id = (ids.take() for _ in range(5))
    banner = node(ids, "AvartarBanner", [rect((-375, -112), (370, 192), (0.5, 1), (0.5, 1)),
                                         image("ui_icon_car", preserveAspect=True)],
                  oid=banner_id)
    stage = node(ids, "Stage", [rect((-375, -106), (384, 204), (0.5, 1), (0.5, 1)),
                                image("ui_tile", MIST)])
    emblem = node(ids, "NameCar", [rect((-565, -340), (40, 40), (0.5, 1), (0, 0.5)),
                                   image("ui_star")], oid=name_img_id)
    name = node(ids, "Name", [rect((-517, -340), (330, 46), (0.5, 1), (0, 0.5)),
                              text("", 32, color=INK, align="middleLeft", outline=False)],
                oid=name_id)
    price_word = node(ids, "txtPrice", [rect((-565, -378), (100, 34), (0.5, 1), (0, 0.5)),
                                        text("PRICE:", 22, color=CHARCOAL, align="middleLeft",
                                             outline=False)], oid=price_id)
    gold_group = node(ids, "GoldCar", [rect((-460, -378), (180, 40), (0.5, 1), (0, 0.5))], [
        picture(ids, "Coin", "ui_coin", (0, 0), (36, 36), anchor=(0, 0.5), pivot=(0, 0.5)),
        node(ids, "txtGold", [rect((42, 0), (130, 40), (0, 0.5), (0, 0.5)),
                              text("", 28, color=GOLD, align="middleLeft")], oid=gold_id)],
        oid=gold_group_id)
    details_text = text("", 20, color=CHARCOAL, align="upperLeft", outline=False)
    details_text["fields"]["wrap"] = True
    details = node(ids, "CarDetails", [rect((-565, -400), (385, 52), (0.5, 1), (0, 1)),
                                       details_text], oid=details_id)
    children = [stage, banner, emblem, name, price_word, gold_group, details]
    comps = [stretch()]
    if kind == "car":
        if has("UICarInfoPn"):
            comps.append(comp("UICarInfoPn", {
                "GoldCar": ref(gold_group_id), "AvartarBanner": ref(banner_id, "UIImage"),
                "NameCar": ref(name_img_id, "UIImage"), "txtGold": ref(gold_id, "UIText"),
                "txtName": ref(name_id, "UIText")}))
        if has("UIBtnCarDetails"):
            comps.append(comp("UIBtnCarDetails", {"CarDetails": ref(details_id, "UIText"),
                                                  "txtPrice": ref(price_id, "UIText")}))
    else:
        skill = node(ids, "IconSkillSpecial", [rect((-210, -82), (56, 56), (0.5, 1), (0.5, 1)),
                                               image("ui_icon_skill")], oid=skill_id)
        children.append(skill)
        if has("UISkinInfo"):
            comps.append(comp("UISkinInfo", {
                "GoldCar": ref(gold_group_id), "AvartarBanner": ref(banner_id, "UIImage"),
                "NameCar": ref(name_img_id, "UIImage"), "txtGold": ref(gold_id, "UIText"),
                "txtName": ref(name_id, "UIText")}))
        if has("UIBtnSkinDetails"):
            comps.append(comp("UIBtnSkinDetails", {
                "CarDetails": ref(details_id, "UIText"), "txtPrice": ref(price_id, "UIText"),
                "IconSkillSpecial": ref(skill_id, "UIImage")}))
    return node(ids, "Info", comps, children)


def buy_button(ids, kind):
    """The buy / equip button with its caption and the cover it gets when there is nothing to
    do (the item is worn)."""
    name = "BtnBuyCar" if kind == "car" else "BtnBuySkin"
    b = wide_button(ids, name, "购买", GOLD, (-375, 20), 0.9, [], anchor=(0.5, 0), pivot=(0.5, 0),
                    font=36)
    caption_id = b["children"][-1]["id"]
    cover_id = ids.take()
    b["children"].append(node(ids, "BackGroundLock", [stretch(), image("ui_button", SHADE)],
                              oid=cover_id))
    fields = {"txtGold": ref(caption_id, "UIText"), "BackGroundLock": ref(cover_id, "UIImage"),
              "MyBtnBuy": ref(b["id"], "UIButton")}
    if kind == "car" and has("UIBtnGold"):
        b["components"].append(comp("UIBtnGold", fields))
    if kind == "skin":
        coin_id = ids.take()
        b["children"].insert(0, node(ids, "CarShopImages", [
            rect((16, 3), (44, 44), (0, 0.5), (0, 0.5)), image("ui_coin")], oid=coin_id,
            active=False))
        if has("UIBtnGoldBuySkin"):
            fields["CarShopImages"] = ref(coin_id)
            b["components"].append(comp("UIBtnGoldBuySkin", fields))
    return b


def page(ids, kind):
    name = "VehiclePn" if kind == "car" else "Outfitpn"
    children = [info_column(ids, kind)]
    if kind == "car":
        for i, (state, caption, icon) in enumerate(STATS):
            children.append(stat_bar(ids, state, caption, icon, -446 - i * 30))
        children.append(grid(ids, "UICarContent", CAR_TILE))
    else:
        hint = label(ids, "Hint", "穿上新衣服，火柴人在关卡里也换装。", 22, (-375, -470), (385, 60),
                     anchor=(0.5, 1), color=CHARCOAL, outline=False)
        hint["components"][1]["fields"]["wrap"] = True
        children += [hint, grid(ids, "UISkinContent", SKIN_TILE)]
    children.append(buy_button(ids, kind))
    return node(ids, name, [stretch()], children, active=kind == "car")


def badge(ids, name, checkcar, checkskin, pos=(-6, -6)):
    """The red dot that lights when something on sale is affordable."""
    badge_id = ids.take()
    comps = [rect(pos, (30, 30), (1, 1), (0.5, 0.5)), image("ui_button_round", RED)]
    if has("UICheckBuy"):
        comps.append(comp("UICheckBuy", {"img": ref(badge_id, "UIImage"), "checkcar": checkcar,
                                         "checkskin": checkskin}))
    return node(ids, name, comps, oid=badge_id)


def tab(ids, name, caption, icon, x, shop_id, method, checkcar, checkskin):
    bindings = [call(shop_id, method)] if has("UIShopPn") else []
    return node(ids, name, [rect((x, -14), (220, 76), (0.5, 1), (0.5, 1)),
                            image("ui_tab", WHITE, raycast=True), comp("UIButton",
                                                                     {"onClick": bindings})], [
        picture(ids, "Icon", icon, (36, 2), (54, 54), anchor=(0, 0.5)),
        label(ids, "Label", caption, 34, (26, 2), (130, 60), color=INK, outline=False),
        badge(ids, "UICheckBuy", checkcar, checkskin)])


def gold_panel(ids):
    """The garage's gold: the counter in a panel that shakes when a purchase falls short."""
    gold = gold_display(ids, (250, -14), (0.5, 1), (0.5, 1))
    gold["components"].append(comp("Animator", {"controller": GOLD_SHAKE}))
    if has("UIBGGoldpn"):
        gold["components"].append(comp("UIBGGoldpn", {"Anim": ref(gold["id"], "Animator")}))
    return gold


def panel(ids, close_bindings, name="ShopPn"):
    """The garage overlay (inactive): returns (tree, vehicle page id, outfit page id, tab ids)."""
    root_id, frame_id = ids.take(), ids.take()
    cars, skins = page(ids, "car"), page(ids, "skin")
    tab_car = tab(ids, "BtnTabVehicle", "车辆", "ui_icon_car", -440, root_id, "BtnVehicle_Click",
                  True, False)
    tab_skin = tab(ids, "BtnTabOutfit", "服装", "ui_icon_outfit", -205, root_id,
                   "BtnAvatark_Click", False, True)
    close = round_button(ids, "BtnCloseGarage", "ui_icon_close", RED, (-4, -4), close_bindings,
                         anchor=(1, 1), pivot=(0.5, 0.5), size=80)
    frame = node(ids, "BGImage", [rect((0, -14), (1180, 640)), image("ui_panel", WHITE,
                                                                      raycast=True)],
                 [tab_car, tab_skin, gold_panel(ids), cars, skins, close], oid=frame_id)
    comps = [stretch(), plain(DIM, raycast=True), comp("CanvasGroup", {"alpha": 1})]
    if has("UIShopPn"):
        comps.append(comp("UIShopPn", {
            "BtnVehicle": ref(tab_car["id"], "UIImage"), "BtnAvatar": ref(tab_skin["id"], "UIImage"),
            "BGCarsPn": ref(cars["id"]), "BGAvatarPn": ref(skins["id"]),
            "ImgVehicleOn": "ui_tab", "ImgVehicleOff": "ui_tab_off", "ImgOutfitOn": "ui_tab",
            "ImgOutfitOff": "ui_tab_off", "BGImage": ref(frame_id, "UIImage"),
            "VehicleColor": colour(WHITE), "AvatarColor": colour((0.93, 0.97, 1, 1))}))
    tree = node(ids, name, comps, [frame], oid=root_id, active=False)
    return tree, cars["id"], skins["id"], (tab_car["id"], tab_skin["id"])


# --- animator controllers ----------------------------------------------------------------

def gold_shake():
    wobble = [{"time": t, "value": [0, 0, a]} for t, a in
              ((0, 0), (0.05, -7), (0.15, 7), (0.25, -5), (0.33, 3), (0.4, 0))]
    return {"format": 1, "type": "AnimatorController", "fields": {
        "parameters": [{"name": "run", "type": "trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "length": 0.1, "loop": True, "tracks": []},
            {"name": "Shake", "length": 0.4, "loop": False, "tracks": [
                {"path": "", "property": "rotation", "keys": wobble},
                {"path": "", "property": "color", "keys": [
                    {"time": 0, "color": [1, 1, 1, 1]}, {"time": 0.1, "color": [1, 0.55, 0.5, 1]},
                    {"time": 0.4, "color": [1, 1, 1, 1]}]}]}],
        "transitions": [
            {"from": "", "to": "Shake", "conditions": [{"parameter": "run", "mode": "if"}]},
            {"from": "Shake", "to": "Idle", "hasExitTime": True, "exitTime": 1}]}}


def map_lock():
    wiggle = [{"time": t, "value": [0, 0, a]} for t, a in
              ((0, 0), (0.1, -10), (0.2, 10), (0.3, -6), (0.4, 0), (1.2, 0))]
    pulse = [{"time": t, "value": [s, s, 1]} for t, s in ((0, 1), (0.2, 1.15), (0.4, 1), (1.2, 1))]
    return {"format": 1, "type": "AnimatorController", "fields": {
        "parameters": [{"name": "lockcanopen", "type": "bool"}],
        "defaultState": "Locked",
        "states": [
            {"name": "Locked", "length": 0.1, "loop": True, "tracks": [
                {"path": "", "property": "color", "keys": [{"time": 0, "color": [1, 1, 1, 1]}]}]},
            {"name": "CanOpen", "length": 1.2, "loop": True, "tracks": [
                {"path": "", "property": "rotation", "keys": wiggle},
                {"path": "", "property": "scale", "keys": pulse},
                {"path": "", "property": "color", "keys": [
                    {"time": 0, "color": [1, 1, 1, 1]}, {"time": 0.2, "color": [1, 0.9, 0.5, 1]},
                    {"time": 0.4, "color": [1, 1, 1, 1]}]}]}],
        "transitions": [
            {"from": "Locked", "to": "CanOpen",
             "conditions": [{"parameter": "lockcanopen", "mode": "if"}]},
            {"from": "CanOpen", "to": "Locked",
             "conditions": [{"parameter": "lockcanopen", "mode": "ifNot"}]}]}}


def skill_ring():
    return {"format": 1, "type": "AnimatorController", "fields": {
        "states": [{"name": "Spin", "length": 2, "loop": True, "tracks": [
            {"path": "", "property": "rotation", "keys": [
                {"time": 0, "value": [0, 0, 0]}, {"time": 2, "value": [0, 0, -360]}]}]}]}}


def skill_ready():
    pulse = [{"time": t, "value": [s, s, 1]} for t, s in ((0, 1), (0.3, 1.1), (0.6, 1), (1, 1))]
    return {"format": 1, "type": "AnimatorController", "fields": {
        "states": [{"name": "Ready", "length": 1, "loop": True, "tracks": [
            {"path": "", "property": "scale", "keys": pulse}]}]}}


def generate(write):
    write(f"Resources/{CAR_TILE}.json", tile("car"))
    write(f"Resources/{SKIN_TILE}.json", tile("skin"))
    write(f"Resources/{GOLD_SHAKE}.json", gold_shake())
    write("Resources/Anim/MapLock.json", map_lock())
    write("Resources/Anim/SkillRing.json", skill_ring())
    write("Resources/Anim/SkillReady.json", skill_ready())
