/*
 * Keeps started routines as tasks and resumes each one at its innermost nested routine, the leaf,
 * whose promise holds the current wait. After a resume the new wait is armed with the present
 * clocks, and later frame or physics passes test it. Routine code may start or stop others in the
 * middle of a pass, so passes work from a list of ids and look each task up again. Stopping only
 * marks a task; collect() destroys it once no routine is running.
 */
#include "engine/time/coroutine_scheduler.hpp"

#include <algorithm>
#include <exception>

#include "engine/base/log.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

Routine::Handle leafOf(const Routine& r) {
    Routine::Handle root = r.handle();
    Routine::Handle leaf = root.promise().leaf;
    return leaf ? leaf : root;
}

// Reads the root's error only: a child's exception is rethrown in its parent and gets here if
// nothing on the way up catches it.
void reportError(const Routine& r, const Component* owner) {
    std::exception_ptr e = r.handle().promise().error;
    if (!e) {
        return;
    }
    std::string what = "unknown error";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        what = ex.what();
    } catch (...) {
    }
    log::error("routine of " + std::string(owner ? owner->typeInfo().name : "?") +
               " stopped: " + what);
}

}  // namespace

CoroutineScheduler::~CoroutineScheduler() = default;

void CoroutineScheduler::arm(RoutineWait& w) const {
    // An armed wait keeps its first deadline.
    if (w.armed) {
        return;
    }
    w.armed = true;
    w.frame = time_.frameCount();
    if (w.kind == RoutineWait::Kind::scaled) {
        // For example, 0.5 seconds armed at time 10.0 gives 10.5, and the first frame pass at or
        // past that time resumes the routine.
        w.deadline = time_.timeExact() + w.seconds;
    } else if (w.kind == RoutineWait::Kind::realtime) {
        w.deadline = time_.unscaledTimeExact() + w.seconds;
    }
}

Coroutine CoroutineScheduler::start(Component& owner, Routine routine) {
    if (!routine.valid()) {
        return {};
    }
    if (!owner.gameObject().activeInHierarchy()) {
        log::error("Coroutine couldn't be started because the the game object '" +
                   owner.gameObject().name() + "' is inactive!");
        return {};
    }
    Routine::Handle root = routine.handle();
    // The handle refers to the coroutine frame, which stays in place when the Routine moves into
    // its task, so these links remain valid.
    root.promise().root = root;
    root.promise().leaf = root;
    tasks_.push_back(Task{nextId_++, Ref<Component>(owner), std::move(routine), false});
    uint64_t id = tasks_.back().id;
    // `resume` may start more routines and grow the vector: work by id, not reference.
    resume(tasks_.back());
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.id == id; });
    if (it == tasks_.end() || it->stopped || it->routine.done()) {
        if (running_ == 0) {
            collect();
        }
        return it == tasks_.end() || it->routine.done() ? Coroutine{} : Coroutine{id};
    }
    return Coroutine{id};
}

void CoroutineScheduler::resume(Task& t) {
    uint64_t id = t.id;
    Routine::Handle leaf = leafOf(t.routine);
    // While this is above zero, the stop methods only mark tasks, because a frame must not be
    // destroyed while it is executing.
    ++running_;
    leaf.resume();
    --running_;
    // The vector may have moved while the routine ran.
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [&](const Task& x) { return x.id == id; });
    if (it == tasks_.end()) {
        return;
    }
    if (it->routine.done()) {
        reportError(it->routine, it->owner.get());
        // A finished routine is marked like a stopped one, so collect() removes both the same way.
        it->stopped = true;
        return;
    }
    // The leaf is looked up again, since the routine may have entered or left a nested one.
    arm(leafOf(it->routine).promise().wait);
}

bool CoroutineScheduler::ready(const RoutineWait& w) const {
    switch (w.kind) {
        case RoutineWait::Kind::none:
        case RoutineWait::Kind::frame:
            // A wait armed in frame 7 is over from frame 8 on, so a routine cannot resume twice in
            // one frame through it.
            return time_.frameCount() > w.frame;
        case RoutineWait::Kind::scaled:
            return time_.timeExact() >= w.deadline;
        case RoutineWait::Kind::realtime:
            return time_.unscaledTimeExact() >= w.deadline;
        case RoutineWait::Kind::until:
            // The frame test comes first, so the condition is not asked in the frame that armed
            // it. An empty condition counts as true.
            return time_.frameCount() > w.frame && (!w.condition || w.condition());
        case RoutineWait::Kind::fixedStep:
            // Frame passes leave these alone; resumeFixedStep() picks them by kind.
            return false;
    }
    return false;
}

void CoroutineScheduler::resumeFrame() {
    // Routines started during this pass wait at least until the next frame.
    std::vector<uint64_t> ids;
    ids.reserve(tasks_.size());
    for (const Task& t : tasks_) {
        ids.push_back(t.id);
    }
    for (uint64_t id : ids) {
        auto it =
            std::find_if(tasks_.begin(), tasks_.end(), [&](const Task& x) { return x.id == id; });
        if (it == tasks_.end() || it->stopped) {
            continue;
        }
        Component* owner = it->owner.get();
        // Checked even when the wait is not over. The mark is final: reactivating the object later
        // does not bring the routine back.
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            it->stopped = true;
            continue;
        }
        RoutineWait& w = leafOf(it->routine).promise().wait;
        if (ready(w)) {
            // Cleared before resuming, because the routine may write its next wait into this same
            // slot.
            w = RoutineWait{};
            resume(*it);
        }
    }
    collect();
}

void CoroutineScheduler::resumeFixedStep() {
    // Collected up front, so a routine that waits for another physics step during this pass is not
    // resumed again until the next one.
    std::vector<uint64_t> ids;
    for (const Task& t : tasks_) {
        if (!t.stopped && leafOf(t.routine).promise().wait.kind == RoutineWait::Kind::fixedStep) {
            ids.push_back(t.id);
        }
    }
    for (uint64_t id : ids) {
        auto it =
            std::find_if(tasks_.begin(), tasks_.end(), [&](const Task& x) { return x.id == id; });
        if (it == tasks_.end() || it->stopped) {
            continue;
        }
        Component* owner = it->owner.get();
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            it->stopped = true;
            continue;
        }
        leafOf(it->routine).promise().wait = RoutineWait{};
        resume(*it);
    }
    collect();
}

void CoroutineScheduler::stop(Coroutine handle) {
    for (Task& t : tasks_) {
        // Ids start at 1, so a null handle matches nothing.
        if (t.id == handle.id) {
            t.stopped = true;
        }
    }
    if (running_ == 0) {
        collect();
    }
}

void CoroutineScheduler::stopAll(const Component& owner) {
    for (Task& t : tasks_) {
        if (t.owner.get() == &owner) {
            t.stopped = true;
        }
    }
    if (running_ == 0) {
        collect();
    }
}

void CoroutineScheduler::stopAllOn(const GameObject& object) {
    for (Task& t : tasks_) {
        Component* c = t.owner.get();
        // Tasks whose owner is gone are marked too, whichever object was passed.
        if (!c || &c->gameObject() == &object) {
            t.stopped = true;
        }
    }
    if (running_ == 0) {
        collect();
    }
}

bool CoroutineScheduler::running(Coroutine handle) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [&](const Task& t) { return t.id == handle.id && !t.stopped; });
}

size_t CoroutineScheduler::count() const {
    // Marked tasks can linger until collect() runs, so they are left out.
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return !t.stopped; }));
}

void CoroutineScheduler::collect() {
    // Destroying a frame runs destructors of its locals, which may stop other routines;
    // take the dead ones out first.
    std::vector<Task> dead;
    // Stable, so the survivors keep their start order: 1, 2 (stopped), 3 becomes 1, 3 with 2 moved
    // to `dead`, whose frames are destroyed on return.
    auto it = std::stable_partition(tasks_.begin(), tasks_.end(),
                                    [](const Task& t) { return !t.stopped; });
    std::move(it, tasks_.end(), std::back_inserter(dead));
    tasks_.erase(it, tasks_.end());
}

}  // namespace engine
