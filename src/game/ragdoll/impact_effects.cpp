/*
 * Plays named particle effects from a small pool of instantiated prefabs. spawn asks reusable for
 * a copy, instantiates one if it gets none, then places and restarts it. allowLimb is a separate
 * gate that spawn does not consult, so callers check it first. The two use different clocks: the
 * caller passes allowLimb its time, while spawn reads the engine's.
 */
#include "game/ragdoll/impact_effects.hpp"

#include <algorithm>

#include "engine/assets/data_error.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/particles/particle_system.hpp"

namespace game {

// A refused request leaves the mark alone, so constant contact still bursts at intervals: after a
// burst at 10.0, a try at 10.2 fails and one at 10.25 passes.
bool ImpactEffects::allowLimb(const void* limb, float now) {
    auto it = std::find_if(limbs_.begin(), limbs_.end(),
                           [limb](const LimbMark& m) { return m.limb == limb; });
    if (it == limbs_.end()) {
        limbs_.push_back({limb, now});
        return true;
    }
    if (now < it->at + kLimbInterval) {
        return false;
    }
    it->at = now;
    return true;
}

int ImpactEffects::copies(const std::string& name) const {
    return static_cast<int>(std::count_if(copies_.begin(), copies_.end(),
                                          [&](const Copy& c) { return c.name == name; }));
}

ImpactEffects::Copy* ImpactEffects::reusable(const std::string& name, float now) {
    // Copies destroyed with their scene are forgotten.
    std::erase_if(copies_, [](const Copy& c) { return !c.object; });
    // The first finished copy wins at once. Otherwise null tells spawn to make a new copy while
    // fewer than kMaxCopies exist; with six all still playing, the one started earliest is
    // returned.
    Copy* oldest = nullptr;
    int count = 0;
    for (Copy& c : copies_) {
        if (c.name != name) {
            continue;
        }
        ++count;
        if (now >= c.startedAt + kBurstLifetime) {
            return &c;
        }
        if (!oldest || c.startedAt < oldest->startedAt) {
            oldest = &c;
        }
    }
    // At the cap the oldest burst is cut short rather than a new copy made.
    return count >= kMaxCopies ? oldest : nullptr;
}

engine::GameObject* ImpactEffects::spawn(engine::Engine& engine, const std::string& name,
                                         engine::Vec2 at, float angle) {
    // A name that failed once is not loaded again, which avoids a repeated load and warning on
    // every contact.
    if (std::find(missing_.begin(), missing_.end(), name) != missing_.end()) {
        return nullptr;
    }
    const float now = engine.time().time();
    Copy* copy = reusable(name, now);
    if (!copy) {
        try {
            auto prefab = engine.resources().load<engine::Prefab>(kFolder + name);
            engine::GameObject& object = engine.resources().instantiate(*prefab);
            copies_.push_back({name, engine::Ref<engine::GameObject>(object), now});
            // The pointer is taken after push_back because growing the vector can move its
            // elements.
            copy = &copies_.back();
        } catch (const engine::DataError& e) {
            engine::log::warn("effect " + name + " unavailable: " + e.message());
            missing_.push_back(name);
            return nullptr;
        }
    }
    engine::GameObject& object = *copy->object;
    copy->startedAt = now;
    object.setActive(true);
    object.transform().setPosition({at.x, at.y, 0.0f});
    object.transform().setEulerAngles({0.0f, 0.0f, angle});
    // A reused copy may still be mid-burst, so each system is stopped before it is played again.
    for (auto* system : object.getComponentsInChildren<engine::ParticleSystem>()) {
        system->stop(false, true);
        system->play(false);
    }
    return &object;
}

}  // namespace game
