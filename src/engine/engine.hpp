#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/random.hpp"
#include "engine/input/pointer.hpp"
#include "engine/input/virtual_buttons.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/coroutine_scheduler.hpp"
#include "engine/time/invoke_scheduler.hpp"
#include "engine/time/time.hpp"

namespace engine {

class PhysicsWorld;
class PrefStore;
class Resources;
class TypeRegistry;

// A subsystem that joins the frame at fixed points (input, camera, animators, rendering...).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Before anything else in a frame: input edges.
    virtual void beginFrame() {}
    // After late updates: camera, animators, particles.
    virtual void afterLateUpdate() {}
    virtual void render() {}
    // After a scene switch completed.
    virtual void sceneLoaded(const std::string& /*scene*/) {}
};

struct EngineConfig {
    bool headless = true;
    uint32_t seed = 1;
    // Headless frames advance the clocks by exactly this much real time.
    double headlessFrame = 1.0 / 60.0;
    // A long real frame (a stall, a breakpoint) counts as at most this much.
    double maxFrameTime = 0.1;
    int maxFixedSteps = 8;
    std::filesystem::path assetRoot;
    // Empty: a fresh store in memory.
    std::filesystem::path prefsFile;
};

// The world of one run: objects, clocks, physics, scenes, store and data. The frame order is
// fixed: module begin, pending starts, fixed steps (fixed update, physics step and its
// callbacks), update, routines, timed calls, late update, modules, render, end of frame
// (destroys, then a scene switch).
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineConfig& config() const { return config_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    CoroutineScheduler& coroutines() { return coroutines_; }
    InvokeScheduler& invokes() { return invokes_; }
    SceneManager& scenes() { return scenes_; }
    PhysicsWorld& physics() { return *physics_; }
    PrefStore& prefs() { return *prefs_; }
    void setPrefs(std::unique_ptr<PrefStore> store);
    Resources& resources() { return *resources_; }
    TypeRegistry& types() { return *types_; }
    VirtualButtons& input() { return input_; }
    PointerInput& pointer() { return pointer_; }

    // Sections of the run report ("run", "money", "events"...): each named section's function
    // is asked for its JSON when the report is written.
    using ReportSection = std::function<void(nlohmann::json& out)>;
    void setReportSection(std::string name, ReportSection section);
    const std::map<std::string, ReportSection>& reportSections() const { return reportSections_; }

    void addModule(std::unique_ptr<EngineModule> module);
    // The first module that is an M; null when there is none. Asked many times a frame (input
    // bindings, sound, the renderer), so the answer is kept per type until a module is added.
    template <class M>
    M* module() const {
        const std::type_index type(typeid(M));
        if (auto it = moduleByType_.find(type); it != moduleByType_.end()) {
            return static_cast<M*>(it->second);
        }
        M* found = nullptr;
        for (auto& m : modules_) {
            if (auto* p = dynamic_cast<M*>(m.get())) {
                found = p;
                break;
            }
        }
        moduleByType_.emplace(type, found);
        return found;
    }

    // --- objects ---
    GameObject& createObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Destroys a GameObject (with its children) or a single component at the end of the frame,
    // or after `delay` seconds of scaled time.
    void destroy(Object& target, float delay = 0.0f);
    void dontDestroyOnLoad(GameObject& object);

    // Changes with the object structure: objects made or destroyed, components added or
    // destroyed, parents, tags and activity. Caches of look-ups compare it to stay exact; no
    // two engines of a process share a value, so a cache cannot mistake one for another.
    uint64_t structureVersion() const { return structureVersion_; }
    void structureChanged();
    // findGameObjectsWithTag("MainCamera"), kept until the structure changes: the renderer
    // and the cameras ask for it every frame.
    const std::vector<GameObject*>& mainCameraObjects() const;

    // Active objects only, in creation order.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // While a batch is open, added components are not awoken; closing the outermost batch
    // awakes (and enables) them all in the order they were added. Loading scenes and
    // templates uses it so that fields are set before awake and every awake precedes starts.
    // A component that throws while the batch closes (bad data met in awake) passes its
    // exception on to the loader's caller; a batch left by an exception wakes nothing.
    class Batch {
    public:
        explicit Batch(Engine& e) : engine_(&e), unwinding_(std::uncaught_exceptions()) {
            ++e.batchDepth_;
        }
        ~Batch() noexcept(false) {
            if (std::uncaught_exceptions() > unwinding_) {
                engine_->abandonBatch();
            } else {
                engine_->closeBatch();
            }
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Engine* engine_;
        int unwinding_;
    };

    // --- running ---
    // One frame. `realDelta` is ignored headless (a fixed frame is used).
    void frame(double realDelta = 0.0);
    // One frame of `realDelta` (clamped as a real frame is), headless too: a replay runs the
    // frame times a recorded session used.
    void frameOf(double realDelta);
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // A fatal data or engine error: logged, and the run stops with an error exit.
    void fail(std::string message);
    const std::string& failure() const { return failure_; }
    // Sends onApplicationQuit to every component (once).
    void applicationQuit();
    void setApplicationPaused(bool paused);

    // --- engine side (components, scenes, physics) ---
    void componentAdded(Component& c);
    void activationChanged(GameObject& root, bool nowActive);
    void setComponentEnabled(Component& c, bool on);
    uint64_t nextSerial() { return ++serial_; }
    // Destroys every object not kept across loads, at once (scene switch).
    void destroySceneObjects();
    // Runs pending destroys now.
    void flushDestroyed();

private:
    void closeBatch();
    void abandonBatch();
    void awakeComponent(Component& c);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void runPendingStarts();
    void runFixedSteps();
    // Runs `hook` on the started, enabled components whose type overrides it (list `pass`).
    void runUpdates(void (Component::*hook)(), int pass);
    void runDelayedDestroys();
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& c);

    EngineConfig config_;
    Time time_;
    Random random_;
    CoroutineScheduler coroutines_;
    InvokeScheduler invokes_;
    SceneManager scenes_;
    std::unique_ptr<TypeRegistry> types_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Resources> resources_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    mutable std::unordered_map<std::type_index, void*> moduleByType_;
    VirtualButtons input_;
    PointerInput pointer_;
    std::map<std::string, ReportSection> reportSections_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;  // creation order; sorted by script order when run
    bool behavioursDirty_ = false;
    // Per pass (fixed update, update, late update): the behaviours overriding its hook, in the
    // order of behaviours_; rebuilt with it.
    std::vector<Component*> hookLists_[3];
    std::vector<Component*> passBuffer_;  // runUpdates' copy of a hook list (never nested)
    bool anyDead_ = false;                // something was marked dead since the last flush
    uint64_t structureVersion_ = 0;
    size_t sortedBehaviours_ = 0;  // behaviours_ is in script order up to here
    mutable std::vector<GameObject*> mainCameras_;
    mutable uint64_t mainCamerasVersion_ = ~0ull;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> batchAdded_;
    std::vector<Ref<Object>> destroyQueue_;
    struct DelayedDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    int batchDepth_ = 0;
    uint64_t serial_ = 0;
    bool quitRequested_ = false;
    bool quitSent_ = false;
    std::string failure_;
};

template <class T>
T* Engine::findObjectOfType(bool includeInactive) const {
    for (auto& o : objects_) {
        if (!o->alive() || (!includeInactive && !o->activeInHierarchy())) {
            continue;
        }
        if (T* c = o->getComponent<T>()) {
            return c;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
        if (!o->alive() || (!includeInactive && !o->activeInHierarchy())) {
            continue;
        }
        for (T* c : o->getComponents<T>()) {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace engine
