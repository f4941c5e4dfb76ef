#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "game/replay/pose_track.hpp"
#include "game/replay/run_recording.hpp"
#include "game/replay/shadow_run.hpp"

namespace game::replay {

class PosePuppet;

// Keeps what the replay and the ghost need of the live game: the current level run's start
// state and input, its wall impact, and the ghost of the level's best run (stored when a run
// beats it, played beside the player when the level opens).
class ReplayHub final : public engine::EngineModule {
public:
    // The input the session consumed from frame `firstFrame` on, in the input script format
    // with frames counted from `firstFrame`.
    using InputSince = std::function<nlohmann::json(long firstFrame)>;

    ReplayHub(engine::Engine& engine, ShadowFactory factory, InputSince input);
    ~ReplayHub() override;
    static ReplayHub* of(engine::Engine& engine) { return engine.module<ReplayHub>(); }
    static bool isLevel(std::string_view scene);

    // The app, just before a scene is built; `firstFrame` is the session frame it first runs in.
    void levelLoading(const std::string& scene, long firstFrame);
    void beginFrame() override;
    void sceneLoaded(const std::string& scene) override;
    void afterLateUpdate() override;

    // The current level run so far; nothing outside a level.
    std::optional<RunRecording> currentRun() const;
    // Seconds of the clock since the current level's first frame began.
    double levelElapsed() const;
    const ShadowFactory& factory() const { return factory_; }
    const std::optional<ImpactRecord>& liveImpact() const { return impact_; }
    // The ghost shown in this level, if any.
    const PoseTrack* ghostTrack() const;
    // The instant replay hides the ghost while it plays.
    void setGhostHidden(bool hidden);

private:
    struct ShownGhost;
    void startGhost(const std::string& level);
    void keepBestRun();

    engine::Engine& engine_;
    ShadowFactory factory_;
    InputSince input_;
    std::optional<RunRecording> start_;  // the current level's start state
    long firstFrame_ = 0;
    std::optional<ImpactRecord> impact_;
    bool ghostPending_ = false;
    bool ghostHidden_ = false;
    bool runKept_ = false;  // the finished run was weighed against the stored ghost
    std::unique_ptr<ShownGhost> ghost_;
};

}  // namespace game::replay
