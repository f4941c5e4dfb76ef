/*
 * Plays named animations on a tree of bone transforms, with a queue and a cross-fade. Setting the
 * data finds or creates the bones and starts the configured animation; advance then moves the
 * clocks, and applyPose writes rest pose plus sampled offsets to the transforms. Entries hold raw
 * pointers into data_, so replacing the data must also clear current_, previous_ and the queue.
 * queueAt_ is measured on current_'s clock and has meaning only while the queue is not empty.
 */
#include "engine/anim/skeleton_animation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_module.hpp"
#include "engine/anim/ease.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"

namespace engine {

namespace {

// Needs keys in ascending time. Before the first key and after the last the end values hold;
// between two keys the value is linear: 10 at 0 s and 30 at 2 s give 15 at 0.5 s. `none` is
// returned only when there are no keys.
template <class Key, class V, class Get>
V sampleKeys(const std::vector<Key>& keys, float t, V none, Get get) {
    if (keys.empty()) {
        return none;
    }
    if (t <= keys.front().time) {
        return get(keys.front());
    }
    size_t i = 0;
    // Finds the last key at or before t, so past the first key the later of two keys with equal
    // times wins.
    while (i + 1 < keys.size() && keys[i + 1].time <= t) {
        ++i;
    }
    if (i + 1 >= keys.size()) {
        return get(keys[i]);
    }
    float span = keys[i + 1].time - keys[i].time;
    float k = span > 0.0f ? (t - keys[i].time) / span : 1.0f;
    return get(keys[i]) + (get(keys[i + 1]) - get(keys[i])) * k;
}

// Folds a growing clock into one pass: at time 5 with length 2, a loop gives 1 and a single play
// holds at 2. A zero length returns 0, since fmod by zero would give NaN.
float localTime(double time, const SkeletonAnimationData& a, bool loop) {
    double len = a.length();
    if (!(len > 0.0)) {
        return 0.0f;
    }
    return static_cast<float>(loop ? std::fmod(time, len) : std::min(time, len));
}

}  // namespace

void SkeletonAnimation::reflect(TypeBuilder& b) {
    b.field("skeletonData", &SkeletonAnimation::asset_)
        .field("animationName", &SkeletonAnimation::startAnimation_)
        .field("loop", &SkeletonAnimation::startLoop_)
        .field("timeScale", &SkeletonAnimation::timeScale_)
        .field("unscaledTime", &SkeletonAnimation::unscaledTime_);
}

// Data already set from code takes precedence over the serialized asset.
void SkeletonAnimation::awake() {
    if (!data_ && asset_) {
        setSkeletonData(asset_.shared());
    }
}

void SkeletonAnimation::onEnable() {
    if (auto* m = engine().module<AnimationModule>()) {
        m->track(*this);
    }
}

void SkeletonAnimation::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    asset_ = AssetRef<SkeletonData>(data_);
    // These entries point into the data just replaced, so they must go before applyPose reads
    // them.
    current_ = {};
    previous_ = {};
    queue_.clear();
    buildBones();
    // Writes the rest pose first, so the bones are placed even when there is no start animation or
    // its name is unknown.
    applyPose();
    if (data_ && !startAnimation_.empty()) {
        setAnimation(startAnimation_, startLoop_);
    }
}

// Keeps bones_ parallel to data_->bones, index for index. A parent is found only if it was added
// earlier in this loop; otherwise the bone hangs from the component's own transform.
void SkeletonAnimation::buildBones() {
    bones_.clear();
    if (!data_) {
        return;
    }
    for (const BoneData& b : data_->bones) {
        Transform* parent = &transform();
        if (!b.parent.empty()) {
            int p = data_->findBone(b.parent);
            if (p >= 0 && static_cast<size_t>(p) < bones_.size() && bones_[p]) {
                parent = bones_[p].get();
            }
        }
        // An existing child with the bone's name is reused, so building again with the same names
        // does not duplicate it.
        Transform* t = parent->find(b.name);
        if (!t) {
            t = &engine().createObject(b.name, parent).transform();
        }
        bones_.emplace_back(t);
    }
}

Transform* SkeletonAnimation::bone(std::string_view name) const {
    if (!data_) {
        return nullptr;
    }
    int i = data_->findBone(name);
    return i >= 0 && static_cast<size_t>(i) < bones_.size() ? bones_[i].get() : nullptr;
}

std::string SkeletonAnimation::currentAnimation() const {
    return current_.anim ? current_.anim->name : std::string();
}

// A loop never completes. A single play stays complete until something replaces it, and one of
// zero length is complete at once.
bool SkeletonAnimation::isComplete() const {
    return current_.anim && !current_.loop && current_.time >= current_.anim->length();
}

// Without a fade the new animation has full weight, 1. Otherwise 0.1 s into a 0.4 s mix gives
// 0.25.
float SkeletonAnimation::mixAlpha() const {
    if (!previous_.anim || !(mixDuration_ > 0.0f)) {
        return 1.0f;
    }
    return std::clamp(static_cast<float>(mixTime_ / mixDuration_), 0.0f, 1.0f);
}

const SkeletonAnimationData* SkeletonAnimation::findAnimation(const std::string& name) const {
    if (!data_) {
        return nullptr;
    }
    const SkeletonAnimationData* a = data_->findAnimation(name);
    if (!a) {
        log::warn("SkeletonAnimation on '" + gameObject().name() + "': no animation '" + name +
                  "'");
    }
    return a;
}

bool SkeletonAnimation::setAnimation(const std::string& name, bool loop) {
    const SkeletonAnimationData* a = findAnimation(name);
    if (!a) {
        return false;
    }
    // Cleared before the early return, so setting the animation that already plays still cancels
    // what was queued. A finished single play also counts as current and is not restarted by that
    // call.
    queue_.clear();
    if (current_.anim == a && current_.loop == loop) {
        return true;
    }
    start(Entry{a, loop, 0.0, 0.0f});
    return true;
}

// With nothing playing the animation starts at once and the delay is ignored. A negative delay
// counts as 0.
bool SkeletonAnimation::addAnimation(const std::string& name, bool loop, float delay) {
    const SkeletonAnimationData* a = findAnimation(name);
    if (!a) {
        return false;
    }
    Entry e{a, loop, 0.0, std::max(0.0f, delay)};
    if (!current_.anim) {
        start(e);
        return true;
    }
    queue_.push_back(e);
    // Only the front of the queue has a threshold; later entries get theirs in start when they
    // move up.
    if (queue_.size() == 1) {
        queueAt_ = queueThreshold();
    }
    return true;
}

void SkeletonAnimation::clearTracks() {
    current_ = {};
    previous_ = {};
    queue_.clear();
    applyPose();
}

// Needs data_ and a non-null next.anim. Only one outgoing animation is kept: starting during a
// fade drops the older one and fades from the current one alone.
void SkeletonAnimation::start(Entry next) {
    if (current_.anim) {
        previous_ = current_;
        mixDuration_ = data_->mixDuration(current_.anim->name, next.anim->name);
        mixTime_ = 0.0;
        if (!(mixDuration_ > 0.0f)) {
            previous_ = {};
        }
    }
    current_ = next;
    // Must follow the change of current_, because the threshold is computed from its time and
    // length.
    if (!queue_.empty()) {
        queueAt_ = queueThreshold();
    }
    applyPose();
}

// Needs a queued entry and a current animation. With no delay, a loop of length 2 at time 5 hands
// over at 6; a single play hands over at its end, or at the next advance if already past it.
double SkeletonAnimation::queueThreshold() const {
    const Entry& next = queue_.front();
    if (next.delay > 0.0f) {
        // The delay counts from current_'s time at this moment: at 3 s with a delay of 1 the
        // threshold is 4.
        return current_.time + next.delay;
    }
    double len = current_.anim->length();
    if (!current_.loop || !(len > 0.0)) {
        return std::max(current_.time, len);
    }
    return (std::floor(current_.time / len) + 1.0) * len;  // the end of this pass
}

void SkeletonAnimation::advance(float dt) {
    // The negated comparison rejects NaN as well as negative steps.
    if (!current_.anim || !(dt >= 0.0f)) {
        return;
    }
    double step = static_cast<double>(dt) * std::max(0.0f, timeScale_);
    current_.time += step;
    if (previous_.anim) {
        previous_.time += step;
        mixTime_ += step;
        if (mixTime_ + kTweenSlack >= mixDuration_) {
            previous_ = {};
        }
    }
    if (!queue_.empty() && current_.time + kTweenSlack >= queueAt_) {
        // The overshoot carries into the next animation so that chains do not drift: a threshold
        // of 2 reached at 2.03 starts it at 0.03. At most one queued entry starts per call.
        double over = std::max(0.0, current_.time - queueAt_);
        Entry next = queue_.front();
        queue_.pop_front();
        next.time = over;
        start(next);
        return;
    }
    applyPose();
}

// Timelines naming the same bone add up, and a bone without any stays at its rest position.
Vec2 SkeletonAnimation::animatedPosition(const Entry& e, size_t bone) const {
    const BoneData& b = data_->bones[bone];
    float t = localTime(e.time, *e.anim, e.loop);
    Vec2 offset;
    for (const BoneTimeline& tl : e.anim->timelines) {
        if (tl.bone == b.name) {
            offset +=
                sampleKeys(tl.translate, t, Vec2{}, [](const TranslateKey& k) { return k.offset; });
        }
    }
    return b.position + offset;
}

float SkeletonAnimation::animatedRotation(const Entry& e, size_t bone) const {
    const BoneData& b = data_->bones[bone];
    float t = localTime(e.time, *e.anim, e.loop);
    float angle = 0.0f;
    for (const BoneTimeline& tl : e.anim->timelines) {
        if (tl.bone == b.name) {
            angle += sampleKeys(tl.rotate, t, 0.0f, [](const RotateKey& k) { return k.angle; });
        }
    }
    return b.rotation + angle;
}

void SkeletonAnimation::applyPose() {
    if (!data_) {
        return;
    }
    float alpha = mixAlpha();
    for (size_t i = 0; i < data_->bones.size() && i < bones_.size(); ++i) {
        Transform* t = bones_[i].get();
        if (!t) {
            continue;
        }
        const BoneData& b = data_->bones[i];
        Vec2 pos = b.position;
        float rot = b.rotation;
        if (current_.anim) {
            pos = animatedPosition(current_, i);
            rot = animatedRotation(current_, i);
            if (previous_.anim) {
                Vec2 from = animatedPosition(previous_, i);
                float fromRot = animatedRotation(previous_, i);
                pos = from + (pos - from) * alpha;
                // Blend along the shorter way round, as the eye expects.
                float delta = rot - fromRot;
                // remainder brings the difference into -180 to 180: from 350 to 10 the raw -340
                // becomes 20, so halfway is 360 rather than 180.
                delta = std::remainder(delta, 360.0f);
                rot = fromRot + delta * alpha;
            }
        }
        // The skeleton is 2D, so the depth already on the transform is kept.
        float z = t->localPosition().z;
        t->setLocalPosition(Vec3{pos, z});
        t->setLocalEulerAngles(Vec3{0, 0, rot});
        t->setLocalScale(Vec3{b.scale, 1.0f});
    }
}

}  // namespace engine
