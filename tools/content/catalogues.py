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
    import level_kit
    for level in level_kit.levels():
        write_map(write, level)


def write_map(write, level):
    """The map record and its missions: free maps open from the start, the others are bought
    (or tried once for a video)."""
    m, n = level.map, level.n
    write(f"Resources/Maps/Missions/LV{n}.json", data_asset("MissionOnMapScriptObjectAble", {
        "ID": level.map_id,
        "MissionMap": {"Mission1": m.missions[0], "Mission2": m.missions[1],
                       "Mission3": m.missions[2], "MissionVal1": m.vals[0],
                       "MissionVal2": m.vals[1], "MissionVal3": m.vals[2]},
        "ListMissionChild": [{}, {}, {}]}))
    record = {"IDMAP": level.map_id, "ID": n, "MapName": m.name, "IsFree": m.free,
              "MapImage": m.image or f"map_lv{n}"}
    if not m.free:
        record["LockImage"] = "ui_icon_lock"
    record |= {"MapMission": f"Maps/Missions/LV{n}", "Prices": m.price}
    write(f"Resources/Maps/LV{n}.json", data_asset("MapsInfoScriptObjectAble", record))
