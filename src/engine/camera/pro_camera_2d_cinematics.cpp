/*
 * Plays a scripted path by moving the camera object through its points, with a travel and a hold
 * for each, and then back to the follow point. play copies the path and pauses the follow, advance
 * steps through the phases, and finish hands the position back to the follow camera and reports
 * the end. A single elapsed time serves whichever phase is current, and time left over passes to
 * the next. Zooms are only started here; the follow camera advances them itself.
 */
#include "engine/camera/pro_camera_2d_cinematics.hpp"

#include <algorithm>
#include <utility>

#include "engine/camera/camera_module.hpp"
#include "engine/camera/pro_camera_2d.hpp"
#include "engine/engine.hpp"

namespace engine {

namespace {

// Progress through a phase of `duration` seconds, 1 once it is over.
float progress(double elapsed, float duration) {
    // Tested before dividing, so a phase of zero or negative length counts as over and never
    // reaches the division.
    if (elapsed + kTweenSlack >= duration) {
        return 1.0f;
    }
    return static_cast<float>(elapsed / duration);
}

}  // namespace

void ProCamera2DCinematics::reflect(TypeBuilder& b) {
    b.field("sequence", &ProCamera2DCinematics::asset_)
        .field("points", &ProCamera2DCinematics::points_)
        .field("returnTime", &ProCamera2DCinematics::returnTime_)
        .field("returnEase", &ProCamera2DCinematics::returnEase_)
        .field("ignoreTimeScale", &ProCamera2DCinematics::ignoreTimeScale_)
        .method("Play", &ProCamera2DCinematics::play)
        .method("Stop", &ProCamera2DCinematics::stop);
}

void ProCamera2DCinematics::onEnable() {
    if (auto* m = engine().module<CameraModule>()) {
        m->track(*this);
    }
}

void ProCamera2DCinematics::onDisable() {
    // Ends quietly: the callback's owner may already be gone (scene switch, shutdown).
    if (playing_) {
        // finish calls whatever onFinished_ holds, so the callback is set aside and put back
        // afterwards for later plays. A moved-from function has no specified content, hence the
        // explicit null.
        auto fn = std::move(onFinished_);
        onFinished_ = nullptr;
        finish();
        onFinished_ = std::move(fn);
    }
}

void ProCamera2DCinematics::setSequence(const CinematicSequence& seq) {
    // play prefers the asset over the inline points, so it must be cleared for the copied values
    // to be used.
    asset_ = AssetRef<CinematicSequence>();
    points_ = seq.points;
    returnTime_ = seq.returnTime;
    returnEase_ = seq.returnEase;
}

ProCamera2D* ProCamera2DCinematics::camera() const {
    return getComponent<ProCamera2D>();
}

Vec2 ProCamera2DCinematics::cameraPosition() const {
    return gameObject().transform().position().xy();
}

void ProCamera2DCinematics::place(Vec2 p) {
    Transform& tr = gameObject().transform();
    tr.setPosition(Vec3{p, tr.position().z});
}

void ProCamera2DCinematics::play() {
    // Restarting ends the running cinematic through finish, so its callback fires before the new
    // one begins.
    if (playing_) {
        stop();
    }
    // Copied into current_, so changing the sequence during playback affects only the next play.
    if (asset_) {
        current_.points = asset_->points;
        current_.returnTime = asset_->returnTime;
        current_.returnEase = asset_->returnEase;
    } else {
        current_.points = points_;
        current_.returnTime = returnTime_;
        current_.returnEase = returnEase_;
    }
    // With no points nothing starts: the follow is not paused and the callback is not called.
    if (current_.points.empty()) {
        return;
    }
    playing_ = true;
    returning_ = false;
    index_ = 0;
    zoomed_ = false;
    if (ProCamera2D* cam = camera()) {
        cam->setFollowPaused(true);
        // Remembered for the zoom back on the return, which happens only if a point changed the
        // size.
        startSize_ = cam->orthographicSize();
    }
    beginPoint();
}

void ProCamera2DCinematics::beginPoint() {
    const CinematicPoint& p = current_.points[static_cast<size_t>(index_)];
    // Travel starts from where the camera is now, not from the previous point's listed position.
    from_ = cameraPosition();
    to_ = p.position;
    if (!p.target.empty()) {
        // The target is looked up once, as the travel begins; movement after that is not tracked.
        // When the object is not found, the listed position stands.
        if (GameObject* go = engine().find(p.target)) {
            to_ = go->transform().position().xy();
        }
    }
    elapsed_ = 0.0;
    holding_ = false;
    if (p.size > 0.0f) {
        if (ProCamera2D* cam = camera()) {
            cam->updateScreenSize(p.size, p.moveTime, p.ease);
            zoomed_ = true;
        }
    }
}

void ProCamera2DCinematics::advance(float dt) {
    if (!playing_ || !(dt >= 0.0f)) {
        return;
    }
    const CinematicSequence& seq = current_;
    elapsed_ += dt;
    // One frame may cover several short phases; carry the surplus over.
    while (playing_) {
        if (returning_) {
            ProCamera2D* cam = camera();
            // Read again on each step because the targets may move during the return. Without a
            // follow camera the goal equals the start, so the object stays put for the return
            // time.
            Vec2 goal = cam ? cam->followPoint() : from_;
            float k = progress(elapsed_, seq.returnTime);
            Vec2 p = from_ + (goal - from_) * ease(seq.returnEase, k);
            place(p);
            if (k >= 1.0f) {
                finish();
            }
            // The callback inside finish may have started a new cinematic, so the loop must not go
            // on with the old time.
            return;
        }
        const CinematicPoint& pt = seq.points[static_cast<size_t>(index_)];
        if (!holding_) {
            float k = progress(elapsed_, pt.moveTime);
            place(from_ + (to_ - from_) * ease(pt.ease, k));
            if (k < 1.0f) {
                return;
            }
            // With a travel of 1 second, a hold of 0.5 and a step of 1.7, the travel leaves 0.7
            // and the hold leaves 0.2, which then counts towards the next point's travel.
            elapsed_ -= std::max(pt.moveTime, 0.0f);
            holding_ = true;
        }
        if (progress(elapsed_, pt.holdTime) < 1.0f) {
            return;
        }
        elapsed_ -= std::max(pt.holdTime, 0.0f);
        if (index_ + 1 < static_cast<int>(seq.points.size())) {
            ++index_;
            // beginPoint resets elapsed_ to zero, so the surplus is saved around the call.
            double carry = elapsed_;
            beginPoint();
            elapsed_ = carry;
        } else {
            // The loop runs once more and spends the remaining time on the return, starting from
            // the last stop.
            returning_ = true;
            from_ = cameraPosition();
            if (zoomed_) {
                if (ProCamera2D* cam = camera()) {
                    cam->updateScreenSize(startSize_, seq.returnTime, seq.returnEase);
                }
            }
        }
    }
}

void ProCamera2DCinematics::stop() {
    if (!playing_) {
        return;
    }
    finish();
}

void ProCamera2DCinematics::finish() {
    // State is cleared and the follow released before the callback runs, so the callback can call
    // play again. The position is left as it is, and an early stop lets the follow take over from
    // there.
    playing_ = false;
    returning_ = false;
    if (ProCamera2D* cam = camera()) {
        cam->setFollowPaused(false);
    }
    if (onFinished_) {
        auto fn = onFinished_;  // the callback may replace itself
        fn();
    }
}

}  // namespace engine
