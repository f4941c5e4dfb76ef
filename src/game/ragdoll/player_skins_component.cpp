/*
 * Repaints one body part's sprite and tint when an outfit is announced, listening from awake until
 * onDestroy. OnPlayerChangeSkin sends the outfit through its checks in order: the menu case, then
 * the free outfit, then bought and equipped. entryIn picks the entry whose Component equals Cpn,
 * and dress applies it. ChangeSkin bypasses those checks and takes its sprite straight from the
 * caller.
 */
#include "game/ragdoll/player_skins_component.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "game/core/event_bus.hpp"
#include "game/ragdoll/stickman_skin_link.hpp"

namespace game {

void PlayerSkinsComponent::reflect(engine::TypeBuilder& b) {
    b.field("MySprite", &PlayerSkinsComponent::MySprite).field("Cpn", &PlayerSkinsComponent::Cpn);
}

void PlayerSkinsComponent::awake() {
    MySprite = getComponent<engine::SpriteRenderer>();
    RegisterListener(*this, EventID::OnChangeSkins, &PlayerSkinsComponent::OnPlayerChangeSkin);
}

void PlayerSkinsComponent::onDestroy() {
    RemoveEvent(*this, EventID::OnChangeSkins, &PlayerSkinsComponent::OnPlayerChangeSkin);
}

// The first match wins. The pointer leads into outfit.Cpn, so it must not outlive the outfit or a
// change to that list.
const SkinsCpn* PlayerSkinsComponent::entryIn(const PlayerSkinsObjectsAble& outfit) const {
    for (const SkinsCpn& entry : outfit.Cpn) {
        if (entry.Component == Cpn) {
            return &entry;
        }
    }
    return nullptr;
}

void PlayerSkinsComponent::ChangeSkin(const engine::AssetRef<engine::Sprite>& skin, bool isFree) {
    MySprite = getComponent<engine::SpriteRenderer>();
    if (!MySprite) {
        return;
    }
    MySprite->setColor(isFree ? kFreeTint : kOutfitTint);
    MySprite->setSprite(skin.shared());
}

void PlayerSkinsComponent::dress(const SkinsCpn& entry, engine::Color tint) {
    if (!MySprite) {
        MySprite = getComponent<engine::SpriteRenderer>();
    }
    if (MySprite) {
        MySprite->setColor(tint);
        MySprite->setSprite(entry.SpriteCpn.shared());
    }
}

void PlayerSkinsComponent::OnPlayerChangeSkin(
    const std::shared_ptr<const PlayerSkinsObjectsAble>* obj) {
    if (!obj || !*obj) {
        return;  // an announcement without an outfit dresses nothing
    }
    const PlayerSkinsObjectsAble& outfit = **obj;
    const SkinsCpn* entry = entryIn(outfit);
    // The menu branch returns before any ownership test, so the showcase outfit needs to be
    // neither bought nor equipped to appear.
    if (stickman_skin::inMenu(engine())) {
        // The start screen shows its showcase outfit in place of the free one; a bought
        // outfit the player wears stays on.
        if (!outfit.isTempPlate || !stickman_skin::showcaseMayDress(gameObject())) {
            return;
        }
        if (entry) {
            dress(*entry, kOutfitTint);
        }
        return;
    }
    // Handled before the prefs are read, so the free outfit needs no purchase record.
    if (outfit.isFree) {
        if (entry) {
            dress(*entry, kFreeTint);
        }
        return;
    }
    const engine::PrefStore& prefs = engine().prefs();
    if (!outfit.Isbuyed(prefs)) {
        engine::log::info("Your skin is not buyed");
        return;
    }
    if (!outfit.Equiped(prefs)) {
        engine::log::info("your skins is not active");
        return;
    }
    // An outfit with no entry for this part leaves the present sprite and tint in place.
    if (entry) {
        dress(*entry, kOutfitTint);
    }
}

}  // namespace game
