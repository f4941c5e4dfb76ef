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
// Framing of the throw, as screen sizes (half the view height in metres). The launch closes in
// from the drive so that the thrown stickman (1.8 m) stays a figure of 80 px or more in a
// 720 px view; a hard hit closes in further for a moment. The launch offset keeps the flyer
// a little behind the centre, leaving the view ahead of it, instead of low in the corner where
// the drive's offset puts the car.
inline constexpr float kLaunchSize = 8.0f;
inline constexpr float kHardHitSize = 6.0f;
inline constexpr engine::Vec2 kLaunchOffset{4.0f, 1.0f};

// The sizing preference "SizeCamera" (default StorageLocal::kDefaultSizeCamera).
float defaultSize(engine::Engine& engine);
// The vehicle hit the wall: ease to the launch size over 1 s, ease-out, with the launch offset.
void frameLaunch(engine::Engine& engine);
void followOnly(engine::Engine& engine, engine::Transform& target);
void removeAllTargets(engine::Engine& engine, float duration = 0.0f);
void setOverallOffset(engine::Engine& engine, engine::Vec2 offset);

}  // namespace game::camera_requests
