/*
 * Follows a weighted set of targets with an orthographic view. Each move first advances target
 * influences and the zoom, then eases the position towards the follow point unless the follow is
 * paused. The follow point comes from the targets' mid point, the overall offset and the bounds,
 * and the bounds depend on the current size, so the zoom has to advance before the position. Size
 * changes go through one setter that keeps the render camera and the listener in step.
 */
#include "engine/camera/pro_camera_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera_module.hpp"
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"

namespace engine {

void ProCamera2D::reflect(TypeBuilder& b) {
    b.field("size", &ProCamera2D::size_)
        .field("overallOffset", &ProCamera2D::overallOffset_)
        .field("followHorizontal", &ProCamera2D::followHorizontal_)
        .field("followVertical", &ProCamera2D::followVertical_)
        .field("horizontalSmoothness", &ProCamera2D::horizontalSmoothness_)
        .field("verticalSmoothness", &ProCamera2D::verticalSmoothness_)
        .field("aspect", &ProCamera2D::aspect_)
        .field("ignoreTimeScale", &ProCamera2D::ignoreTimeScale_)
        .field("useBounds", &ProCamera2D::useBounds_)
        .field("boundsMin", &ProCamera2D::boundsMin_)
        .field("boundsMax", &ProCamera2D::boundsMax_);
}

ProCamera2D* ProCamera2D::instance(Engine& engine) {
    // A main camera object without this component is passed over, and the general search is used
    // only when none of them has it.
    for (GameObject* g : engine.mainCameraObjects()) {
        if (ProCamera2D* c = g->getComponent<ProCamera2D>()) {
            return c;
        }
    }
    return engine.findObjectOfType<ProCamera2D>();
}

void ProCamera2D::awake() {
    // The render camera's authored size is where the view starts.
    if (Camera* cam = getComponent<Camera>()) {
        // Assigned directly rather than through setSize, because the render camera already has
        // this value. It replaces whatever the size field held.
        size_ = cam->orthographicSize();
    }
}

void ProCamera2D::onEnable() {
    // Without the module nothing happens here; installing it later picks this camera up.
    if (auto* m = engine().module<CameraModule>()) {
        m->track(*this);
    }
}

// ---- targets ----

void ProCamera2D::addCameraTarget(Transform& target, float influenceH, float influenceV,
                                  float duration, Vec2 offset) {
    Entry* e = nullptr;
    for (auto& t : targets_) {
        if (t.t.target.get() == &target) {
            e = &t;
        }
    }
    // A new target starts with no pull, so the fade below begins at zero. One already followed
    // keeps its entry and its current influences.
    if (!e) {
        Entry fresh;
        fresh.t.target = Ref<Transform>(target);
        fresh.t.influenceH = 0.0f;
        fresh.t.influenceV = 0.0f;
        targets_.push_back(fresh);
        e = &targets_.back();
    }
    e->t.offset = offset;
    // Adding a target that is fading out cancels the removal.
    e->removing = false;
    // The fade starts from the current influence, so a change midway does not jump: at 0.4, a call
    // asking for 1 over 2 seconds passes 0.7 after one second.
    e->fromH = e->t.influenceH;
    e->fromV = e->t.influenceV;
    e->toH = influenceH;
    e->toV = influenceV;
    e->elapsed = 0.0;
    e->duration = std::max(duration, 0.0f);
    // Applied at once, because advanceTargets skips entries with no duration.
    if (e->duration <= 0.0f) {
        e->t.influenceH = influenceH;
        e->t.influenceV = influenceV;
    }
}

void ProCamera2D::removeCameraTarget(const Transform& target, float duration) {
    for (auto it = targets_.begin(); it != targets_.end(); ++it) {
        if (it->t.target.get() != &target) {
            continue;
        }
        if (duration <= 0.0f) {
            // Erasing invalidates the iterator, so the loop must end here.
            targets_.erase(it);
            return;
        }
        // The entry stays in the list and keeps pulling, ever more weakly, until advanceTargets
        // drops it at the end of the fade.
        it->removing = true;
        it->fromH = it->t.influenceH;
        it->fromV = it->t.influenceV;
        it->toH = 0.0f;
        it->toV = 0.0f;
        it->elapsed = 0.0;
        it->duration = duration;
        return;
    }
}

void ProCamera2D::removeAllCameraTargets(float duration) {
    if (duration <= 0.0f) {
        targets_.clear();
        return;
    }
    std::vector<Transform*> live;
    for (auto& t : targets_) {
        // Entries whose transform is gone have nothing to fade; advanceTargets drops them.
        if (Transform* tr = t.t.target.get()) {
            live.push_back(tr);
        }
    }
    for (Transform* tr : live) {
        removeCameraTarget(*tr, duration);
    }
}

std::vector<CameraTarget> ProCamera2D::cameraTargets() const {
    std::vector<CameraTarget> out;
    for (auto& t : targets_) {
        if (t.t.target) {
            out.push_back(t.t);
        }
    }
    return out;
}

bool ProCamera2D::hasCameraTarget(const Transform& target) const {
    for (auto& t : targets_) {
        if (t.t.target.get() == &target) {
            return true;
        }
    }
    return false;
}

Vec2 ProCamera2D::targetsMidPoint() const {
    Vec2 self = position2();
    float sumH = 0.0f, sumV = 0.0f, h = 0.0f, v = 0.0f;
    for (auto& t : targets_) {
        Transform* tr = t.t.target.get();
        if (!tr) {
            continue;
        }
        Vec2 p = tr->position().xy() + t.t.offset;
        h += p.x * t.t.influenceH;
        v += p.y * t.t.influenceV;
        sumH += t.t.influenceH;
        sumV += t.t.influenceV;
    }
    // The camera's own position fills the missing weight. With the camera at x = 0 and one target
    // at x = 10 with influence 0.25, the result is 2.5. Two targets at 0 and 10 with influence 1
    // each sum to 2, so this step is skipped and the division gives 5. It also keeps the divisor
    // from being zero when there are no targets.
    if (sumH < 1.0f) {
        h += self.x * (1.0f - sumH);
        sumH = 1.0f;
    }
    if (sumV < 1.0f) {
        v += self.y * (1.0f - sumV);
        sumV = 1.0f;
    }
    return {h / sumH, v / sumV};
}

void ProCamera2D::advanceTargets(float dt) {
    for (auto& e : targets_) {
        if (e.duration <= 0.0f || e.done()) {
            continue;
        }
        e.elapsed += dt;
        // Exactly 1 at the end, so the influences land on their goals even when the frame
        // overshoots the duration.
        float k = e.done() ? 1.0f : static_cast<float>(e.elapsed / e.duration);
        e.t.influenceH = lerp(e.fromH, e.toH, k);
        e.t.influenceV = lerp(e.fromV, e.toV, k);
    }
    // Erased after the loop, so the list does not change while it is being walked. This also drops
    // targets whose transform no longer exists, whatever their fade.
    std::erase_if(targets_, [](const Entry& e) { return !e.t.target || (e.removing && e.done()); });
}

// ---- size ----

void ProCamera2D::updateScreenSize(float size, float duration, EaseType ease) {
    if (!std::isfinite(size)) {
        return;
    }
    // Written as a negation so that a NaN duration also sets the size at once. The running zoom is
    // cancelled first, or it would overwrite this size on the next move.
    if (!(duration > 0.0f)) {
        zoom_.active = false;
        setSize(size);
        return;
    }
    // Starting from size_ lets a new zoom take over from a running one without a jump.
    zoom_ = Zoom{true, size_, size, 0.0, duration, ease};
}

void ProCamera2D::advanceZoom(float dt) {
    if (!zoom_.active) {
        return;
    }
    zoom_.elapsed += dt;
    float k = static_cast<float>(zoom_.elapsed / zoom_.duration);
    if (zoom_.elapsed + kTweenSlack >= zoom_.duration) {
        zoom_.active = false;
        setSize(zoom_.to);  // exact, whatever the ease's rounding
        return;
    }
    setSize(easeFromTo(zoom_.ease, zoom_.from, zoom_.to, k));
}

void ProCamera2D::setSize(float size) {
    // An unchanged size returns early, so the listener hears only real changes.
    if (size == size_) {
        return;
    }
    size_ = size;
    if (Camera* cam = getComponent<Camera>()) {
        cam->setOrthographicSize(size_);
    }
    if (sizeListener_) {
        sizeListener_(size_);
    }
}

// ---- moving ----

Vec2 ProCamera2D::position2() const {
    return gameObject().transform().position().xy();
}

void ProCamera2D::moveCameraInstantlyToPosition(Vec2 position) {
    Transform& tr = gameObject().transform();
    tr.setPosition(Vec3{position, tr.position().z});
}

Vec2 ProCamera2D::followPoint() const {
    Vec2 cur = position2();
    bool any = false;
    for (auto& t : targets_) {
        any = any || bool(t.t.target);
    }
    // With no live target the camera stays where it is, apart from the bounds, and the overall
    // offset is not applied. Adding it here would push the camera further on every move.
    if (!any) {
        return clampToBounds(cur);
    }
    Vec2 goal = targetsMidPoint() + overallOffset_;
    // An axis that is not followed keeps its current value, though the bounds can still shift it.
    return clampToBounds({followHorizontal_ ? goal.x : cur.x, followVertical_ ? goal.y : cur.y});
}

void ProCamera2D::centerOnTargets() {
    moveCameraInstantlyToPosition(followPoint());
}

void ProCamera2D::move(float dt) {
    // Rejects negative and NaN steps; a zero step passes and still snaps any axis without
    // smoothing.
    if (!(dt >= 0.0f)) {
        return;
    }
    advanceTargets(dt);
    advanceZoom(dt);
    if (followPaused_) {
        return;
    }
    Vec2 cur = position2();
    Vec2 goal = followPoint();
    auto approach = [dt](float from, float to, float smoothness) {
        if (!(smoothness > 0.0f)) {
            return to;
        }
        // Exponential decay makes the result independent of the frame rate for a fixed goal: two
        // half steps cover the same distance as one whole step. A step as long as the smoothness
        // closes about 63% of the gap.
        return from + (to - from) * (1.0f - std::exp(-dt / smoothness));
    };
    Vec2 next{approach(cur.x, goal.x, horizontalSmoothness_),
              approach(cur.y, goal.y, verticalSmoothness_)};
    // The goal is already within bounds, but the current position may not be, for example after
    // the view grew, and a smoothed step from there could still lie outside.
    next = clampToBounds(next);
    if (!(next == cur)) {
        moveCameraInstantlyToPosition(next);
    }
}

// ---- bounds ----

float ProCamera2D::aspect() const {
    // The render camera knows the real view once it has drawn.
    if (const Camera* cam = getComponent<Camera>()) {
        float a = cam->aspect();
        // An unusable aspect from the render camera falls through to the stored one.
        if (a > 0.0f && std::isfinite(a)) {
            return a;
        }
    }
    return aspect_;
}

void ProCamera2D::setBounds(Vec2 min, Vec2 max) {
    // The corners are sorted per axis, so they may be given in either order.
    boundsMin_ = {std::min(min.x, max.x), std::min(min.y, max.y)};
    boundsMax_ = {std::max(min.x, max.x), std::max(min.y, max.y)};
    useBounds_ = true;
}

Vec2 ProCamera2D::clampToBounds(Vec2 p) const {
    if (!useBounds_) {
        return p;
    }
    auto clampAxis = [](float v, float lo, float hi, float half) {
        // Bounds 0 to 100 with half a view of 20 keep the centre between 20 and 80, while bounds 0
        // to 30 give 15. This test also keeps the low limit below the high one, which std::clamp
        // requires.
        if (hi - lo <= 2.0f * half) {
            return (lo + hi) * 0.5f;  // the view is wider than the bounds: centre it
        }
        return std::clamp(v, lo + half, hi - half);
    };
    float halfH = std::abs(size_);
    float halfW = halfH * aspect();
    return {clampAxis(p.x, boundsMin_.x, boundsMax_.x, halfW),
            clampAxis(p.y, boundsMin_.y, boundsMax_.y, halfH)};
}

}  // namespace engine
