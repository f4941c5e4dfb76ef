#pragma once

#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Engine;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game::replay {

struct PoseTrack;

// Sprites without bodies that show a pose track in a live world: they touch nothing the run
// simulates, so the run plays the same beside them.
class PosePuppet {
public:
    // `tint` multiplies every recorded colour; `orderOffset` moves the puppet in its layers.
    PosePuppet(engine::Engine& engine, const PoseTrack& track, engine::Color tint, int orderOffset);
    ~PosePuppet();
    PosePuppet(const PosePuppet&) = delete;
    PosePuppet& operator=(const PosePuppet&) = delete;

    // Shows the track at `t`, between its two nearest frames.
    void show(double t);
    void hide();
    // The part the camera follows, null before it has been drawn.
    engine::Transform* focus() const;

private:
    void hideSlot(size_t slot);

    engine::Engine& engine_;
    const PoseTrack& track_;
    engine::Color tint_;
    std::vector<engine::Ref<engine::SpriteRenderer>> parts_;
    std::vector<int> shownSprite_;  // per slot, -1 when none set yet
};

}  // namespace game::replay
