/*
 * Tilts the launch ramp by a stored angle, keeps its wall, trigger and art lined up with the
 * deck's end, and runs the UI for those settings. captureLayout measures the scene's offsets once
 * at start, before update replaces the authored tilt; after that, update reads the angle each
 * frame and layOut applies the offsets at the new end. The slider and the toggle read the same
 * preference keys as the ramp, and the UI actions pass the player's changes to GameManager.
 */
#include "game/level/bridge_wall.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/type_registry.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_slider.hpp"
#include "engine/ui/ui_toggle.hpp"
#include "game/ads/fb_manager.hpp"
#include "game/core/storage_local.hpp"
#include "game/enemies/enemies_types.hpp"
#include "game/level/balls/balls_types.hpp"
#include "game/level/barriers.hpp"
#include "game/level/goals/goals_types.hpp"
#include "game/level/hazards/hazards_types.hpp"
#include "game/level/water/water_types.hpp"
#include "game/run/game_manager.hpp"

namespace game {

void bridgeWall::reflect(engine::TypeBuilder& b) {
    b.field("_Wall", &bridgeWall::_Wall)
        .field("Trigger", &bridgeWall::Trigger)
        .field("Art", &bridgeWall::Art)
        .field("deckLength", &bridgeWall::deckLength)
        .method("setWall", &bridgeWall::setWall);
}

float bridgeWall::rateBridgWall() const {
    return engine().prefs().getFloat(kRateKey, kDefaultRate);
}
void bridgeWall::setrateBridgWall(float degrees) {
    engine().prefs().setFloat(kRateKey, degrees);
}
// With nothing stored the value is 1, so the wall is shown by default.
int bridgeWall::ishasWall() const {
    return engine().prefs().getInt(kHasWallKey, 1);
}
void bridgeWall::setishasWall(int value) {
    engine().prefs().setInt(kHasWallKey, value);
}

void bridgeWall::setWall(int val) {
    // Stored first, because showWall reads the preference back instead of taking the value.
    setishasWall(val);
    showWall();
}

void bridgeWall::showWall() {
    if (_Wall) {
        _Wall->gameObject().setActive(ishasWall() == 1);
    }
}

void bridgeWall::start() {
    showWall();
    captureLayout();
}

void bridgeWall::update() {
    // The ramp stands 1.5 degrees steeper than the stored angle: the default 10 gives 11.5.
    const float tilt = rateBridgWall() + 1.5f;
    transform().setLocalEulerAngles({0.0f, 0.0f, tilt});
    // World rotation is reset after the ramp has turned, so that parts carried round by it end up
    // upright again.
    if (_Wall) {
        _Wall->setEulerAngles({0.0f, 0.0f, 0.0f});
    }
    if (Trigger) {
        Trigger->setEulerAngles({0.0f, 0.0f, 0.0f});
    }
    if (laidOut_) {
        layOut(tilt);
    }
}

// With the pivot at (0, 0), a deckLength of 10 and a tilt of 30, the end is at about (8.66, 5).
engine::Vec2 bridgeWall::deckEnd(float tilt) const {
    const engine::Vec3 pivot = transform().position();
    const float a = tilt * engine::kDeg2Rad;
    return {pivot.x + deckLength * std::cos(a), pivot.y + deckLength * std::sin(a)};
}

namespace {
engine::Vec2 xy(engine::Vec3 v) {
    return {v.x, v.y};
}
}  // namespace

void bridgeWall::captureLayout() {
    // Without a deck length laidOut_ stays false, and update then only turns the ramp and keeps
    // the parts upright.
    if (deckLength <= 0.0f) {
        return;
    }
    // This has to be the scene's own tilt: offsets taken after update had changed it would be
    // measured from the wrong end point.
    const float authored = transform().eulerAngles().z;
    const engine::Vec2 end = deckEnd(authored);
    if (_Wall) {
        wallOffset_ = xy(_Wall->position()) - end;
        wallScaleY_ = _Wall->localScale().y;
        auto* box = _Wall->gameObject().getComponent<engine::BoxCollider2D>();
        // Height in world units, scale included. It stays 0 without a box, and layOut then moves
        // the wall without trimming it.
        wallHeight_ = box ? box->size().y * _Wall->lossyScale().y : 0.0f;
    }
    if (Trigger) {
        triggerOffset_ = xy(Trigger->position()) - end;
    }
    if (Art) {
        const engine::Vec3 s = Art->localScale();
        const engine::Vec2 rise = end - xy(transform().position());
        // Dividing by the scale gives the deck's end in the art's own units: a rise of (8, 2) at
        // scale (2, 1) becomes (4, 2). A zero scale gives 0, which tells layOut not to stretch the
        // art.
        artDeckEnd_ = {s.x != 0.0f ? rise.x / s.x : 0.0f, s.y != 0.0f ? rise.y / s.y : 0.0f};
    }
    laidOut_ = true;
}

void bridgeWall::layOut(float tilt) {
    const engine::Vec2 pivot = xy(transform().position());
    const engine::Vec2 end = deckEnd(tilt);
    if (_Wall) {
        const float z = _Wall->position().z;
        engine::Vec2 centre = end + wallOffset_;
        if (wallHeight_ > 0.0f) {
            // The wall stands on the ground at most: a low ramp shortens it from below.
            const float top = centre.y + wallHeight_ / 2.0f;
            // The pivot's height counts as the ground. With the pivot at 0, a wall 4 high and its
            // centre at 1, the top is 3 and the bottom is cut from -1 to 0, leaving a height of 3
            // centred at 1.5.
            const float bottom = std::max(pivot.y, top - wallHeight_);
            // The minimum keeps the scale above zero when the top is at or below the ground.
            const float height = std::max(top - bottom, 0.01f);
            centre.y = (top + bottom) / 2.0f;
            engine::Vec3 scale = _Wall->localScale();
            // Scaled from the authored value, not the current one, so trimming does not add up
            // from frame to frame and the wall regains its full height on a steeper ramp.
            scale.y = wallScaleY_ * height / wallHeight_;
            _Wall->setLocalScale(scale);
        }
        _Wall->setPosition({centre.x, centre.y, z});
    }
    if (Trigger) {
        const engine::Vec2 at = end + triggerOffset_;
        Trigger->setPosition({at.x, at.y, Trigger->position().z});
    }
    // Both parts must be positive because they are divisors below. With an authored end of (4, 2),
    // a new rise of (6, 3) gives a scale of (1.5, 1.5).
    if (Art && artDeckEnd_.x > 0.0f && artDeckEnd_.y > 0.0f) {
        Art->setEulerAngles({0.0f, 0.0f, 0.0f});
        Art->setPosition({pivot.x, pivot.y, Art->position().z});
        const engine::Vec2 rise = end - pivot;
        Art->setLocalScale({rise.x / artDeckEnd_.x, rise.y / artDeckEnd_.y, Art->localScale().z});
    }
}

namespace {
// Null when no manager exists, in which case the wall buttons and the slider do nothing.
GameManager* gameManager(engine::Engine& engine) {
    return GameManager::InstanceIfExist(engine);
}
}  // namespace

void FixButton::reflect(engine::TypeBuilder& b) {
    b.method("FixWallButtonAction", &FixButton::FixWallButtonAction);
}
void FixButton::FixWallButtonAction() {
    if (GameManager* gm = gameManager(engine())) {
        gm->FixWall();
    }
}

void ExitbtnFixWall::reflect(engine::TypeBuilder& b) {
    b.method("ExitbtnFixWallAction", &ExitbtnFixWall::ExitbtnFixWallAction);
}
void ExitbtnFixWall::ExitbtnFixWallAction() {
    if (GameManager* gm = gameManager(engine())) {
        gm->btnXFixWallAction();
    }
}

void SlideWall::reflect(engine::TypeBuilder& b) {
    b.method("SlideWallAction", &SlideWall::SlideWallAction);
}
void SlideWall::start() {
    // The slider reads the tilt with its own default, 0, while the ramp's is 10.
    if (auto* slider = gameObject().getComponent<engine::UISlider>()) {
        // Set without notifying, so that showing the stored tilt is not taken for the player
        // moving the slider.
        slider->setValueWithoutNotify(engine().prefs().getFloat(bridgeWall::kRateKey, 0.0f));
    }
}
void SlideWall::SlideWallAction() {
    auto* slider = gameObject().getComponent<engine::UISlider>();
    GameManager* gm = gameManager(engine());
    if (slider && gm) {
        gm->SlideWallValue(slider->value());
    }
}

void ToggleWall::reflect(engine::TypeBuilder& b) {
    b.field("m_Toggle", &ToggleWall::m_Toggle)
        .field("CheckMark", &ToggleWall::CheckMark)
        .method("ToggleValueChanged", &ToggleWall::ToggleValueChanged)
        .method("SetCheckMark", &ToggleWall::SetCheckMark);
}
void ToggleWall::start() {
    SetCheckMark();
}
// Repeats the refresh from start each time the object is enabled, since the preference may have
// changed while it was hidden.
void ToggleWall::onEnable() {
    SetCheckMark();
}
void ToggleWall::SetCheckMark() {
    const bool on = engine().prefs().getInt(bridgeWall::kHasWallKey, 1) != 0;
    if (m_Toggle) {
        // A notifying set could run ToggleValueChanged, which calls this method again.
        m_Toggle->setIsOnWithoutNotify(on);
    }
    if (CheckMark) {
        // The mark follows the toggle when there is one, and the stored preference otherwise.
        CheckMark->gameObject().setActive(m_Toggle ? m_Toggle->isOn() : on);
    }
}
void ToggleWall::ToggleValueChanged() {
    // A missing toggle counts as off.
    const bool on = m_Toggle && m_Toggle->isOn();
    if (GameManager* gm = gameManager(engine())) {
        gm->hasWallOnBridge(on);
    }
    const std::string state =
        "Wall:" + StorageLocal::instance(engine())->GetCurrentLevel() + (on ? "_true" : "_false");
    engine::log::info(state);
    FBManager::FollowCheckWall(engine(), state);
    // Comes after the GameManager call because it reads the preference back: the toggle ends up
    // showing what is stored, not just what was clicked.
    SetCheckMark();
}

void registerLevelTypes(engine::TypeRegistry& types) {
    types.add<bridgeWall>();
    types.add<FixButton>();
    types.add<ExitbtnFixWall>();
    types.add<SlideWall>();
    types.add<ToggleWall>();
    types.add<BarrierBlack>();
    types.add<Barrier>();
    types.add<WoodBoxSpecial>();
    registerGoalTypes(types);
    registerHazardTypes(types);
    registerBallTypes(types);
    registerEnemyTypes(types);
    registerWaterTypes(types);
}

}  // namespace game
