#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/prefab.hpp"
#include "engine/audio/audio_clip.hpp"
#include "game/core/singlenton_component.hpp"
#include "game/effects/sound_player_instance.hpp"

namespace game {

// The one player of short effect sounds that need throttling: stickman and enemy screams and
// impacts, trap and shark bites, vehicle crashes. Each clip is held back for its caller's delay
// after it played (scaled time), and plays on a pooled SoundPlayerInstance.
class EffectsManager final : public SinglentonComponent<EffectsManager> {
    RAGDRIVE_TYPE(EffectsManager, SinglentonComponent<EffectsManager>)

public:
    static constexpr const char* kPlayerTemplate = "SoundsManagement/SoundInstance";
    static constexpr const char* kSoundsFolder = "Sounds";
    static constexpr float kFirstPlayTime = 1.0f;

    static void reflect(engine::TypeBuilder&) {}

    void awake() override;

    // The player used, or null: in the "Menu" scene only the purchase sounds pass; nothing
    // plays with sound off, for an unknown clip, or within `timeDelay` of the clip's last play.
    SoundPlayerInstance* PlaySoundOnce(std::string_view name, const SoundPlaySettings& s = {},
                                       float timeDelay = 0.0f);
    SoundPlayerInstance* PlaySoundLoop(std::string_view name, const SoundPlaySettings& s = {},
                                       float timeDelay = 0.0f);
    void PlayMusic();

    std::string GetPlayerRandomScreamSoundName();
    std::string GetPlayerRandomImpactSoundName();

    bool hasClip(std::string_view name) const { return sounds.contains(name); }
    // The clip, read from its file the first time it is asked for: reading every clip at once
    // stalled the frame that first needed the effects (the crash). Null for an unknown clip or
    // one that cannot be read (logged once, then forgotten, so the others still play).
    std::shared_ptr<const engine::AudioClip> clip(std::string_view name);
    // Scaled time of the clip's last play (kFirstPlayTime before any), or -1 when unknown.
    float lastPlayed(std::string_view name) const;

    // Every clip of the sounds folder by name; a clip stays null until it is first played.
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> sounds;
    std::map<std::string, float, std::less<>> soundsPlayDelays;
    std::shared_ptr<const engine::Prefab> soundInstnacePrefab;
    engine::Ref<SoundPlayerInstance> musicPlayer;

private:
    bool soundOn();
    void forget(std::string_view name);

    std::map<std::string, std::string, std::less<>> clipPaths_;
    SoundPlayerInstance* takePlayer();
};

}  // namespace game
