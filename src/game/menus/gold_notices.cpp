/*
 * Reacts to gold events in the menus: one component plays an animation when gold falls short, the
 * other shows how many portions a map still lacks. UINote remembers the map from the last note
 * event, so that later gold changes can run evaluate() again.
 */
#include "game/menus/gold_notices.hpp"

#include "engine/anim/animator.hpp"
#include "engine/engine.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/ads/constant.hpp"
#include "game/core/event_bus.hpp"
#include "game/garage/garage_common.hpp"

namespace game {

void UIBGGoldpn::reflect(engine::TypeBuilder& b) {
    b.field("Anim", &UIBGGoldpn::Anim);
}

void UIBGGoldpn::start() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnChangeAnimationWhenNotEnought,
                         &UIBGGoldpn::OnChangeAnimationWhenNotEnought);
    }
    // The animator stays off until the first shortage event enables it and fires its trigger.
    if (Anim) {
        Anim->setEnabled(false);
    }
}

void UIBGGoldpn::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnChangeAnimationWhenNotEnought,
                    &UIBGGoldpn::OnChangeAnimationWhenNotEnought);
    }
}

void UIBGGoldpn::OnChangeAnimationWhenNotEnought() {
    if (Anim) {
        Anim->setEnabled(true);
        Anim->setTrigger("run");
    }
}

void UINote::reflect(engine::TypeBuilder& b) {
    b.field("textnumber", &UINote::textnumber).field("Note", &UINote::Note);
}

// Rounds a shortfall up to whole portions: price 2000 with gold 750 lacks 1250, which gives 2 + 1
// = 3.
int UINote::portions(int price, int gold) {
    const int shortfall = price - gold;
    // Toward zero, then one more for a part portion.
    return shortfall / kPortion + (shortfall % kPortion != 0 ? 1 : 0);
}

void UINote::awake() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnNoteMoneyWatchVideo, &UINote::OnNoteMoneyWatchVideo);
        RegisterListener(*this, EventID::OnChangeGold, &UINote::OnChangeGold);
    }
    if (Note) {
        Note->setActive(false);
    }
}

void UINote::start() {
    channel_bridge::changeState(engine(), 8);
}

void UINote::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnNoteMoneyWatchVideo, &UINote::OnNoteMoneyWatchVideo);
        RemoveEvent(*this, EventID::OnChangeGold, &UINote::OnChangeGold);
    }
}

void UINote::OnNoteMoneyWatchVideo(const EventParam& param) {
    using MapPtr = std::shared_ptr<const MapsInfoScriptObjectAble>;
    const MapPtr* map = param.as<MapPtr>();
    if (!map || !*map) {
        return;
    }
    CurrentSelectmap = *map;
    evaluate();
}

void UINote::OnChangeGold() {
    // Gold can change before a map was chosen, and evaluate() needs one.
    if (CurrentSelectmap) {
        evaluate();
    }
}

void UINote::evaluate() {
    const int gold = garage::gold(engine());
    const int count = portions(CurrentSelectmap->Prices, gold);
    // Ten portions cover a shortfall of up to 5000; at 5001 the count is 11 and the note stays
    // hidden.
    bool shown = count >= 1 && count <= 10;
    // The count alone cannot tell that the gold suffices: price 2000 with gold 2100 gives -100,
    // which portions() turns into 0 + 1 = 1.
    if (gold >= CurrentSelectmap->Prices) {
        shown = false;
    }
    if (Note) {
        Note->setActive(shown);
    }
    if (textnumber) {
        textnumber->text = std::to_string(count);
    }
}

}  // namespace game
