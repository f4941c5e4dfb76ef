#pragma once
// Shared by the two halves of GameManager's implementation; not for other callers.

namespace engine {
class Engine;
class SoundManager;
}  // namespace engine

namespace game::game_manager_detail {

inline constexpr const char* kMenuScene = "MainGamePlay";
inline constexpr const char* kSelectMapScene = "SelectMap";
inline constexpr const char* kInMenuKey = "isInMenu";
inline constexpr int kFirstLevelIndex = 3;

engine::SoundManager* sound(engine::Engine& engine);
void slowmotion(engine::Engine& engine, float target, float in, float hold, float out);
void stopSlowmotion(engine::Engine& engine);

}  // namespace game::game_manager_detail
