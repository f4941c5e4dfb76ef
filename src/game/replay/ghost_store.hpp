#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/replay/run_recording.hpp"

namespace engine {
class PrefStore;
}

namespace game::replay {

// What a ghost was recorded on. A ghost plays again only on the same content: the level's
// scene and map data, and the vehicle's catalogue entry, its template, the stickman and the
// physics settings.
struct GhostIdentity {
    std::string level;
    std::string levelHash;
    std::string vehicle;
    std::string vehicleHash;
    bool operator==(const GhostIdentity&) const = default;
};

// The figures the run reached; a replay that ends elsewhere is not the same run.
struct GhostResult {
    int score = 0;
    int fractures = 0;
    double maxDistance = 0.0;
    bool operator==(const GhostResult&) const = default;
};

struct Ghost {
    GhostIdentity identity;
    GhostResult result;
    RunRecording run;
};

inline constexpr int kGhostFormat = 1;
// The setting that shows or hides the ghost (int, 1 shows it).
inline constexpr const char* kGhostEnabledKey = "ghost-enabled";

std::string ghostKey(const std::string& level);

// Hashes the content a ghost of `vehicle` on `level` depends on, under the assets root.
GhostIdentity identify(const std::filesystem::path& assetRoot, const std::string& level,
                       const std::string& vehicle);

nlohmann::json ghostJson(const Ghost& ghost);
// Nothing, with `error` saying why, for a document that is not a ghost of format kGhostFormat.
std::optional<Ghost> parseGhost(const std::string& text, std::string& error);

// The ghost stored for `level`, if it is sound and was recorded on the content there is now.
// Anything else is deleted from the store with a log line saying why: it is never played.
std::optional<Ghost> loadGhost(engine::PrefStore& store, const std::filesystem::path& assetRoot,
                               const std::string& level);
// Drops the stored ghost of `level`, logging `why`.
void dropGhost(engine::PrefStore& store, const std::string& level, const std::string& why);
// The stored ghost's score, 0 when there is none (or it is unreadable).
int storedGhostScore(engine::PrefStore& store, const std::string& level);
void saveGhost(engine::PrefStore& store, const Ghost& ghost);

}  // namespace game::replay
