/*
 * Reads, checks and writes the player's settings; the volumes and flags live only in the engine's
 * preference store. Getters check the stored value on each call and fall back to a default. The
 * volume setters and the fullscreen flag write first and then call an apply function that reads
 * the value back from the store, so that order has to stay. Language goes through the localization
 * manager instead.
 */
#include "game/settings/game_settings.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/core/core_state.hpp"
#include "game/core/localization_manager.hpp"
#include "game/core/storage_local.hpp"
#include "game/settings/key_bindings.hpp"

namespace game::settings {
namespace {

// Which bad stored values were already reported, so a value read every frame logs once.
class Warned final : public engine::EngineModule {
public:
    // The set lives in an engine module made at the first bad value, so each engine keeps its own
    // record.
    static Warned& of(engine::Engine& engine) {
        if (auto* live = engine.module<Warned>()) {
            return *live;
        }
        auto made = std::make_unique<Warned>();
        // Taken before the move: ownership passes on but the object stays where it is, so the
        // reference still holds.
        Warned& ref = *made;
        engine.addModule(std::move(made));
        return ref;
    }
    // insert reports true only for a key not yet in the set, so asking also marks it.
    bool first(const std::string& key) { return keys_.insert(key).second; }

private:
    std::set<std::string> keys_;
};

float volume(engine::Engine& engine, const char* key) {
    engine::PrefStore& prefs = engine.prefs();
    // A volume that was never stored is normal and gives 1 without a log line.
    if (!prefs.hasKey(key)) {
        return 1.0f;
    }
    float v = prefs.getFloat(key, 1.0f);
    // The finite test turns away NaN and infinity; 0 and 1 themselves pass. A stored 1.5 fails and
    // reads as 1.
    if (std::isfinite(v) && v >= 0.0f && v <= 1.0f) {
        return v;
    }
    if (Warned::of(engine).first(key)) {
        engine::log::warn(std::string("settings: ") + key + " " + std::to_string(v) +
                          " is outside 0..1; using 1");
    }
    return 1.0f;
}

bool flagDefault(const char* key) {
    // string_view compares the characters, not the pointers. Any key other than fullscreen
    // defaults to on.
    return std::string_view(key) != keys::fullscreen;
}

bool soundOn(engine::Engine& engine) {
    return StorageLocal::instance(engine)->_sound();
}

}  // namespace

float musicVolume(engine::Engine& engine) {
    return volume(engine, keys::musicVolume);
}
float effectsVolume(engine::Engine& engine) {
    return volume(engine, keys::effectsVolume);
}

bool flag(engine::Engine& engine, const char* key) {
    const bool def = flagDefault(key);
    int v = engine.prefs().getInt(key, def ? 1 : 0);
    if (v == 0 || v == 1) {
        return v == 1;
    }
    if (Warned::of(engine).first(key)) {
        engine::log::warn(std::string("settings: ") + key + " " + std::to_string(v) +
                          " is neither 0 nor 1; using " + (def ? "1" : "0"));
    }
    return def;
}

// A value of 1.3 is stored as 1. With the sound flag off the choice is still saved, but the sound
// manager gets 0.
void setMusicVolume(engine::Engine& engine, float v) {
    engine.prefs().setFloat(keys::musicVolume, std::clamp(v, 0.0f, 1.0f));
    applyVolumes(engine, soundOn(engine));
}

void setEffectsVolume(engine::Engine& engine, float v) {
    engine.prefs().setFloat(keys::effectsVolume, std::clamp(v, 0.0f, 1.0f));
    applyVolumes(engine, soundOn(engine));
}

void setFlag(engine::Engine& engine, const char* key, bool on) {
    engine.prefs().setInt(key, on ? 1 : 0);
    // Comes after the write because applyFullscreen reads the flag from the store.
    if (std::string_view(key) == keys::fullscreen) {
        applyFullscreen(engine);
    }
    // Blood is read where it spawns and the ghost where a run starts: nothing else to do.
}

void setLanguage(engine::Engine& engine, const std::string& lang) {
    if (lang != LocalizationManager::chinese && lang != LocalizationManager::english) {
        engine::log::warn("settings: unknown language '" + lang + "'");
        return;
    }
    LocalizationManager::GetInstance(engine).setLang(lang);
}

std::string language(engine::Engine& engine) {
    // Reading it must not write the choice into the store (the report reads it after a run).
    CoreState& state = CoreState::of(engine);
    // A manager that already exists answers directly. Otherwise the store is read, with English as
    // the default for the "overseas" channel and Chinese for others, including an empty channel
    // name.
    if (state.localization) {
        return state.localization->language;
    }
    std::string channel = state.channelName ? state.channelName() : std::string();
    std::string stored = engine.prefs().getString(
        storage_keys::lang,
        channel == "overseas" ? LocalizationManager::english : LocalizationManager::chinese);
    return stored == LocalizationManager::english ? stored : LocalizationManager::chinese;
}

// Muting sends zeros and leaves the stored volumes alone, so a later call with `on` true brings
// them back.
void applyVolumes(engine::Engine& engine, bool on) {
    if (auto* sounds = engine.module<engine::SoundManager>()) {
        sounds->setMusicVolume(on ? musicVolume(engine) : 0.0f);
        sounds->setEffectsVolume(on ? effectsVolume(engine) : 0.0f);
    }
}

void applyFullscreen(engine::Engine& engine) {
    if (auto* renderer = engine.module<engine::Renderer>()) {
        renderer->setFullscreen(flag(engine, keys::fullscreen));
    }
}

void startSettings(engine::Engine& engine) {
    // Both callbacks registered here keep a reference to the engine, so it must outlive them.
    engine::UiSystem::of(engine).setTextTranslator(
        [&engine](const std::string& text) -> const std::string& {
            return LocalizationManager::GetInstance(engine).translate(text);
        });
    // The getters run when the section is made, so it shows the values of that moment, after any
    // fallback.
    engine.setReportSection("settings", [&engine](nlohmann::json& out) {
        nlohmann::json bindings = nlohmann::json::object();
        const KeyBindings& keys = KeyBindings::of(engine);
        for (Action a : kActions) {
            bindings[info(a).name] = keys.key(a);
        }
        out = nlohmann::json{{"musicVolume", musicVolume(engine)},
                             {"effectsVolume", effectsVolume(engine)},
                             {"blood", flag(engine, keys::blood)},
                             {"fullscreen", flag(engine, keys::fullscreen)},
                             {"ghost", flag(engine, keys::ghost)},
                             {"language", language(engine)},
                             {"keys", bindings}};
    });
}

}  // namespace game::settings
