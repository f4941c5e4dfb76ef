/*
 * Describes the outfits a stickman can wear as data assets: catalogue details, plus a list pairing
 * body parts with sprites. The accessors take the preference store as an argument, so an asset
 * holds no player progress and can be shared. Two enums give parts and skins fixed numbers, and
 * the tables at the end of the header tie those numbers to names.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"

namespace engine {
class PrefStore;
class Sprite;
}  // namespace engine

namespace game {

// Body parts of the stickman that a skin dresses.
enum class PlayerComponentID : int32_t {
    // The numbers are explicit, so reordering these lines changes no value; renumbering one means
    // changing the name table below as well.
    head = 0,
    Neck = 1,
    body = 2,
    hip = 3,
    HL1 = 4,
    HL2 = 5,
    HR1 = 6,
    HR2 = 7,
    LL1 = 8,
    LL2 = 9,
    LR1 = 10,
    LR2 = 11,
    IT1 = 12,
    IT2 = 13,
};

// Which stickman skin a catalogue entry is.
enum class StickmanSkinsEnums : int32_t {
    none = 0,
    SpiderMan = 1,
    PoliceMan = 2,
    PrisonMan = 3,
    MetalMan = 4,
    GreenMan = 5,
    StarMan = 6,
    DarkMan = 7,
};

// One dressed body part: which part and its picture.
struct SkinsCpn {
    RAGDRIVE_RECORD(SkinsCpn)
    static void reflect(engine::TypeBuilder& b);

    // There is no "unset" part, so a new record already means head until another part is assigned.
    PlayerComponentID Component = PlayerComponentID::head;
    engine::AssetRef<engine::Sprite> SpriteCpn;
};

// One outfit of the catalogue ("skins"). Bought and equipped live in the preference store
// under keys made from `object_key`; unlike a vehicle, an outfit never written is not equipped.
class PlayerSkinsObjectsAble final : public engine::Asset {
    RAGDRIVE_TYPE(PlayerSkinsObjectsAble, engine::Asset)

public:
    static void reflect(engine::TypeBuilder& b);

    bool Isbuyed(const engine::PrefStore& prefs) const;
    void setIsbuyed(engine::PrefStore& prefs, bool bought) const;
    bool Equiped(const engine::PrefStore& prefs) const;
    void setEquiped(engine::PrefStore& prefs, bool equipped) const;

    std::string object_name;
    // Prefix of both store keys. After a change, flags saved under the old key are no longer
    // found, and the outfit reads as not bought and not equipped.
    std::string object_key;
    std::string object_description;
    StickmanSkinsEnums Link = StickmanSkinsEnums::none;
    // Isbuyed does not look at this flag; code that treats free outfits as owned has to test both.
    bool isFree = false;
    bool isHaveSpeciAllSkill = false;
    engine::AssetRef<engine::Sprite> icon;
    engine::AssetRef<engine::Sprite> Banner;
    engine::AssetRef<engine::Sprite> SpriteName;
    engine::AssetRef<engine::Sprite> ImgSpecialSkill;
    int price = 1;
    bool isTempPlate = false;
    // A plain list: nothing here stops a part from being missing or appearing twice.
    std::vector<SkinsCpn> Cpn;
    int bonusGoldPercent = 0;
};

}  // namespace game

// Repeats the enum by hand, so a part added above needs its line here too.
RAGDRIVE_ENUM(game::PlayerComponentID, {{"head", 0},
                                        {"Neck", 1},
                                        {"body", 2},
                                        {"hip", 3},
                                        {"HL1", 4},
                                        {"HL2", 5},
                                        {"HR1", 6},
                                        {"HR2", 7},
                                        {"LL1", 8},
                                        {"LL2", 9},
                                        {"LR1", 10},
                                        {"LR2", 11},
                                        {"IT1", 12},
                                        {"IT2", 13}})
RAGDRIVE_ENUM(game::StickmanSkinsEnums, {{"none", 0},
                                         {"SpiderMan", 1},
                                         {"PoliceMan", 2},
                                         {"PrisonMan", 3},
                                         {"MetalMan", 4},
                                         {"GreenMan", 5},
                                         {"StarMan", 6},
                                         {"DarkMan", 7}})
