#pragma once

#include "engine/scene/component.hpp"
#include "game/core/event_param.hpp"

namespace engine {
class ProCamera2DCinematics;
}

namespace game {

// The first-visit fly-over of a level: 2 s after the level starts, the main camera's cinematic
// plays while the run controls are hidden and a skip button is offered; when it ends or is
// skipped, the controls come back at the stored camera size. The seen flag is kept per build
// index ("CameraCenimatic_" + index) and written when the preview is set up.
class CameraCenimaticController final : public engine::Component {
    RAGDRIVE_TYPE(CameraCenimaticController, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    // The live controller of the current scene, else null.
    static CameraCenimaticController* InstanceIfExist(engine::Engine& engine);
    // Whether a preview keeps the controls from driving now: waiting to play or playing, and
    // neither ended nor skipped.
    static bool holdsControls(engine::Engine& engine);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    bool GetSkip() const { return isSkip; }
    void setSkip(bool skip) { isSkip = skip; }
    // The stored seen flag of the active scene.
    bool GetisSkiped() const;
    // Waiting to play or playing, neither ended nor skipped.
    bool previewActive() const;

    engine::Ref<engine::ProCamera2DCinematics> ProCamCine;
    bool isCheck = false;
    bool isNeverPlay = false;
    float timeCine = 2.0f;
    float countime = 0.0f;
    bool stopchecktime = true;
    bool checktiming = false;
    bool isCheckCameraCenimatic = false;
    bool isSkip = false;
    bool issKiped = false;

private:
    void OnSkipPreviewEvent();
    void setUpSeen();
    void setUpUnseen();
    void playSequence();
    void watchEnd();
    void handleSkip();
    void restoreControls();
    void hideSkipAtOnce();
    void setStoredSize();
    bool playing() const;

    bool subscribed_ = false;
    bool playRequested_ = false;
    bool setUp_ = false;
    static inline engine::Ref<CameraCenimaticController> instance_;
};

}  // namespace game
