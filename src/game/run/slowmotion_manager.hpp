#pragma once

#include <functional>
#include <limits>

#include "game/core/singlenton_component.hpp"

namespace game {

// Plays one slow-motion envelope at a time in real time: eases the time scale down to a
// target, holds it, eases it back. The physics step follows the scale (scale x 0.02 s).
class SlowmotionManager final : public SinglentonComponent<SlowmotionManager> {
    RAGDRIVE_TYPE(SlowmotionManager, SinglentonComponent<SlowmotionManager>)

public:
    enum class SlowmotionType { constant = 0, eventControlled = 1 };
    enum class SlowmotionState { none = 0, transitionIn = 1, duration = 2, transitionOut = 3 };

    struct SlowmotionParams {
        SlowmotionParams() = default;
        SlowmotionParams(float target, float in, float hold, float out,
                         std::function<bool()> controller = {})
            : targetTimeScaleValue(target),
              transitionInDuration(in),
              transitionOutDuration(out),
              targetTimeScaleDuration(hold),
              eventController(std::move(controller)) {}

        SlowmotionType type() const {
            return eventController ? SlowmotionType::eventControlled : SlowmotionType::constant;
        }

        float targetTimeScaleValue = 0.1f;
        float transitionInDuration = 0.25f;
        float transitionOutDuration = 0.25f;
        float targetTimeScaleDuration = 1.0f;
        std::function<bool()> eventController;
    };

    // Starts an envelope when none plays; a request during one only replaces savedParams.
    void CreateSlowmotion(const SlowmotionParams& params);
    // Cuts the envelope short: scale 1, step 0.02 s. Without one nothing changes.
    void StopSlowmotion();

    bool playing() const { return currentSlowmotionCoroutine.id != 0; }

    SlowmotionState state = SlowmotionState::none;
    SlowmotionParams savedParams;
    engine::Coroutine currentSlowmotionCoroutine;
    bool isRunningSlowmotion = false;

private:
    engine::Routine envelope();
    void setScale(float scale);
};

// Time scale and physics step together.
void setTimeScaleAndStep(engine::Engine& engine, float scale);

}  // namespace game
