/*
 * Ties a level run to its ghost across the engine's frame callbacks. levelLoading captures the
 * start state before the scene is built, beginFrame plays the stored run in a hidden engine and
 * turns the sampled poses into a puppet, and afterLateUpdate moves that puppet, notes the first
 * wall impact and saves a better run. start_ switches all of it: while it is empty, no run is
 * recorded, timed or shown.
 */
#include "game/replay/replay_hub.hpp"

#include <cctype>

#include "engine/base/log.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/replay/ghost_store.hpp"
#include "game/replay/pose_puppet.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/race_finish_splash.hpp"

namespace game::replay {

namespace {

// A pale blue see-through figure, behind the player's stickman.
constexpr engine::Color kGhostTint{0.75f, 0.88f, 1.0f, 0.38f};
constexpr int kGhostOrderOffset = -40;

}  // namespace

// Keeps the sampled poses beside the puppet built from them, so ghostTrack() can hand out the
// track while the ghost exists.
struct ReplayHub::ShownGhost {
    PoseTrack track;
    std::unique_ptr<PosePuppet> puppet;
};

ReplayHub::ReplayHub(engine::Engine& engine, ShadowFactory factory, InputSince input)
    : engine_(engine), factory_(std::move(factory)), input_(std::move(input)) {}

ReplayHub::~ReplayHub() = default;

// Takes "LV" followed by one or more digits and nothing else: "LV12" passes, "LV" fails on its
// length and "LV3b" on its last letter.
bool ReplayHub::isLevel(std::string_view scene) {
    if (scene.size() < 3 || scene.substr(0, 2) != "LV") {
        return false;
    }
    for (char c : scene.substr(2)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

const PoseTrack* ReplayHub::ghostTrack() const {
    return ghost_ ? &ghost_->track : nullptr;
}

void ReplayHub::setGhostHidden(bool hidden) {
    ghostHidden_ = hidden;
    if (hidden && ghost_ && ghost_->puppet) {
        ghost_->puppet->hide();
    }
}

// Everything of the previous level goes first, so a scene that is no level leaves no start state,
// impact or ghost behind. The ghost itself waits for beginFrame, since the scene is not built yet.
void ReplayHub::levelLoading(const std::string& scene, long firstFrame) {
    ghost_.reset();
    ghostHidden_ = false;
    impact_.reset();
    runKept_ = false;
    start_.reset();
    ghostPending_ = false;
    if (isLevel(scene)) {
        start_ = RunRecording::capture(engine_, scene);
        firstFrame_ = firstFrame;
        ghostPending_ = true;
    }
}

void ReplayHub::sceneLoaded(const std::string& scene) {
    if (start_ && start_->scene != scene) {
        start_.reset();  // a scene built by code, which the loader never saw
        ghost_.reset();
        ghostPending_ = false;
    }
}

void ReplayHub::beginFrame() {
    // The level's first frame: built, nothing started yet (a scene loaded at start-up is not
    // announced to modules, so this is the one place both ways pass).
    if (ghostPending_) {
        ghostPending_ = false;
        if (start_ && engine_.prefs().getInt(kGhostEnabledKey, 1) != 0) {
            startGhost(start_->scene);
        }
    }
}

std::optional<RunRecording> ReplayHub::currentRun() const {
    if (!start_ || !input_) {
        return std::nullopt;
    }
    RunRecording r = *start_;
    r.input = input_(firstFrame_);
    return r;
}

// Unscaled time, so slow motion does not stretch it: a start at 12.5 and a clock at 15.0 give 2.5.
// playShadow times its frames from the recorded clock in the same way, which keeps the ghost's
// frame times comparable with this value.
double ReplayHub::levelElapsed() const {
    return start_ ? engine_.time().unscaledTimeExact() - start_->clock.unscaledTime : 0.0;
}

void ReplayHub::startGhost(const std::string& level) {
    std::optional<Ghost> stored = loadGhost(engine_.prefs(), engine_.config().assetRoot, level);
    if (!stored) {
        return;
    }
    auto shown = std::make_unique<ShownGhost>();
    PoseSampler sampler(PoseScope::stickman);
    // The whole run is played inside this call, before the live level's first frame goes on.
    auto outcome = playShadow(factory_, stored->run, [&](engine::Engine& e, double t) {
        sampler.sample(e, t, shown->track);
        return true;
    });
    if (!outcome) {
        dropGhost(engine_.prefs(), level, "its run could not be played");
        return;
    }
    // Played on this build the run must end as it did: anything else would show a wrong path.
    if (!(outcome->result == stored->result)) {
        dropGhost(engine_.prefs(), level,
                  "it no longer plays to its result (score " +
                      std::to_string(stored->result.score) + ", now " +
                      std::to_string(outcome->result.score) + ")");
        return;
    }
    shown->puppet =
        std::make_unique<PosePuppet>(engine_, shown->track, kGhostTint, kGhostOrderOffset);
    engine::log::info("ghost of " + level + ": score " + std::to_string(stored->result.score) +
                      ", " + std::to_string(shown->track.frames.size()) + " frames");
    ghost_ = std::move(shown);
}

void ReplayHub::keepBestRun() {
    GameManager* gm = GameManager::InstanceIfExist(engine_);
    if (!gm || gm->gameState() != GameState::after_gameplay) {
        return;
    }
    const auto* finish = engine_.findObjectOfType<RaceFinishSplash>(true);
    if (!finish || !finish->takenScore()) {
        return;
    }
    // Set before the score is compared, so a finished run is weighed once even when it is not
    // stored. The returns above leave it unset, and the next frame tries again.
    runKept_ = true;
    const GhostResult result = resultOf(engine_);
    const std::string& level = start_->scene;
    const auto car = gm->carInfo();
    // A tie keeps the older ghost: with 1200 stored, a new 1200 returns here and 1201 goes on.
    if (result.score <= 0 || !car || result.score <= storedGhostScore(engine_.prefs(), level)) {
        return;
    }
    std::optional<RunRecording> run = currentRun();
    if (!run) {
        return;
    }
    Ghost g{identify(engine_.config().assetRoot, level, car->id), result, std::move(*run)};
    saveGhost(engine_.prefs(), g);
    engine::log::info("ghost of " + level + " kept: score " + std::to_string(result.score));
}

void ReplayHub::afterLateUpdate() {
    if (!start_) {
        return;
    }
    if (!impact_) {
        impact_ = impactNow(engine_, levelElapsed());
    }
    if (!runKept_) {
        keepBestRun();
    }
    if (ghost_ && ghost_->puppet && !ghostHidden_) {
        ghost_->puppet->show(levelElapsed());
    }
}

}  // namespace game::replay
