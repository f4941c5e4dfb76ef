#pragma once

#include "engine/scene/component.hpp"

namespace engine {

// Moves its object back and forth along `travel` from where it started, in scaled time.
// Test scenes use it to drive kinematic movers and trigger zones through their transforms.
class Oscillator : public Component {
    RAGDRIVE_TYPE(Oscillator, Component)

public:
    static void reflect(TypeBuilder& t) {
        t.field("travel", &Oscillator::travel);
        t.field("period", &Oscillator::period);
    }

    void start() override;
    void fixedUpdate() override;

    Vec3 travel{0, 0, 0};
    float period = 2.0f;  // seconds for a full there-and-back

private:
    Vec3 origin_{};
    double phase_ = 0.0;
};

}  // namespace engine
