/*
 * Passes framing requests to the scene's ProCamera2D, which is looked up on each call so that no
 * pointer is kept here between calls. defaultSize() is the exception: it reads the preference
 * store and needs no camera.
 */
#include "game/camera/camera_requests.hpp"

#include "engine/camera/pro_camera_2d.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/storage_local.hpp"

namespace game::camera_requests {

void setSize(engine::Engine& engine, float size, float duration, engine::EaseType ease) {
    if (auto* cam = engine::ProCamera2D::instance(engine)) {
        cam->updateScreenSize(size, duration, ease);
    }
}

float defaultSize(engine::Engine& engine) {
    // Falls back to the default when the preference has not been stored.
    return engine.prefs().getFloat(storage_keys::sizeCamera, StorageLocal::kDefaultSizeCamera);
}

void frameLaunch(engine::Engine& engine) {
    if (auto* cam = engine::ProCamera2D::instance(engine)) {
        cam->updateScreenSize(kLaunchSize, 1.0f, engine::EaseType::easeOut);
        cam->setOverallOffset(kLaunchOffset);
    }
}

void followOnly(engine::Engine& engine, engine::Transform& target) {
    if (auto* cam = engine::ProCamera2D::instance(engine)) {
        // Clearing comes first, since the new target would otherwise be removed with the old ones;
        // the zero duration asks for no fade-out.
        cam->removeAllCameraTargets(0.0f);
        cam->addCameraTarget(target, 1.0f, 1.0f, 0.0f, {});
    }
}

void removeAllTargets(engine::Engine& engine, float duration) {
    if (auto* cam = engine::ProCamera2D::instance(engine)) {
        cam->removeAllCameraTargets(duration);
    }
}

void setOverallOffset(engine::Engine& engine, engine::Vec2 offset) {
    if (auto* cam = engine::ProCamera2D::instance(engine)) {
        cam->setOverallOffset(offset);
    }
}

}  // namespace game::camera_requests
