#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game::settings {

namespace keys {
inline constexpr const char* musicVolume = "music-volume";      // float 0..1, default 1
inline constexpr const char* effectsVolume = "effects-volume";  // float 0..1, default 1
inline constexpr const char* blood = "blood-enabled";           // int 1/0, default 1
inline constexpr const char* fullscreen = "fullscreen";         // int 1/0, default 0
inline constexpr const char* ghost = "ghost-enabled";           // int 1/0, default 1
}  // namespace keys

// The player's settings as the store holds them. A stored value out of range (a volume
// outside 0..1 or not a number, a flag other than 0 or 1) reads as the default, with a log line
// once per engine naming the key.
float musicVolume(engine::Engine& engine);
float effectsVolume(engine::Engine& engine);
bool flag(engine::Engine& engine, const char* key);

// Each setter stores the value and applies it at once.
void setMusicVolume(engine::Engine& engine, float v);
void setEffectsVolume(engine::Engine& engine, float v);
void setFlag(engine::Engine& engine, const char* key, bool on);
// "zh" or "en": texts on screen change with the next frame.
void setLanguage(engine::Engine& engine, const std::string& lang);
std::string language(engine::Engine& engine);

// Puts the stored volumes on the sound manager (while the sound flag is on) and the stored
// fullscreen flag on the window.
void applyVolumes(engine::Engine& engine, bool soundOn);
void applyFullscreen(engine::Engine& engine);

// Start-up: the text translator of the interface (labels show the chosen language) and the
// report section "settings".
void startSettings(engine::Engine& engine);

}  // namespace game::settings
