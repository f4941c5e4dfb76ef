/*
 * Moves and sizes the camera in three competing modes: a steady follow of _target, temporary
 * follows that borrow the camera for a timed detour, and camera states that hold it at a fixed
 * point. update() does the steady follow and steps aside while another mode is in force; those run
 * as coroutines that write the position and the main camera's size themselves. TempFollow() drops
 * a request made over a running follow or a held state, and ReturnFromCameraState() gives the
 * camera back to update(). CameraFollowTarget is separate: a one-shot trigger zone that works
 * through ProCamera2D.
 */
#include "game/camera/camera_follow.hpp"

#include <algorithm>

#include "engine/camera/pro_camera_2d.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/type_registry.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/camera/auto_instant_bg.hpp"
#include "game/camera/camera_cenimatic_controller.hpp"
#include "game/camera/camera_parallax.hpp"
#include "game/camera/parallax_layers.hpp"
#include "game/run/game_manager.hpp"

namespace game {

namespace {

engine::Vec3 blend(engine::Vec3 a, engine::Vec3 b, float t) {
    // The clamp matters for callers that pass dt * followSpeed: after a long frame the product may
    // exceed 1, and the camera then lands on its goal instead of overshooting.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

float blendf(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float eased(const engine::AnimationCurve& curve, float t) {
    // A curve without keys means a linear blend.
    return curve.keys.empty() ? std::clamp(t, 0.0f, 1.0f) : curve.evaluate(t);
}

engine::Camera* mainCamera(engine::Engine& engine) {
    const std::vector<engine::GameObject*>& tagged = engine.mainCameraObjects();
    if (!tagged.empty()) {
        if (auto* cam = tagged.front()->getComponent<engine::Camera>()) {
            return cam;
        }
    }
    // With no tagged camera, or a tagged object that lacks the component, the search falls back to
    // a Camera found in the scene.
    return engine.findObjectOfType<engine::Camera>();
}

}  // namespace

void TempFollowSettings::reflect(engine::TypeBuilder& b) {
    b.field("delayBeforeFollow", &TempFollowSettings::delayBeforeFollow)
        .field("target", &TempFollowSettings::target)
        .field("targetCamSize", &TempFollowSettings::targetCamSize)
        .field("offset", &TempFollowSettings::offset)
        .field("inTransitionTime", &TempFollowSettings::inTransitionTime)
        .field("followTime", &TempFollowSettings::followTime)
        .field("outTransitionTime", &TempFollowSettings::outTransitionTime);
}

void CameraState::reflect(engine::TypeBuilder& b) {
    b.field("center", &CameraState::center)
        .field("size", &CameraState::size)
        .field("gizmosColor", &CameraState::gizmosColor);
}

void CameraStateTransition::reflect(engine::TypeBuilder& b) {
    b.field("time", &CameraStateTransition::time).field("curve", &CameraStateTransition::curve);
}

void CameraFollow::reflect(engine::TypeBuilder& b) {
    b.field("startTarget", &CameraFollow::startTarget)
        .field("lockX", &CameraFollow::lockX)
        .field("lockY", &CameraFollow::lockY)
        .field("followSpeed", &CameraFollow::followSpeed)
        .field("tempFollowCurve", &CameraFollow::tempFollowCurve)
        .field("defaultTempFollows", &CameraFollow::defaultTempFollows)
        .field("states", &CameraFollow::states)
        .field("defaultTransition", &CameraFollow::defaultTransition)
        .method("AddDefaultTempCameraFollow", &CameraFollow::AddDefaultTempCameraFollow)
        .method("OnStartRunning", &CameraFollow::OnStartRunning)
        .method("StopTempFollow", &CameraFollow::StopTempFollow);
}

CameraFollow* CameraFollow::instance(engine::Engine& engine) {
    CameraFollow* live = instance_.get();
    // The static is shared by the whole process, so it is used only if it belongs to this engine;
    // otherwise the scene is searched.
    if (live && &live->engine() == &engine) {
        return live;
    }
    return engine.findObjectOfType<CameraFollow>();
}

void CameraFollow::awake() {
    instance_ = this;
    const float size = engine().prefs().getFloat(kCameraSizeKey, 10.0f);
    cam = gameObject().getComponent<engine::Camera>();
    if (cam) {
        cam->setOrthographicSize(size);
    }
    // Maps sizes 5 to 10 onto 0 to 1, so a wider view looks further ahead. Size 5 gives the offset
    // (0.21, 3.24), size 10 gives (5, 5), and 7.5 gives t = 0.5 and about (2.6, 4.12). Sizes
    // outside that range take the nearer end.
    const float t = std::clamp((size - 5.0f) / 5.0f, 0.0f, 1.0f);
    followOffset = blend({0.21f, 3.24f, 0.0f}, {5.0f, 5.0f, 0.0f}, t);
    // Kept as the baseline: temporary follows return to this size, and goalPosition() takes locked
    // axes and the depth from the position below.
    startCamSize = cam ? cam->orthographicSize() : size;
    startCamPosition = transform().position();
    if (startTarget) {
        _target = startTarget;
    }
}

void CameraFollow::onDestroy() {
    if (instance_.get() == this) {
        instance_ = nullptr;
    }
}

void CameraFollow::settarget(engine::Transform* t) {
    _target = t;
    // A running temporary follow moves onto the new target.
    if (!TempCoroutineStoped()) {
        currentRunningSettings.target = t;
    }
}

// Computes where the camera should stand for a target. A locked axis ignores both target and
// offset, and z is set last from the start position, so neither the target's depth nor off.z has
// an effect.
engine::Vec3 CameraFollow::goalPosition(const engine::Transform& t, engine::Vec3 off) const {
    const engine::Vec3 p = t.position();
    engine::Vec3 goal{p.x, p.y, transform().position().z};
    goal = goal + off;
    if (lockX) {
        goal.x = startCamPosition.x;
    }
    if (lockY) {
        goal.y = startCamPosition.y;
    }
    goal.z = startCamPosition.z;
    return goal;
}

void CameraFollow::update() {
    // While another mode moves or holds the camera, following here as well would pull it away
    // every frame.
    if (!_target || !TempCoroutineStoped() || hasState_ || isLerpingCameraState) {
        return;
    }
    targetPosition = goalPosition(*_target, followOffset);
    const float dt = engine().time().deltaTime();
    // Covers a share of the remaining distance per frame, so the camera slows as it gets close.
    // With followSpeed 5 and a 0.02 s frame, that is a tenth of the gap.
    transform().setPosition(blend(transform().position(), targetPosition, dt * followSpeed));
}

void CameraFollow::setMainCameraSize(float size) {
    if (engine::Camera* c = mainCamera(engine())) {
        c->setOrthographicSize(size);
    }
}

float CameraFollow::mainCameraSize() const {
    engine::Camera* c = mainCamera(engine());
    // Without a camera, the size remembered in awake() stands in.
    return c ? c->orthographicSize() : startCamSize;
}

void CameraFollow::TempFollow(const TempFollowSettings& settings) {
    // The request is dropped, not queued; startRunningRoutine() therefore waits between its
    // entries.
    if (!TempCoroutineStoped() || hasState_) {
        return;
    }
    temporaryFollowCoroutine = startCoroutine(tempFollowRoutine(settings));
}

// Takes the settings by value because the routine outlives the call: callers such as
// TempFollowPlayerDeath() pass a local that is gone by the next frame.
engine::Routine CameraFollow::tempFollowRoutine(TempFollowSettings settings) {
    currentRunningSettings = settings;
    const engine::Vec3 start = transform().position();
    if (currentRunningSettings.delayBeforeFollow > 0.0f) {
        co_await engine::waitSeconds(currentRunningSettings.delayBeforeFollow);
    }
    const engine::Time& time = engine().time();
    // The settings' target is read each frame: setting `target` meanwhile retargets it.
    for (float t = 0.0f; t <= 1.0f;
         t += time.deltaTime() / currentRunningSettings.inTransitionTime) {
        // If the target is destroyed the camera stands still, but the phase keeps counting and
        // ends on time.
        if (engine::Transform* tr = currentRunningSettings.target.get()) {
            const float k = eased(tempFollowCurve, t);
            transform().setPosition(
                blend(start, goalPosition(*tr, currentRunningSettings.offset), k));
            setMainCameraSize(blendf(startCamSize, currentRunningSettings.targetCamSize, k));
        }
        co_await engine::nextFrame();
    }
    // The hold phase trails the target the way update() does, while the size stays as the first
    // phase left it.
    for (float t = 0.0f; t <= 1.0f; t += time.deltaTime() / currentRunningSettings.followTime) {
        if (engine::Transform* tr = currentRunningSettings.target.get()) {
            transform().setPosition(blend(transform().position(),
                                          goalPosition(*tr, currentRunningSettings.offset),
                                          time.deltaTime() * followSpeed));
        }
        co_await engine::nextFrame();
    }
    for (float t = 0.0f; t <= 1.0f;
         t += time.deltaTime() / currentRunningSettings.outTransitionTime) {
        // On the way back the position heads for the main target with its normal offset, so
        // update() can take over without a jump.
        if (engine::Transform* main = _target.get()) {
            transform().setPosition(blend(transform().position(), goalPosition(*main, followOffset),
                                          time.deltaTime() * followSpeed));
        }
        setMainCameraSize(
            blendf(currentRunningSettings.targetCamSize, startCamSize, eased(tempFollowCurve, t)));
        co_await engine::nextFrame();
    }
    // The last pass may stop short of 1: steps of 0.3 end at 0.9, because 1.2 fails the test.
    // Setting the size here makes it exact.
    setMainCameraSize(startCamSize);
    // Dropped here as in StopTempFollow(), so that neither way of ending leaves a handle to a
    // finished routine.
    temporaryFollowCoroutine = {};
}

void CameraFollow::StopTempFollow() {
    if (!TempCoroutineStoped()) {
        stopCoroutine(temporaryFollowCoroutine);
    }
    temporaryFollowCoroutine = {};
    isLerpingCameraState = false;
}

void CameraFollow::AddDefaultTempCameraFollow() {
    TempFollowSettings s;
    s.targetCamSize = 10.0f;
    s.offset = {5.73f, 0.0f, 0.0f};
    s.inTransitionTime = 1.5f;
    s.followTime = 2.0f;
    s.outTransitionTime = 1.0f;
    // Put in front, so it plays before the entries already listed. Its target stays empty until
    // startRunningRoutine() fills it in.
    defaultTempFollows.insert(defaultTempFollows.begin(), s);
}

void CameraFollow::OnStartRunning() {
    startCoroutine(startRunningRoutine());
}

engine::Routine CameraFollow::startRunningRoutine() {
    // An index and a fresh size() are used because the list may grow between frames, which would
    // invalidate iterators.
    for (size_t i = 0; i < defaultTempFollows.size(); ++i) {
        // Filled in just before use, so an entry follows whatever _target is at that point.
        defaultTempFollows[i].target = _target;
        TempFollow(defaultTempFollows[i]);
        co_await engine::waitUntil([this] { return TempCoroutineStoped(); });
    }
}

void CameraFollow::TempFollowPlayerOnEnter(engine::Transform* limb) {
    TempFollowSettings s;
    s.target = limb;
    s.targetCamSize = mainCameraSize();
    s.offset = followOffset;
    s.inTransitionTime = 0.2f;
    // About 27 hours, so in practice the follow lasts until StopTempFollow() ends it.
    s.followTime = 100000.0f;
    s.outTransitionTime = 0.5f;
    TempFollow(s);
}

void CameraFollow::TempFollowPlayerDeath(engine::Transform* ragdoll) {
    TempFollowSettings s;
    s.target = ragdoll;
    s.targetCamSize = 4.0f;
    s.offset = {0.0f, 0.0f, 0.0f};
    // The three phases add up to about 0.9 s: a quick zoom to size 4 on the ragdoll, a short hold,
    // and the way back.
    s.inTransitionTime = 0.2f;
    s.followTime = 0.2f;
    s.outTransitionTime = 0.5f;
    // Goes through the live instance, so the request reaches the active follow even when it is
    // made on another one. It is still dropped if a temporary follow is running.
    if (CameraFollow* main = instance(engine())) {
        main->TempFollow(s);
    }
}

void CameraFollow::AfterEnterZoneFollow(engine::Transform* t) {
    // Works on a copy, so the stored settings do not keep this target.
    TempFollowSettings s = afterEnterZoneFollowSettings;
    s.target = t;
    TempFollow(s);
}

void CameraFollow::SetCameraState(int index, const CameraStateTransition* transition) {
    // An index outside the list is ignored and the camera stays in its present mode.
    if (index >= 0 && index < static_cast<int>(states.size())) {
        SetCameraState(states[static_cast<size_t>(index)], transition);
    }
}

void CameraFollow::SetCameraState(const CameraState& state,
                                  const CameraStateTransition* transition) {
    currentState = state;
    // Set before the routine starts and left on after it ends: this is what holds the camera at
    // the state until ReturnFromCameraState() clears it.
    hasState_ = true;
    // Has to be saved before the routine runs, since the routine changes the size that
    // returnRoutine() later goes back to.
    lastFollowInfo = {_target, cam ? cam->orthographicSize() : mainCameraSize(), followOffset};
    stateCoroutine_ =
        startCoroutine(stateRoutine(state, transition ? *transition : defaultTransition));
}

engine::Routine CameraFollow::stateRoutine(CameraState state, CameraStateTransition transition) {
    isLerpingCameraState = true;
    const engine::Vec3 start = transform().position();
    const float startSize = mainCameraSize();
    const engine::Time& time = engine().time();
    // Takes x and y from the state but keeps the camera's own depth.
    targetPosition = {state.center.x, state.center.y, start.z};
    for (float t = 0.0f; t <= 1.0f; t += time.deltaTime() / transition.time) {
        const float k = eased(transition.curve, t);
        transform().setPosition(blend(start, targetPosition, k));
        setMainCameraSize(blendf(startSize, state.size, k));
        co_await engine::nextFrame();
    }
    // The loop can end with t just short of 1, so the final position is set exactly.
    transform().setPosition(targetPosition);
    isLerpingCameraState = false;
}

bool CameraFollow::ReturnFromCameraState(const CameraStateTransition* transition) {
    // Two transitions would fight over position and size, so a return asked for during one is
    // refused, and the caller has to ask again later.
    if (isLerpingCameraState) {
        return false;
    }
    stateCoroutine_ = startCoroutine(returnRoutine(transition ? *transition : defaultTransition));
    return true;
}

engine::Routine CameraFollow::returnRoutine(CameraStateTransition transition) {
    isLerpingCameraState = true;
    const engine::Vec3 start = transform().position();
    const float startSize = mainCameraSize();
    // Cleared at the start of the way back; isLerpingCameraState keeps update() out until the
    // blend is over.
    hasState_ = false;
    currentState = {};
    const engine::Time& time = engine().time();
    // The goal is worked out once, so a moving target is caught up with only when update()
    // resumes. Without a target, targetPosition is still the state's centre, so the camera stays
    // there and only its size returns.
    if (_target) {
        targetPosition = goalPosition(*_target, followOffset);
    }
    for (float t = 0.0f; t <= 1.0f; t += time.deltaTime() / transition.time) {
        const float k = eased(transition.curve, t);
        transform().setPosition(blend(start, targetPosition, k));
        setMainCameraSize(blendf(startSize, lastFollowInfo.cameraSize, k));
        co_await engine::nextFrame();
    }
    isLerpingCameraState = false;
}

// --- CameraFollowTarget -------------------------------------------------------------------

void CameraFollowTarget::reflect(engine::TypeBuilder& b) {
    b.field("Target", &CameraFollowTarget::Target)
        .field("Lays", &CameraFollowTarget::Lays)
        .field("timeFollow", &CameraFollowTarget::timeFollow);
}

void CameraFollowTarget::start() {
    instance_ = this;
}

void CameraFollowTarget::onTriggerEnter(engine::Collider2D& other) {
    // Lays is a bit mask of layers: an object on layer 8 needs bit 256 set. Objects on other
    // layers do not use up the zone.
    if (isFollowed || (Lays & (1 << other.gameObject().layer())) == 0) {
        return;
    }
    // Set before the Target check, so a zone without a target is spent by its first match as well.
    isFollowed = true;
    if (!Target) {
        return;
    }
    if (auto* cam = engine::ProCamera2D::instance(engine())) {
        const engine::Vec3 p = Target->position();
        cam->moveCameraInstantlyToPosition({p.x, p.y});
        cam->move(0.25f);
        cam->updateScreenSize(30.0f, 2.0f, engine::EaseType::easeOut);
    }
    startCoroutine(releaseLater());
}

engine::Routine CameraFollowTarget::releaseLater() {
    co_await engine::waitSeconds(timeFollow);
    GameManager* gm = GameManager::InstanceIfExist(engine());
    // Checked again after the wait, because the player or the target may have been destroyed in
    // the meantime.
    if (gm && gm->Player && Target) {
        if (auto* cam = engine::ProCamera2D::instance(engine())) {
            cam->removeCameraTarget(*Target, 2.5f);
        }
    }
}

// Also covers component types implemented in other files, so a new camera component needs its own
// line here.
void registerCameraTypes(engine::TypeRegistry& types) {
    types.add<CameraFollow>();
    types.add<CameraFollowTarget>();
    types.add<CameraCenimaticController>();
    types.add<CameraParallax>();
    types.add<ParallaxBand>();
    types.add<ParallaxSky>();
    types.add<AutoInstantBG>();
}

}  // namespace game
