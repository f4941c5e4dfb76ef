/*
 * Runs the gallery's camera, sound, counter and dial from one clock that update() advances by the
 * frame's delta time. start() frames the first target and sets the first deadlines, and update()
 * compares the clock with them. Each deadline moves on from its own last value, not from the
 * current time, so a late frame does not delay the ones after it.
 */
#include "game/gallery/gallery_director.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/sound_manager.hpp"
#include "engine/camera/pro_camera_2d.hpp"
#include "engine/engine.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/type_registry.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/economy.hpp"

namespace game {

void GalleryDirector::reflect(engine::TypeBuilder& b) {
    b.field("targetA", &GalleryDirector::targetA)
        .field("targetB", &GalleryDirector::targetB)
        .field("sizeA", &GalleryDirector::sizeA)
        .field("sizeB", &GalleryDirector::sizeB)
        .field("holdSeconds", &GalleryDirector::holdSeconds)
        .field("moveSeconds", &GalleryDirector::moveSeconds)
        .field("musicClip", &GalleryDirector::musicClip)
        .field("musicVolume", &GalleryDirector::musicVolume)
        .field("effectClip", &GalleryDirector::effectClip)
        .field("effectDelay", &GalleryDirector::effectDelay)
        .field("effectInterval", &GalleryDirector::effectInterval)
        .field("goldText", &GalleryDirector::goldText)
        .field("gold", &GalleryDirector::gold)
        .field("countSeconds", &GalleryDirector::countSeconds)
        .field("dial", &GalleryDirector::dial)
        .field("dialSeconds", &GalleryDirector::dialSeconds)
        .method("SetMusicOn", &GalleryDirector::setMusicOn)
        .method("SetEffectsVolume", &GalleryDirector::setEffectsVolume)
        .method("RestartCounter", &GalleryDirector::restartCounter);
}

void GalleryDirector::start() {
    if (auto* cam = engine::ProCamera2D::instance(engine()); cam && targetA) {
        cam->removeAllCameraTargets();
        cam->addCameraTarget(*targetA);
        cam->updateScreenSize(sizeA);
        cam->centerOnTargets();
    }
    if (auto* sound = engine().module<engine::SoundManager>(); sound && !musicClip.empty()) {
        sound->playMusic(musicClip, {musicVolume, 1.0f, true});
    }
    nextSwitch_ = holdSeconds;
    nextEffect_ = effectDelay;
    showGold(0.0f);
}

void GalleryDirector::update() {
    clock_ += engine().time().deltaTime();
    // A holdSeconds of zero or less keeps the camera on the first target.
    if (clock_ >= nextSwitch_ && holdSeconds > 0.0f) {
        switchFocus();
        // The move counts as part of the wait: with 1.5 seconds held and 1 second moving, switches
        // fall at 1.5, 4.0 and 6.5.
        nextSwitch_ += holdSeconds + moveSeconds;
    }
    if (clock_ >= nextEffect_ && !effectClip.empty()) {
        if (auto* sound = engine().module<engine::SoundManager>()) {
            sound->playEffect(effectClip);
        }
        // A non-positive interval plays the effect once.
        nextEffect_ = effectInterval > 0.0f ? nextEffect_ + effectInterval
                                            : std::numeric_limits<float>::infinity();
    }
    showGold(clock_ - counterStart_);
    if (dial && dialSeconds > 0.0f) {
        // The remainder makes the fill start over each turn: at clock 5 with a turn of 2 seconds
        // it is 1 / 2, half full.
        dial->fillAmount = std::fmod(clock_, dialSeconds) / dialSeconds;
    }
}

void GalleryDirector::switchFocus() {
    auto* cam = engine::ProCamera2D::instance(engine());
    engine::Transform* from = focus_ == 0 ? targetA.get() : targetB.get();
    engine::Transform* to = focus_ == 0 ? targetB.get() : targetA.get();
    // Leaves before focus_ changes, so focus() keeps naming the old target when the camera or
    // either target is absent.
    if (!cam || !from || !to) {
        return;
    }
    focus_ = 1 - focus_;
    cam->removeCameraTarget(*from, moveSeconds);
    cam->addCameraTarget(*to, 1.0f, 1.0f, moveSeconds);
    cam->updateScreenSize(focus_ == 0 ? sizeA : sizeB, moveSeconds, engine::EaseType::easeInOut);
}

// Halfway through the count, 12345 gives 6172.5, which rounds to 6173. The share is clamped so the
// counter stops at the full amount, and a countSeconds of zero or less shows that amount at once.
void GalleryDirector::showGold(float t) {
    float share = countSeconds > 0.0f ? std::clamp(t / countSeconds, 0.0f, 1.0f) : 1.0f;
    int value = static_cast<int>(std::lround(static_cast<double>(gold) * share));
    // The text is rebuilt only when the number changes. shownGold_ starts at -1 so that the first
    // 0 is still written.
    if (value == shownGold_ || !goldText) {
        return;
    }
    shownGold_ = value;
    goldText->text = Economy::IntToCurrencyString(value, ",");
}

void GalleryDirector::setMusicOn(bool on) {
    if (auto* sound = engine().module<engine::SoundManager>()) {
        on ? sound->resumeMusic() : sound->pauseMusic();
    }
}

void GalleryDirector::setEffectsVolume(float volume) {
    if (auto* sound = engine().module<engine::SoundManager>()) {
        sound->setEffectsVolume(volume);
    }
}

// Moves the counter's own start instead of resetting the clock, so the camera, effect and dial
// keep their timing.
void GalleryDirector::restartCounter() {
    counterStart_ = clock_;
    showGold(0.0f);
}

void registerGalleryTypes(engine::TypeRegistry& types) {
    types.add<GalleryDirector>();
}

}  // namespace game
