#include "game/level/bridge_wall.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/scene/type_registry.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_slider.hpp"
#include "engine/ui/ui_toggle.hpp"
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
        .method("setWall", &bridgeWall::setWall);
}

float bridgeWall::rateBridgWall() const {
    return engine().prefs().getFloat(kRateKey, kDefaultRate);
}
void bridgeWall::setrateBridgWall(float degrees) {
    engine().prefs().setFloat(kRateKey, degrees);
}
int bridgeWall::ishasWall() const {
    return engine().prefs().getInt(kHasWallKey, 1);
}
void bridgeWall::setishasWall(int value) {
    engine().prefs().setInt(kHasWallKey, value);
}

void bridgeWall::setWall(int val) {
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
}

void bridgeWall::update() {
    transform().setLocalEulerAngles({0.0f, 0.0f, rateBridgWall() + 1.5f});
    if (_Wall) {
        _Wall->setEulerAngles({0.0f, 0.0f, 0.0f});
    }
    if (Trigger) {
        Trigger->setEulerAngles({0.0f, 0.0f, 0.0f});
    }
}

namespace {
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
void ToggleWall::onEnable() {
    SetCheckMark();
}
void ToggleWall::SetCheckMark() {
    const bool on = engine().prefs().getInt(bridgeWall::kHasWallKey, 1) != 0;
    if (m_Toggle) {
        m_Toggle->setIsOnWithoutNotify(on);
    }
    if (CheckMark) {
        CheckMark->gameObject().setActive(m_Toggle ? m_Toggle->isOn() : on);
    }
}
void ToggleWall::ToggleValueChanged() {
    const bool on = m_Toggle && m_Toggle->isOn();
    if (GameManager* gm = gameManager(engine())) {
        gm->hasWallOnBridge(on);
    }
    engine::log::info("Wall:" + StorageLocal::instance(engine())->GetCurrentLevel() +
                      (on ? "_true" : "_false"));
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
