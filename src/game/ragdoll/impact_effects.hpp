#pragma once

#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {
class Engine;
}

namespace game {

// The short particle effects of limb contacts (blood, dust, the fracture flash), built from the
// templates in Resources/Prefabs/Effects. A copy whose burst has played is reused for the next
// burst of its kind, and at most kMaxCopies copies of one kind exist, so a long tumble stays
// cheap. Each limb bursts at most once every kLimbInterval seconds of real time, so the screen
// stays readable when a limb grinds along the ground.
class ImpactEffects {
public:
    static constexpr int kMaxCopies = 6;
    static constexpr float kLimbInterval = 0.25f;
    // Seconds of scaled time a burst needs before its copy may be reused.
    static constexpr float kBurstLifetime = 1.2f;
    static constexpr const char* kFolder = "Prefabs/Effects/";

    // Whether `limb` (or any other source of bursts) may burst now, at real time `now`; marks
    // it when it may.
    bool allowLimb(const void* limb, float now);
    // Plays the effect `name` at `at`, turned by `angle` degrees; null when its template is
    // missing or broken (reported once).
    engine::GameObject* spawn(engine::Engine& engine, const std::string& name, engine::Vec2 at,
                              float angle);
    // Copies of `name` made so far (alive or not).
    int copies(const std::string& name) const;

private:
    struct Copy {
        std::string name;
        engine::Ref<engine::GameObject> object;
        float startedAt = 0.0f;  // scaled time
    };
    struct LimbMark {
        const void* limb = nullptr;
        float at = 0.0f;
    };

    Copy* reusable(const std::string& name, float now);

    std::vector<Copy> copies_;
    std::vector<LimbMark> limbs_;
    std::vector<std::string> missing_;
};

}  // namespace game
