/*
 * Drifts background items against the camera's motion and wraps them around a box the size of the
 * view. awake() takes the current zoom as the reference, scatters the items and joins the engine
 * module's list; the module then calls step() on each active component after late update. step()
 * works from the position saved by the previous call, so lastPosition must be set before the first
 * one. Both rebuild the box with computeViewBox() before they read its corners.
 */
#include "game/camera/camera_parallax.hpp"

#include <memory>

#include "engine/anim/tracked_list.hpp"
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"

namespace game {

namespace {

constexpr uint32_t kDecorationStream = 0x5eed0b6du;

class ParallaxModule final : public engine::EngineModule {
public:
    void afterLateUpdate() override {
        items.forEachActive([](CameraParallax& p) { p.step(); });
    }
    engine::TrackedList<CameraParallax> items;
};

// Finds the engine's module or adds it on first use, so all components of one engine share one
// list.
ParallaxModule& parallaxModule(engine::Engine& engine) {
    if (auto* m = engine.module<ParallaxModule>()) {
        return *m;
    }
    auto module = std::make_unique<ParallaxModule>();
    // Taken before the move, which leaves `module` null; moving a unique_ptr does not move the
    // object, so the reference stays good.
    ParallaxModule& ref = *module;
    engine.addModule(std::move(module));
    return ref;
}

}  // namespace

void installParallaxModule(engine::Engine& engine) {
    parallaxModule(engine);
}

void ParallaxItem::reflect(engine::TypeBuilder& b) {
    b.field("root", &ParallaxItem::root)
        .field("scrollFactor", &ParallaxItem::scrollFactor)
        .field("clampBoxBounds", &ParallaxItem::clampBoxBounds)
        .field("clampBoxStartBounds", &ParallaxItem::clampBoxStartBounds);
}

void CameraParallax::reflect(engine::TypeBuilder& b) {
    b.field("cam", &CameraParallax::cam)
        .field("itemsHolder", &CameraParallax::itemsHolder)
        .field("scrollSpeed", &CameraParallax::scrollSpeed)
        .field("defaultCamOrthSize", &CameraParallax::defaultCamOrthSize)
        .field("items", &CameraParallax::items);
}

float CameraParallax::cameraSize() const {
    return cam ? cam->orthographicSize() : defaultCamOrthSize;
}

float CameraParallax::aspect() const {
    return cam ? cam->aspect() : 16.0f / 9.0f;
}

// The corners are in the holder's units, with the zoom divided out because step() scales the
// holder by camSizeFactor. With a default size of 5, a size of 10 and an aspect of 2, the factor
// is 2 and the upper corner is (20, 10) / 2 = (10, 5), the same as at size 5. A default size of
// zero or less gives a factor of 1.
void CameraParallax::computeViewBox() {
    const float s = cameraSize();
    const float a = aspect();
    camSizeFactor = defaultCamOrthSize > 0.0f ? s / defaultCamOrthSize : 1.0f;
    const float k = camSizeFactor > 0.0f ? 1.0f / camSizeFactor : 1.0f;
    minLocalCorner = engine::Vec3{-s * a, -s, 0.0f} * k;
    maxLocalCorner = engine::Vec3{s * a, s, 0.0f} * k;
}

void CameraParallax::awake() {
    random_.seed(engine().config().seed ^ kDecorationStream);
    t = &transform();
    if (!cam) {
        if (engine::GameObject* main = engine().findWithTag("MainCamera")) {
            cam = main->getComponent<engine::Camera>();
        }
    }
    lastPosition = transform().position();
    // Makes the zoom at awake the reference, so camSizeFactor starts at 1; a reflected value lasts
    // only when there is no camera. It must come before computeViewBox(), which divides by it.
    defaultCamOrthSize = cameraSize();
    computeViewBox();
    for (ParallaxItem& item : items) {
        if (!item.root) {
            continue;
        }
        engine::Transform& root = *item.root;
        root.setLocalScale(root.localScale() * 2.0f);
        item.clampBoxBounds = item.clampBoxBounds * 2.0f;
        // The doubled box becomes the base that step() scales from, replacing any reflected start
        // bounds.
        item.clampBoxStartBounds = item.clampBoxBounds;
        const engine::Vec2 b = item.clampBoxStartBounds;
        const float x = random_.range(minLocalCorner.x - b.x, maxLocalCorner.x + b.x);
        // Halving keeps the items nearer the middle: corners of -5 and 5 with b.y = 3 give a draw
        // from -8 to 8, then a height from -4 to 4.
        const float y = 0.5f * random_.range(minLocalCorner.y - b.y, maxLocalCorner.y + b.y);
        root.setLocalPosition({x, y, root.localPosition().z});
    }
    parallaxModule(engine()).items.add(*this);
}

void CameraParallax::step() {
    const engine::Vec3 here = transform().position();
    // Old minus new, so a camera moving right by 1 gives motion.x = -1 and the items drift left.
    motion = lastPosition - here;
    lastPosition = here;
    computeViewBox();
    if (itemsHolder) {
        itemsHolder->setLocalScale({camSizeFactor, camSizeFactor, camSizeFactor});
    }
    for (ParallaxItem& item : items) {
        // Scaled from the start bounds each time; scaling clampBoxBounds in place would pile up
        // the zoom from step to step.
        item.clampBoxBounds = item.clampBoxStartBounds * camSizeFactor;
        if (!item.root) {
            continue;
        }
        engine::Vec3 p = item.root->localPosition() + motion * (scrollSpeed * item.scrollFactor);
        p.z = 100.0f;
        const float bx = 0.25f * item.clampBoxBounds.x;
        const float by = 0.25f * item.clampBoxBounds.y;
        // Only the edge the item is heading for is tested, so one just placed beyond the opposite
        // edge is not sent straight back. With bx = 2 and corners of -10 and 10, an item moving
        // right past 12 restarts at -12, and any overshoot is dropped.
        if (motion.x > 0.0f) {
            if (p.x - bx > maxLocalCorner.x) {
                p.x = minLocalCorner.x - bx;
            }
        } else if (motion.x < 0.0f) {
            if (p.x + bx < minLocalCorner.x) {
                p.x = maxLocalCorner.x + bx;
            }
        }
        if (motion.y > 0.0f) {
            if (p.y - by > maxLocalCorner.y) {
                p.y = minLocalCorner.y - by;
            }
        } else if (motion.y < 0.0f) {
            if (p.y + by < minLocalCorner.y) {
                p.y = maxLocalCorner.y + by;
            }
        }
        item.root->setLocalPosition(p);
    }
}

}  // namespace game
