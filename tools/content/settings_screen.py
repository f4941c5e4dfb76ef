"""The settings screen the start screen and the pause screen open: volumes, blood, fullscreen,
the best-run ghost, the language and the keys of the controls.

It is one overlay laid out on the 1280 x 720 reference: a dim over the whole screen and a
window in the middle, with the sound and display settings on the left and the keys on the
right. `panel(ids)` returns the object tree to place last on a canvas (it draws over the
screen) and the id to bind an "Open" button to.
"""

from content_common import comp, has, ref
from ui_kit import (CHARCOAL, DIM, GOLD, GRASS, INK, MIST, RED, SKY, WHITE, call, image, label,
                    node, plain, rect, round_button, stretch, wide_button)

TYPES = {"UISettings", "UIControlsHelp"}

WINDOW = (1000, 600)
ROW_TOP = -120
ROW_STEP = 66
KEY_ROWS = (("Gas", "油门"), ("Aim", "瞄准"), ("Brake", "刹车"), ("Reset", "重来"),
            ("Pause", "暂停键"))


def slider(ids, name, pos):
    slider_id, fill_id, handle_id = ids.take(), ids.take(), ids.take()
    return node(ids, name, [
        rect(pos, (240, 30), (0.5, 1), (0, 0.5)),
        comp("UISlider", {"minValue": 0, "maxValue": 1, "value": 1, "direction": "leftToRight",
                          "fillRect": ref(fill_id, "UIRect"),
                          "handleRect": ref(handle_id, "UIRect"), "onValueChanged": []})], [
        node(ids, "Background", [stretch(), image("ui_bar_bg", raycast=True)]),
        node(ids, "Fill", [stretch(), image("ui_bar_fill")], oid=fill_id),
        node(ids, "Handle", [rect((0, 0), (44, 14), (0, 0), amax=(0, 1)),
                             image("ui_button_round", WHITE)], oid=handle_id)],
        oid=slider_id)


def toggle(ids, name, pos):
    toggle_id, check_id = ids.take(), ids.take()
    check = node(ids, "CheckMark", [rect((0, 0), (46, 46)), image("ui_icon_check")],
                 oid=check_id)
    return node(ids, name, [
        rect(pos, (58, 58), (0.5, 1), (0, 0.5)), image("ui_toggle_box", raycast=True),
        comp("UIToggle", {"isOn": True, "graphic": ref(check_id, "UIImage"),
                          "onValueChanged": []})], [check], oid=toggle_id)


def row_label(ids, name, caption, x, y, width=220):
    return label(ids, name, caption, 28, (x, y), (width, 50), anchor=(0.5, 1), pivot=(0, 0.5),
                 align="middleLeft", color=INK, outline=False)


def panel(ids):
    """(the overlay's tree, the id of its UISettings object)."""
    root_id, overlay_id = ids.take(), ids.take()
    calls = has("UISettings")

    def bind(method):
        return [call(root_id, method)] if calls else []

    left_x, right_x = -460, 90
    children = []
    fields = {}
    rows = (("Music", "音乐", "slider", "musicSlider"),
            ("Effects", "音效音量", "slider", "effectsSlider"),
            ("Blood", "血液效果", "toggle", "bloodToggle"),
            ("Fullscreen", "全屏", "toggle", "fullscreenToggle"),
            ("Ghost", "最佳成绩幽灵", "toggle", "ghostToggle"))
    for i, (name, caption, kind, field) in enumerate(rows):
        y = ROW_TOP - i * ROW_STEP
        children.append(row_label(ids, name + "Label", caption, left_x, y))
        widget = (slider if kind == "slider" else toggle)(ids, "Settings" + name,
                                                          (left_x + 230, y))
        children.append(widget)
        fields[field] = ref(widget["id"], "UISlider" if kind == "slider" else "UIToggle")
    y = ROW_TOP - len(rows) * ROW_STEP
    children.append(row_label(ids, "LanguageLabel", "语言", left_x, y))
    for name, caption, x, field, method in (
            ("BtnChinese", "中文", left_x + 230, "btnChinese", "SetChinese"),
            ("BtnEnglish", "English", left_x + 370, "btnEnglish", "SetEnglish")):
        b = wide_button(ids, name, caption, MIST, (x, y), 0.58, bind(method), anchor=(0.5, 1),
                        pivot=(0, 0.5), font=28)
        b["children"][0]["components"][1]["fields"]["color"] = list(INK)
        b["children"][0]["components"][1]["fields"]["outline"] = False
        b["children"][0]["components"][1]["fields"]["shadow"] = False
        children.append(b)
        fields[field] = ref(b["id"], "UIImage")

    # The keys: one button per control showing its key; a click waits for the next key.
    children.append(label(ids, "KeysTitle", "按键", 30, (right_x + 195, ROW_TOP + 10), (380, 44),
                          anchor=(0.5, 1), color=CHARCOAL, outline=False))
    for i, (name, caption) in enumerate(KEY_ROWS):
        y = ROW_TOP - 50 - i * 60
        children.append(row_label(ids, "Key" + name + "Label", caption, right_x, y, width=180))
        text_id = ids.take()
        b = wide_button(ids, "BtnKey" + name, "", SKY, (right_x + 275, y), 0.7,
                        bind("Rebind" + name), anchor=(0.5, 1), font=28)
        b["children"][0]["id"] = text_id
        children.append(b)
        fields["txtKey" + name] = ref(text_id, "UIText")
    restore_y = ROW_TOP - 50 - len(KEY_ROWS) * 60
    children.append(wide_button(ids, "BtnRestoreKeys", "恢复默认按键", GOLD,
                                (right_x + 275, restore_y), 0.8, bind("RestoreKeys"),
                                anchor=(0.5, 1), font=26))
    prompt_id = ids.take()
    children.append(label(ids, "Prompt", "点击按键可以重新设置", 24,
                          (right_x + 210, restore_y - 54), (360, 36), anchor=(0.5, 1),
                          color=CHARCOAL, outline=False, oid=prompt_id))
    fields["txtPrompt"] = ref(prompt_id, "UIText")

    close = round_button(ids, "BtnSettingsClose", "ui_icon_close", RED, (-6, -6),
                         bind("Close"), anchor=(1, 1), size=72)
    done = wide_button(ids, "BtnSettingsDone", "完成", GRASS, (0, 34), 0.8, bind("Close"),
                       anchor=(0.5, 0), pivot=(0.5, 0), font=34)
    ribbon = node(ids, "Title", [rect((0, 0), (300, 84), (0.5, 1)), image("ui_button", SKY)], [
        label(ids, "TitleText", "设置", 44, (0, 4), (280, 70), shadow=True)])
    box = node(ids, "SettingsWindow", [rect((0, 0), WINDOW), image("ui_panel", raycast=True)],
               [ribbon] + children + [done, close])
    overlay = node(ids, "SettingsPanel", [stretch(), plain(DIM, raycast=True)], [box],
                   oid=overlay_id, active=False)
    fields["panel"] = ref(overlay_id)
    comps = [stretch()]
    if calls:
        comps.append(comp("UISettings", fields))
    return node(ids, "Settings", comps, [overlay], oid=root_id), root_id


def open_button(ids, name, settings_id, pos, anchor, pivot, size=88):
    """The round gear button that opens the settings screen."""
    bindings = [call(settings_id, "Open")] if has("UISettings") else []
    return round_button(ids, name, "ui_icon_settings", SKY, pos, bindings, anchor, pivot,
                        size=size)


def controls_help(ids, pos, box, anchor=(0.5, 0), pivot=(0.5, 0), size=22, color=WHITE,
                  wrap=False):
    """A line with the bound key of every control, kept current by its component."""
    comps = [rect(pos, box, anchor, pivot),
             comp("UIText", {"text": "", "font": "Alibaba-Bold", "fontSize": size,
                             "color": list(color), "alignment": "middleCenter", "wrap": wrap,
                             "outline": color == WHITE, "shadow": False,
                             "effectColor": [*INK[:3], 0.9], "raycastTarget": False})]
    if has("UIControlsHelp"):
        comps.append(comp("UIControlsHelp", {}))
    return node(ids, "ControlsHelp", comps)
