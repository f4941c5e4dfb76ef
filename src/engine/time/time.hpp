#pragma once

#include <cstdint>

namespace engine {

// The game's clocks. Scaled time follows the time scale; unscaled time is the (real or virtual)
// clock. The physics step is kept at time scale x 0.02 s, so a second of real time always
// holds 50 steps whatever the scale.
class Time {
public:
    static constexpr float kBaseFixedStep = 0.02f;
    static constexpr float kSmoothing = 0.2f;

    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float smoothDeltaTime() const { return smoothDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    // Seconds of scaled time since start; inside a fixed step, the fixed clock.
    float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    double timeExact() const { return time_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double unscaledTimeExact() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Sets the time scale and with it the physics step (scale x 0.02 s). 0 stops both.
    void setTimeScale(float scale);
    // For the rare caller that sets the step on its own after a scale change.
    void setFixedDeltaTime(float step) { fixedDeltaTime_ = step < 0.0f ? 0.0f : step; }

    // Engine side: advance the clocks by one frame of `realDelta` seconds.
    void beginFrame(double realDelta);
    // Engine side: how many physics steps this frame runs (at most maxSteps).
    int takeFixedSteps(int maxSteps);
    void enterFixedStep();
    void leaveFixedStep();

    // Every field of the clocks: a second engine that starts on this state runs a recorded run
    // on the same clock (the same physics steps per frame, the same time stamps).
    struct State {
        float timeScale = 1.0f;
        float fixedDeltaTime = kBaseFixedStep;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float smoothDeltaTime = 0.0f;
        double time = 0.0;
        double fixedTime = 0.0;
        double unscaledTime = 0.0;
        double accumulator = 0.0;
        int64_t frameCount = 0;
    };
    State state() const;
    void restore(const State& s);

private:
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = kBaseFixedStep;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float smoothDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double accumulator_ = 0.0;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
