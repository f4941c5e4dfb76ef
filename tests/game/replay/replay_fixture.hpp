/*
 * Builds an engine with the app's own setup code but a headless renderer, so a test can drive a
 * whole level frame by frame. The constructor prepares everything in a fixed order and ends by
 * entering the scene; after that the test advances time through play or idle, which both go
 * through frame. Between frames it can read the hub, the preferences or a report section, or tap
 * the screen. Prefs taken from one instance can seed the next, as if the game had been closed and
 * started again.
 */
#pragma once
// A level as the app runs it, with the session's input recorded and the replay hub attached.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/data_attach.hpp"
#include "app/engine_setup.hpp"
#include "app/input_script.hpp"
#include "app/replay_attach.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/transform.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/core_state.hpp"
#include "game/replay/replay_hub.hpp"
#include "support/asset_config.hpp"
#include "support/headless_renderer.hpp"
#include "support/ui_probe.hpp"

namespace replay_test {

namespace fs = std::filesystem;

// parent_path drops the last component, so an asset directory of /x/assets gives
// /x/tests/golden/lv0_crash.json. The macro must not end in a slash: /x/assets/ would lose just
// the slash.
inline const fs::path kCrash =
    fs::path(RAGDRIVE_ASSET_DIR).parent_path() / "tests" / "golden" / "lv0_crash.json";
// The map screen's play button, then a crash.
inline const fs::path kMapCrash =
    fs::path(RAGDRIVE_ASSET_DIR).parent_path() / "tests" / "game" / "replay" / "map_crash.json";
// Gas, a restart on the ramp, then a crash.
inline const fs::path kRestartCrash =
    fs::path(RAGDRIVE_ASSET_DIR).parent_path() / "tests" / "game" / "replay" / "restart_crash.json";
inline const fs::path kChain =
    fs::path(RAGDRIVE_ASSET_DIR).parent_path() / "tests" / "scripts" / "chain.json";

using Prefs = std::vector<std::pair<std::string, engine::PrefStore::Value>>;

class ReplayLevel {
public:
    // `prefs` seed the store (a store carried over from an earlier session).
    explicit ReplayLevel(const Prefs& prefs = {}, const std::string& scene = "LV0")
        : engine_(test_support::assetConfig()) {
        app::setUpEngine(engine_);
        for (const auto& [key, value] : prefs) {
            // The init-capture k = key is needed because a lambda cannot capture a structured
            // binding before C++20. A value that is neither int nor float goes to setString.
            std::visit(
                [&, k = key](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, int>) {
                        engine_.prefs().setInt(k, v);
                    } else if constexpr (std::is_same_v<V, float>) {
                        engine_.prefs().setFloat(k, v);
                    } else {
                        engine_.prefs().setString(k, v);
                    }
                },
                value);
        }
        // Written after the loop, so it replaces a value for this key in `prefs`.
        engine_.prefs().setInt("CameraCenimatic_3", 1);  // the first-visit fly-over holds the gas
        // A constructor cannot use ASSERT, so a failed attach is recorded and the set-up goes on.
        const std::string err = app::attachData(engine_);
        EXPECT_TRUE(err.empty()) << err;
        test_support::addHeadlessRenderer(engine_, false);
        recorder_.attach(engine_);
        app::attachReplay(engine_, engine_.config().assetRoot, recorder_);
        game::startCore(engine_);
        engine_.scenes().switchNow(scene);
    }

    engine::Engine& engine() { return engine_; }
    game::replay::ReplayHub& hub() { return *game::replay::ReplayHub::of(engine_); }
    double now() const { return engine_.time().unscaledTimeExact(); }

    void frame() {
        const double dt = 1.0 / 60.0;
        recorder_.beginFrame(dt);
        engine_.frameOf(dt);
        recorder_.endFrame();
        ++frames_;
    }
    // Plays `script` by time until the clock reads `seconds`; `each` runs after every frame.
    void play(const fs::path& script, double seconds, const std::function<void()>& each = {}) {
        app::InputScript s = app::InputScript::load(script.string());
        // `seconds` is a point on the engine's clock, not a length: a limit of 3.0 reached from
        // 2.0 runs about 60 frames. Steps of 1/60 may sum to just under the limit, and the 1e-9
        // stops that from costing an extra frame.
        while (now() + 1e-9 < seconds && engine_.failure().empty()) {
            s.play(now(), frames_, false, engine_);
            frame();
            if (each) {
                each();
            }
        }
        EXPECT_EQ(engine_.failure(), "");
    }
    void idle(double seconds, const std::function<void()>& each = {}) {
        // A length from now, unlike the limit in play.
        const double until = now() + seconds;
        while (now() + 1e-9 < until && engine_.failure().empty()) {
            frame();
            if (each) {
                each();
            }
        }
    }

    nlohmann::json section(const std::string& name) {
        nlohmann::json out;
        engine_.reportSections().at(name)(out);
        return out;
    }
    Prefs prefs() { return engine_.prefs().all(); }

    std::optional<engine::Vec2> pointOn(const std::string& name) {
        return test_support::pointOn(engine_, name);
    }
    void tap(engine::Vec2 at) { test_support::tap(engine_, at); }

private:
    app::InputRecorder recorder_;  // before the engine, which holds its listeners
    engine::Engine engine_;
    // Runs on across play and idle; it does not restart with a new script.
    long frames_ = 0;
};

}  // namespace replay_test
