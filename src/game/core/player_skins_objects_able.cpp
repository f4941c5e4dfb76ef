/*
 * Binds the outfit records to named fields through the type builder and keeps each outfit's bought
 * and equipped flags in the preference store. The getters read the store on every call and the
 * setters write to it, so the asset itself never changes.
 */
#include "game/core/player_skins_objects_able.hpp"

#include "engine/render/sprite.hpp"
#include "engine/storage/pref_store.hpp"

namespace game {

void SkinsCpn::reflect(engine::TypeBuilder& b) {
    b.field("Component", &SkinsCpn::Component).field("SpriteCpn", &SkinsCpn::SpriteCpn);
}

void PlayerSkinsObjectsAble::reflect(engine::TypeBuilder& b) {
    using C = PlayerSkinsObjectsAble;
    b.field("object_name", &C::object_name)
        .field("object_key", &C::object_key)
        .field("object_description", &C::object_description)
        .field("Link", &C::Link)
        .field("isFree", &C::isFree)
        .field("isHaveSpeciAllSkill", &C::isHaveSpeciAllSkill)
        .field("icon", &C::icon)
        .field("Banner", &C::Banner)
        .field("SpriteName", &C::SpriteName)
        .field("ImgSpecialSkill", &C::ImgSpecialSkill)
        .field("price", &C::price)
        .field("isTempPlate", &C::isTempPlate)
        .field("Cpn", &C::Cpn)
        .field("bonusGoldPercent", &C::bonusGoldPercent);
}

bool PlayerSkinsObjectsAble::Isbuyed(const engine::PrefStore& prefs) const {
    // The suffix follows object_key directly: "a" gives "aIsBuyed". Outfits with equal keys share
    // one flag.
    return prefs.getInt(object_key + "IsBuyed", 0) != 0;
}

void PlayerSkinsObjectsAble::setIsbuyed(engine::PrefStore& prefs, bool bought) const {
    prefs.setInt(object_key + "IsBuyed", bought ? 1 : 0);
}

bool PlayerSkinsObjectsAble::Equiped(const engine::PrefStore& prefs) const {
    return prefs.getInt(object_key + "Equiped", 0) != 0;
}

void PlayerSkinsObjectsAble::setEquiped(engine::PrefStore& prefs, bool equipped) const {
    // Writes this outfit's flag only; an outfit equipped earlier keeps its 1 until the caller
    // clears it.
    prefs.setInt(object_key + "Equiped", equipped ? 1 : 0);
}

}  // namespace game
