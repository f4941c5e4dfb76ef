"""The outfit catalogue ("skins") and the map records ("Maps")."""

from content_common import data_asset
from stickman import PARTS


def parts(prefix="stickman_"):
    return [{"Component": p, "SpriteCpn": prefix + p} for p in PARTS]


# The outfits for sale (art: tools/art/gen_skins.py), cheapest first; the first is affordable
# with the starting gold.
OUTFITS = [
    ("Prison", "prison", "PrisonMan", 800, "囚服：黑白条纹，越狱专用。"),
    ("Police", "police", "PoliceMan", 1200, "警服：天蓝衬衫，深色长裤，黑色警帽。"),
    ("Green", "green", "GreenMan", 1800, "绿衣：一身草绿紧身衣。"),
    ("Star", "star", "StarMan", 2500, "明星：金色礼服，胸口一颗白星。"),
    ("Metal", "metal", "MetalMan", 3500, "钢甲：钢板护甲，铆钉加固。"),
    ("Spider", "spider", "SpiderMan", 5000, "杂技：红色杂技服，黑色缝线。"),
    ("Dark", "dark", "DarkMan", 8000, "暗夜：深灰战衣，红色护目镜。"),
]


def generate(write):
    # The free black stickman (its plain parts, tinted black at run time) and the start
    # screen's showcase driver.
    write("Resources/skins/Black.json", data_asset("PlayerSkinsObjectsAble", {
        "object_name": "Black", "object_key": "black",
        "object_description": "经典黑衣，什么撞击都扛得住。", "isFree": True,
        "icon": "skin_black_icon", "Banner": "skin_black_banner", "price": 0, "Cpn": parts()}))
    write("Resources/skins/Template.json", data_asset("PlayerSkinsObjectsAble", {
        "object_name": "Template", "object_key": "template",
        "object_description": "赛车手：白色赛车服，开场表演专用。", "isTempPlate": True,
        "icon": "skin_template_icon", "Banner": "skin_template_banner", "price": 500,
        "Cpn": parts("skin_template_")}))
    for asset, key, link, price, text in OUTFITS:
        write(f"Resources/skins/{asset}.json", data_asset("PlayerSkinsObjectsAble", {
            "object_name": asset, "object_key": key, "object_description": text, "Link": link,
            "isFree": False, "isHaveSpeciAllSkill": False, "bonusGoldPercent": 0,
            "icon": f"skin_{key}_icon", "Banner": f"skin_{key}_banner", "price": price,
            "Cpn": parts(f"skin_{key}_")}))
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
