/*
 * Plays clips by name on players borrowed from the stage pool. awake lists the sounds folder and
 * fills three maps keyed by bare clip name: the clip, its path and its last play time. A play
 * request checks the sound setting, gets the clip through clip() and a player through
 * takePlayer(), and gives up if either is null. The maps must keep the same names, because a name
 * found in one is looked up in another without a check; forget therefore erases from all three.
 */
#include "game/effects/effects_manager.hpp"

#include <array>

#include "engine/assets/data_error.hpp"
#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "game/core/stage_pool_manager.hpp"
#include "game/core/storage_local.hpp"

namespace game {

namespace {
constexpr std::array<const char*, 12> kScreams{"scream_0", "scream_2", "scream_3", "9928",
                                               "9929",     "9930",     "9931",     "9932",
                                               "9937",     "9938",     "9939",     "9940"};
constexpr std::array<const char*, 4> kImpacts{"impact_4", "impact_5", "impact_3", "impact_1"};

template <size_t N>
std::string pick(engine::Engine& engine, const std::array<const char*, N>& names) {
    // Needs range to leave out its upper bound: for the four impacts the valid indices are 0 to 3.
    return names[static_cast<size_t>(engine.random().range(0, static_cast<int>(N)))];
}
}  // namespace

void EffectsManager::awake() {
    SinglentonComponent<EffectsManager>::awake();
    engine::Resources& resources = engine().resources();
    // Template and clip list are loaded in separate try blocks, so a missing template still leaves
    // the names known; takePlayer then returns null and nothing sounds.
    try {
        soundInstnacePrefab = resources.load<engine::Prefab>(kPlayerTemplate);
    } catch (const engine::DataError& e) {
        engine::log::error("EffectsManager: no sound player template: " + e.message());
    }
    try {
        for (const std::string& path : resources.list<engine::AudioClip>(kSoundsFolder)) {
            // "Sounds/car/hit" becomes "hit". Without a slash, npos + 1 wraps to 0 and the whole
            // path is the name.
            const std::string name = path.substr(path.find_last_of('/') + 1);
            // When two paths end in the same name the first one wins, and the other two maps are
            // filled only along with it.
            if (sounds.emplace(name, nullptr).second) {
                clipPaths_.emplace(name, path);
                soundsPlayDelays.emplace(name, kFirstPlayTime);
            }
        }
    } catch (const engine::DataError& e) {
        engine::log::error("EffectsManager: sounds unreadable: " + e.message());
    }
}

std::shared_ptr<const engine::AudioClip> EffectsManager::clip(std::string_view name) {
    auto it = sounds.find(name);
    if (it == sounds.end()) {
        return nullptr;
    }
    if (!it->second) {
        try {
            it->second = engine().resources().load<engine::AudioClip>(clipPaths_.at(it->first));
        } catch (const engine::DataError& e) {
            engine::log::error("EffectsManager: clip unreadable: " + std::string(e.what()));
            forget(name);
            return nullptr;
        }
    }
    return it->second;
}

void EffectsManager::forget(std::string_view view) {
    const std::string name(view);  // the view may be one of the keys erased below
    if (auto it = sounds.find(name); it != sounds.end()) {
        sounds.erase(it);
    }
    if (auto it = soundsPlayDelays.find(name); it != soundsPlayDelays.end()) {
        soundsPlayDelays.erase(it);
    }
    if (auto it = clipPaths_.find(name); it != clipPaths_.end()) {
        clipPaths_.erase(it);
    }
}

bool EffectsManager::soundOn() {
    StorageLocal* storage = StorageLocal::instance(engine());
    return storage && storage->_sound();
}

float EffectsManager::lastPlayed(std::string_view name) const {
    auto it = soundsPlayDelays.find(name);
    return it == soundsPlayDelays.end() ? -1.0f : it->second;
}

SoundPlayerInstance* EffectsManager::takePlayer() {
    if (!soundInstnacePrefab) {
        return nullptr;
    }
    StagePoolManager* pool = StagePoolManager::instance(engine());
    return pool ? pool->PopOrCreate<SoundPlayerInstance>(*soundInstnacePrefab) : nullptr;
}

SoundPlayerInstance* EffectsManager::PlaySoundOnce(std::string_view name,
                                                   const SoundPlaySettings& s, float timeDelay) {
    const bool on = soundOn();
    if (on && engine().scenes().activeSceneName() == "Menu" && name != "purchase" &&
        name != "no-money") {
        return nullptr;
    }
    if (!on || !hasClip(name)) {
        return nullptr;
    }
    const float now = engine().time().time();
    // The bound itself is still refused: after a play at 10.0 with a delay of 0.5, a call at 10.5
    // returns null and a later one passes. As the stored time starts at kFirstPlayTime, a clip
    // with no delay stays silent until scaled time passes 1 s. The lookup needs no end check
    // because hasClip has succeeded.
    if (now <= soundsPlayDelays.find(name)->second + timeDelay) {
        return nullptr;
    }
    // Fetched after the delay test, so a held-back request never causes a file read.
    auto audio = clip(name);
    SoundPlayerInstance* player = audio ? takePlayer() : nullptr;
    if (!player) {
        return nullptr;
    }
    player->PlaySoundOnce(audio, s);
    // Written only after a player was found and started, so a failed attempt does not use up the
    // delay.
    soundsPlayDelays.find(name)->second = now;
    return player;
}

SoundPlayerInstance* EffectsManager::PlaySoundLoop(std::string_view name,
                                                   const SoundPlaySettings& s,
                                                   float /*timeDelay*/) {
    if (!soundOn()) {
        return nullptr;
    }
    // Loops skip the delay and the "Menu" test and leave the last play time alone; an unknown name
    // comes back from clip() as null.
    auto audio = clip(name);
    SoundPlayerInstance* player = audio ? takePlayer() : nullptr;
    if (player) {
        player->PlaySoundLoop(audio, s);
    }
    return player;
}

void EffectsManager::PlayMusic() {
    // A repeated call does nothing while musicPlayer is set, so music does not stack up. If no
    // player could be had, the reference stays empty and the next call tries again.
    if (soundOn() && !musicPlayer) {
        musicPlayer = PlaySoundLoop("background-music", {0.04f, 1.0f}, 0.04f);
    }
}

std::string EffectsManager::GetPlayerRandomScreamSoundName() {
    return pick(engine(), kScreams);
}

std::string EffectsManager::GetPlayerRandomImpactSoundName() {
    return pick(engine(), kImpacts);
}

}  // namespace game
