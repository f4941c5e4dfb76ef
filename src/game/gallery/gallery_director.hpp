#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class TypeRegistry;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

// Runs the gallery scene: the camera swaps between two targets with a zoom, music starts at
// once and an effect repeats on a timer, the gold counter counts up and a dial fills round.
// Everything advances with the scene's own clock, so a headless run repeats exactly.
class GalleryDirector final : public engine::Component {
    RAGDRIVE_TYPE(GalleryDirector, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void update() override;

    // Bound from the interface: the toggle mutes the music, the slider sets the effects volume,
    // the button restarts the counter.
    void setMusicOn(bool on);
    void setEffectsVolume(float volume);
    void restartCounter();

    // Which of the two targets the camera is heading for: 0 or 1.
    int focus() const { return focus_; }
    int shownGold() const { return shownGold_; }

    engine::Ref<engine::Transform> targetA;
    engine::Ref<engine::Transform> targetB;
    float sizeA = 6.0f;
    float sizeB = 5.5f;
    float holdSeconds = 1.5f;  // time on one target before moving to the other
    float moveSeconds = 1.0f;

    std::string musicClip;
    float musicVolume = 0.6f;
    std::string effectClip;
    float effectDelay = 1.0f;     // first effect after the scene starts
    float effectInterval = 1.5f;  // then again every this many seconds

    engine::Ref<engine::UIText> goldText;
    int gold = 12345;
    float countSeconds = 1.5f;

    engine::Ref<engine::UIImage> dial;
    float dialSeconds = 2.0f;  // one full turn of the dial's fill

private:
    void showGold(float t);
    void switchFocus();

    float clock_ = 0.0f;
    float counterStart_ = 0.0f;
    float nextSwitch_ = 0.0f;
    float nextEffect_ = 0.0f;
    int focus_ = 0;
    int shownGold_ = -1;
};

void registerGalleryTypes(engine::TypeRegistry& types);

}  // namespace game
