#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.hpp"

namespace engine {
class Engine;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::replay {

// One drawn sprite of a frame, in world space.
struct PoseSample {
    int slot = 0;
    engine::Vec2 position;
    float angle = 0.0f;  // degrees
    engine::Vec2 scale{1, 1};
    engine::Color color;
    int sprite = 0;  // index into PoseTrack::sprites
    bool flipX = false;
    bool flipY = false;
};

struct PoseFrame {
    double t = 0.0;  // seconds of the clock since the level's first frame began, at its end
    std::vector<PoseSample> samples;
};

// A sprite that appears in the track: how it sorts (fixed for its life).
struct PoseSlot {
    std::string sortingLayer;
    int sortingOrder = 0;
};

// The drawn poses of a played run, frame by frame, so another world can show them.
struct PoseTrack {
    std::vector<PoseSlot> slots;
    std::vector<std::string> sprites;
    std::vector<PoseFrame> frames;
    int focusSlot = -1;  // the stickman's body, which the camera follows

    // The last frame at or before `t` (the first when `t` is earlier), none for an empty track.
    std::optional<size_t> frameAt(double t) const;
    // The sample of `slot` in frame `i`, if it was drawn.
    const PoseSample* sampleOf(size_t i, int slot) const;
    // Drops the frames before `t` (keeping the one at or before it).
    void dropBefore(double t);
};

// What a sampler keeps: the stickman only (a ghost), or everything that moves (a replay).
enum class PoseScope { stickman, movingWorld };

// Whether `renderer` draws a part of the world that moves: its object or one above it has a
// body that is not static.
bool drawsMovingPart(const engine::SpriteRenderer& renderer);

// Adds the engine's current drawn poses to a track, one frame per call.
class PoseSampler {
public:
    explicit PoseSampler(PoseScope scope) : scope_(scope) {}
    void sample(engine::Engine& engine, double t, PoseTrack& track);

private:
    int slotOf(const engine::SpriteRenderer& r, PoseTrack& track);
    int spriteIndex(const std::string& name, PoseTrack& track);
    void addSample(const engine::SpriteRenderer& r, PoseTrack& track, PoseFrame& frame);

    PoseScope scope_;
    std::unordered_map<uint64_t, int> slots_;  // renderer serial -> slot
    std::unordered_map<std::string, int> sprites_;
};

}  // namespace game::replay
