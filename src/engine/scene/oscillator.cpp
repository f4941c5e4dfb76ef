/*
 * Sets the position from the starting point and a cosine of the phase each fixed step, rather than
 * adding to the last position.
 */
#include "engine/scene/oscillator.hpp"

#include <cmath>
#include <numbers>

#include "engine/engine.hpp"

namespace engine {

void Oscillator::start() {
    origin_ = transform().position();
}

void Oscillator::fixedUpdate() {
    if (period <= 0.0f) {
        return;
    }
    // A step of 0.02 with period 2 adds 0.01.
    phase_ += engine().time().fixedDeltaTime() / period;
    // 0 -> 1 -> 0 over one period, smooth at the ends.
    float s = 0.5f - 0.5f * static_cast<float>(std::cos(phase_ * 2.0 * std::numbers::pi));
    transform().setPosition(origin_ + travel * s);
}

}  // namespace engine
