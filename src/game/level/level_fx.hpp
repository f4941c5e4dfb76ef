#pragma once

#include <string>

#include "engine/assets/prefab.hpp"
#include "engine/base/math.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Camera;
}

namespace game {

class PlayerController;

// What level objects share: pooled effects, sounds and rising texts, and how they tell the
// stickman from other bodies.
namespace level_fx {

// Layers of the stickman's limbs: in the vehicle and, a second after leaving it, in flight.
inline constexpr int kPlayerOutCarLayer = 20;
inline constexpr int kPlayerThrownLayer = 23;
inline constexpr float kScreamDelay = 0.5f;

// A limb of the player stickman, on either of its layers or by its tag.
bool isStickman(const engine::GameObject& object);
// The player's controller, when a run has one.
PlayerController* playerController(engine::Engine& engine);
// The pooled effect `name` (only pooled copies), placed and played; null when none is free.
engine::GameObject* showPooled(engine::Engine& engine, const std::string& name, engine::Vec2 at,
                               float angleDegrees = 0.0f);
// The pooled effect at the first contact point, one unit out along its normal and turned to it.
engine::GameObject* showAtContact(engine::Engine& engine, const std::string& name,
                                  const engine::Collision2D& collision);
void playSound(engine::Engine& engine, const char* clip);
// A random player scream through the effects manager, held back per clip.
void playScream(engine::Engine& engine);
// The camera tagged "MainCamera", else the first one.
engine::Camera* mainCamera(engine::Engine& engine);

}  // namespace level_fx

// A text that rises and then goes: "Goal", "+ 50".
class RisingText final : public engine::Component {
    RAGDRIVE_TYPE(RisingText, engine::Component)
public:
    // A duration of 0 means the default lifetime.
    static constexpr float kDefaultLifetime = 1.5f;
    static void reflect(engine::TypeBuilder& b);

    // A copy of `prefab` at `at` showing `text`; null without a template.
    static RisingText* spawn(engine::Engine& engine, const engine::Prefab* prefab, engine::Vec2 at,
                             const std::string& text, float duration, float rise, int fontSize);

    void update() override;

    float duration = 0.0f;
    float rise = 1.0f;

private:
    float age_ = 0.0f;
};

}  // namespace game
