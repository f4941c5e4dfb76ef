#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.hpp"
#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Transform;

// Poses a skeleton's bones (child objects named after them, made when missing) from its
// named animations: one playing, an optional queue, and a cross-fade from the previous one
// over the data's mix time. The animation module advances it after late update.
class SkeletonAnimation : public Component {
    RAGDRIVE_TYPE(SkeletonAnimation, Component)
public:
    static void reflect(TypeBuilder& b);

    void setSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* skeletonData() const { return data_.get(); }

    // Starts `name`, cross-fading from what plays now, and drops the queue. Setting the one
    // that already plays (with the same loop flag) changes nothing, so callers may set it
    // every frame. Returns false for an unknown name.
    bool setAnimation(const std::string& name, bool loop);
    // Plays `name` after the current one: `delay` seconds into it, or when its pass ends
    // when `delay` is 0.
    bool addAnimation(const std::string& name, bool loop, float delay = 0.0f);
    // Stops everything and puts the bones back in their rest pose.
    void clearTracks();

    // Empty when nothing plays.
    std::string currentAnimation() const;
    bool currentLoops() const { return current_.anim && current_.loop; }
    // Seconds into the current animation.
    float trackTime() const { return static_cast<float>(current_.time); }
    // A non-looping animation that reached its end.
    bool isComplete() const;
    bool isMixing() const { return previous_.anim != nullptr; }
    // 0 at the start of a cross-fade, 1 when the new animation has taken over.
    float mixAlpha() const;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s; }
    bool unscaledTime() const { return unscaledTime_; }

    Transform* bone(std::string_view name) const;

    void advance(float dt);

    void awake() override;
    void onEnable() override;

private:
    struct Entry {
        const SkeletonAnimationData* anim = nullptr;
        bool loop = false;
        double time = 0.0;
        float delay = 0.0f;
    };

    void buildBones();
    // The named animation of the skeleton; null (with a warning when the skeleton has data).
    const SkeletonAnimationData* findAnimation(const std::string& name) const;
    void start(Entry next);
    double queueThreshold() const;
    void applyPose();
    Vec2 animatedPosition(const Entry& e, size_t bone) const;
    float animatedRotation(const Entry& e, size_t bone) const;

    AssetRef<SkeletonData> asset_;
    std::string startAnimation_;
    bool startLoop_ = true;
    float timeScale_ = 1.0f;
    bool unscaledTime_ = false;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Ref<Transform>> bones_;
    Entry current_;
    Entry previous_;
    double mixTime_ = 0.0;
    float mixDuration_ = 0.0f;
    std::deque<Entry> queue_;
    double queueAt_ = 0.0;  // current_'s time at which the queue's front starts
};

}  // namespace engine
