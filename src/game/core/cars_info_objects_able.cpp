/*
 * Binds the vehicle records to their field names and keeps two flags per vehicle in the preference
 * store. Each flag key is a fixed prefix followed by `id`: a vehicle with `id` "7" uses
 * Car_isBuyed7 and Car_Equip7. The asset itself holds no purchase state, so both getters ask the
 * store on each call.
 */
#include "game/core/cars_info_objects_able.hpp"

#include "engine/render/sprite.hpp"
#include "engine/storage/pref_store.hpp"

namespace game {

void CarInfo::reflect(engine::TypeBuilder& b) {
    b.field("Icon", &CarInfo::Icon)
        .field("Banner", &CarInfo::Banner)
        .field("Description", &CarInfo::Description)
        .field("Mass", &CarInfo::Mass)
        .field("Supension", &CarInfo::Supension)
        .field("power", &CarInfo::power)
        .field("speed", &CarInfo::speed)
        .field("Prices", &CarInfo::Prices)
        .field("bonusGoldPecent", &CarInfo::bonusGoldPecent);
}

// The nested CarInfo is bound as one field, `_CarInfo`, and its own members are bound in
// CarInfo::reflect above; a member added to either struct needs a line in that struct's chain.
void CarsInfoObjectsAble::reflect(engine::TypeBuilder& b) {
    using C = CarsInfoObjectsAble;
    b.field("SpriteName", &C::SpriteName)
        .field("id", &C::id)
        .field("VType", &C::VType)
        .field("isFree", &C::isFree)
        .field("isMotor", &C::isMotor)
        .field("isTank", &C::isTank)
        .field("isHaveSpecialSkill", &C::isHaveSpecialSkill)
        .field("timeCownDownSpecialSkill", &C::timeCownDownSpecialSkill)
        .field("ForceSpecialSkillAccelerationRate", &C::ForceSpecialSkillAccelerationRate)
        .field("PercentForcePlayerWhenUseNitro", &C::PercentForcePlayerWhenUseNitro)
        .field("timeBonusForce", &C::timeBonusForce)
        .field("_CarInfo", &C::_CarInfo)
        .field("MaxFwdSpeed", &C::MaxFwdSpeed)
        .field("MaxBwdSpeed", &C::MaxBwdSpeed)
        .field("AccelerationRate", &C::AccelerationRate)
        .field("DecelerationRate", &C::DecelerationRate)
        .field("Brakespeed", &C::Brakespeed)
        .field("usemotor", &C::usemotor)
        .field("mortoSpeed", &C::mortoSpeed)
        .field("MaxMotorForce", &C::MaxMotorForce)
        .field("theAbilityToBreak", &C::theAbilityToBreak)
        .field("DameOffWall", &C::DameOffWall)
        .field("DameNormal1", &C::DameNormal1)
        .field("DameNormal2", &C::DameNormal2)
        .field("NumberBullet", &C::NumberBullet)
        .field("isChooseTemplate", &C::isChooseTemplate)
        .field("OffsetCam", &C::OffsetCam)
        .field("PlayerForce", &C::PlayerForce)
        .field("nameAudioStart", &C::nameAudioStart);
}

bool CarsInfoObjectsAble::isBuyed(const engine::PrefStore& prefs) const {
    // `isFree` plays no part here: a free vehicle also reads as not bought until the flag is
    // written.
    return prefs.getInt(kBoughtPrefix + id, 0) != 0;
}

void CarsInfoObjectsAble::setisBuyed(engine::PrefStore& prefs, bool bought) const {
    prefs.setInt(kBoughtPrefix + id, bought ? 1 : 0);
}

bool CarsInfoObjectsAble::Equiped(const engine::PrefStore& prefs) const {
    return prefs.getInt(kEquippedPrefix + id, 1) != 0;
}

void CarsInfoObjectsAble::setEquiped(engine::PrefStore& prefs, bool equipped) const {
    // Touches only this vehicle's key, so equipping one vehicle does not unequip another.
    prefs.setInt(kEquippedPrefix + id, equipped ? 1 : 0);
}

}  // namespace game
