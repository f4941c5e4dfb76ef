/*
 * Keeps one recorded run per level as JSON text in the preference store, together with hashes of
 * the content it was recorded on. Saving turns a ghost into JSON under its level's key. Loading
 * parses that text, hashes the present files again for the same level and vehicle, and drops the
 * entry if the text does not parse, names another level or carries a different hash. The score
 * lookup shares the parser but neither compares hashes nor deletes anything.
 */
#include "game/replay/ghost_store.hpp"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/base/log.hpp"
#include "engine/storage/pref_store.hpp"

namespace game::replay {

namespace fs = std::filesystem;

namespace {

// FNV-1a over the files in order; a missing file hashes as its name only, so a file that
// appears or goes away changes the hash too.
std::string hashFiles(const std::vector<fs::path>& files) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const char* data, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            // The cast keeps bytes from 0x80 up from being sign-extended, which would flip the
            // high bits of the hash. The multiplication wraps modulo 2^64, as unsigned arithmetic
            // does.
            h = (h ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
        }
    };
    for (const fs::path& f : files) {
        const std::string name = f.filename().string();
        // The extra byte is the string's terminating zero. It parts the name from the content, so
        // name "ab" with content "c" does not feed the same bytes as name "a" with content "bc".
        mix(name.data(), name.size() + 1);
        std::ifstream in(f, std::ios::binary);
        if (!in) {
            continue;
        }
        std::ostringstream body;
        body << in.rdbuf();
        const std::string s = body.str();
        mix(s.data(), s.size());
    }
    // Sixteen zero-padded hex digits and the terminator.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// The catalogue entry of `vehicle` (its "id" field), by scanning the catalogue.
std::optional<fs::path> vehicleEntry(const fs::path& assetRoot, const std::string& vehicle) {
    // With the error code, a catalogue folder that cannot be opened gives an empty loop and so no
    // entry, instead of an exception.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(assetRoot / "Resources/Car/Carinfo", ec)) {
        if (e.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(e.path());
        // Parsing without exceptions returns a discarded value for malformed text, so a broken
        // catalogue file is passed over and the scan goes on.
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_discarded() && doc.contains("fields") && doc["fields"].is_object() &&
            doc["fields"].value("id", std::string()) == vehicle) {
            return e.path();
        }
    }
    return std::nullopt;
}

bool readIdentity(const nlohmann::json& j, GhostIdentity& id) {
    for (const char* k : {"level", "levelHash", "vehicle", "vehicleHash"}) {
        // On a const JSON object operator[] is undefined for a missing key, so contains has to be
        // asked first.
        if (!j.contains(k) || !j[k].is_string()) {
            return false;
        }
    }
    id = {j["level"], j["levelHash"], j["vehicle"], j["vehicleHash"]};
    return true;
}

bool readResult(const nlohmann::json& j, GhostResult& r) {
    // The two counts must be JSON integers, so a score of 3.0 is rejected, while maxDistance may
    // be written as 120 or 120.5.
    if (!j.is_object() || !j.contains("score") || !j["score"].is_number_integer() ||
        !j.contains("fractures") || !j["fractures"].is_number_integer() ||
        !j.contains("maxDistance") || !j["maxDistance"].is_number()) {
        return false;
    }
    r = {j["score"].get<int>(), j["fractures"].get<int>(), j["maxDistance"].get<double>()};
    return true;
}

}  // namespace

std::string ghostKey(const std::string& level) {
    return kGhostKeyPrefix + level;
}

GhostIdentity identify(const fs::path& assetRoot, const std::string& level,
                       const std::string& vehicle) {
    GhostIdentity id;
    id.level = level;
    id.vehicle = vehicle;
    // The three paths share one file name, so the hash tells the folders apart by position alone:
    // name, content, name, name differs from name, name, content, name. Changing the order of the
    // list would invalidate the stored ghosts.
    id.levelHash = hashFiles({assetRoot / "Scenes" / (level + ".json"),
                              assetRoot / "Resources/Maps" / (level + ".json"),
                              assetRoot / "Resources/Maps/Missions" / (level + ".json")});
    std::vector<fs::path> vehicleFiles;
    if (auto entry = vehicleEntry(assetRoot, vehicle)) {
        vehicleFiles.push_back(*entry);
        // The template is looked up under the catalogue entry's file name, which need not equal
        // the vehicle's id.
        vehicleFiles.push_back(assetRoot / "Resources/Car/CarPrebs" / entry->filename());
    } else {
        // When no entry has this id, the vehicle's name still goes into the hash, so the result
        // changes once an entry turns up.
        vehicleFiles.push_back(assetRoot / "Resources/Car/Carinfo" / (vehicle + ".missing"));
    }
    vehicleFiles.push_back(assetRoot / "Resources/Prefabs/Stickman.json");
    vehicleFiles.push_back(assetRoot / "ProjectSettings/physics.json");
    id.vehicleHash = hashFiles(vehicleFiles);
    return id;
}

nlohmann::json ghostJson(const Ghost& g) {
    return {{"format", kGhostFormat},
            {"level", g.identity.level},
            {"levelHash", g.identity.levelHash},
            {"vehicle", g.identity.vehicle},
            {"vehicleHash", g.identity.vehicleHash},
            {"result",
             {{"score", g.result.score},
              {"fractures", g.result.fractures},
              {"maxDistance", g.result.maxDistance}}},
            {"run", g.run.toJson()}};
}

std::optional<Ghost> parseGhost(const std::string& text, std::string& error) {
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    // The format is checked before the other fields, so a document of another format is reported
    // as that and not as one with missing parts.
    if (!doc.contains("format") || !doc["format"].is_number_integer() ||
        doc["format"].get<int>() != kGhostFormat) {
        error = "format " + (doc.contains("format") ? doc["format"].dump() : std::string("none")) +
                ", expected " + std::to_string(kGhostFormat);
        return std::nullopt;
    }
    Ghost g;
    if (!readIdentity(doc, g.identity)) {
        error = "no level or vehicle identity";
        return std::nullopt;
    }
    if (!doc.contains("result") || !readResult(doc["result"], g.result)) {
        error = "no result";
        return std::nullopt;
    }
    if (!doc.contains("run")) {
        error = "no run";
        return std::nullopt;
    }
    // fromJson gets the same error string, so its failure is handed on without a message added
    // here.
    auto run = RunRecording::fromJson(doc["run"], error);
    if (!run) {
        return std::nullopt;
    }
    // The hashes cover the identity's level, while the recording names its own scene. If the two
    // could differ, the hash check would vouch for the wrong content.
    if (run->scene != g.identity.level) {
        error = "its run plays " + run->scene + ", not " + g.identity.level;
        return std::nullopt;
    }
    g.run = std::move(*run);
    return g;
}

void dropGhost(engine::PrefStore& store, const std::string& level, const std::string& why) {
    engine::log::warn("ghost of " + level + " dropped: " + why);
    store.deleteKey(ghostKey(level));
}

std::optional<Ghost> loadGhost(engine::PrefStore& store, const fs::path& assetRoot,
                               const std::string& level) {
    const std::string key = ghostKey(level);
    if (!store.hasKey(key)) {
        return std::nullopt;
    }
    std::string error;
    auto ghost = parseGhost(store.getString(key), error);
    if (!ghost) {
        dropGhost(store, level, error);
        return std::nullopt;
    }
    // The store key and the level inside the document are separate facts. They must agree before
    // hashing, because identify below is run on the requested level.
    if (ghost->identity.level != level) {
        dropGhost(store, level, "it was recorded on " + ghost->identity.level);
        return std::nullopt;
    }
    // The hashes are taken for the vehicle the ghost was recorded with, whatever vehicle is in use
    // now.
    const GhostIdentity now = identify(assetRoot, level, ghost->identity.vehicle);
    if (now.levelHash != ghost->identity.levelHash) {
        dropGhost(store, level, "the level has changed since it was recorded");
        return std::nullopt;
    }
    if (now.vehicleHash != ghost->identity.vehicleHash) {
        dropGhost(store, level,
                  "the vehicle " + ghost->identity.vehicle + " has changed since it was recorded");
        return std::nullopt;
    }
    return ghost;
}

int storedGhostScore(engine::PrefStore& store, const std::string& level) {
    const std::string key = ghostKey(level);
    if (!store.hasKey(key)) {
        return 0;
    }
    std::string error;
    auto ghost = parseGhost(store.getString(key), error);
    // An unreadable ghost counts as 0 and stays in the store; deleting it is left to loadGhost. A
    // ghost whose level or vehicle files have changed still reports its score here.
    return ghost ? ghost->result.score : 0;
}

void saveGhost(engine::PrefStore& store, const Ghost& ghost) {
    // The key comes from the ghost's own level, the same level loadGhost compares with the one it
    // was asked for.
    store.setString(ghostKey(ghost.identity.level), ghostJson(ghost).dump());
}

}  // namespace game::replay
