/*
 * Reads the vehicle catalogue and plays single inputs against a headless engine, turning each run
 * into a BalanceResult. A run seeds the preference store, starts the game and the scene, then
 * feeds the due input steps before every frame while watching the game manager for the wall hit
 * and the end of play. The remaining figures come from the engine's report sections once the loop
 * is over, so they cover the payout seconds too.
 */
#include "app/balance_run.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/data_attach.hpp"
#include "app/engine_setup.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/core/core_state.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/run_ads.hpp"
#include "game/vehicles/simple_car_controller.hpp"

namespace app {

namespace fs = std::filesystem;

namespace {

// After the run ends the finish screen pays out; give it time before reading the gold.
constexpr double kAfterEndSeconds = 2.0;

// Only a vehicle that is not free needs bought and equipped entries; with none equipped the game
// falls back to the starter.
void seedStore(engine::Engine& e, const BalanceVehicle& vehicle, const std::string& scene) {
    engine::PrefStore& prefs = e.prefs();
    prefs.setInt(game::run_ads::kRewardReadyKey, 0);
    prefs.setInt(game::run_ads::kRewardOutcomeKey, 1);
    if (!vehicle.free) {
        prefs.setInt(std::string(game::CarsInfoObjectsAble::kBoughtPrefix) + vehicle.id, 1);
        prefs.setInt(std::string(game::CarsInfoObjectsAble::kEquippedPrefix) + vehicle.id, 1);
    }
    // A player who has seen the level's fly-over: the run starts with the controls shown.
    const auto& list = e.scenes().buildList();
    // The key carries the scene's position in the build list: the fourth scene sets
    // "CameraCenimatic_3". A scene absent from the list gets no key.
    if (auto it = std::find(list.begin(), list.end(), scene); it != list.end()) {
        prefs.setInt("CameraCenimatic_" + std::to_string(it - list.begin()), 1);
    }
}

// Runs the "events" report section on demand and picks one counter from it. A missing section, a
// section that wrote no object and an event that never fired all count as 0.
int eventCount(engine::Engine& e, const char* name) {
    auto it = e.reportSections().find("events");
    if (it == e.reportSections().end()) {
        return 0;
    }
    nlohmann::json events;
    it->second(events);
    return events.is_object() && events.contains(name) ? events[name].get<int>() : 0;
}

}  // namespace

std::vector<BalanceVehicle> balanceVehicles(const fs::path& assetRoot) {
    const fs::path dir = assetRoot / "Resources" / "Car" / "Carinfo";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // directory_iterator gives no particular order, so sorting is what makes the catalogue order
    // repeatable.
    std::sort(files.begin(), files.end());
    std::vector<BalanceVehicle> out;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        // With exceptions off, bad JSON yields a discarded value, so a file that cannot be opened,
        // parsed or identified ends in the one error below that names it.
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.contains("fields") || !doc["fields"].contains("id")) {
            throw std::runtime_error("cannot read the vehicle " + file.string());
        }
        const nlohmann::json& f = doc["fields"];
        out.push_back({f["id"].get<std::string>(), f.value("isFree", false)});
    }
    return out;
}

BalanceResult playBalanceInput(const BalanceSetup& setup, const BalanceVehicle& vehicle,
                               const BalanceInput& input) {
    engine::EngineConfig cfg;
    cfg.headless = true;
    cfg.seed = setup.seed;
    cfg.assetRoot = setup.assetRoot;
    engine::Engine e(cfg);
    setUpEngine(e);
    if (std::string err = attachData(e); !err.empty()) {
        throw std::runtime_error(err);
    }
    if (!e.scenes().exists(setup.scene)) {
        throw std::runtime_error("unknown scene '" + setup.scene + "'");
    }
    // The store has to be filled before startCore and the scene switch, or whatever they read from
    // it at start would miss the chosen vehicle.
    seedStore(e, vehicle, setup.scene);
    game::startCore(e);
    e.scenes().switchNow(setup.scene);

    const std::vector<InputStep> steps = balanceSteps(input);
    size_t next = 0;
    // Limits are counted in frames: with a frame of 1/60 s, 45 s is 2700 frames and the 2 s after
    // the end are 120.
    const long maxFrames = std::lround(setup.maxSeconds / cfg.headlessFrame);
    const long afterEndFrames = std::lround(kAfterEndSeconds / cfg.headlessFrame);
    long endedAt = -1;
    BalanceResult r;
    for (long frame = 0; frame < maxFrames && e.failure().empty(); ++frame) {
        const double now = e.time().unscaledTimeExact();
        // Several steps may fall due in one frame. The small tolerance keeps a step from slipping
        // a frame when summed frame times land just under its time.
        for (; next < steps.size() && steps[next].at <= now + 1e-9; ++next) {
            if (steps[next].kind == InputStep::Kind::press) {
                e.input().press(steps[next].target);
            } else {
                e.input().release(steps[next].target);
            }
        }
        e.frame();
        game::GameManager* gm = game::GameManager::InstanceIfExist(e);
        // toWall doubles as the "not hit yet" mark: it stays 0 until the first contact, after
        // which this block is skipped.
        if (r.toWall == 0.0 && gm && gm->_SimpleCar && gm->_SimpleCar->isJumpedOnWall) {
            r.toWall = e.time().unscaledTimeExact() - input.gasAt;
            // The first blow; later scrapes along the wall overwrite the car's figure.
            r.impact = gm->_SimpleCar->tempcol;
        }
        // Remembers only the first frame seen in after_gameplay. If that is frame 600 and the wait
        // is 120 frames, the loop stops at frame 720 and the run counts as finished.
        if (endedAt < 0 && gm && gm->gameState() == game::GameState::after_gameplay) {
            endedAt = frame;
        }
        if (endedAt >= 0 && frame - endedAt >= afterEndFrames) {
            r.finished = true;
            break;
        }
    }
    // The loop also stops on an engine failure, so this must come before any figure is read from a
    // half-played run.
    if (!e.failure().empty()) {
        throw std::runtime_error(e.failure());
    }
    nlohmann::json run;
    e.reportSections().at("run")(run);
    r.fractures = run.value("fracturesCount", 0);
    r.distance = run.value("maxDistance", 0.0);
    r.height = run.value("maxHeight", 0.0);
    r.airTime = run.value("airTime", 0.0);
    r.gold = run.value("totalMoneyEarnfinal", 0);
    r.missions = eventCount(e, "OnNoteRoadMap");
    // The manager or its car may be absent by now, in which case armed keeps its default of false.
    if (game::GameManager* gm = game::GameManager::InstanceIfExist(e); gm && gm->Car) {
        if (auto* car = gm->Car->getComponent<game::SimpleCarController>()) {
            r.armed = car->isMaxForce && car->isBroken;
        }
    }
    e.applicationQuit();
    return r;
}

}  // namespace app
