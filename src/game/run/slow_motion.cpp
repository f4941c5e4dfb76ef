/*
 * Drives the engine's time scale from component state: SlowMotion writes it on each update
 * according to its flag, and Pause writes it when enabled or disabled.
 */
#include "game/run/slow_motion.hpp"

#include "engine/base/log.hpp"
#include "game/run/slowmotion_manager.hpp"

namespace game {

void SlowMotion::reflect(engine::TypeBuilder& b) {
    b.field("isSlowmotion", &SlowMotion::isSlowmotion)
        .field("isSlowmotioning", &SlowMotion::isSlowmotioning)
        .field("maxAmount", &SlowMotion::maxAmount)
        .field("scale", &SlowMotion::scale);
}

void SlowMotion::start() {
    isSlowmotion = false;
    isSlowmotioning = false;
}

void SlowMotion::CreateSlowmotion(float timescale, float newScale) {
    engine::log::info("bat dau slow");
    maxAmount = timescale;
    isSlowmotion = true;
    scale = newScale;
}

void SlowMotion::update() {
    if (isSlowmotion) {
        engine().time().setTimeScale(0.3f);
    } else {
        // Also restores the physics step. With the flag clear this runs every update, so a scale
        // set elsewhere lasts only until then.
        setTimeScaleAndStep(engine(), 1.0f);
    }
}

void Pause::onEnable() {
    engine().time().setTimeScale(0.0f);
}
void Pause::onDisable() {
    // Resumes at 1, whatever the scale was before the pause.
    engine().time().setTimeScale(1.0f);
}

void ForceQuit::lateUpdate() {
    gameObject().setActive(false);
}

}  // namespace game
