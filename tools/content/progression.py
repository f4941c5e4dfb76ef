"""Progression content: the achievements, the leaderboard boards and the four legal texts, and
the start screen's progression buttons and panels (daily calendar, achievements, leaderboard,
legal text) with the templates of their tiles and rows.

The panels are laid out on the 1280 x 720 reference like the rest of the start screen: a dim
overlay over the whole screen with a framed box in the middle. Tiles and rows are made at run
time; calendar tiles are named "DailyTile<day>", collect buttons "BtnCollect_<id>".
"""

from content_common import Ids, comp, data_asset, has, obj, ref, template, vec
from ui_kit import (CHARCOAL, DIM, GOLD, GRASS, INK, MIST, RED, SHADE, SKY, UI_LAYER, WHITE,
                    button, call, image, label, node, picture, plain, rect, round_button, stretch,
                    text, wide_button)
import hud

TYPES = {"AchievementController", "BtnGoldAchievement", "BtnAchievement", "UIAchievemtController",
         "UIBtnAchievement", "starAnim", "DailyRewards", "DailyRewardsInterface", "DailyRewardUI",
         "LeaderBroadController", "UILeaderboardPanel", "LocalAnalytic", "yszc", "OpenYszc",
         "UIAppRate", "UIPanelSwitch"}

DAILY_TILE = "Prefabs/DailyRewardTile"
ACHIEVEMENT_ROW = "Prefabs/AchievementRow"
LEADERBOARD_ROW = "Prefabs/LeaderboardRow"
PULSE = "Anim/SkillReady"

# --- data --------------------------------------------------------------------------------

# Tier 1 of each kind is passed by a good first crash on LV0 (about 0.7 s in the air, 29 m
# high, 245 m along); the higher tiers need the faster vehicles and the later levels.
ACHIEVEMENTS = (
    ("air_1", "AirTime", 0.5, "初次腾空", "滞空超过0.5秒", ("gold", 500)),
    ("air_2", "AirTime", 2, "空中飞人", "滞空超过2秒", ("gold", 1500)),
    ("air_3", "AirTime", 4, "一飞冲天", "滞空超过4秒", ("vehicle", "MotorBike")),
    ("height_1", "Height", 20, "小试身手", "高度超过20米", ("gold", 500)),
    ("height_2", "Height", 40, "直上云霄", "高度超过40米", ("gold", 1500)),
    ("height_3", "Height", 70, "摘星揽月", "高度超过70米", ("vehicle", "SportCar")),
    ("dist_1", "Distance", 200, "初出茅庐", "距离超过200米", ("gold", 500)),
    ("dist_2", "Distance", 350, "远走高飞", "距离超过350米", ("gold", 1500)),
    ("dist_3", "Distance", 500, "千里之行", "距离超过500米", ("vehicle", "Tank")),
)
TARGET_FIELD = {"AirTime": ("_AirTimeReach", "MaxAirTimeReach"),
                "Height": ("_HeightReach", "MaxHeightReach"),
                "Distance": ("_DistanceReach", "MaxDistance")}

DAILY = (100, 200, 300, 500, 800, 1000, 2000)
GOLD_UNIT = "金币"

BOARD_LEVELS = [n for n in range(17) if n != 12]

LEGAL = {
    "xy": ("用户协议",
           "欢迎游玩布偶飞车。\n\n"
           "一、本游戏为单机游戏，安装后即可离线游玩。\n"
           "二、游戏中的金币、车辆、服装和成就只在本游戏内使用，不能兑换现金或其他财物。\n"
           "三、请勿修改、反编译或以其他方式破坏游戏文件。\n"
           "四、请合理安排游戏时间，注意休息，保护视力。\n"
           "五、继续游玩即表示你同意本协议。"),
    "ly": ("隐私政策",
           "我们重视你的隐私。\n\n"
           "一、本游戏只在你的设备上保存游戏进度、设置和使用次数，用于继续游戏和领取每日奖励。\n"
           "二、本游戏不收集姓名、电话、位置、通讯录等任何个人信息，也不上传任何数据。\n"
           "三、排行榜只记录在本机，不会发送到服务器。\n"
           "四、卸载游戏即可删除全部本地数据。"),
    "jy": ("儿童隐私保护",
           "我们特别重视儿童的个人信息保护。\n\n"
           "一、本游戏不向儿童收集任何个人信息。\n"
           "二、建议未满十四周岁的儿童在监护人的陪同下游玩。\n"
           "三、监护人可随时卸载游戏，删除本机保存的全部数据。"),
    "cy": ("第三方信息共享清单",
           "本游戏不接入任何第三方数据收集服务。\n\n"
           "一、视频奖励由游戏内置的离线服务提供，不联网，不共享任何信息。\n"
           "二、排行榜由游戏内置的本地服务提供，成绩只保存在本机。\n"
           "三、如今后接入第三方服务，我们会先更新本清单并征得你的同意。"),
}
# The same texts in English, shown when the game plays in English.
LEGAL_EN = {
    "xy": ("User agreement",
           "Welcome to Ragdoll Drive.\n\n"
           "1. This is a single-player game; once installed it plays offline.\n"
           "2. Gold, vehicles, outfits and achievements are for use in this game only and cannot "
           "be exchanged for money or anything else.\n"
           "3. Do not modify, decompile or otherwise tamper with the game's files.\n"
           "4. Play in moderation, take breaks and rest your eyes.\n"
           "5. By playing on you accept this agreement."),
    "ly": ("Privacy policy",
           "We care about your privacy.\n\n"
           "1. The game keeps only your progress, settings and play counts, on your device, to "
           "continue your game and hand out daily rewards.\n"
           "2. The game collects no personal data (no name, phone number, location or contacts) "
           "and uploads nothing.\n"
           "3. The leaderboards are kept on this device only and never sent to a server.\n"
           "4. Uninstalling the game deletes all of its local data."),
    "jy": ("Children's privacy",
           "We take particular care of children's personal data.\n\n"
           "1. The game collects no personal data from children.\n"
           "2. Children under fourteen should play with a parent or guardian.\n"
           "3. A parent or guardian can uninstall the game at any time, which deletes all data "
           "kept on this device."),
    "cy": ("Third-party sharing list",
           "The game uses no third-party data collection services.\n\n"
           "1. Video rewards come from an offline service built into the game: no network, "
           "nothing shared.\n"
           "2. The leaderboards come from a local service built into the game: scores stay on "
           "this device.\n"
           "3. Should third-party services ever be added, this list will be updated first and "
           "your consent asked."),
}
LEGAL_ORDER = ("ly", "xy", "jy", "cy")


def achievement(entry):
    aid, kind, target, top, bot, (reward_kind, reward) = entry
    record, field = TARGET_FIELD[kind]
    fields = {"TopAchievement": top, "BotAchievement": bot, "id": aid, "_TypeMission": kind,
              record: {field: target}}
    if reward_kind == "gold":
        fields["_TypeAchievement"] = "gold"
        fields["_GoldBonus"] = {"_Gold": reward}
    else:
        fields["_TypeAchievement"] = "gold_vehicle"
        fields["_Gold_Vehicle"] = {"_Gold": 0, "VehicleBonus": reward,
                                   "_IconVehicle": f"vehicle_{reward}_icon"}
    return data_asset("AchievementScriptObjectable", fields)


def boards():
    rows = [{"id": "lb_best_gold", "title": "最高金币", "level": ""},
            {"id": "lb_total_score", "title": "总分", "level": ""}]
    for n in BOARD_LEVELS:
        rows.append({"id": f"lb_LV{n}", "title": f"第{n + 1}关", "level": f"LV{n}"})
    return data_asset("LeaderboardsInfo", {"boards": rows})


# --- templates ---------------------------------------------------------------------------

def daily_tile():
    ids = Ids()
    root_id, day_id, day2_id, reward_id, coin_id, lock_id, open_id = (ids.take()
                                                                     for _ in range(7))
    day = obj(day_id, "TextDay", layer=UI_LAYER, components=[
        rect((0, -10), (150, 40), (0.5, 1), (0.5, 1)), text("第1天", 28, color=INK,
                                                              outline=False)])
    coin = obj(coin_id, "ImageReward", layer=UI_LAYER, components=[
        rect((0, 6), (84, 84)), image("ui_coin")])
    amount = obj(reward_id, "TextReward", layer=UI_LAYER, components=[
        rect((0, 14), (150, 40), (0.5, 0), (0.5, 0)), text("100", 30, color=GOLD)])
    lock = obj(lock_id, "BGLock", layer=UI_LAYER, components=[
        rect((0, 0), (150, 4), (0.5, 0), (0.5, 0))])
    check = obj(open_id, "BGOpen", layer=UI_LAYER, active=False, components=[
        stretch(), image("ui_button", SHADE)], children=[
        picture(ids, "Check", "ui_icon_check", (0, 10), (80, 80)),
        obj(day2_id, "TextDay2", layer=UI_LAYER, components=[
            rect((0, 12), (150, 36), (0.5, 0), (0.5, 0)), text("第1天", 24)])])
    comps = [rect((0, 0), (150, 180)), image("ui_button", WHITE, raycast=True), button(),
             comp("Animator", {"controller": PULSE})]
    if has("DailyRewardUI"):
        comps.append(comp("DailyRewardUI", {
            "showRewardName": False, "textDay": ref(day_id, "UIText"),
            "textDay2": ref(day2_id, "UIText"), "textReward": ref(reward_id, "UIText"),
            "imageRewardBackground": ref(root_id, "UIImage"),
            "imageReward": ref(coin_id, "UIImage"), "colorClaim": vec(*GOLD),
            "BGLock": ref(lock_id), "BGOpen": ref(open_id),
            "AnimReadyReward": ref(root_id, "Animator"), "MyButton": ref(root_id, "UIButton")}))
    return template(obj(root_id, "DailyRewardTile", layer=UI_LAYER, components=comps,
                        children=[day, coin, amount, lock, check]))


def achievement_row():
    ids = Ids()
    root_id, top_id, bot_id, pct_id, icon_id, slider_id, fill_id = (ids.take() for _ in range(7))
    collect_id, gold_id, gold_text_id, gold_img_id = (ids.take() for _ in range(4))
    top = obj(top_id, "txtTop", layer=UI_LAYER, components=[
        rect((24, -12), (360, 40), (0, 1), (0, 1)),
        text("", 30, color=INK, align="middleLeft", outline=False)])
    bot = obj(bot_id, "txtBot", layer=UI_LAYER, components=[
        rect((24, 12), (360, 34), (0, 0), (0, 0)),
        text("", 22, color=CHARCOAL, align="middleLeft", outline=False)])
    slider = obj(slider_id, "slider_power", layer=UI_LAYER, components=[
        rect((-200, 0), (180, 26), (0.5, 0.5), (0, 0.5)),
        comp("UISlider", {"minValue": 0, "maxValue": 1, "value": 0, "direction": "leftToRight",
                          "fillRect": ref(fill_id, "UIRect"), "interactable": False})],
        children=[node(ids, "Background", [stretch(), image("ui_bar_bg", CHARCOAL)]),
                  node(ids, "Fill", [stretch(), image("ui_bar_fill", GRASS)], oid=fill_id)])
    pct = obj(pct_id, "txtPercentSlider", layer=UI_LAYER, components=[
        rect((-12, 0), (130, 36), (0.5, 0.5), (0, 0.5)),
        text("", 24, color=INK, align="middleLeft", outline=False)])
    gold_comps = [rect((-196, 0), (150, 60), (1, 0.5), (1, 0.5))]
    if has("BtnGoldAchievement"):
        gold_comps.append(comp("BtnGoldAchievement", {"GoldAchie": ref(gold_text_id, "UIText"),
                                                      "ImgGold": ref(gold_img_id, "UIImage")}))
    gold = obj(gold_id, "GoldAchie", layer=UI_LAYER, components=gold_comps, children=[
        obj(gold_img_id, "ImgGold", layer=UI_LAYER, components=[
            rect((0, 0), (52, 52), (0, 0.5), (0, 0.5)), image("ui_coin")]),
        obj(gold_text_id, "txtGold", layer=UI_LAYER, components=[
            rect((56, 0), (96, 50), (0, 0.5), (0, 0.5)),
            text("", 28, color=GOLD, align="middleLeft")])])
    icon = obj(icon_id, "IconObjectBonus", layer=UI_LAYER, active=False, components=[
        rect((-196, 0), (140, 80), (1, 0.5), (1, 0.5)), image("vehicle_Tank_icon",
                                                             preserveAspect=True)])
    collect = wide_button(ids, "BtnCollect", "领取", GRASS, (-20, 0), 0.7, [], anchor=(1, 0.5),
                          pivot=(1, 0.5), font=34, oid=collect_id)
    collect["active"] = False
    collect["children"].append(node(ids, "ImgLock", [stretch(), image("ui_button", CHARCOAL)], [
        picture(ids, "Check", "ui_icon_check", (-44, 3), (44, 44)),
        label(ids, "Done", "已领取", 26, (18, 3), (100, 40))], active=False))
    comps = [rect((0, 0), (900, 104)), image("ui_button", MIST)]
    if has("BtnAchievement"):
        comps.append(comp("BtnAchievement", {
            "txtTop": ref(top_id, "UIText"), "txtBot": ref(bot_id, "UIText"),
            "txtPercentSlider": ref(pct_id, "UIText"), "IconObjectBonus": ref(icon_id, "UIImage"),
            "slider_power": ref(slider_id, "UISlider"), "BtnCollect": ref(collect_id),
            "GoldAchie": ref(gold_id, "BtnGoldAchievement")}))
    return template(obj(root_id, "AchievementRow", layer=UI_LAYER, components=comps,
                        children=[top, bot, slider, pct, gold, icon, collect]))


def leaderboard_row():
    ids = Ids()
    root_id = ids.take()
    badge = node(ids, "RankBadge", [rect((20, 0), (56, 56), (0, 0.5), (0, 0.5)),
                                    image("ui_button_round", SKY)])
    number = label(ids, "Rank", "1", 26, (23, 1), (50, 40), anchor=(0, 0.5), pivot=(0, 0.5))
    title = label(ids, "Title", "", 30, (96, 0), (420, 50), anchor=(0, 0.5), pivot=(0, 0.5),
                  color=INK, align="middleLeft", outline=False)
    score = label(ids, "Score", "0", 32, (-30, 0), (300, 50), anchor=(1, 0.5), pivot=(1, 0.5),
                  color=GOLD, align="middleRight")
    return template(obj(root_id, "LeaderboardRow", layer=UI_LAYER, components=[
        rect((0, 0), (820, 72)), image("ui_button", MIST)], children=[badge, number, title, score]))


# --- the start screen's panels -----------------------------------------------------------

def close_button(ids, bindings, oid=None, name="BtnClose"):
    return round_button(ids, name, "ui_icon_close", RED, (-6, -6), bindings,
                        anchor=(1, 1), size=76, oid=oid)


def switch_call(panel_id, method):
    return [call(panel_id, method)] if has("UIPanelSwitch") else []


def with_switch(panel):
    if has("UIPanelSwitch"):
        panel["components"].append(comp("UIPanelSwitch", {}))
    return panel


def overlay(ids, name, box, active=False, oid=None):
    return node(ids, name, [stretch(), plain(DIM, raycast=True)], [box], oid=oid, active=active)


def scroll_list(ids, name, pos, size, content_comps, spacing):
    content_id, view_id = ids.take(), ids.take()
    comps = [rect((0, 0), (size[0], size[1]), (0.5, 1), (0.5, 1)),
             comp("UILayoutGroup", {"direction": "vertical", "spacing": spacing,
                                    "childAlignment": "upperCenter", "fitContent": True})]
    content = node(ids, name, comps + content_comps, oid=content_id)
    view = node(ids, name + "View", [rect(pos, size, (0.5, 1), (0.5, 1)),
                                     comp("UIScrollRect", {"content": ref(content_id, "UIRect"),
                                                           "viewport": ref(view_id, "UIRect"),
                                                           "horizontal": False}),
                                     comp("UIRectMask", {})], [content], oid=view_id)
    return view, content_id


def daily_panel(ids):
    """The calendar: seven tiles, the countdown line and the claimed-reward popup. The panel
    component sits on an always-active holder; its canvas is the overlay it shows and hides."""
    holder_id, canvas_id, grid_id, due_id, close_id = (ids.take() for _ in range(5))
    reward_id, day_reward_id, amount_id, image_id, close_reward_id = (ids.take()
                                                                       for _ in range(5))
    grid = node(ids, "DailyRewardsGroup", [
        rect((0, -108), (660, 390), (0.5, 1), (0.5, 1)),
        comp("UILayoutGroup", {"direction": "grid", "cellSize": [150, 180],
                               "cellSpacing": [14, 16], "columns": 4,
                               "childAlignment": "upperCenter"})], oid=grid_id)
    due = label(ids, "TextTimeDue", "", 28, (0, 34), (760, 44), anchor=(0.5, 0), pivot=(0.5, 0),
                oid=due_id, color=CHARCOAL, outline=False)
    close = close_button(ids, [], oid=close_id, name="BtnCloseDaily")
    box = hud.panel_frame(ids, "CalendarBox", "每日奖励", (820, 600), [grid, due, close])
    popup_box = node(ids, "RewardBox", [rect((0, 0), (460, 380)), image("ui_panel", raycast=True)],
                     [label(ids, "TextDayReward", "第1天", 40, (0, -50), (360, 60),
                            anchor=(0.5, 1), color=INK, outline=False, oid=day_reward_id),
                      picture(ids, "ImageReward", "ui_coin", (0, 10), (130, 130), oid=image_id),
                      label(ids, "TextReward", "0", 48, (0, 60), (360, 64), anchor=(0.5, 0),
                            color=GOLD, oid=amount_id),
                      round_button(ids, "BtnCloseReward", "ui_icon_check", GRASS, (-6, -6), [],
                                   anchor=(1, 1), size=68, oid=close_reward_id)])
    popup = node(ids, "PanelReward", [stretch(), plain(SHADE, raycast=True),
                                      comp("CanvasGroup", {"alpha": 1})], [popup_box],
                 oid=reward_id, active=False)
    canvas = overlay(ids, "DailyCalendar", box, active=True, oid=canvas_id)
    canvas["children"].append(popup)
    comps = [stretch()]
    if has("DailyRewardsInterface"):
        comps.append(comp("DailyRewardsInterface", {
            "canvas": ref(canvas_id), "dailyRewardPrefab": DAILY_TILE, "isDebug": False,
            "panelReward": ref(reward_id), "textDayReward": ref(day_reward_id, "UIText"),
            "textReward": ref(amount_id, "UIText"),
            "buttonCloseReward": ref(close_reward_id, "UIButton"),
            "imageReward": ref(image_id, "UIImage"), "buttonClose": ref(close_id, "UIButton"),
            "textTimeDue": ref(due_id, "UIText"), "dailyRewardsGroup": ref(grid_id)}))
    return node(ids, "DailyRewardsUI", comps, [canvas], oid=holder_id)


def calendar(ids):
    """The calendar itself, a scene root kept across scenes."""
    comps = []
    if has("DailyRewards"):
        comps.append(comp("DailyRewards", {
            "isSingleton": True, "keepOpen": True,
            "rewards": [{"unit": GOLD_UNIT, "reward": r, "sprite": "ui_coin"} for r in DAILY]}))
    return obj(ids.take(), "DailyRewards", components=comps)


def achievement_panel(ids):
    panel_id = ids.take()
    content_comps = []
    if has("UIAchievemtController"):
        content_comps.append(comp("UIAchievemtController", {"prefBtnAchie": ACHIEVEMENT_ROW}))
    view, _ = scroll_list(ids, "AchievementList", (0, -110), (920, 446), content_comps, 10)
    close = close_button(ids, switch_call(panel_id, "Close"))
    box = hud.panel_frame(ids, "AchievementBox", "成就", (980, 610), [view, close])
    return with_switch(overlay(ids, "Achievement", box, oid=panel_id))


def leaderboard_panel(ids):
    panel_id, signed_out_id = ids.take(), ids.take()
    view, content_id = scroll_list(ids, "Boards", (0, -104), (840, 472), [], 8)
    close = close_button(ids, [call(panel_id, "Close")] if has("UILeaderboardPanel") else [])
    note = label(ids, "TxtSignedOut", "未登录，成绩不会记录", 26, (0, 22), (600, 40),
                 anchor=(0.5, 0), pivot=(0.5, 0), color=RED, outline=False, oid=signed_out_id)
    note["active"] = False
    box = hud.panel_frame(ids, "LeaderboardBox", "排行榜", (900, 610), [view, note, close])
    root = overlay(ids, "LeaderboardPn", box, oid=panel_id)
    if has("UILeaderboardPanel"):
        root["components"].append(comp("UILeaderboardPanel", {
            "rowTemplate": LEADERBOARD_ROW, "rows": ref(content_id),
            "txtSignedOut": ref(signed_out_id, "UIText")}))
    return root


def legal_panels(ids):
    """One panel per legal text; the privacy policy opens first and links to the others."""
    panel_ids = {t: ids.take() for t in LEGAL_ORDER}
    panels = []
    for t in LEGAL_ORDER:
        title, _ = LEGAL[t]
        content_id, view_id = ids.take(), ids.take()
        body = text("", 26, color=INK, align="upperLeft", outline=False)
        body["fields"]["wrap"] = True
        content = node(ids, "content", [rect((0, 0), (700, 900), (0.5, 1), (0.5, 1)), body],
                       oid=content_id)
        view = node(ids, "View", [rect((0, -100), (720, 370), (0.5, 1), (0.5, 1)),
                                  comp("UIScrollRect", {"content": ref(content_id, "UIRect"),
                                                        "viewport": ref(view_id, "UIRect"),
                                                        "horizontal": False}),
                                  comp("UIRectMask", {})], [content], oid=view_id)
        links = []
        if t == "ly":
            for i, other in enumerate(o for o in LEGAL_ORDER if o != "ly"):
                extra = [comp("OpenYszc", {"yszc": ref(panel_ids[other])})] \
                    if has("OpenYszc") else []
                links.append(wide_button(ids, f"BtnLegal_{other}", LEGAL[other][0], SKY,
                                         (-250 + 250 * i, 24), 0.95, [], anchor=(0.5, 0),
                                         pivot=(0.5, 0), font=24, extra=extra))
        close = close_button(ids, switch_call(panel_ids[t], "Close"))
        box = hud.panel_frame(ids, "LegalBox", title, (800, 600), [view, close] + links)
        if len(title) > 5:
            box["children"][0]["components"][0] = rect((0, 0), (420, 84), (0.5, 1))
            box["children"][0]["children"][0]["components"][0] = rect((0, 4), (400, 70))
        root = overlay(ids, "yszc" if t == "ly" else f"yszc_{t}", box, oid=panel_ids[t])
        if has("yszc"):
            root["components"].append(comp("yszc", {"Type": t,
                                                    "content": ref(content_id, "UIText")}))
        panels.append(with_switch(root))
    return panels, panel_ids["ly"]


def side_button(ids, name, icon, color, y, bindings, extra=None, caption=None):
    b = round_button(ids, name, icon, color, (30, y), bindings, anchor=(0, 1), pivot=(0, 1),
                     size=92, extra=extra)
    if caption:
        b["children"].append(label(ids, "Caption", caption, 22, (0, -8), (120, 30),
                                   anchor=(0.5, 0), pivot=(0.5, 1), shadow=True))
    return b


def start_screen(ids):
    """The progression buttons down the left edge, with their panels, and the calendar:
    (objects on the start screen's canvas, scene roots)."""
    daily = daily_panel(ids)
    achievements = achievement_panel(ids)
    boards_panel = leaderboard_panel(ids)
    legal, privacy_id = legal_panels(ids)
    calendar_bindings = [call(daily["id"], "ShowCalendar")] if has("DailyRewardsInterface") else []
    btn_daily = side_button(ids, "BtnDaily", "ui_icon_calendar", GOLD, -118, calendar_bindings,
                            caption="每日奖励")
    star_id = ids.take()
    star_comps = [rect((-6, -6), (46, 46), (1, 1), (0.5, 0.5)), image("ui_badge_star"),
                  comp("Animator", {"controller": PULSE})]
    if has("starAnim"):
        star_comps.append(comp("starAnim", {}))
    star = node(ids, "AnimatorStar", star_comps, oid=star_id, active=False)
    ach_extra = [comp("UIBtnAchievement", {"AnimatorStar": ref(star_id)})] \
        if has("UIBtnAchievement") else []
    btn_ach = side_button(ids, "BtnAchievement", "ui_icon_trophy", SKY, -254,
                          switch_call(achievements["id"], "Open"),
                          extra=ach_extra, caption="成就")
    btn_ach["children"].append(star)
    board_id = ids.take()
    board_extra = [comp("LeaderBroadController", {"LeaderboardPn": ref(boards_panel["id"])})] \
        if has("LeaderBroadController") else []
    btn_board = side_button(ids, "BtnLeaderboard", "ui_icon_ranking", GRASS, -390,
                            [call(board_id, "ShowLeaderBroad")] if board_extra else [],
                            extra=board_extra, caption="排行榜")
    btn_board["id"] = board_id
    privacy_extra = [comp("OpenYszc", {"yszc": ref(privacy_id)})] if has("OpenYszc") else []
    btn_privacy = round_button(ids, "BtnPrivacy", "ui_icon_document", CHARCOAL, (-28, -140), [],
                               anchor=(1, 1), pivot=(1, 1), size=76, extra=privacy_extra)
    return ([btn_daily, btn_ach, btn_board, btn_privacy, achievements, boards_panel] + legal +
            [daily]), [calendar(ids)]


def rate_accept(ids, pos):
    """The rate-us panel's accept button: a video, then 3000 gold."""
    extra = [comp("UIAppRate", {})] if has("UIAppRate") else []
    oid = ids.take()
    return wide_button(ids, "BtnRateAccept", "好评 +3000", GOLD, pos, 0.95,
                       [call(oid, "Open")] if extra else [], font=34, extra=extra, oid=oid)


def write_text(rel_path, body):
    import os
    from content_common import ASSETS
    path = os.path.join(ASSETS, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(body + "\n")
    return path


def generate(write):
    for entry in ACHIEVEMENTS:
        write(f"Resources/Achievement/{entry[0]}.json", achievement(entry))
    write("Resources/Settings/Leaderboards.json", boards())
    write(f"Resources/{DAILY_TILE}.json", daily_tile())
    write(f"Resources/{ACHIEVEMENT_ROW}.json", achievement_row())
    write(f"Resources/{LEADERBOARD_ROW}.json", leaderboard_row())
    for t, (title, body) in LEGAL.items():
        write_text(f"Resources/Company/yinsi_{t}.txt", f"{title}\n\n{body}")
    for t, (title, body) in LEGAL_EN.items():
        write_text(f"Resources/Company/en/yinsi_{t}.txt", f"{title}\n\n{body}")
