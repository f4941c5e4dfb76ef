#pragma once

#include <filesystem>

#include "app/input_script.hpp"
#include "engine/engine.hpp"
#include "game/replay/run_recording.hpp"
#include "game/replay/shadow_run.hpp"

namespace app {

// A recorded level run in an engine of its own, headless and unseen, set up as the game's is
// (data, interface, core), on the store, clocks and random state the run began with.
class ShadowSession final : public game::replay::ShadowRun {
public:
    // Throws std::runtime_error when the data or the recorded input cannot be used.
    ShadowSession(const std::filesystem::path& assetRoot, const game::replay::RunRecording& run);
    engine::Engine& engine() override { return engine_; }
    bool advance() override;

    // The factory the game's replay hub is given; it throws what the constructor throws.
    static game::replay::ShadowFactory factory(std::filesystem::path assetRoot);

private:
    engine::Engine engine_;
    InputScript script_;
    long frame_ = 0;
};

}  // namespace app
