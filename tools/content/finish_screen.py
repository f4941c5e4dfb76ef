"""The finish screen and the end-of-run pop-ups, as object trees the run screen places.

Each builder takes the file's `Ids` and the object id of the scene's GameManager (the target of
the buttons that call it) and returns `(tree, root_id)`. Every tree is inactive: the GUI manager
fades it in. Laid out on the 1280 x 720 reference canvas around the centre, within 620 units of
height so that the screens still fit at 21:9 and within 800 of width for 4:3.
"""

from content_common import comp, has, ref
import progression
from ui_kit import (CHARCOAL, DIM, GOLD, GRASS, INK, MIST, RED, SKY, WHITE, button, call, image,
                    label, node, picture, plain, rect, round_button, stretch, text, wide_button)

# Game components this module writes (written only once the game registers them).
TYPES = {"RaceFinishSplash", "UIUpdateBestScore", "RateusController", "UIx2popup",
         "UIFreeTrailPn", "InstantReplay"}

# Gold text on white needs a darker shade to read.
GOLD_DARK = (0.80, 0.56, 0.09, 1)


# --- pieces ------------------------------------------------------------------------------

def backdrop(ids):
    """Dims the run behind a screen and takes the clicks meant for it."""
    return node(ids, "Backdrop", [stretch(), plain(DIM, raycast=True)])


def ribbon(ids, title, pos, scale=1.0, oid=None):
    """The red title ribbon; returns the ribbon and its title label's id."""
    title_id = oid or ids.take()
    rib = node(ids, "Ribbon", [rect(pos, (600 * scale, 124 * scale)), image("finish_ribbon")], [
        label(ids, "Title", title, int(52 * scale), (0, 10 * scale), (440 * scale, 84 * scale),
              oid=title_id, color=WHITE, outline=True, shadow=True)])
    return rib, title_id


def screen(ids, name, children, extra=None):
    root_id = ids.take()
    comps = [stretch()] + (extra or [])
    return node(ids, name, comps, [backdrop(ids)] + children, oid=root_id, active=False), root_id


# --- the finish screen -------------------------------------------------------------------

RESULTS = (  # object name, caption, icon, sample value
    ("AirTime", "滞空时间：", "finish_icon_clock", "0.0s"),
    ("Height", "高度：", "finish_icon_height", "0.0m"),
    ("Distance", "距离：", "finish_icon_distance", "0.0m"),
    ("Fractures", "断裂数：", "finish_icon_bone", "0"),
)


def result_row(ids, index, caption, icon, value, y):
    """One result: icon, caption (left) and value (right) on a mist pill."""
    caption_id, value_id = ids.take(), ids.take()
    row = picture(ids, f"Row{RESULTS[index][0]}", "finish_row", (-190, y), (380, 64), MIST)
    row["children"] = [
        picture(ids, "Icon", icon, (-156, 2), (58, 58)),
        label(ids, f"{RESULTS[index][0]}Caption", caption, 28, (-44, 3), (170, 56),
              oid=caption_id, align="middleLeft", color=INK, outline=False),
        label(ids, f"{RESULTS[index][0]}Value", value, 34, (96, 3), (170, 56), oid=value_id,
              align="middleRight", color=CHARCOAL, outline=False)]
    return row, caption_id, value_id


def replay_button(ids):
    """"BtnReplay": the crash again in slow motion, left of restart; its component plays it."""
    replay_id, badge_id = ids.take(), ids.take()
    # Shown while the replay plays, when the screen around it has faded: its own group ignores
    # the screen's. Placed under the HUD at the top centre (the button sits 356 left of the
    # centre and 274 below it).
    badge = node(ids, "ReplayBadge", [
        rect((356, 494), (420, 64)), image("finish_pill", (0.137, 0.153, 0.2, 0.8)),
        comp("CanvasGroup", {"alpha": 1, "ignoreParentGroups": True, "blocksRaycasts": False})], [
        label(ids, "Label", "回放 · 点击屏幕跳过", 30, (0, 2), (400, 56), color=WHITE,
              outline=True)], oid=badge_id, active=False)
    comps = [rect((-356, -252), (88, 88)), image("ui_button_round", RED, raycast=True),
             button([call(replay_id, "Play")] if has("InstantReplay") else [])]
    if has("InstantReplay"):
        comps.append(comp("InstantReplay", {"badge": ref(badge_id)}))
    return node(ids, "BtnReplay", comps, [
        label(ids, "Label", "回放", 28, (0, 2), (80, 44), color=WHITE, outline=True), badge],
        oid=replay_id)


def race_finish(ids, game_manager_id):
    """The finish screen "RaceFinish": results, gold, vehicle bonus, goal, score and buttons."""
    f = {}
    ribbon_obj, f["raceFinishedText"] = ribbon(ids, "关卡完成!", (0, 238), scale=0.78)

    rows = []
    captions = ("airTimeStatText", "maxHeightStatText", "maxDistanceStatText",
                "fracturesStatText")
    values = ("airTimeValueText", "maxHeightValueText", "maxDistanceValueText",
              "fracturesCountValueText")
    for i, (_, caption, icon, sample) in enumerate(RESULTS):
        row, f[captions[i]], f[values[i]] = result_row(ids, i, caption, icon, sample,
                                                       150 - 74 * i)
        rows.append(row)

    # Gold of the run with a coin, and the vehicle's bonus under it.
    gold_root = ids.take()
    f["rewardedCoinsText"], f["totalMoneyEarnedText"] = ids.take(), ids.take()
    f["Bonus"], f["TxtCuxtomBonus"] = ids.take(), ids.take()
    gold = node(ids, "Gold", [rect((200, 122), (340, 140))], [
        label(ids, "GoldCaption", "本局金币", 26, (0, 52), (300, 36), oid=f["rewardedCoinsText"],
              color=CHARCOAL, outline=False),
        picture(ids, "GoldPill", "finish_pill", (0, -2), (300, 84), CHARCOAL),
        picture(ids, "Coin", "ui_coin", (-112, 0), (64, 64)),
        label(ids, "GoldValue", "0", 46, (30, 2), (220, 70), oid=f["totalMoneyEarnedText"],
              color=GOLD, outline=True),
        label(ids, "BonusCaption", "车辆加成", 24, (-62, -64), (160, 36), oid=f["Bonus"],
              color=CHARCOAL, align="middleRight", outline=False),
        label(ids, "BonusValue", "0%", 28, (112, -64), (110, 36), oid=f["TxtCuxtomBonus"],
              color=GRASS, align="middleLeft", outline=False)], oid=gold_root)

    # The level goal: its state, name and reward; hidden in a level without a goal.
    goal_id = ids.take()
    for k in ("levelGoalCompletedImage", "levelGoalFailedImage", "LevelGoalText", "Goaltxt",
              "levelGoalRewardText"):
        f[k] = ids.take()
    goal = node(ids, "GoalGroup", [rect((200, -40), (340, 96)),
                                   image("finish_row", MIST)], [
        picture(ids, "GoalDone", "finish_goal_done", (-128, 0), (62, 62),
                oid=f["levelGoalCompletedImage"]),
        picture(ids, "GoalFailed", "finish_goal_failed", (-128, 0), (62, 62),
                oid=f["levelGoalFailedImage"]),
        label(ids, "GoalCaption", "关卡目标", 22, (14, 22), (180, 30), oid=f["LevelGoalText"],
              color=CHARCOAL, align="middleLeft", outline=False),
        # Ends clear of the reward on its right: a long goal text takes two lines and shrinks
        # to fit.
        label(ids, "GoalName", "", 26, (-3, -16), (146, 48), oid=f["Goaltxt"],
              align="middleLeft", color=INK, outline=False, wrap=True),
        picture(ids, "Star", "ui_star", (104, 16), (38, 38)),
        label(ids, "GoalReward", "+0", 28, (112, -18), (80, 34), oid=f["levelGoalRewardText"],
              color=GOLD_DARK, outline=False)], oid=goal_id)
    f["goalGroup"] = goal_id
    f["rewardedCoinsAnimationRoot"] = gold_root

    # The score, the level's best, and the badge when the run beats it.
    f["TotalScoreVal"], f["BestScoreImg"] = ids.take(), ids.take()
    best_id = ids.take()
    best_comps = [rect((195, 2), (120, 40)),
                  text("0", 30, color=CHARCOAL, align="middleLeft", outline=False)]
    if has("UIUpdateBestScore"):
        best_comps.append(comp("UIUpdateBestScore", {"MyScore": ref(best_id, "UIText")}))
    score = node(ids, "Score", [rect((0, -164), (740, 76)), image("finish_bar", MIST)], [
        label(ids, "ScoreCaption", "得分", 30, (-300, 3), (100, 50), color=CHARCOAL, outline=False),
        label(ids, "ScoreValue", "0", 46, (-136, 3), (200, 64), oid=f["TotalScoreVal"],
              align="middleLeft", color=INK, outline=False),
        label(ids, "BestCaption", "最佳", 26, (85, 2), (80, 40), color=CHARCOAL,
              align="middleRight", outline=False),
        node(ids, "BestScore", best_comps, oid=best_id),
        node(ids, "NewBest", [rect((336, 26), (120, 120)), image("finish_badge_best")], [
            label(ids, "Label", "新纪录", 30, (0, 0), (110, 44), color=WHITE, outline=True)],
            rotation=-12, oid=f["BestScoreImg"], active=False)])

    # Restart, the doubling video (faded in by the run controller) and the next level.
    restart = round_button(ids, "BtnResetFinish", "ui_icon_restart", SKY, (-250, -252), [],
                           size=100)
    restart["components"][2]["fields"]["onClick"] = [call(restart["id"], "reset")]
    restart["components"].append(comp("btnRestartInRaceFinish", {}))
    double = wide_button(ids, "Btnx2GoldInRaceFinish", "金币翻倍", GOLD, (0, -252), 1.1,
                         [call(game_manager_id, "x2GoldClick")], icon="ui_coin", font=36,
                         icon_docked=False)
    double["active"] = False
    # Onwards goes to the map screen, where the next level is chosen: the run controller's
    # "next scene" only resets the run in place, which would leave this screen up over a
    # wrecked car waiting for gas.
    next_id = ids.take()
    nxt = wide_button(ids, "BtnNextFinish", "继续", GRASS, (250, -252), 0.95,
                      [call(next_id, "SelectMap")], icon="ui_icon_play", font=36,
                      extra=[comp("btnHome", {})], oid=next_id, icon_docked=False)
    buttons = node(ids, "Buttons", [rect((0, 0), (0, 0))], [restart, double, nxt,
                                                           replay_button(ids)])

    # Low enough to clear the home bar at the top left; all of it within 310 of the centre.
    panel = node(ids, "Panel", [rect((0, -22), (800, 500)), image("finish_panel", raycast=True)],
                 rows + [gold, goal, score, ribbon_obj, buttons])

    fields = {k: ref(v, "UIImage" if k.endswith("Image") or k == "BestScoreImg" else "UIText")
              for k, v in f.items()
              if k not in ("goalGroup", "rewardedCoinsAnimationRoot")}
    fields["goalGroup"] = ref(f["goalGroup"])
    fields["rewardedCoinsAnimationRoot"] = ref(f["rewardedCoinsAnimationRoot"])
    extra = [comp("RaceFinishSplash", fields)] if has("RaceFinishSplash") else []
    return screen(ids, "RaceFinish", [panel], extra)


# --- the end countdown -------------------------------------------------------------------

def countdown(ids, game_manager_id):
    """The end countdown "CountimeEndGamePn": the seconds left in a ring, and a caption."""
    del game_manager_id  # the countdown ends the run through its own component
    root_id, number_id = ids.take(), ids.take()
    ring = node(ids, "Ring", [rect((0, 0), (200, 200), anchor=(0.5, 0.64)),
                              image("finish_ring")], [
        label(ids, "Seconds", "3", 110, (0, 4), (180, 150), oid=number_id, color=WHITE,
              outline=True, shadow=True)])
    caption = node(ids, "Caption", [rect((0, -140), (300, 70), anchor=(0.5, 0.64)),
                                    image("finish_pill", CHARCOAL)], [
        label(ids, "Label", "即将结算", 32, (0, 3), (280, 60), color=WHITE, outline=True)])
    comps = [stretch(), comp("UICountimeEnd", {"seconds": 3, "label": ref(number_id, "UIText")})]
    tree = node(ids, "CountimeEndGamePn", comps, [ring, caption], oid=root_id, active=False)
    return tree, root_id


# --- the pop-ups -------------------------------------------------------------------------

def popup(ids, name, title, children, extra=None):
    rib, _ = ribbon(ids, title, (0, 200), scale=0.8)
    panel = node(ids, "Panel", [rect((0, -10), (600, 400)), image("finish_popup", raycast=True)],
                 children + [rib])
    return screen(ids, name, [panel], extra)


def x2popup(ids, game_manager_id):
    """The doubling offer "x2popup" after a completed goal; both buttons pay the run."""
    gold_id, double_id = ids.take(), ids.take()
    offer = [
        label(ids, "Hint", "观看视频，本局金币翻倍！", 30, (0, 110), (520, 50), color=INK,
              outline=False),
        picture(ids, "GoldPill", "finish_pill", (-145, 20), (200, 72), MIST),
        picture(ids, "Coin", "ui_coin", (-210, 20), (54, 54)),
        label(ids, "txtGold", "0", 36, (-126, 22), (140, 60), oid=gold_id, color=CHARCOAL,
              outline=False),
        picture(ids, "Arrow", "ui_arrow", (0, 20), (75, 24)),
        picture(ids, "DoublePill", "finish_pill", (145, 20), (200, 72), CHARCOAL),
        picture(ids, "Coin2", "ui_coin", (80, 20), (54, 54)),
        label(ids, "txt2Gold", "0", 36, (164, 22), (140, 60), oid=double_id, color=GOLD,
              outline=True),
        wide_button(ids, "BtnX2PopupBack", "直接领取", SKY, (-130, -110), 0.95,
                    [call(game_manager_id, "x2PopupBack")], font=34),
        wide_button(ids, "BtnX2PopupWatch", "翻倍领取", GOLD, (130, -110), 0.95,
                    [call(game_manager_id, "x2PopupVideo")], icon="ui_coin", font=34,
                    icon_docked=False)]
    extra = []
    if has("UIx2popup"):
        extra.append(comp("UIx2popup", {"txtGold": ref(gold_id, "UIText"),
                                         "txt2Gold": ref(double_id, "UIText")}))
    return popup(ids, "x2popup", "金币翻倍", offer, extra)


def free_trial(ids, game_manager_id):
    """The panel "FreeTrialPn" a tried map ends on, with its price and the buy button."""
    price_id = ids.take()
    back_id = ids.take()
    body = [
        picture(ids, "Map", "map_lv0", (-130, 30), (240, 135)),
        label(ids, "Hint", "喜欢这张地图吗？", 28, (130, 74), (260, 44), color=INK, outline=False),
        label(ids, "Hint2", "买下它，随时畅玩！", 24, (130, 34), (260, 40), color=CHARCOAL, outline=False),
        picture(ids, "PricePill", "finish_pill", (130, -16), (220, 66), CHARCOAL),
        picture(ids, "Coin", "ui_coin", (60, -16), (48, 48)),
        label(ids, "TxtPricesMap", "0", 32, (148, -14), (150, 56), oid=price_id, color=GOLD,
              outline=True),
        wide_button(ids, "BtnTrialBack", "返回地图", SKY, (-130, -120), 0.95,
                    [call(back_id, "SelectMap")], font=34, extra=[comp("btnHome", {})],
                    oid=back_id),
        wide_button(ids, "BtnBuyTrialMap", "购买地图", GOLD, (130, -120), 0.95,
                    [call(game_manager_id, "BuyTrialMap")], icon="ui_coin", font=34,
                    icon_docked=False)]
    extra = []
    if has("UIFreeTrailPn"):
        extra.append(comp("UIFreeTrailPn", {"TxtPricesMap": ref(price_id, "UIText")}))
    return popup(ids, "FreeTrialPn", "试玩结束", body, extra)


def rate_us(ids, game_manager_id):
    """The rate-us panel "RateUs": a five-star request; "not now" closes it."""
    del game_manager_id  # the panel's buttons act on the panel itself
    close_id = ids.take()
    stars = [picture(ids, f"Star{i + 1}", "ui_star", (-168 + 84 * i, 40), (76, 76),
                     rotation=(-8, -4, 0, 4, 8)[i]) for i in range(5)]
    body = stars + [
        label(ids, "Hint", "喜欢这个游戏吗？", 30, (0, 114), (520, 46), color=INK, outline=False),
        label(ids, "Hint2", "给我们一个五星好评吧！", 26, (0, -30), (520, 40), color=CHARCOAL, outline=False)]
    close_comps = [comp("RateusController", {})] if has("RateusController") else []
    body.append(progression.rate_accept(ids, (-130, -120)))
    body.append(wide_button(ids, "BtnRateNotNow", "以后再说", SKY, (130, -120), 0.95,
                            [call(close_id, "NotNow_Click")] if close_comps else [], font=34,
                            extra=close_comps, oid=close_id))
    return popup(ids, "RateUs", "给个好评", body)
