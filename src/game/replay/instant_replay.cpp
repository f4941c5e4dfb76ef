/*
 * Replays the crash of the current run on the finish screen. Play runs the recording again in a
 * shadow engine, sampling poses around the impact into a track, then hides the live moving sprites
 * and the screen and points the camera at a puppet that shows the track. From then on update moves
 * the shown time forward until the end or a tap calls Stop, which undoes those changes. The
 * puppet's existence is the playing state, so Play and Stop do nothing when called twice in a row.
 */
#include "game/replay/instant_replay.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/type_registry.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/replay/pose_puppet.hpp"
#include "game/replay/replay_hub.hpp"
#include "game/run/race_finish_splash.hpp"

namespace game::replay {

void InstantReplay::reflect(engine::TypeBuilder& b) {
    b.field("badge", &InstantReplay::badge)
        .method("Play", &InstantReplay::Play)
        .method("Stop", &InstantReplay::Stop);
}

InstantReplay::~InstantReplay() = default;

void InstantReplay::Play() {
    // The puppet holds a reference to track_, so the track must not be cleared and refilled while
    // a puppet is showing it.
    if (playing()) {
        return;
    }
    ReplayHub* hub = ReplayHub::of(engine());
    std::optional<RunRecording> run = hub ? hub->currentRun() : std::nullopt;
    if (!run) {
        engine::log::warn("replay: this run was not recorded");
        return;
    }
    track_ = {};
    impact_.reset();
    PoseSampler sampler(PoseScope::movingWorld);
    // Every frame up to the blow is sampled but only the last moments are kept; after it,
    // frames up to the end of the shown span. The run plays to its end for its figures.
    auto outcome = playShadow(hub->factory(), *run, [&](engine::Engine& e, double t) {
        // The first impact found is kept; later contacts do not move the shown span.
        if (!impact_) {
            impact_ = impactNow(e, t);
        }
        if (!impact_ || t <= impact_->t + kFollow) {
            sampler.sample(e, t, track_);
        }
        if (!impact_) {
            // Until the blow the track is a sliding window of about kLeadIn seconds, so a long run
            // does not pile up frames. A blow at 10.0 leaves roughly 9.4 to 13.4 in the track.
            track_.dropBefore(t - kLeadIn);
        }
        return true;
    });
    if (!outcome || !impact_ || track_.frames.empty()) {
        engine::log::warn("replay: the run could not be played again");
        track_ = {};
        return;
    }
    result_ = outcome->result;
    if (hub->liveImpact() && !(*hub->liveImpact() == *impact_)) {
        engine::log::warn("replay: the replayed impact differs from the run's");
    }
    // The window can begin a little before the lead-in, since dropBefore keeps the frame at or
    // before the cut, and the run can end before kFollow has passed. Both ends are therefore
    // clamped to frames that exist.
    t_ = std::max(track_.frames.front().t, impact_->t - kLeadIn);
    end_ = std::min(track_.frames.back().t, impact_->t + kFollow);
    hideLiveWorld();
    hub->setGhostHidden(true);
    puppet_ = std::make_unique<PosePuppet>(engine(), track_, engine::Color{1, 1, 1, 1}, 0);
    puppet_->show(t_);
    follow(puppet_->focus());
    if (badge) {
        badge->setActive(true);
    }
    // A press still in the event list at the next update must not end the replay that has just
    // begun.
    startedThisFrame_ = true;
}

void InstantReplay::update() {
    if (!playing()) {
        return;
    }
    bool tapped = false;
    for (const engine::PointerEvent& e : engine().pointer().events()) {
        tapped |= e.kind == engine::PointerEvent::Kind::down;
    }
    if (tapped && !startedThisFrame_) {
        Stop();
        return;
    }
    startedThisFrame_ = false;
    // Unscaled time keeps the replay moving whatever the game's time scale is. A step of 1/60
    // second advances the shown run by 0.005 seconds.
    t_ += engine().time().unscaledDeltaTime() * kSlowMotion;
    if (t_ >= end_) {
        Stop();
        return;
    }
    puppet_->show(t_);
}

void InstantReplay::Stop() {
    if (!playing()) {
        return;
    }
    // The camera has to let go of the puppet's transform before the puppet is destroyed.
    follow(nullptr);
    puppet_.reset();
    restoreLiveWorld();
    if (badge) {
        badge->setActive(false);
    }
    if (ReplayHub* hub = ReplayHub::of(engine())) {
        hub->setGhostHidden(false);
    }
}

void InstantReplay::onDestroy() {
    // With the scene going the live world needs nothing back; only the puppet goes.
    puppet_.reset();
}

void InstantReplay::hideLiveWorld() {
    hidden_.clear();
    for (const auto& o : engine().objects()) {
        if (!o->alive() || !o->activeInHierarchy()) {
            continue;
        }
        // Renderers that were already off are not remembered, so restoring does not switch them
        // on.
        if (auto* r = o->getComponent<engine::SpriteRenderer>();
            r && r->enabled() && drawsMovingPart(*r)) {
            r->setEnabled(false);
            hidden_.emplace_back(*r);
        }
    }
    // The finish screen steps aside (faded, not closed: its routines keep running).
    engine::GameObject* screen = nullptr;
    // The climb does not stop at the first match, so the outermost ancestor with a
    // RaceFinishSplash is the one faded.
    for (engine::Transform* t = &gameObject().transform(); t; t = t->parent()) {
        if (t->gameObject().getComponent<RaceFinishSplash>()) {
            screen = &t->gameObject();
        }
    }
    if (!screen) {
        screen = &gameObject();
    }
    auto* group = screen->getComponent<engine::CanvasGroup>();
    // Remembered so that restoring removes a group added here but leaves one the screen already
    // had.
    addedGroup_ = group == nullptr;
    if (!group) {
        group = &screen->addComponent<engine::CanvasGroup>();
    }
    groupAlpha_ = group->alpha;
    groupBlocks_ = group->blocksRaycasts;
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    screenGroup_ = group;
}

void InstantReplay::restoreLiveWorld() {
    for (auto& r : hidden_) {
        // A renderer may have gone while the replay ran.
        if (r) {
            r->setEnabled(true);
        }
    }
    hidden_.clear();
    if (auto* group = screenGroup_.get()) {
        group->alpha = groupAlpha_;
        group->blocksRaycasts = groupBlocks_;
        if (addedGroup_) {
            engine().destroy(*group);
        }
    }
    screenGroup_ = nullptr;
}

void InstantReplay::follow(engine::Transform* target) {
    if (target) {
        engine::ProCamera2D* cam = engine::ProCamera2D::instance(engine());
        // camera_ stays null here, so the later call with a null target has nothing to restore.
        if (!cam) {
            return;
        }
        camera_ = cam;
        // The targets have to be copied before they are removed, as this copy is what brings the
        // live view back.
        savedTargets_ = cam->cameraTargets();
        cam->removeAllCameraTargets();
        cam->addCameraTarget(*target);
        cam->centerOnTargets();
        return;
    }
    engine::ProCamera2D* cam = camera_.get();
    if (!cam) {
        return;
    }
    cam->removeAllCameraTargets();
    for (const engine::CameraTarget& t : savedTargets_) {
        if (t.target) {
            cam->addCameraTarget(*t.target, t.influenceH, t.influenceV, 0.0f, t.offset);
        }
    }
    cam->centerOnTargets();
    savedTargets_.clear();
    camera_ = nullptr;
}

void registerReplayTypes(engine::TypeRegistry& types) {
    types.add<InstantReplay>();
}

}  // namespace game::replay
