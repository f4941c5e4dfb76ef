#pragma once

#include <vector>

#include "engine/base/math.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Camera;
class Engine;
class Transform;
}  // namespace engine

namespace game {

// One drifting background item under a parallax holder.
struct ParallaxItem {
    RAGDRIVE_RECORD(ParallaxItem)
    static void reflect(engine::TypeBuilder& b);

    engine::Ref<engine::Transform> root;
    float scrollFactor = 1.0f;
    engine::Vec2 clampBoxBounds;
    engine::Vec2 clampBoxStartBounds;
};

// Sky items (clouds) that drift against the camera's motion at their own rates and wrap
// around the view, so a handful fills an endless sky. The holder is scaled with the zoom, so
// items keep their size on screen. It steps after the camera has moved for the frame, so the
// drift answers this frame's motion rather than the last one's.
class CameraParallax final : public engine::Component {
    RAGDRIVE_TYPE(CameraParallax, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    // The frame step: motion, view box, holder scale, drift and wrap.
    void step();

    // View width over height used for the view box.
    float aspect() const;

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> itemsHolder;
    engine::Vec3 motion;
    float scrollSpeed = 10.0f;
    float defaultCamOrthSize = 5.0f;
    std::vector<ParallaxItem> items;
    engine::Vec3 lastPosition;
    engine::Ref<engine::Transform> t;
    float camSizeFactor = 1.0f;
    engine::Vec3 maxLocalCorner;
    engine::Vec3 minLocalCorner;

private:
    void computeViewBox();
    float cameraSize() const;
    // Decoration has its own random stream: drawing from the run's generator would shift
    // every later draw of the run (screams, the doubling offer).
    engine::Random random_;
};

// Steps every CameraParallax after the camera module each frame. Installed by the first one.
void installParallaxModule(engine::Engine& engine);

}  // namespace game
