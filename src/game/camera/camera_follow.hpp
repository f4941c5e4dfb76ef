/*
 * Declares a camera component that can follow a transform, run a timed follow of another one, or
 * take a fixed centre and size, and a trigger component that holds a point of interest. Small
 * records describe one follow, one framing or one transition; the public calls take them by
 * reference or pointer, while the private routines take their own copies. The temporary follow and
 * the framing changes have separate coroutine handles, so each can be tracked without the other.
 */
#pragma once

#include <limits>
#include <vector>

#include "engine/assets/animation_curve.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Camera;
class TypeRegistry;
}  // namespace engine

namespace game {

// One temporary follow of another target: delay, eased in, held, eased back.
struct TempFollowSettings {
    RAGDRIVE_RECORD(TempFollowSettings)
    static void reflect(engine::TypeBuilder& b);

    float delayBeforeFollow = 0.0f;
    engine::Ref<engine::Transform> target;
    float targetCamSize = 10.0f;
    engine::Vec3 offset;
    float inTransitionTime = 0.2f;
    float followTime = 1.0f;
    float outTransitionTime = 0.5f;
};

// A fixed framing: centre and size.
struct CameraState {
    RAGDRIVE_RECORD(CameraState)
    static void reflect(engine::TypeBuilder& b);

    engine::Vec3 center;
    float size = 10.0f;
    engine::Color gizmosColor;
};

// Has no reflect(), unlike the records around it, so it works as a run-time note of a follow:
// whom, at what size and with what offset.
struct CameraStateInfo {
    engine::Ref<engine::Transform> target;
    float cameraSize = 10.0f;
    engine::Vec3 offset;
};

struct CameraStateTransition {
    RAGDRIVE_RECORD(CameraStateTransition)
    static void reflect(engine::TypeBuilder& b);

    float time = 0.5f;
    engine::AnimationCurve curve;
};

// A self-contained smoothed follow camera with timed temporary follows and fixed framings.
class CameraFollow final : public engine::Component {
    RAGDRIVE_TYPE(CameraFollow, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    static constexpr const char* kCameraSizeKey = "camera-size";

    static CameraFollow* instance(engine::Engine& engine);

    void awake() override;
    void update() override;
    void onDestroy() override;

    engine::Transform* target() const { return _target.get(); }
    void settarget(engine::Transform* t);
    // Forwards to settarget(), so a rule added there holds for callers of either name.
    void SetCameraTarget(engine::Transform* t) { settarget(t); }

    void AfterEnterZoneFollow(engine::Transform* t);
    void AddDefaultTempCameraFollow();
    void OnStartRunning();
    void TempFollowPlayerOnEnter(engine::Transform* limb);
    void TempFollowPlayerDeath(engine::Transform* ragdoll);
    void StopTempFollow();
    // Judges by the stored handle alone: id 0 counts as stopped, whatever currentRunningSettings
    // still holds.
    bool TempCoroutineStoped() const { return temporaryFollowCoroutine.id == 0; }
    void TempFollow(const TempFollowSettings& settings);
    bool ReturnFromCameraState(const CameraStateTransition* transition = nullptr);
    void SetCameraState(int index, const CameraStateTransition* transition = nullptr);
    // Takes the framing itself, so it need not be an entry of `states`.
    void SetCameraState(const CameraState& state,
                        const CameraStateTransition* transition = nullptr);

    // Goal position for `t` with `offset`, locks applied.
    engine::Vec3 goalPosition(const engine::Transform& t, engine::Vec3 offset) const;
    bool hasState() const { return hasState_; }

    engine::Ref<engine::Transform> startTarget;
    engine::Vec3 followOffset;
    bool lockX = false;
    bool lockY = false;
    float followSpeed = 7.0f;
    float startCamSize = 10.0f;
    TempFollowSettings currentRunningSettings;
    engine::Vec3 targetPosition;
    float targetCamSize = 0.0f;
    engine::Coroutine temporaryFollowCoroutine;
    engine::Ref<engine::Camera> cam;
    engine::AnimationCurve tempFollowCurve;
    engine::Vec3 startCamPosition;
    engine::Vec2 lastPosition;
    std::vector<TempFollowSettings> defaultTempFollows;
    CameraState currentState;
    std::vector<CameraState> states;
    CameraStateTransition defaultTransition;
    CameraStateInfo lastFollowInfo;
    bool isLerpingCameraState = false;
    // Filled by position, so reordering the fields of TempFollowSettings would silently shift
    // these values. In order: no delay, an empty target that has to be filled in before use, size
    // 15, offset (4, 4, 0), 0.2 in, a hold of the largest finite float, which in practice never
    // runs out, and 0.5 out.
    TempFollowSettings afterEnterZoneFollowSettings{
        0.0f, {}, 15.0f, {4.0f, 4.0f, 0.0f}, 0.2f, std::numeric_limits<float>::max(), 0.5f};

private:
    // The settings come by value because a routine can outlive the call that started it, and a
    // reference to the caller's record could then dangle.
    engine::Routine tempFollowRoutine(TempFollowSettings settings);
    engine::Routine stateRoutine(CameraState state, CameraStateTransition transition);
    engine::Routine returnRoutine(CameraStateTransition transition);
    engine::Routine startRunningRoutine();
    void setMainCameraSize(float size);
    float mainCameraSize() const;

    engine::Ref<engine::Transform> _target;
    // currentState is a plain value with no empty form, so a flag is needed to say whether there
    // is a state at all.
    bool hasState_ = false;
    // Separate from temporaryFollowCoroutine, so TempCoroutineStoped() says nothing about a
    // framing change in progress.
    engine::Coroutine stateCoroutine_;
    static inline engine::Ref<CameraFollow> instance_;
};

// A trigger that cuts the camera to a point of interest once and zooms out.
class CameraFollowTarget final : public engine::Component {
    RAGDRIVE_TYPE(CameraFollowTarget, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    engine::Ref<engine::Transform> Target;
    bool isFollowed = false;
    int Lays = 0;
    float timeFollow = 2.0f;

private:
    engine::Routine releaseLater();
    static inline engine::Ref<CameraFollowTarget> instance_;
};

// Registers the camera components.
void registerCameraTypes(engine::TypeRegistry& types);

}  // namespace game
