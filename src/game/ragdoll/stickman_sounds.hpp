#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

// The stickman's voice and body sounds through the engine's sound manager: random screams and
// impacts, each clip held back for a moment after it played so a pile of limb contacts in one
// step is heard once.
class StickmanSounds {
public:
    static constexpr float kClipRepeatDelay = 0.5f;

    std::string randomScream(engine::Engine& engine) const;
    std::string randomImpact(engine::Engine& engine) const;

    // Plays `clip` unless it started less than `repeatDelay` seconds ago (scaled time).
    // Returns whether it played.
    bool play(engine::Engine& engine, std::string_view clip, float volume, float pitch,
              float repeatDelay);
    // Plays `clip` at its default volume and pitch.
    void play(engine::Engine& engine, std::string_view clip);

private:
    std::map<std::string, float, std::less<>> lastPlayed_;
};

// Progress checks that belong to the achievements, which are not in the game yet.
namespace stickman_progress {
void CheckAchievement(engine::Engine& engine);
}

}  // namespace game
