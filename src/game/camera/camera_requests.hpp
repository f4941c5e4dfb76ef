#pragma once

#include "engine/anim/ease.hpp"
#include "engine/base/math.hpp"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game::camera_requests {

// What the run asks of the follow camera; each does nothing when the scene has no camera.
void setSize(engine::Engine& engine, float size, float duration,
             engine::EaseType ease = engine::EaseType::linear);
// The sizing preference "SizeCamera" (default 15).
float defaultSize(engine::Engine& engine);
void followOnly(engine::Engine& engine, engine::Transform& target);
void removeAllTargets(engine::Engine& engine, float duration = 0.0f);
void setOverallOffset(engine::Engine& engine, engine::Vec2 offset);

}  // namespace game::camera_requests
