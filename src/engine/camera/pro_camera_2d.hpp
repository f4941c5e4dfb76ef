#pragma once

#include <functional>
#include <vector>

#include "engine/anim/ease.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Transform;

// One followed transform and how strongly it pulls the camera on each axis.
struct CameraTarget {
    Ref<Transform> target;
    float influenceH = 1.0f;
    float influenceV = 1.0f;
    Vec2 offset;
};

// The follow camera on the camera object: a weighted mid point of its targets plus an overall
// offset, approached with smoothing; an orthographic size eased over time; optional bounds.
// It writes the object's position (z kept) and its size, which it also passes to the render
// Camera on the same object (whose authored size it starts from). The camera module advances
// it after late update; `move` advances it by hand.
class ProCamera2D : public Component {
    RAGDRIVE_TYPE(ProCamera2D, Component)
public:
    static void reflect(TypeBuilder& b);

    // The one game code drives: on the object tagged "MainCamera", else the first active one.
    static ProCamera2D* instance(Engine& engine);

    // --- targets ---
    // The target's influences grow from 0 (or from where they are, when it is followed
    // already) to the given ones over `duration` seconds.
    void addCameraTarget(Transform& target, float influenceH = 1.0f, float influenceV = 1.0f,
                         float duration = 0.0f, Vec2 offset = {});
    // The target's influences fall to 0 over `duration`, then it is dropped. Unknown: no-op.
    void removeCameraTarget(const Transform& target, float duration = 0.0f);
    void removeAllCameraTargets(float duration = 0.0f);
    // Live targets with their current (possibly tweening) influences.
    std::vector<CameraTarget> cameraTargets() const;
    bool hasCameraTarget(const Transform& target) const;

    // Where the targets pull the camera, before the overall offset. When the influences on an
    // axis sum to less than 1, the rest of the weight stays on the camera's own position, so
    // a target being added or removed over time eases in or out instead of jumping.
    Vec2 targetsMidPoint() const;

    // --- offset and size ---
    Vec2 overallOffset() const { return overallOffset_; }
    void setOverallOffset(Vec2 offset) { overallOffset_ = offset; }

    // Eases the orthographic size (half the view height in world units) to `size` over
    // `duration` seconds. A new call starts from the current size; duration 0 sets it now.
    void updateScreenSize(float size, float duration = 0.0f, EaseType ease = EaseType::easeInOut);
    float orthographicSize() const { return size_; }
    float screenSize() const { return size_; }
    bool isZooming() const { return zoom_.active; }
    // View width over height, for the bounds: the render camera's when the object has one,
    // else the one set here.
    float aspect() const;
    void setAspect(float a) { aspect_ = a > 0.0f ? a : aspect_; }

    // --- moving ---
    // Places the camera at `position` (z kept) with no smoothing.
    void moveCameraInstantlyToPosition(Vec2 position);
    // Places the camera on its targets plus the offset, with no smoothing.
    void centerOnTargets();
    // Advances influences, zoom and follow by `dt` seconds.
    void move(float dt);
    // Paused follow still advances zoom and influences but leaves the position alone
    // (a cinematic drives it then).
    void setFollowPaused(bool paused) { followPaused_ = paused; }
    bool followPaused() const { return followPaused_; }
    // Seconds for the gap to the follow point to shrink to 1/e on each axis; 0 snaps.
    void setFollowSmoothness(float horizontal, float vertical) {
        horizontalSmoothness_ = horizontal;
        verticalSmoothness_ = vertical;
    }
    void setFollowAxes(bool horizontal, bool vertical) {
        followHorizontal_ = horizontal;
        followVertical_ = vertical;
    }
    // Camera position as the follow would place it now, bounds applied, without smoothing.
    Vec2 followPoint() const;

    // --- bounds ---
    void setBounds(Vec2 min, Vec2 max);
    void clearBounds() { useBounds_ = false; }
    Vec2 clampToBounds(Vec2 position) const;

    // Called with the new size whenever it changes (the render camera listens).
    void setSizeListener(std::function<void(float)> listener) {
        sizeListener_ = std::move(listener);
    }

    bool ignoreTimeScale() const { return ignoreTimeScale_; }

    void awake() override;
    void onEnable() override;

private:
    struct Entry {
        CameraTarget t;
        float fromH = 0.0f;
        float fromV = 0.0f;
        float toH = 0.0f;
        float toV = 0.0f;
        double elapsed = 0.0;
        float duration = 0.0f;
        bool removing = false;
        bool done() const { return elapsed + kTweenSlack >= duration; }
    };
    struct Zoom {
        bool active = false;
        float from = 0.0f;
        float to = 0.0f;
        double elapsed = 0.0;
        float duration = 0.0f;
        EaseType ease = EaseType::linear;
    };

    void advanceTargets(float dt);
    void advanceZoom(float dt);
    void setSize(float size);
    Vec2 position2() const;

    std::vector<Entry> targets_;
    Zoom zoom_;
    std::function<void(float)> sizeListener_;
    bool followPaused_ = false;

    // Editor fields.
    float size_ = 10.0f;
    Vec2 overallOffset_;
    bool followHorizontal_ = true;
    bool followVertical_ = true;
    // Seconds for the gap to the follow point to shrink to 1/e; 0 snaps.
    float horizontalSmoothness_ = 0.15f;
    float verticalSmoothness_ = 0.15f;
    float aspect_ = 16.0f / 9.0f;
    bool ignoreTimeScale_ = false;
    bool useBounds_ = false;
    Vec2 boundsMin_;
    Vec2 boundsMax_;
};

}  // namespace engine
