"""LV0's run screen: the canvas with every panel the GUI manager registers, and the GUI manager.

The canvas is laid out on a 1280 x 720 reference that scales with the screen (half width, half
height). Each group is anchored to the corner or edge it belongs to, so the screen keeps its
shape from 4:3 to 21:9; the overlays stretch over the whole screen. Panels are named by the
GUI manager's field that holds them, so scripted clicks and the run report read naturally.
"""

from content_common import comp, has, obj, ref
import finish_screen
import garage
import settings_screen
from ui_kit import (CHARCOAL, DIM, GOLD, GRASS, INK, RED, SHADE, SKY, WHITE, call, canvas,
                    gold_display, image, label, node, object_id, picture, plain, rect,
                    round_button, sound_toggle, stretch, text, wide_button)

# Game components this module writes (written only once the game registers them).
TYPES = {"GUIManager", "btnHome", "btnRunGame", "FixButton", "ExitbtnFixWall", "SlideWall",
         "ToggleWall", "UICupAchievement", "UIBtnSpecialSkill", "UIWatchVideoEnoughtpn"}

# Panels that start hidden; the GUI manager opens the rest when the level starts.
HIDDEN = {"PauseSplash", "FixWallSplash", "ShopPn", "SpeedLine", "SpecialSkillLeftSplash",
          "CupAchievement", "BGNotEnough", "BtnSkip"}


def home_calls(home_id, method, **value):
    """A binding to the run screen's button component (`btnHome`), if registered."""
    if not has("btnHome"):
        return []
    if value:
        return [call(home_id, method, "bool", boolValue=value["v"])]
    return [call(home_id, method)]


# --- always-on groups -------------------------------------------------------------------

def home_bar(ids, home_id):
    """Top left: pause, restart, to the map screen, sound."""
    x = 0
    children = []
    for name, icon, color, method, value in (
            ("BtnPause", "ui_icon_pause", SKY, "pause", True),
            ("BtnRestart", "ui_icon_restart", SKY, "reset", None),
            ("BtnHomeMap", "ui_icon_map", GOLD, "SelectMap", None)):
        bindings = home_calls(home_id, method, v=value) if value is not None else \
            home_calls(home_id, method)
        b = round_button(ids, name, icon, color, (x, 0), bindings, anchor=(0, 0.5),
                         pivot=(0, 0.5), size=88)
        children.append(b)
        x += 100
    sound = sound_toggle(ids, (x, 0), (0, 0.5), (0, 0.5))
    sound["components"][0]["fields"]["sizeDelta"] = [88, 88]
    sound["children"][0]["components"][0]["fields"]["sizeDelta"] = [58, 58]
    children.append(sound)
    comps = [rect((24, -22), (4 * 100 - 12, 88), (0, 1), (0, 1))]
    if has("btnHome"):
        comps.append(comp("btnHome", {}))
    return node(ids, "btnHomeSplash", comps, children, oid=home_id)


def option_panel(ids, home_id):
    """Top right: the gold balance, the garage (before the run only: this panel fades out when
    the run starts) and the wall-fixing button."""
    fix_id = ids.take()
    bindings = [call(fix_id, "FixWallButtonAction")] if has("FixButton") else []
    fix = round_button(ids, "BtnFixWall", "ui_icon_wall", SKY, (0, 0), bindings,
                       anchor=(1, 0.5), pivot=(1, 0.5), size=88)
    fix["id"] = fix_id
    if has("FixButton"):
        fix["components"].append(comp("FixButton", {}))
    shop = round_button(ids, "BtnShop", "ui_icon_shop", GOLD, (-100, 0),
                        home_calls(home_id, "SetOffShopPn", v=True), anchor=(1, 0.5),
                        pivot=(1, 0.5), size=88)
    shop["children"].append(garage.badge(ids, "UICheckBuy", True, True, pos=(-8, -8)))
    gold = gold_display(ids, (-204, 0), (1, 0.5), (1, 0.5))
    gold["components"].append(comp("Animator", {"controller": garage.GOLD_SHAKE}))
    if has("UIBGGoldpn"):
        gold["components"].append(comp("UIBGGoldpn", {"Anim": ref(gold["id"], "Animator")}))
    return node(ids, "OptionSlash", [rect((-24, -22), (500, 88), (1, 1), (1, 1))],
                [gold, shop, fix])


def bottom_controls(ids):
    """The run button (hold for gas) bottom right, the aim button bottom left."""
    run_id = ids.take()
    press, release = [], []
    if has("btnRunGame"):
        press = [call(run_id, "RunGame"), call(run_id, "InputGas")]
        release = [call(run_id, "OutpuGas")]
    run_comps = [rect((-40, 36), (176, 176), (1, 0), (1, 0)),
                 image("ui_button_round", GOLD, raycast=True),
                 comp("UIButton", {"onClick": [], "onPress": press, "onRelease": release,
                                   "virtualButton": "gas"})]
    if has("btnRunGame"):
        run_comps.append(comp("btnRunGame", {}))
    run = node(ids, "BtnRun", run_comps, [
        picture(ids, "Icon", "ui_icon_gas", (0, 14), (104, 104)),
        node(ids, "Label", [rect((0, 14), (160, 40), (0.5, 0), (0.5, 0)), text("油门", 30)])],
        oid=run_id)
    aim = node(ids, "BtnAim", [
        rect((40, 36), (150, 150), (0, 0), (0, 0)), image("ui_button_round", SKY, raycast=True),
        comp("UIButton", {"onClick": [], "virtualButton": "Direc"})], [
        picture(ids, "Icon", "ui_icon_aim", (0, 12), (88, 88)),
        node(ids, "Label", [rect((0, 12), (140, 36), (0.5, 0), (0.5, 0)), text("瞄准", 26)])])
    hint = label(ids, "Hint", "按住油门冲上坡道，按住瞄准选择飞出的方向", 24, (0, 30), (760, 36),
                 anchor=(0.5, 0), pivot=(0.5, 0))
    return node(ids, "botomButton", [stretch()], [aim, run, hint])


# --- overlays and panels ----------------------------------------------------------------

def panel_frame(ids, name, title, size, children, title_color=RED, anchor=(0.5, 0.5),
                pos=(0, 0)):
    ribbon = node(ids, "Title", [rect((0, 0), (300, 84), (0.5, 1)),
                                 image("ui_button", title_color)], [
        label(ids, "TitleText", title, 44, (0, 4), (280, 70), shadow=True)])
    return node(ids, name, [rect(pos, size, anchor), image("ui_panel", raycast=True)],
                [ribbon] + children)


def pause_screen(ids, home_id, settings_id=None):
    """Dim overlay with the pause panel: resume, restart, back to the map screen, settings, and
    the keys of the controls."""
    buttons = []
    for i, (name, caption, color, icon, method, value) in enumerate((
            ("BtnResume", "继续", GRASS, "ui_icon_play", "pause", False),
            ("BtnPauseRestart", "重新开始", SKY, "ui_icon_restart", "reset", None),
            ("BtnPauseHome", "返回地图", GOLD, "ui_icon_map", "SelectMap", None))):
        bindings = home_calls(home_id, method, v=value) if value is not None else \
            home_calls(home_id, method)
        buttons.append(wide_button(ids, name, caption, color, (0, -74 - i * 92), 1.05, bindings,
                                   anchor=(0.5, 1), pivot=(0.5, 1), icon=icon, font=36))
    size = (480, 400)
    if settings_id is not None:
        bindings = [call(settings_id, "Open")] if has("UISettings") else []
        buttons.append(wide_button(ids, "BtnPauseSettings", "设置", CHARCOAL, (0, -350), 1.05,
                                   bindings, anchor=(0.5, 1), pivot=(0.5, 1),
                                   icon="ui_icon_settings", font=36))
        buttons.append(settings_screen.controls_help(ids, (0, 22), (580, 62), size=22,
                                                     color=CHARCOAL, wrap=True))
        size = (640, 540)
    box = panel_frame(ids, "PausePanel", "暂停", size, buttons)
    return node(ids, "PauseSplash", [stretch(), plain(DIM), comp("CanvasGroup", {"alpha": 1})],
                [box], active=False)


def fix_wall_screen(ids):
    """Top left over the sky, leaving the ramp and its wall in view: tilt slider, wall toggle,
    close."""
    slider_id, fill_id, handle_id = ids.take(), ids.take(), ids.take()
    slider_bindings = [call(slider_id, "SlideWallAction")] if has("SlideWall") else []
    slider_comps = [
        rect((0, -118), (400, 36), (0.5, 1), (0.5, 1)),
        comp("UISlider", {"minValue": 0, "maxValue": 25, "value": 0, "direction": "leftToRight",
                          "fillRect": ref(fill_id, "UIRect"),
                          "handleRect": ref(handle_id, "UIRect"),
                          "onValueChanged": slider_bindings})]
    if has("SlideWall"):
        slider_comps.append(comp("SlideWall", {}))
    slider = node(ids, "SliderRamp", slider_comps, [
        node(ids, "Background", [stretch(), image("ui_bar_bg", raycast=True)]),
        node(ids, "Fill", [stretch(), image("ui_bar_fill")], oid=fill_id),
        node(ids, "Handle", [rect((0, 0), (52, 16), (0, 0), amax=(0, 1)),
                             image("ui_button_round", WHITE)], oid=handle_id)], oid=slider_id)
    slider_label = label(ids, "SliderLabel", "坡道角度", 30, (-250, -64), (220, 44),
                         anchor=(0.5, 1), pivot=(0, 1), align="middleLeft", color=INK,
                         outline=False)
    # The end labels clear the handle at either end and stay inside the 640 px panel.
    low = label(ids, "Low", "平", 24, (-230, -118), (40, 36), anchor=(0.5, 1), pivot=(1, 1),
                color=INK, outline=False)
    high = label(ids, "High", "陡", 24, (230, -118), (40, 36), anchor=(0.5, 1), pivot=(0, 1),
                 color=INK, outline=False)

    toggle_id, check_id = ids.take(), ids.take()
    check = node(ids, "CheckMark", [rect((0, 0), (56, 56)), image("ui_icon_check")], oid=check_id)
    toggle_bindings = [call(toggle_id, "ToggleValueChanged")] if has("ToggleWall") else []
    toggle_comps = [rect((-172, -186), (72, 72), (0.5, 1), (0.5, 1)),
                    image("ui_toggle_box", raycast=True),
                    comp("UIToggle", {"isOn": True, "graphic": ref(check_id, "UIImage"),
                                      "onValueChanged": toggle_bindings})]
    if has("ToggleWall"):
        toggle_comps.append(comp("ToggleWall", {"m_Toggle": ref(toggle_id, "UIToggle"),
                                                "CheckMark": ref(check_id, "UIImage")}))
    toggle = node(ids, "ToggleWall", toggle_comps, [check], oid=toggle_id)
    toggle_label = label(ids, "ToggleLabel", "坡顶的墙", 30, (-122, -200), (260, 44),
                         anchor=(0.5, 1), pivot=(0, 1), align="middleLeft", color=INK,
                         outline=False)

    close_id = ids.take()
    close_bindings = [call(close_id, "ExitbtnFixWallAction")] if has("ExitbtnFixWall") else []
    close = round_button(ids, "BtnCloseFixWall", "ui_icon_close", RED, (18, 18), close_bindings,
                         anchor=(1, 1), size=80)
    close["id"] = close_id
    if has("ExitbtnFixWall"):
        close["components"].append(comp("ExitbtnFixWall", {}))
    done = wide_button(ids, "BtnFixWallDone", "完成", GRASS, (150, 52), 0.8, close_bindings,
                       anchor=(0.5, 0), font=34)
    if has("ExitbtnFixWall"):
        done["components"].append(comp("ExitbtnFixWall", {}))
        done["components"][2]["fields"]["onClick"] = [call(done["id"], "ExitbtnFixWallAction")]
    box = panel_frame(ids, "FixWallPanel", "调整坡道", (640, 300),
                      [slider_label, low, slider, high, toggle, toggle_label, done, close],
                      title_color=SKY, anchor=(0, 1), pos=(352, -230))
    return node(ids, "FixWallSplash", [stretch(), comp("CanvasGroup", {"alpha": 1})], [box],
                active=False)


def level_garage(ids, home_id):
    """The garage a level opens before its run; closing it brings the run controls back."""
    tree, _, _, _ = garage.panel(ids, home_calls(home_id, "SetOffShopPn", v=False))
    return tree


def speed_lines(ids):
    return node(ids, "SpeedLine", [stretch(), image("ui_speed_lines", (1, 1, 1, 0.8)),
                                   comp("CanvasGroup", {"alpha": 1})], active=False)


def skill_button(ids, gm_id):
    """The special-skill button: the ring spins and the dial fills while it recharges, then the
    ring grows and the button pulses."""
    if not has("UIBtnSpecialSkill"):
        bindings = [call(gm_id, "SpeciallSkill")] if gm_id is not None else []
        b = round_button(ids, "BtnSpecialSkill", "ui_icon_skill", RED, (0, 0), bindings, size=132)
        return node(ids, "SpecialSkillLeftSplash", [rect((116, 290), (132, 132), (0, 0), (0, 0)),
                                                    comp("CanvasGroup", {"alpha": 1})], [b],
                    active=False)
    button_id, ring_id, dial_id, text_id = ids.take(), ids.take(), ids.take(), ids.take()
    ring = node(ids, "ArrowCircle", [rect((0, 0), (160, 160)), image("ui_skill_ring"),
                                     comp("Animator", {"controller": "Anim/SkillRing"})],
                oid=ring_id)
    dial = node(ids, "ImgCooldown", [rect((0, 0), (132, 132)),
                                     image("ui_cooldown_disc", (1, 1, 1, 0), fillMethod="radial360",
                                           fillAmount=0)], oid=dial_id)
    icon = picture(ids, "Icon", "ui_icon_skill", (0, 8), (84, 84))
    caption = node(ids, "TxtCoolDown", [rect((0, -44), (120, 34)), text("", 26, shadow=True)],
                   oid=text_id)
    comps = [rect((0, 0), (132, 132)), image("ui_button_round", RED, raycast=True),
             comp("UIButton", {"onClick": [call(button_id, "SpecialSkill")]}),
             comp("Animator", {"controller": "Anim/SkillReady"}),
             comp("UIBtnSpecialSkill", {"ArrowCircle": ref(ring_id),
                                        "ImgCooldown": ref(dial_id, "UIImage"),
                                        "TxtCoolDown": ref(text_id, "UIText")})]
    b = node(ids, "BtnSpecialSkill", comps, [ring, dial, icon, caption], oid=button_id)
    return node(ids, "SpecialSkillLeftSplash", [rect((116, 290), (132, 132), (0, 0), (0, 0)),
                                                comp("CanvasGroup", {"alpha": 1})], [b],
                active=False)


def skip_button(ids, home_id):
    b = wide_button(ids, "BtnSkipPreview", "跳过", CHARCOAL, (0, 0), 0.8,
                    home_calls(home_id, "Skip"), icon="ui_icon_skip", font=34)
    return node(ids, "BtnSkip", [rect((-40, 240), (192, 64), (1, 0), (1, 0)),
                                 comp("CanvasGroup", {"alpha": 1})], [b], active=False)


def cup(ids):
    # In the top right corner, clear of the flight the camera keeps in the middle.
    comps = [rect((-24, -100), (200, 170), (1, 1), (1, 1))]
    if has("UICupAchievement"):
        comps.append(comp("UICupAchievement", {"seconds": 2}))
    return node(ids, "CupAchievement", comps, [
        picture(ids, "Cup", "ui_cup", (0, 0), (100, 112), anchor=(0.5, 1), pivot=(0.5, 1)),
        label(ids, "CupText", "达成成就！", 28, (0, 0), (200, 44), anchor=(0.5, 0), pivot=(0.5, 0),
              color=GOLD, shadow=True)], active=False)


def not_enough(ids):
    """Not enough gold (a purchase after a trial, the level's garage): a video for 2000 gold,
    or close."""
    root_id, watch_id = ids.take(), ids.take()
    watch_bindings = [call(watch_id, "watch")] if has("UIWatchVideoEnoughtpn") else []
    watch = wide_button(ids, "BtnNotEnoughWatch", "看视频 +2000", GOLD, (0, 30), 1.1,
                        watch_bindings, anchor=(0.5, 0), pivot=(0.5, 0), icon="ui_icon_video",
                        font=30)
    watch["id"] = watch_id
    if has("UIWatchVideoEnoughtpn"):
        watch["components"].append(comp("UIWatchVideoEnoughtpn", {}))
    close_id = ids.take()
    close = round_button(ids, "BtnNotEnoughClose", "ui_icon_close", RED, (-4, -4),
                         [call(close_id, "close")] if has("UIWatchVideoEnoughtpn") else [],
                         anchor=(1, 1), size=68, oid=close_id)
    if has("UIWatchVideoEnoughtpn"):
        close["components"].append(comp("UIWatchVideoEnoughtpn", {}))
    note = node(ids, "Notice", [rect((0, 0), (520, 300)), image("ui_panel", raycast=True)], [
        picture(ids, "Coin", "ui_coin", (0, -24), (84, 84), anchor=(0.5, 1), pivot=(0.5, 1)),
        label(ids, "Text", "金币不足", 44, (0, 20), (400, 64), color=RED, outline=False),
        watch, close])
    comps = [stretch(), plain(SHADE, raycast=True), comp("CanvasGroup", {"alpha": 1})]
    return node(ids, "BGNotEnough", comps, [note], active=False, oid=root_id)


# --- the finish helper's panels ---------------------------------------------------------

def finish_panels(ids, gm_id):
    """The finish screen and its pop-ups, when their module provides them: name -> (tree, id)."""
    out = {}
    for fn, field in (("race_finish", "RaceFinish"), ("countdown", "CountimeEndGamePn"),
                      ("x2popup", "x2popup"), ("free_trial", "FreeTrialPn"),
                      ("rate_us", "RateUs")):
        make = getattr(finish_screen, fn, None)
        if make is None:
            continue
        try:
            out[field] = make(ids, gm_id)
        except TypeError:
            out[field] = make(ids)
    return out


# --- the whole screen -------------------------------------------------------------------

def canvas_and_panels(ids, gm_id=None):
    """The run screen's canvas and the object id of each GUI manager panel field."""
    home_id = ids.take()
    panels = {
        "botomButton": bottom_controls(ids),
        "btnHomeSplash": home_bar(ids, home_id),
        "OptionSlash": option_panel(ids, home_id),
        "SpeedLine": speed_lines(ids),
        "SpecialSkillLeftSplash": skill_button(ids, gm_id),
        "BtnSkip": skip_button(ids, home_id),
        "CupAchievement": cup(ids),
        "FixWallSplash": fix_wall_screen(ids),
        "ShopPn": level_garage(ids, home_id),
        "BGNotEnough": not_enough(ids),
    }
    finish = finish_panels(ids, gm_id)
    # Back to front: run controls, the finish screen and its pop-ups, then the overlays.
    # The home bar stays usable over the finish screen.
    order = ["SpeedLine", "botomButton", "SpecialSkillLeftSplash", "BtnSkip", "OptionSlash",
             "FixWallSplash", "CupAchievement"]
    children = [panels[n] for n in order]
    for field in ("RaceFinish", "CountimeEndGamePn", "FreeTrialPn", "x2popup", "RateUs"):
        if field in finish:
            children.append(finish[field][0])
    settings, settings_id = settings_screen.panel(ids)
    children += [panels["btnHomeSplash"], panels["ShopPn"], panels["BGNotEnough"],
                 pause_screen(ids, home_id, settings_id)]
    ids_by_field = {name: tree["id"] for name, tree in panels.items()}
    ids_by_field["PauseSplash"] = children[-1]["id"]
    children.append(settings)
    for field, (tree, root_id) in finish.items():
        ids_by_field[field] = root_id
        if field == "RaceFinish":
            for button_name in ("Btnx2GoldInRaceFinish", "BtnResetFinish"):
                found = object_id(tree, button_name)
                if found is not None:
                    ids_by_field[button_name] = found
    hud = node(ids, "HUD", [stretch()], children)
    ids_by_field["HUD"] = hud["id"]
    return [canvas(ids, [hud], sort=10)], ids_by_field


def gui_manager(ids, panel_ids):
    fields = {name: ref(oid) for name, oid in sorted(panel_ids.items())}
    return obj(ids.take(), "GUIManager", components=[comp("GUIManager", fields)])


def build(ids, game_manager_id=None):
    """The run screen's objects for a level scene: the canvas and, when the game registers it,
    the GUI manager holding its panels. Buttons that call the run controller bind to
    `game_manager_id`."""
    objects, panel_ids = canvas_and_panels(ids, game_manager_id)
    if has("GUIManager"):
        objects.append(gui_manager(ids, panel_ids))
    return objects
