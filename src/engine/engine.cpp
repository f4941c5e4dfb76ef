/*
 * Runs the world frame by frame and carries components from awake through enable, start and
 * updates to disable and destroy. frameOf() sets the order of a frame; other code mostly queues
 * work that a later stage of it picks up. Enabling fills pendingStart_, which is drained before
 * the updates, and destroy() fills destroyQueue_, which is drained near the frame's end. Dying
 * happens in two steps: hooks run and the object is marked dead, then flushDestroyed() removes the
 * raw pointers and frees the memory. Hooks may call back into the engine, so loops work on copies,
 * recheck state after a hook, or walk by index.
 */
#include "engine/engine.hpp"

#include <algorithm>
#include <atomic>

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine_types.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/type_registry.hpp"
#include "engine/storage/pref_store.hpp"

namespace engine {

// The parameter is moved into config_, the first member declared, so the seed and the paths below
// must be read from config_ and not from the emptied parameter.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      coroutines_(time_),
      invokes_(time_),
      scenes_(*this),
      types_(std::make_unique<TypeRegistry>()) {
    registerEngineTypes(*types_);
    prefs_ = config_.prefsFile.empty() ? PrefStore::inMemory() : PrefStore::open(config_.prefsFile);
    physics_ = std::make_unique<PhysicsWorld>(*this);
    resources_ = std::make_unique<Resources>(*this, config_.assetRoot);
}

Engine::~Engine() {
    // Components may still reach the engine from their destroy hooks: tear the objects down
    // while every subsystem is alive.
    for (auto& o : objects_) {
        // Starting from roots is enough, since destroyNow() takes the whole subtree with it.
        if (o->alive() && !o->transform().parent()) {
            destroyNow(*o);
        }
    }
    // These are raw pointers into components owned by objects_, so they go before their owners.
    behaviours_.clear();
    objects_.clear();
    // Modules go in the order they came, each forgotten before it goes: one may still ask for
    // another while it is torn down.
    for (auto& m : modules_) {
        moduleByType_.clear();
        m.reset();
    }
    moduleByType_.clear();
    modules_.clear();
}

void Engine::setPrefs(std::unique_ptr<PrefStore> store) {
    prefs_ = std::move(store);
}

void Engine::setReportSection(std::string name, ReportSection section) {
    reportSections_[std::move(name)] = std::move(section);
}

void Engine::addModule(std::unique_ptr<EngineModule> module) {
    modules_.push_back(std::move(module));
    moduleByType_.clear();  // a type asked for before may be this one now
}

// ---- objects ----

GameObject& Engine::createObject(std::string name, Transform* parent) {
    structureChanged();
    // The list owns objects through pointers, so the returned reference survives later growth of
    // the vector.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& go = *objects_.back();
    go.scene_ = scenes_.activeHandle();
    if (parent) {
        go.transform().setParent(parent, false);
    }
    return go;
}

// Only queues: the hooks run and the memory goes in flushDestroyed(). The destroyQueued_ flag
// makes repeated requests for one target collapse into a single queue entry.
void Engine::destroy(Object& target, float delay) {
    if (!target.alive()) {
        return;
    }
    if (delay > 0.0f) {
        // The deadline is absolute scaled time: a delay of 2.5 asked for at 10.0 gives 12.5. The
        // flag is not set yet, so an immediate destroy can still overtake it; the weak reference
        // then finds nothing.
        delayedDestroys_.push_back({Ref<Object>(target), time_.timeExact() + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(&target)) {
        if (go->destroyQueued_) {
            return;
        }
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(&target)) {
        if (c->destroyQueued_) {
            return;
        }
        c->destroyQueued_ = true;
    } else {
        return;  // transforms go with their object
    }
    destroyQueue_.push_back(Ref<Object>(target));
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    // The mark goes on the topmost parent, because destroySceneObjects() tests only roots. Keeping
    // a child therefore keeps its whole tree.
    GameObject& root = object.transform().root()->gameObject();
    root.kept_ = true;
    root.setSceneRecursive(SceneManager::kPersistent);
}

GameObject* Engine::find(std::string_view name) const {
    for (auto& o : objects_) {
        if (o->alive() && o->name() == name && o->activeInHierarchy()) {
            return o.get();
        }
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (auto& o : objects_) {
        if (o->alive() && o->tag() == tag && o->activeInHierarchy()) {
            return o.get();
        }
    }
    return nullptr;
}

void Engine::structureChanged() {
    // The counter is shared by the engines of the process. Relaxed order suffices because only the
    // distinctness of the numbers matters, not the visibility of other data.
    static std::atomic<uint64_t> next{0};
    structureVersion_ = next.fetch_add(1, std::memory_order_relaxed) + 1;
}

const std::vector<GameObject*>& Engine::mainCameraObjects() const {
    // The cached version starts at the largest 64-bit value, so the first call always searches.
    if (mainCamerasVersion_ != structureVersion_) {
        mainCameras_ = findGameObjectsWithTag("MainCamera");
        mainCamerasVersion_ = structureVersion_;
    }
    return mainCameras_;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_) {
        if (o->alive() && o->tag() == tag && o->activeInHierarchy()) {
            out.push_back(o.get());
        }
    }
    return out;
}

// ---- lifecycle ----

void Engine::componentAdded(Component& c) {
    structureChanged();
    behaviours_.push_back(&c);
    behavioursDirty_ = true;
    if (batchDepth_ > 0) {
        batchAdded_.push_back(Ref<Component>(c));
        return;
    }
    // On an inactive object nothing runs now; activationChanged() awakes the component when the
    // object is first switched on.
    if (c.gameObject().activeInHierarchy()) {
        awakeComponent(c);
        // Checked after awake, which may have disabled or destroyed the component.
        if (c.enabled_ && c.alive()) {
            enableComponent(c);
        }
    }
}

void Engine::closeBatch() {
    if (--batchDepth_ > 0) {
        return;
    }
    std::vector<Ref<Component>> added;
    // The list is emptied before any hook runs. The depth is already 0, so a component added by an
    // awake here is woken at once by componentAdded() instead of growing the list being walked.
    added.swap(batchAdded_);
    for (auto& r : added) {
        Component* c = r.get();
        if (!c || !c->gameObject().activeInHierarchy()) {
            continue;  // an inactive object wakes when first activated
        }
        // An earlier hook in this loop may have activated the object and so already awoken this
        // component.
        if (!c->awoken_) {
            awakeComponent(*c);
        }
        if (c->alive() && c->enabled_ && c->gameObject().activeInHierarchy()) {
            enableComponent(*c);
        }
    }
}

void Engine::abandonBatch() {
    // Leaving an inner batch keeps the list: an outer batch that still closes normally wakes what
    // was added in both.
    if (--batchDepth_ == 0) {
        batchAdded_.clear();
    }
}

void Engine::awakeComponent(Component& c) {
    // Set before the hook, so that an awake which toggles its own object's activity is not entered
    // a second time.
    c.awoken_ = true;
    c.awake();
}

void Engine::enableComponent(Component& c) {
    // enableCalled_ keeps onEnable and onDisable strictly paired, however many paths (flag,
    // activation, destroy) ask for the same change.
    if (c.enableCalled_) {
        return;
    }
    c.enableCalled_ = true;
    c.onEnable();
    if (!c.started_) {
        // Switching off and on again before the first start queues the component twice;
        // runPendingStarts() drops the second entry through started_.
        pendingStart_.push_back(Ref<Component>(c));
    }
}

void Engine::disableComponent(Component& c) {
    if (!c.enableCalled_) {
        return;
    }
    c.enableCalled_ = false;
    c.onDisable();
}

void Engine::setComponentEnabled(Component& c, bool on) {
    // The flag is stored even when no hook may run yet. Awaking or activating the object later
    // reads it to decide on enabling.
    c.enabled_ = on;
    if (!c.awoken_ || !c.gameObject().activeInHierarchy()) {
        return;
    }
    if (on) {
        enableComponent(c);
    } else {
        disableComponent(c);
    }
}

namespace {

// Objects of the subtree whose own flags (the root counting as set) are all on, parents first.
void collectReachable(GameObject& o, std::vector<GameObject*>& out, bool isRoot) {
    if (!isRoot && !o.activeSelf()) {
        return;
    }
    out.push_back(&o);
    for (Transform* c : o.transform().children()) {
        collectReachable(c->gameObject(), out, false);
    }
}

}  // namespace

void Engine::activationChanged(GameObject& root, bool nowActive) {
    std::vector<GameObject*> affected;
    // Collected before any hook runs, so hooks that reparent or toggle objects cannot disturb the
    // walk.
    collectReachable(root, affected, true);
    if (batchDepth_ > 0 && nowActive) {
        return;  // the batch wakes whatever is active when it closes
    }
    for (GameObject* o : affected) {
        Ref<GameObject> keep(o);
        // The count is fixed up front: a component added by a hook is handled by componentAdded()
        // and needs no visit here.
        size_t n = o->components_.size();
        for (size_t i = 0; i < n && keep; ++i) {
            Component* c = o->components_[i].get();
            if (!c->alive()) {
                continue;
            }
            if (nowActive) {
                if (!o->activeInHierarchy()) {
                    break;  // a hook switched it off again
                }
                if (!c->awoken_) {
                    awakeComponent(*c);
                }
                if (c->alive() && c->enabled_) {
                    enableComponent(*c);
                }
            } else {
                disableComponent(*c);
            }
        }
        if (!nowActive && keep) {
            // Routines end when their object is deactivated. Disabling a single component leaves
            // them running, since disableComponent() does not touch them.
            coroutines_.stopAllOn(*o);
        }
    }
}

void Engine::runPendingStarts() {
    // A start may enable further components, which are started in the next pass of the same frame.
    // The limit of 16 stops an endless chain from hanging the frame; what is left waits for the
    // next one.
    for (int pass = 0; pass < 16 && !pendingStart_.empty(); ++pass) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStart_);
        for (auto& r : batch) {
            Component* c = r.get();
            // A component disabled before its start is dropped here. As started_ stays false,
            // enabling it later queues it again.
            if (c && !c->started_ && c->enableCalled_) {
                c->started_ = true;
                c->start();
            }
        }
    }
}

namespace {

// The positions are the pass numbers given to runUpdates() and the indices of hookLists_, so the
// three must stay in step.
constexpr uint32_t kPassHooks[3] = {Hook::fixedUpdate, Hook::update, Hook::lateUpdate};

}  // namespace

void Engine::runUpdates(void (Component::*hook)(), int pass) {
    if (behavioursDirty_) {
        // Components join at the end: sort the newcomers and merge them into the sorted rest
        // (the order is total, so this is the same as sorting everything).
        auto before = [](Component* a, Component* b) {
            // Lower script order runs first; equal orders fall back to the serial, so the result
            // does not depend on the sorting algorithm.
            int oa = a->typeInfo().scriptOrder;
            int ob = b->typeInfo().scriptOrder;
            return oa != ob ? oa < ob : a->serial() < b->serial();
        };
        // With 7 behaviours of which 5 are sorted, only the last 2 are sorted and then merged into
        // the first 5.
        auto mid = behaviours_.begin() +
                   static_cast<std::ptrdiff_t>(std::min(sortedBehaviours_, behaviours_.size()));
        std::sort(mid, behaviours_.end(), before);
        std::inplace_merge(behaviours_.begin(), mid, behaviours_.end(), before);
        sortedBehaviours_ = behaviours_.size();
        for (int p = 0; p < 3; ++p) {
            hookLists_[p].clear();
            for (Component* c : behaviours_) {
                if (c->handles(kPassHooks[p])) {
                    hookLists_[p].push_back(c);
                }
            }
        }
        behavioursDirty_ = false;
    }
    // Components added during the pass wait for the next frame (and their start). The buffer
    // is kept between passes so that a frame does not allocate for it.
    passBuffer_.assign(hookLists_[pass].begin(), hookLists_[pass].end());
    for (Component* c : passBuffer_) {
        // Checked at the moment of the call, because an earlier hook in this pass may have
        // disabled or killed the component. Its memory is still there, since freeing is left to
        // flushDestroyed().
        if (c->alive() && c->started_ && c->enableCalled_) {
            (c->*hook)();
        }
    }
}

void Engine::runFixedSteps() {
    int steps = time_.takeFixedSteps(config_.maxFixedSteps);
    for (int i = 0; i < steps; ++i) {
        time_.enterFixedStep();
        // Physics steps after the fixed updates, so it works with what they have just set; the
        // routines waiting for a fixed step resume after it.
        runUpdates(&Component::fixedUpdate, 0);
        physics_->step(time_.fixedDeltaTime());
        coroutines_.resumeFixedStep();
        time_.leaveFixedStep();
    }
}

void Engine::runDelayedDestroys() {
    double now = time_.timeExact();
    std::vector<DelayedDestroy> due;
    // Entries still in the future stay in front; one due exactly now counts as due. The stable
    // partition keeps both groups in the order of their requests.
    auto it = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                    [&](const DelayedDestroy& d) { return d.at > now; });
    std::move(it, delayedDestroys_.end(), std::back_inserter(due));
    delayedDestroys_.erase(it, delayedDestroys_.end());
    for (auto& d : due) {
        if (Object* o = d.target.get()) {
            destroy(*o);
        }
    }
}

void Engine::destroyComponentNow(Component& c) {
    if (!c.alive()) {
        return;
    }
    disableComponent(c);
    // onDestroy goes only to components that were awoken. The second alive() check covers an
    // onDisable that already destroyed this one.
    if (c.awoken_ && c.alive()) {
        c.onDestroy();
    }
    coroutines_.stopAll(c);
    invokes_.cancel(c);
    c.markDead();
    anyDead_ = true;
    structureChanged();
}

void Engine::destroyNow(GameObject& object) {
    if (!object.alive()) {
        return;
    }
    std::vector<GameObject*> subtree;
    // The explicit stack lists each parent before its children, and the list is complete before
    // the first hook runs.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        for (Transform* c : o->transform().children()) {
            stack.push_back(&c->gameObject());
        }
    }
    // Every onDisable of the subtree, then every onDestroy, as a whole.
    for (GameObject* o : subtree) {
        // Walked by index with the size read again each time, since a hook may add components
        // while the loop runs.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            disableComponent(*o->components_[i]);
        }
    }
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            destroyComponentNow(*o->components_[i]);
        }
        coroutines_.stopAllOn(*o);
    }
    // Only the top is detached: its parent lives on and must not keep a child that is about to be
    // freed.
    object.transform().detachFromParent();
    for (GameObject* o : subtree) {
        o->transform().markDead();
        o->markDead();
    }
    anyDead_ = true;
    structureChanged();
}

void Engine::flushDestroyed() {
    // Destroy hooks may queue more targets, which the next pass takes. After 16 passes the
    // remainder stays queued for the next flush.
    for (int pass = 0; pass < 16 && !destroyQueue_.empty(); ++pass) {
        std::vector<Ref<Object>> queue;
        queue.swap(destroyQueue_);
        for (auto& r : queue) {
            Object* o = r.get();
            if (!o) {
                continue;
            }
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                destroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                destroyComponentNow(*c);
            }
        }
    }
    if (!anyDead_) {
        return;  // most frames destroy nothing: skip the sweep over every object
    }
    anyDead_ = false;
    // Drop raw pointers before the memory goes.
    // Removal keeps the order; only the unsorted tail needs counting again.
    size_t sortedDead = static_cast<size_t>(std::count_if(
        behaviours_.begin(),
        behaviours_.begin() +
            static_cast<std::ptrdiff_t>(std::min(sortedBehaviours_, behaviours_.size())),
        [](Component* c) { return !c->alive(); }));
    // With 8 sorted entries of which 2 died, the sorted part is now 6 long. Dead ones in the
    // unsorted tail do not count.
    sortedBehaviours_ = std::min(sortedBehaviours_, behaviours_.size()) - sortedDead;
    std::erase_if(behaviours_, [](Component* c) { return !c->alive(); });
    for (auto& list : hookLists_) {
        std::erase_if(list, [](Component* c) { return !c->alive(); });
    }
    for (auto& o : objects_) {
        if (o->alive()) {
            std::erase_if(o->components_,
                          [](const std::unique_ptr<Component>& c) { return !c->alive(); });
            // The object's hook mask is the union of its components' masks, so it is rebuilt from
            // the survivors to lose the bits of the removed ones.
            o->hooks_ = 0;
            for (const auto& c : o->components_) {
                o->hooks_ |= c->hooks_;
            }
        }
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->alive(); });
}

void Engine::destroySceneObjects() {
    // Walked by index because destroy hooks may create objects and reallocate the list.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        if (o.alive() && !o.transform().parent() && !o.persistent()) {
            destroyNow(o);
        }
    }
    // Delayed destroys aimed at kept objects survive the scene switch; only those whose target is
    // gone are dropped.
    delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                          [](const DelayedDestroy& d) { return !d.target; }),
                           delayedDestroys_.end());
    flushDestroyed();
    physics_->renewIfEmpty();
}

// ---- running ----

void Engine::frame(double realDelta) {
    frameOf(config_.headless ? config_.headlessFrame : realDelta);
}

void Engine::frameOf(double realDelta) {
    // Negative time becomes 0 and, with the default limit, a stall of 0.5 seconds counts as 0.1.
    time_.beginFrame(std::clamp(realDelta, 0.0, config_.maxFrameTime));
    input_.beginFrame();
    pointer_.beginFrame();
    for (auto& m : modules_) {
        m->beginFrame();
    }
    runPendingStarts();
    runFixedSteps();
    runUpdates(&Component::update, 1);
    coroutines_.resumeFrame();
    invokes_.run();
    runUpdates(&Component::lateUpdate, 2);
    for (auto& m : modules_) {
        m->afterLateUpdate();
    }
    for (auto& m : modules_) {
        m->render();
    }
    scenes_.advance();
    // Due destroys enter the queue just before the flush, so they complete in this same frame.
    runDelayedDestroys();
    flushDestroyed();
    // The switch waits until no hook of this frame is left to run, and the modules hear of it only
    // once it is done.
    if (scenes_.switchPending()) {
        scenes_.endOfFrame();
        for (auto& m : modules_) {
            m->sceneLoaded(scenes_.activeSceneName());
        }
    }
}

void Engine::fail(std::string message) {
    log::error(message);
    // The first message is kept as the cause; later ones are only logged.
    if (failure_.empty()) {
        failure_ = std::move(message);
    }
    quitRequested_ = true;
}

void Engine::applicationQuit() {
    if (quitSent_) {
        return;
    }
    quitSent_ = true;
    // Copied because a quit hook may add components and so reallocate the list. Disabled
    // components are told too, as long as they were awoken.
    std::vector<Component*> snapshot = behaviours_;
    for (Component* c : snapshot) {
        if (c->alive() && c->awoken_) {
            c->onApplicationQuit();
        }
    }
}

void Engine::setApplicationPaused(bool paused) {
    std::vector<Component*> snapshot = behaviours_;
    for (Component* c : snapshot) {
        if (c->alive() && c->enableCalled_) {
            c->onApplicationPause(paused);
        }
    }
}

}  // namespace engine
