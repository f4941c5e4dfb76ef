/*
 * Plays a recorded run to its end in a hidden engine and reads its outcome from that engine's
 * report sections. playShadow drives the frames, polling impactNow until the first hit and handing
 * each frame to the caller, then takes the figures through resultOf while the hidden engine still
 * exists.
 */
#include "game/replay/shadow_run.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "game/replay/run_recording.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/score_manager.hpp"
#include "game/vehicles/simple_car_controller.hpp"

namespace game::replay {

namespace {

// Both engines run in one process: the hidden one must neither count into the live score nor
// write into the live run's log.
class QuietProcessState {
public:
    QuietProcessState() : score_(CurrentScoreListener::numScore()), level_(engine::log::level()) {
        engine::log::setLevel(engine::log::Level::off);
    }
    ~QuietProcessState() {
        CurrentScoreListener::setnumScore(score_);
        engine::log::setLevel(level_);
    }
    QuietProcessState(const QuietProcessState&) = delete;
    QuietProcessState& operator=(const QuietProcessState&) = delete;

private:
    int score_;
    engine::log::Level level_;
};

// Null when the engine reports no such section; resultOf then falls back to zeros.
nlohmann::json section(engine::Engine& e, const char* name) {
    nlohmann::json out;
    if (auto it = e.reportSections().find(name); it != e.reportSections().end()) {
        it->second(out);
    }
    return out;
}

}  // namespace

// Looks at the state as it is now, so the stored t is the time the caller passes for the frame,
// not the exact moment of contact.
std::optional<ImpactRecord> impactNow(engine::Engine& engine, double t) {
    GameManager* gm = GameManager::InstanceIfExist(engine);
    if (!gm || !gm->_SimpleCar || !gm->_SimpleCar->isJumpedOnWall || !gm->Car) {
        return std::nullopt;
    }
    const engine::Vec3 p = gm->Car->transform().position();
    return ImpactRecord{t, gm->_SimpleCar->tempcol, {p.x, p.y}};
}

GhostResult resultOf(engine::Engine& engine) {
    const nlohmann::json run = section(engine, "run");
    const nlohmann::json score = section(engine, "score");
    GhostResult r;
    if (run.is_object()) {
        r.fractures = run.value("fracturesCount", 0);
        r.maxDistance = run.value("maxDistance", 0.0);
    }
    r.score = score.is_number_integer() ? score.get<int>() : 0;
    return r;
}

std::optional<ShadowOutcome> playShadow(const ShadowFactory& factory, const RunRecording& run,
                                        const std::function<bool(engine::Engine&, double)>& each) {
    if (!factory) {
        return std::nullopt;
    }
    std::optional<ShadowOutcome> out;
    std::string problem;
    {
        // Declared before shadow, so it is destroyed after it: the hidden engine is torn down with
        // the log still off, and the live score is put back last. The block closes before the
        // warning below, which would otherwise be silenced.
        QuietProcessState quiet;
        std::unique_ptr<ShadowRun> shadow;
        try {
            shadow = factory(run);
        } catch (const std::exception& ex) {
            problem = ex.what();
        }
        if (shadow) {
            engine::Engine& e = shadow->engine();
            out.emplace();
            while (shadow->advance()) {
                // Counted before the callback runs, so a frame on which it returns false is
                // included.
                ++out->frames;
                const double t = e.time().unscaledTimeExact() - run.clock.unscaledTime;
                if (!out->impact) {
                    out->impact = impactNow(e, t);
                }
                if (each && !each(e, t)) {
                    break;
                }
            }
            // advance() returns false both at the end and on a failure; failure() tells them
            // apart, and a failed run yields no outcome.
            if (!e.failure().empty()) {
                problem = e.failure();
                out.reset();
            } else {
                out->result = resultOf(e);
            }
        }
    }
    if (!problem.empty()) {
        engine::log::warn("replay of " + run.scene + ": " + problem);
    }
    return out;
}

}  // namespace game::replay
