#include "engine/time/time.hpp"

namespace engine {

void Time::setTimeScale(float scale) {
    timeScale_ = scale < 0.0f ? 0.0f : scale;
    fixedDeltaTime_ = timeScale_ * kBaseFixedStep;
}

void Time::beginFrame(double realDelta) {
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(realDelta);
    unscaledTime_ += realDelta;
    double scaled = realDelta * timeScale_;
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    accumulator_ += scaled;
    smoothDeltaTime_ = frameCount_ == 1
                           ? deltaTime_
                           : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * kSmoothing;
}

int Time::takeFixedSteps(int maxSteps) {
    double step = fixedDeltaTime_;
    if (step <= 0.0) {
        // A step of 0 never simulates; keep no debt for when time starts again.
        accumulator_ = 0.0;
        fixedTime_ = time_;
        return 0;
    }
    // A hair of tolerance so that 1/60 s frames over 0.02 s steps do not drift a step late.
    int n = 0;
    while (accumulator_ + 1e-9 >= step && n < maxSteps) {
        accumulator_ -= step;
        ++n;
    }
    if (n == maxSteps && accumulator_ >= step) {
        accumulator_ = 0.0;  // drop what the cap could not run, rather than spiral
    }
    return n;
}

void Time::enterFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += fixedDeltaTime_;
}

void Time::leaveFixedStep() {
    inFixedStep_ = false;
}

Time::State Time::state() const {
    return {timeScale_, fixedDeltaTime_, deltaTime_,    unscaledDeltaTime_, smoothDeltaTime_,
            time_,      fixedTime_,      unscaledTime_, accumulator_,       frameCount_};
}

void Time::restore(const State& s) {
    timeScale_ = s.timeScale;
    fixedDeltaTime_ = s.fixedDeltaTime;
    deltaTime_ = s.deltaTime;
    unscaledDeltaTime_ = s.unscaledDeltaTime;
    smoothDeltaTime_ = s.smoothDeltaTime;
    time_ = s.time;
    fixedTime_ = s.fixedTime;
    unscaledTime_ = s.unscaledTime;
    accumulator_ = s.accumulator;
    frameCount_ = s.frameCount;
    inFixedStep_ = false;
}

}  // namespace engine
