"""The outfit catalogue ("skins") and the map records ("Maps")."""

from content_common import data_asset
from stickman import PARTS


def parts(prefix="stickman_"):
    return [{"Component": p, "SpriteCpn": prefix + p} for p in PARTS]


def generate(write):
    # The free black stickman (tinted at run time) and the plain one the menu demo wears.
    write("Resources/skins/Black.json", data_asset("PlayerSkinsObjectsAble", {
        "object_name": "Black", "object_key": "black",
        "object_description": "经典黑衣，什么撞击都扛得住。", "isFree": True,
        "icon": "stickman_head", "Banner": "stickman_body", "price": 0, "Cpn": parts()}))
    write("Resources/skins/Template.json", data_asset("PlayerSkinsObjectsAble", {
        "object_name": "Template", "object_key": "template",
        "object_description": "纯白款，展示用。", "isTempPlate": True,
        "icon": "stickman_head", "Banner": "stickman_body", "price": 500, "Cpn": parts()}))
    write("Resources/Maps/Missions/LV0.json", data_asset("MissionOnMapScriptObjectAble", {
        "ID": "lv0",
        "MissionMap": {"Mission1": "飞出 100 米", "Mission2": "飞出 150 米",
                       "Mission3": "飞出 200 米", "MissionVal1": 10, "MissionVal2": 20,
                       "MissionVal3": 30},
        "ListMissionChild": [{}, {}, {}]}))
    write("Resources/Maps/LV0.json", data_asset("MapsInfoScriptObjectAble", {
        "IDMAP": "lv0", "ID": 0, "MapName": "新手坡道", "IsFree": True, "MapImage": "map_lv0",
        "MapMission": "Maps/Missions/LV0", "Prices": 10000}))

    # The second map: locked until bought (or tried once for a video).
    write("Resources/Maps/Missions/LV1.json", data_asset("MissionOnMapScriptObjectAble", {
        "ID": "lv1",
        "MissionMap": {"Mission1": "飞出 150 米", "Mission2": "飞出 220 米",
                       "Mission3": "飞出 300 米", "MissionVal1": 20, "MissionVal2": 40,
                       "MissionVal3": 60},
        "ListMissionChild": [{}, {}, {}]}))
    write("Resources/Maps/LV1.json", data_asset("MapsInfoScriptObjectAble", {
        "IDMAP": "lv1", "ID": 1, "MapName": "断崖飞跃", "IsFree": False, "MapImage": "map_lv0",
        "LockImage": "ui_icon_lock", "MapMission": "Maps/Missions/LV1", "Prices": 2000}))
