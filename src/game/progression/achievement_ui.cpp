/*
 * Fills and drives the achievements list and the start screen's attention star.
 * UIAchievemtController::rebuild() makes a row per catalogue entry from the template and hands the
 * entry to BtnAchievement::setonStart(), which copies progress and flags into the row and wires
 * its collect button. A press runs CollectionAction(), which grants the reward, stores the given
 * flag in the prefs and locks the button. The star is not told of this: UIBtnAchievement polls the
 * same prefs on update.
 */
#include "game/progression/achievement_ui.hpp"

#include <cmath>
#include <cstdio>

#include "engine/anim/animator.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_slider.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/economy.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/core/simple_pool.hpp"

namespace game {

namespace achievement_text {

std::string progress(float current, float target, const std::string& unit) {
    char text[64];
    // nearbyint rounds half to even by default, so 2.5 of 12.5 m reads "2/12.5 m". A best of 4.6
    // against 5 reads "5/5 s" although the achievement is still open. snprintf cuts an overlong
    // unit at the buffer's end.
    std::snprintf(text, sizeof text, "%.0f/%.7g %s", std::nearbyint(current),
                  static_cast<double>(target), unit.c_str());
    return text;
}

}  // namespace achievement_text

void BtnGoldAchievement::reflect(engine::TypeBuilder& b) {
    b.field("GoldAchie", &BtnGoldAchievement::GoldAchie)
        .field("ImgGold", &BtnGoldAchievement::ImgGold);
}

void BtnAchievement::reflect(engine::TypeBuilder& b) {
    b.field("txtTop", &BtnAchievement::txtTop)
        .field("txtBot", &BtnAchievement::txtBot)
        .field("txtPercentSlider", &BtnAchievement::txtPercentSlider)
        .field("IconObjectBonus", &BtnAchievement::IconObjectBonus)
        .field("slider_power", &BtnAchievement::slider_power)
        .field("BtnCollect", &BtnAchievement::BtnCollect)
        .field("GoldAchie", &BtnAchievement::GoldAchie)
        .method("CollectionAction", &BtnAchievement::CollectionAction);
}

engine::UIButton* BtnAchievement::collectButton() const {
    return BtnCollect ? BtnCollect->getComponent<engine::UIButton>() : nullptr;
}

// Looked up by name, so the row template must keep an `ImgLock` under BtnCollect; without one the
// row works but shows no lock.
engine::GameObject* BtnAchievement::collectLock() const {
    engine::Transform* t = BtnCollect ? BtnCollect->transform().find("ImgLock") : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// Can be called again to refill a row. A null entry only clears Achievement, which makes
// CollectionAction() do nothing, and leaves the visuals as they were.
void BtnAchievement::setonStart(const AchievementPtr& achievement) {
    Achievement = achievement;
    if (!achievement) {
        return;
    }
    const AchievementScriptObjectable& a = *achievement;
    if (txtTop) {
        txtTop->text = a.TopAchievement;
    }
    if (txtBot) {
        txtBot->text = a.BotAchievement;
    }
    std::string unit;
    switch (a._TypeMission) {
        case TypeMission::AirTime:
            unit = achievement_text::kUnitSeconds;
            break;
        case TypeMission::Height:
        case TypeMission::Distance:
            unit = achievement_text::kUnitMetres;
            break;
        default:
            break;
    }
    Currentval = achievements::currentValue(engine(), a);
    MaxVal = achievements::targetValue(a);

    // Blanked first, so a refilled row does not keep the coin and amount of an earlier gold reward
    // when the new one is a vehicle or an outfit.
    if (GoldAchie) {
        if (GoldAchie->GoldAchie) {
            GoldAchie->GoldAchie->text.clear();
        }
        if (GoldAchie->ImgGold) {
            GoldAchie->ImgGold->setEnabled(false);
        }
    }
    if (IconObjectBonus) {
        IconObjectBonus->gameObject().setActive(false);
        if (a._TypeAchievement == TypeAchievement::gold_vehicle) {
            IconObjectBonus->sprite = a._Gold_Vehicle._IconVehicle;
            IconObjectBonus->gameObject().setActive(true);
        } else if (a._TypeAchievement == TypeAchievement::gold_skin) {
            IconObjectBonus->sprite = a._Gold_skin._IconSkin;
            IconObjectBonus->gameObject().setActive(true);
        }
    }
    if (a._TypeAchievement == TypeAchievement::gold && GoldAchie) {
        if (GoldAchie->GoldAchie) {
            GoldAchie->GoldAchie->text = Economy::IntToCurrencyString(a._GoldBonus._Gold, ",");
        }
        if (GoldAchie->ImgGold) {
            GoldAchie->ImgGold->setEnabled(true);
        }
    }

    // Snapshots: an achievement finished while the row is on screen shows up only when the row is
    // filled again.
    isEndMission = a.IsEndMission(engine().prefs());
    isGivedGift = a.IsGivedGift(engine().prefs());
    // Button and progress exclude each other: a finished row shows the button, even once its
    // reward is collected, an unfinished one the bar and its text.
    if (BtnCollect) {
        BtnCollect->setActive(isEndMission);
    }
    if (slider_power) {
        slider_power->gameObject().setActive(!isEndMission);
        if (!isEndMission) {
            // The bar shows the fraction reached, so a best of 3 against 12 gives 0.25.
            slider_power->setRange(0.0f, 1.0f);
            // A target of 0 would divide into NaN.
            slider_power->setValueWithoutNotify(MaxVal > 0.0f ? Currentval / MaxVal : 0.0f);
        }
    }
    if (txtPercentSlider) {
        txtPercentSlider->gameObject().setActive(!isEndMission);
        txtPercentSlider->text = achievement_text::progress(Currentval, MaxVal, unit);
    }
    // bound_ keeps a refill from adding a second listener, which would run CollectionAction()
    // twice per press. The captured Ref is tested in case the row is gone by then.
    if (engine::UIButton* button = collectButton(); button && !bound_) {
        bound_ = true;
        button->addClickListener([self = engine::Ref<BtnAchievement>(this)] {
            if (self) {
                self->CollectionAction();
            }
        });
    }
    showCollectState();
}

void BtnAchievement::showCollectState() {
    // Open only between finishing and collecting; otherwise the button does not react and the lock
    // is shown.
    const bool open = isEndMission && !isGivedGift;
    if (engine::UIButton* button = collectButton()) {
        button->interactable = open;
    }
    if (engine::GameObject* lock = collectLock()) {
        lock->setActive(!open);
    }
}

void BtnAchievement::CollectionAction() {
    // The prefs are asked besides the row's own copy, because the reward may have been given
    // elsewhere since the row was filled.
    if (!Achievement || !isEndMission || isGivedGift ||
        Achievement->IsGivedGift(engine().prefs())) {
        return;
    }
    const AchievementScriptObjectable& a = *Achievement;
    if (auto* sounds = engine().module<engine::SoundManager>()) {
        sounds->playEffect("Win");
    }
    switch (a._TypeAchievement) {
        case TypeAchievement::gold_vehicle:
            OnSetChangeVehicle(a._Gold_Vehicle.VehicleBonus);
            break;
        case TypeAchievement::gold_skin:
            OnSetChangeSkin(a._Gold_skin.SkinBonus);
            break;
        case TypeAchievement::gold: {
            // The coin burst is decoration: with no pool, pooled object or button the gold is
            // still paid.
            SimplePool* pool = engine().findObjectOfType<SimplePool>();
            if (engine::GameObject* coins =
                    pool ? pool->GetObjectForType("CoinsParticle", true) : nullptr;
                coins && BtnCollect) {
                coins->transform().setPosition(BtnCollect->transform().position());
                coins->setActive(true);
            }
            if (Economy* economy = Economy::instance(engine())) {
                economy->setMoney(economy->money() + a._GoldBonus._Gold);
            }
            break;
        }
        default:
            break;
    }
    // Recorded in both places: the pref outlasts this row, the member lets showCollectState() lock
    // the button at once.
    a.setIsGivedGift(engine().prefs(), true);
    isGivedGift = true;
    showCollectState();
}

void BtnAchievement::OnSetChangeVehicle(VehicleType type) {
    LoadFromResources* catalogue = LoadFromResources::instance(engine());
    if (!catalogue) {
        return;
    }
    // Only the first match is unlocked, even if the catalogue holds several cars of this kind.
    for (const auto& car : catalogue->GetAllCars()) {
        if (car && car->VType == type) {
            car->setisBuyed(engine().prefs(), true);
            return;
        }
    }
    engine::log::warn("achievement: no vehicle of the reward's kind");
}

void BtnAchievement::OnSetChangeSkin(StickmanSkinsEnums skin) {
    LoadFromResources* catalogue = LoadFromResources::instance(engine());
    if (!catalogue) {
        return;
    }
    for (const auto& s : catalogue->GetAllSkins()) {
        if (s && s->Link == skin) {
            s->setIsbuyed(engine().prefs(), true);
            return;
        }
    }
    engine::log::warn("achievement: no outfit of the reward's kind");
}

void UIAchievemtController::reflect(engine::TypeBuilder& b) {
    b.field("prefBtnAchie", &UIAchievemtController::prefBtnAchie);
}

void UIAchievemtController::start() {
    started_ = true;
    rebuild();
}

void UIAchievemtController::onEnable() {
    // start() does the first build; this guard keeps an enable that comes before it from building
    // the rows as well.
    if (started_) {
        rebuild();
    }
}

void UIAchievemtController::rebuild() {
    // Old rows go first, or each showing would add another full set. All children are removed, so
    // nothing else should be parented here.
    for (engine::Transform* child : transform().children()) {
        engine().destroy(child->gameObject());
    }
    AllAchie = achievements::all(engine());
    if (!prefBtnAchie) {
        engine::log::warn("UIAchievemtController: no row template");
        return;
    }
    for (temp = 0; temp < static_cast<int>(AllAchie.size()); ++temp) {
        const AchievementPtr& a = AllAchie[static_cast<size_t>(temp)];
        if (!a) {
            continue;
        }
        engine::GameObject& row =
            engine().resources().instantiate(*prefBtnAchie, {}, {}, &transform());
        const engine::Vec3 p = row.transform().localPosition();
        row.transform().setLocalPosition({p.x, p.y, 0.0f});
        row.transform().setLocalScale({1.0f, 1.0f, 1.0f});
        if (BtnAchievement* r = row.getComponent<BtnAchievement>()) {
            // Unique names, so scripted clicks reach each row's button.
            if (r->BtnCollect) {
                r->BtnCollect->setName(kCollectPrefix + a->id);
            }
            r->setonStart(a);
        }
    }
}

void UIBtnAchievement::reflect(engine::TypeBuilder& b) {
    b.field("AnimatorStar", &UIBtnAchievement::AnimatorStar);
}

void UIBtnAchievement::start() {
    if (AnimatorStar) {
        AnimatorStar->setActive(false);
    }
    AllAchi = achievements::all(engine());
}

bool UIBtnAchievement::starShown() const {
    for (const AchievementPtr& a : AllAchi) {
        // The same condition as `open` in BtnAchievement::showCollectState(), but read from the
        // prefs on each call, so the star goes out after the last collection.
        if (a && a->IsEndMission(engine().prefs()) && !a->IsGivedGift(engine().prefs())) {
            return true;
        }
    }
    return false;
}

void UIBtnAchievement::update() {
    if (ischecking || !AnimatorStar) {
        return;
    }
    ischecking = true;
    const bool show = starShown();
    if (AnimatorStar->activeSelf() != show) {
        AnimatorStar->setActive(show);
    }
    ischecking = false;
}

void starAnim::start() {
    Anim = gameObject().getComponent<engine::Animator>();
    img = gameObject().getComponent<engine::UIImage>();
    if (img) {
        img->setEnabled(true);
    }
    if (Anim) {
        Anim->setEnabled(true);
        // Each star draws its own rate, so several on screen do not blink in step.
        Anim->setFrameRate(engine().random().range(40.0f, 500.0f));
    }
}

}  // namespace game
