#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/camera/pro_camera_2d.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "game/replay/pose_puppet.hpp"
#include "game/replay/pose_track.hpp"
#include "game/replay/shadow_run.hpp"

namespace engine {
class CanvasGroup;
class TypeRegistry;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game::replay {

// The finish screen's replay button: plays the run again in a hidden engine from its recorded
// input, then shows the crash from just before the wall in slow motion with the follow camera,
// and brings the finish screen back as it was. The live run is only looked at: its bodies,
// record and gold stay as they are.
class InstantReplay final : public engine::Component {
    RAGDRIVE_TYPE(InstantReplay, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    // Run seconds shown before the impact and after it, and how fast they play.
    static constexpr double kLeadIn = 0.6;
    static constexpr double kFollow = 3.4;
    static constexpr double kSlowMotion = 0.3;

    ~InstantReplay() override;

    void Play();
    // Ends a playing replay at once (a tap does the same).
    void Stop();
    void update() override;
    void onDestroy() override;

    bool playing() const { return puppet_ != nullptr; }
    // The impact of the last replayed run, and how it ended.
    const std::optional<ImpactRecord>& replayedImpact() const { return impact_; }
    const std::optional<GhostResult>& replayedResult() const { return result_; }
    // Run seconds the replay shows now.
    double shownAt() const { return t_; }

    // Says "replay" over the world while it plays.
    engine::Ref<engine::GameObject> badge;

private:
    void hideLiveWorld();
    void restoreLiveWorld();
    void follow(engine::Transform* target);

    PoseTrack track_;
    std::unique_ptr<PosePuppet> puppet_;
    std::optional<ImpactRecord> impact_;
    std::optional<GhostResult> result_;
    double t_ = 0.0;
    double end_ = 0.0;
    bool startedThisFrame_ = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> hidden_;
    engine::Ref<engine::CanvasGroup> screenGroup_;
    bool addedGroup_ = false;
    float groupAlpha_ = 1.0f;
    bool groupBlocks_ = true;
    engine::Ref<engine::ProCamera2D> camera_;
    std::vector<engine::CameraTarget> savedTargets_;
};

void registerReplayTypes(engine::TypeRegistry& types);

}  // namespace game::replay
