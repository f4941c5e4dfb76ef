/*
 * Queues a scene switch during the frame and carries it out in endOfFrame, so the request itself
 * destroys nothing. A direct load writes pending_ at once; an asynchronous one waits in async_
 * until advance promotes the front entry into pending_. switchNow does the work in both cases: it
 * clears the old scene, builds the new one and, on success, notifies the listeners.
 */
#include "engine/scene/scene_manager.hpp"

#include <algorithm>
#include <exception>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"

namespace engine {

int SceneManager::buildIndexOf(std::string_view name) const {
    auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

bool SceneManager::exists(std::string_view name) const {
    return buildIndexOf(name) >= 0 || builders_.find(name) != builders_.end();
}

void SceneManager::registerScene(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

std::string SceneManager::nameOf(int index) const {
    if (index < 0 || index >= static_cast<int>(buildList_.size())) {
        return {};
    }
    return buildList_[static_cast<size_t>(index)];
}

bool SceneManager::loadScene(std::string_view name) {
    if (!exists(name)) {
        log::error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build list");
        return false;
    }
    // A later request in the same frame replaces an earlier one; the last name wins.
    pending_ = std::string(name);
    return true;
}

bool SceneManager::loadScene(int buildIndex) {
    std::string name = nameOf(buildIndex);
    if (name.empty()) {
        log::error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list");
        return false;
    }
    return loadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    if (!exists(name)) {
        log::error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->scene = std::string(name);
    async_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    std::string name = nameOf(buildIndex);
    if (name.empty()) {
        log::error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list");
        return nullptr;
    }
    return loadSceneAsync(name);
}

void SceneManager::advance() {
    // Data scenes load in a few frames; progress climbs to 0.9 and waits for activation.
    for (auto& op : async_) {
        // Steps of 0.3 capped at 0.9: three calls take a new operation from 0 to 0.9.
        if (op->progress < 0.9f) {
            op->progress = std::min(0.9f, op->progress + 0.3f);
        }
    }
    // A direct request goes first, and only the front operation is looked at, so one held back by
    // allowSceneActivation also holds those queued behind it.
    if (pending_.empty() && !async_.empty()) {
        auto& op = async_.front();
        if (op->progress >= 0.9f && op->allowSceneActivation) {
            pending_ = op->scene;
        }
    }
}

void SceneManager::endOfFrame() {
    if (pending_.empty()) {
        return;
    }
    std::string name = std::move(pending_);
    // A moved-from string has unspecified content, and a non-empty pending_ would start another
    // switch at the next frame's end.
    pending_.clear();
    std::shared_ptr<AsyncOperation> finished;
    if (!async_.empty() && async_.front()->scene == name && async_.front()->progress >= 0.9f &&
        async_.front()->allowSceneActivation) {
        finished = async_.front();
        // Removed before the switch, so builders and listeners that queue new loads see a list
        // without it.
        async_.erase(async_.begin());
    }
    switchNow(name);
    if (finished) {
        finished->progress = 1.0f;
        finished->isDone = true;
    }
}

void SceneManager::switchNow(const std::string& name) {
    engine_.destroySceneObjects();
    // A new handle for each switch tells this scene's objects from those of earlier scenes.
    ++activeHandle_;
    activeName_ = name;
    activeIndex_ = buildIndexOf(name);
    try {
        Engine::Batch batch(engine_);
        if (auto it = builders_.find(name); it != builders_.end()) {
            it->second(engine_);
        } else if (loader_) {
            loader_(engine_, name);
        } else {
            throw std::runtime_error("no loader for scene " + name);
        }
    } catch (const std::exception& e) {
        engine_.fail(std::string("loading scene ") + name + " failed: " + e.what());
        return;
    }
    // Reached only when the build did not throw; the batch has also closed by now.
    activationLog_.push_back(name);
    for (auto& l : listeners_) {
        l(name);
    }
}

}  // namespace engine
