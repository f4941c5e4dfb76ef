#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/math.hpp"
#include "game/replay/ghost_store.hpp"

namespace engine {
class Engine;
}

namespace game::replay {

struct RunRecording;

// A recorded level run played in a hidden engine of its own, frame by frame. The app makes
// them (it knows how to set an engine up and to play input); the game only drives them.
class ShadowRun {
public:
    virtual ~ShadowRun() = default;
    virtual engine::Engine& engine() = 0;
    // Plays the next recorded frame; false when the recording has no more (or the run failed).
    virtual bool advance() = 0;
};

// May throw std::exception when the run cannot be set up.
using ShadowFactory = std::function<std::unique_ptr<ShadowRun>(const RunRecording&)>;

// The blow on the wall: when (seconds since the level's first frame), how hard, where.
struct ImpactRecord {
    double t = 0.0;
    float speed = 0.0f;
    engine::Vec2 carPosition;
    bool operator==(const ImpactRecord&) const = default;
};

// The wall impact of the run in `engine`, once the vehicle has hit it.
std::optional<ImpactRecord> impactNow(engine::Engine& engine, double t);
// The run's figures as its report gives them (score, fractures, distance).
GhostResult resultOf(engine::Engine& engine);

struct ShadowOutcome {
    GhostResult result;
    std::optional<ImpactRecord> impact;
    long frames = 0;
};

// Plays `run` to its end (or until `each` returns false) with `factory`. `each` runs after every
// frame with the hidden engine and the seconds since the level's first frame began. The live
// game's process-wide state (the score counter, the log) is kept out of the hidden run's way.
// Nothing when the run could not be played.
std::optional<ShadowOutcome> playShadow(const ShadowFactory& factory, const RunRecording& run,
                                        const std::function<bool(engine::Engine&, double)>& each);

}  // namespace game::replay
