#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// Progress of an asynchronous scene load. Progress runs to 0.9 and holds there until
// activation is allowed; the switch then happens at the end of that frame.
struct AsyncOperation {
    std::string scene;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// Scenes by name and build index. A switch destroys every object that is not kept across
// loads, then builds the new scene; every awake of the new scene runs before any start.
class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;
    // Builds a scene from data; throws on bad data.
    using Loader = std::function<void(Engine&, const std::string& scene)>;
    using Listener = std::function<void(const std::string& scene)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    // -1 when the scene is not in the build list.
    int buildIndexOf(std::string_view name) const;
    bool exists(std::string_view name) const;

    // Scenes made in code (tests, tools) take precedence over data.
    void registerScene(std::string name, Builder builder);
    // Made in code by registerScene rather than loaded from data.
    bool isCodeScene(std::string_view name) const {
        return builders_.find(name) != builders_.end();
    }
    void setLoader(Loader loader) { loader_ = std::move(loader); }
    // Called after each scene switch with the new scene's name.
    void addListener(Listener l) { listeners_.push_back(std::move(l)); }

    // Switches at the end of the frame. Returns false (and logs) for an unknown scene.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    // Null for an unknown scene.
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);

    const std::string& activeSceneName() const { return activeName_; }
    int activeSceneIndex() const { return activeIndex_; }
    int sceneCount() const { return 1; }
    // Handle that objects of the active scene carry; kept objects carry kPersistent.
    int activeHandle() const { return activeHandle_; }
    // Every scene activated since start-up, oldest first (a scene that failed to build is not
    // listed).
    const std::vector<std::string>& activationLog() const { return activationLog_; }
    static constexpr int kPersistent = -1;

    // Engine side.
    void switchNow(const std::string& name);  // immediate (start-up)
    void advance();                           // once per frame: async progress
    void endOfFrame();                        // a pending switch happens here
    bool switchPending() const { return !pending_.empty(); }

private:
    std::string nameOf(int index) const;

    Engine& engine_;
    std::vector<std::string> buildList_;
    std::map<std::string, Builder, std::less<>> builders_;
    Loader loader_;
    std::vector<Listener> listeners_;
    std::vector<std::string> activationLog_;
    std::string activeName_;
    int activeIndex_ = -1;
    int activeHandle_ = 0;
    std::string pending_;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
};

}  // namespace engine
