/*
 * Shows one chosen station of a test level and reports what the mechanics of a level did. The
 * ground reads the station's name and hides the stations on awake, then reveals the wanted one
 * either at once or when the player has flown far enough. The report is a callback that reads
 * counters and flags straight from the components at the moment it is asked. The two halves share
 * the "Station_" name prefix: the report uses it to leave out objects of stations that are
 * switched off, and it works in levels without a proving ground as well.
 */
#include "game/level/proving_ground.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/simple_pool.hpp"
#include "game/core/storage_local.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/level/balls/ball_goals.hpp"
#include "game/level/goals/level_goal_manager.hpp"
#include "game/level/goals/roadmapmission.hpp"
#include "game/level/hazards/jumper.hpp"
#include "game/level/hazards/ro.hpp"
#include "game/level/hazards/tnt.hpp"
#include "game/level/hazards/trap.hpp"
#include "game/level/hazards/winds.hpp"
#include "game/level/movers.hpp"
#include "game/level/rockets/rocket.hpp"
#include "game/level/target.hpp"
#include "game/level/water/shark.hpp"
#include "game/level/water/water.hpp"
#include "game/run/game_manager.hpp"

namespace game {

namespace {
// Compared as whole strings with the registered type names, so a mechanic that is renamed or added
// must be entered here too, or it keeps running when the mechanic is meant to be off. The size is
// part of the type: one entry more than 22 does not compile, one fewer leaves an empty name at the
// end.
constexpr std::array<std::string_view, 22> kMechanicTypes{"TNTScipts",
                                                          "TNTTimeScript",
                                                          "TrapBehaviourScript1",
                                                          "windsScript",
                                                          "Jumper",
                                                          "AddForceWithDirec",
                                                          "Ro",
                                                          "FootBall",
                                                          "GoalKeeper",
                                                          "basketball",
                                                          "ringScript",
                                                          "EnemyCpn",
                                                          "TargetChildScript",
                                                          "rocketConfigPlayer",
                                                          "rocketController",
                                                          "AutoMove",
                                                          "WayPoints",
                                                          "Water2DController",
                                                          "BuoyancyEffector2D",
                                                          "SharkMovement",
                                                          "SharkHeadController",
                                                          "GlovesScript"};
}

// Looks at the component's own type name only; a type derived from a listed one does not match
// unless it is listed itself.
bool ProvingGround::isMechanic(const engine::Component& c) {
    const std::string& name = c.typeInfo().name;
    return std::find(kMechanicTypes.begin(), kMechanicTypes.end(), name) != kMechanicTypes.end();
}

void ProvingGround::reflect(engine::TypeBuilder& b) {
    b.field("armX", &ProvingGround::armX);
}

void ProvingGround::awake() {
    station_ = engine().prefs().getString(kStationKey, kDefaultStation);
    // Every station waits hidden until it is armed.
    for (engine::Transform* child : transform().children()) {
        // rfind with position 0 can match only at the start, so this is a prefix test. Only direct
        // children are looked at, so stations have to sit right below this object.
        if (child->gameObject().name().rfind("Station_", 0) == 0) {
            child->gameObject().setActive(false);
        }
    }
    // Must follow the loop above, which would otherwise hide the station that arm() has just
    // shown, and must follow the reading of the name that arm() searches for.
    if (armX <= 0.0f) {
        arm();
    }
}

void ProvingGround::update() {
    if (armed_) {
        return;
    }
    // Looked up anew each frame, since the manager or the player may not be there yet; until both
    // are, the ground just waits. The test is strict: with armX at 95 a player at exactly 95 does
    // not arm it.
    GameManager* gm = GameManager::InstanceIfExist(engine());
    if (gm && gm->Player && gm->Player->transform().position().x > armX) {
        arm();
    }
}

void ProvingGround::onDestroy() {
    StorageLocal* storage = StorageLocal::InstanceIfExist(engine());
    const std::string scene = engine().scenes().activeSceneName();
    // The stored level is replaced only when it names no existing scene and this scene can be
    // loaded by name, so a valid choice made before leaving is kept.
    if (storage && !engine().scenes().exists(storage->GetCurrentLevel()) &&
        engine().scenes().exists(scene)) {
        storage->setCurrentLevel(scene);
    }
}

void ProvingGround::arm() {
    // Set before the search, so a station name that matches nothing is warned about once and not
    // on every update.
    armed_ = true;
    // A preference that was never stored reads as 1, which leaves the mechanic on.
    const bool mechanicOn = engine().prefs().getInt(kMechanicKey, 1) != 0;
    // The preference "tnt" looks for a child named "Station_tnt"; the whole name has to match,
    // case included.
    const std::string wanted = "Station_" + station_;
    bool found = false;
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& o = child->gameObject();
        if (o.name() != wanted) {
            continue;
        }
        found = true;
        // The parts are disabled while the station is still hidden. Done after the activation
        // below, a mechanic could already have started and touched the run that is meant to go
        // without it.
        if (!mechanicOn) {
            for (auto* part : o.getComponentsInChildren<engine::Component>(true)) {
                if (isMechanic(*part)) {
                    part->setEnabled(false);
                }
            }
        }
        // The loop does not stop at the first match, so several children with the wanted name are
        // all shown.
        o.setActive(true);
    }
    if (!found) {
        engine::log::warn("ProvingGround: no station \"" + station_ + "\"");
    }
}

namespace {

// Whether `o` belongs to the switched-on station of a proving ground, or to no station.
bool counted(const engine::GameObject& o) {
    // Climbs from the object itself, and the nearest station above decides. Only the station's own
    // switch is read: an enemy that has turned itself off below a shown station still counts,
    // while one below a hidden station does not.
    for (const engine::Transform* t = &o.transform(); t; t = t->parent()) {
        if (t->gameObject().name().rfind("Station_", 0) == 0) {
            return t->gameObject().activeSelf();
        }
    }
    return true;
}

// Inactive ones too: fallen enemies switch themselves off.
template <class T>
std::vector<T*> all(engine::Engine& e) {
    std::vector<T*> out = e.findObjectsOfType<T>(true);
    std::erase_if(out, [](T* c) { return !counted(c->gameObject()); });
    return out;
}

// What the pool holds ready, by prefab name, and how much of it is out. Without a pool the object
// stays empty, so a reader must not rely on "outstanding" being there. Prefabs that share a name
// share one entry.
nlohmann::json poolJson(engine::Engine& e) {
    nlohmann::json out = nlohmann::json::object();
    SimplePool* pool = e.findObjectOfType<SimplePool>(true);
    if (!pool) {
        return out;
    }
    for (const auto& prefab : pool->objectPrefabs) {
        if (prefab) {
            out[prefab->name()] = pool->buffered(prefab->name());
        }
    }
    out["outstanding"] = pool->outstanding();
    return out;
}

}  // namespace

// The callback keeps a bare pointer to the engine, so it must not run after the engine is gone. It
// sums up what exists at that moment and keeps no totals of its own: counts held by destroyed
// objects are lost.
void registerLevelReport(engine::Engine& engine) {
    engine::Engine* e = &engine;
    engine.setReportSection("level", [e](nlohmann::json& out) {
        out = nlohmann::json::object();
        // This is the name asked for, reported even when no child carries it.
        if (auto* ground = e->findObjectOfType<ProvingGround>(true)) {
            out["station"] = ground->station();
        }
        nlohmann::json tnt = nlohmann::json::array();
        for (auto* t : all<TNTScipts>(*e)) {
            tnt.push_back({{"name", t->gameObject().name()}, {"exploded", t->exploded()}});
        }
        out["tnt"] = tnt;
        int trapHits = 0;
        // Plain totals like this one do not tell which object made the count: two traps with 2
        // hits and 1 hit give 3.
        for (auto* t : all<TrapBehaviourScript1>(*e)) {
            trapHits += t->hits;
        }
        out["trapHits"] = trapHits;
        int throws = 0;
        for (auto* j : all<Jumper>(*e)) {
            throws += j->throws;
        }
        out["jumperThrows"] = throws;
        int kicks = 0;
        for (auto* k : all<AddForceWithDirec>(*e)) {
            kicks += k->kicks;
        }
        out["kicks"] = kicks;
        nlohmann::json ro = nlohmann::json::array();
        for (auto* r : all<Ro>(*e)) {
            ro.push_back(
                {{"CountBox", r->CountBox}, {"bands", {r->isdavao1, r->isdavao2, r->isdavao3}}});
        }
        out["boxCounters"] = ro;
        // Found directly and not through all(), so the station filter does not apply. The key is
        // missing when the level has no such object; the same goes for "goal" and "enemyMission".
        if (auto* road = e->findObjectOfType<roadmapmission>(true)) {
            // The enum is written as its number, so reordering its values changes the meaning of
            // the report.
            out["road"] = {{"stage", static_cast<int>(road->getRoadType())},
                           {"celebrations",
                            {road->celebrations(1), road->celebrations(2), road->celebrations(3)}}};
        }
        if (LevelGoalManager* goals = LevelGoalManager::instance(*e)) {
            out["goal"] = {{"numStats", goals->goal.Stats.numStats},
                           {"progress", static_cast<int>(goals->goal.progress)}};
        }
        out["pool"] = poolJson(*e);
        nlohmann::json balls = nlohmann::json::array();
        for (auto* b : all<FootBall>(*e)) {
            const engine::Vec3 p = b->transform().position();
            balls.push_back({{"kicks", b->kicks}, {"scored", b->isgoal}, {"x", p.x}, {"y", p.y}});
        }
        out["footballs"] = balls;
        int goals = 0;
        for (auto* g : all<GoalKeeper>(*e)) {
            goals += g->goals;
        }
        out["goalsScored"] = goals;
        int baskets = 0;
        for (auto* b : all<basketball>(*e)) {
            baskets += b->isGoal ? 1 : 0;
        }
        out["baskets"] = baskets;
        nlohmann::json rings = nlohmann::json::array();
        for (auto* r : all<ringScript>(*e)) {
            rings.push_back({{"fire", r->isFire}, {"touched", r->isOver}, {"fires", r->fires}});
        }
        out["rings"] = rings;
        int dead = 0;
        int enemies = 0;
        // Fallen enemies are part of the total as well: three enemies with one fallen give total
        // 3, dead 1.
        for (auto* c : all<EnemyController>(*e)) {
            ++enemies;
            dead += c->isdeath ? 1 : 0;
        }
        out["enemies"] = {{"total", enemies}, {"dead", dead}};
        if (auto* mission = e->findObjectOfType<EnemyControllerMission>(true)) {
            out["enemyMission"] = {{"count", mission->Count},
                                   {"stages", {mission->val1, mission->val2, mission->val3}}};
        }
        int targetHits = 0;
        for (auto* t : all<TargetChildScript>(*e)) {
            targetHits += t->hits;
        }
        out["targetHits"] = targetHits;
        nlohmann::json rockets = nlohmann::json::array();
        for (auto* r : all<rocketController>(*e)) {
            // The links are tested first, so a rocket without a pick-up zone or a path reports
            // false for it. Together the flags tell how a ride ended: "released" with "bombed"
            // means an enemy was met, "released" with "pathEnded" the end of the path, and
            // "released" alone a "vongno" trigger.
            rockets.push_back({{"picked", r->rocketconfig && r->rocketconfig->isconfiged},
                               {"bombed", r->isbombed},
                               {"pathEnded", r->Ways && r->Ways->finished()},
                               {"released", r->released}});
        }
        out["rockets"] = rockets;
        int carriersHit = 0;
        for (auto* c : all<AutoMove>(*e)) {
            // Despite its name the flag turns true at the hit, so this counts carriers that have
            // dropped their enemies.
            carriersHit += c->neverCol ? 1 : 0;
        }
        out["carriersHit"] = carriersHit;
        int punches = 0;
        for (auto* g : all<GlovesScript>(*e)) {
            punches += g->punches;
        }
        out["glovePunches"] = punches;
        nlohmann::json waters = nlohmann::json::array();
        for (auto* w : all<Water2DController>(*e)) {
            // Splashes add up over the run, while the number of targets is the size of the list at
            // this moment.
            waters.push_back({{"splashes", w->splashes}, {"targets", w->Targets.size()}});
        }
        out["water"] = waters;
        nlohmann::json sharks = nlohmann::json::array();
        for (auto* sh : all<SharkMovement>(*e)) {
            const engine::Vec3 p = sh->transform().position();
            sharks.push_back({{"bites", sh->bites},
                              {"limbsTorn", sh->limbsTorn},
                              {"state", static_cast<int>(sh->State)},
                              {"x", p.x},
                              {"y", p.y}});
        }
        out["sharks"] = sharks;
        int bubbles = 0;
        for (auto* b : all<bubbleScript>(*e)) {
            bubbles += b->bounces;
        }
        out["bubbleBounces"] = bubbles;
    });
}

}  // namespace game
