#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/time/time.hpp"

namespace engine {
class Engine;
class PrefStore;
}  // namespace engine

namespace game::replay {

// What a fresh engine needs to play a level run again exactly: the level, the clocks and the
// random generator as the level began to load, the store then, and the input the run consumed
// (the input script format: each step's frame counted from the level's first frame, and every
// frame's time).
struct RunRecording {
    std::string scene;
    engine::Time::State clock;
    std::string random;
    // [[key, "i"|"f"|"s", value], ...]: typed, so a float stays a float.
    nlohmann::json prefs = nlohmann::json::array();
    nlohmann::json input = {{"steps", nlohmann::json::array()},
                            {"frameTimes", nlohmann::json::array()}};

    // The engine's state now, before `scene` is built; the input is filled in later.
    static RunRecording capture(engine::Engine& engine, const std::string& scene);
    // Writes the recorded store into `store` (a fresh one).
    void restorePrefs(engine::PrefStore& store) const;
    nlohmann::json toJson() const;
    // Nothing, with `error` saying what is wrong, for a document that is not a recording.
    static std::optional<RunRecording> fromJson(const nlohmann::json& doc, std::string& error);
};

// Every level's ghost is stored under this prefix + the level's name.
inline constexpr const char* kGhostKeyPrefix = "ghost_";
// Store keys the recording leaves out: the stored ghosts would otherwise nest in every new one.
bool isGhostKey(std::string_view key);

}  // namespace game::replay
