#pragma once

#include <functional>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/camera/cinematic_sequence.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class ProCamera2D;

// Plays a cinematic on the camera object: pauses the follow, travels through the points,
// comes back to the follow point and hands control back. The `sequence` asset, when set,
// is used instead of the inline points.
class ProCamera2DCinematics : public Component {
    RAGDRIVE_TYPE(ProCamera2DCinematics, Component)
public:
    static void reflect(TypeBuilder& b);

    // Replaces the inline points (and drops the asset) for the next play.
    void setSequence(const CinematicSequence& seq);

    // Starts from the first point; restarts when playing. No points: nothing happens.
    void play();
    // Ends at once where the camera is; the follow takes over again.
    void stop();
    bool isPlaying() const { return playing_; }
    // Index of the point being travelled to or held at; -1 while returning or idle.
    int currentPoint() const { return playing_ && !returning_ ? index_ : -1; }

    // Called once when a playback ends by itself or by stop(); not when the component is
    // disabled or destroyed mid-way.
    void setOnFinished(std::function<void()> fn) { onFinished_ = std::move(fn); }

    // The camera module calls this before the follow moves.
    void advance(float dt);
    bool ignoreTimeScale() const { return ignoreTimeScale_; }

    void onEnable() override;
    void onDisable() override;

private:
    void beginPoint();
    void finish();
    ProCamera2D* camera() const;
    Vec2 cameraPosition() const;
    void place(Vec2 p);

    AssetRef<CinematicSequence> asset_;
    std::vector<CinematicPoint> points_;
    float returnTime_ = 1.0f;
    EaseType returnEase_ = EaseType::easeInOut;
    CinematicSequence current_;  // what play() took, so data edits do not disturb a playback
    bool ignoreTimeScale_ = false;

    bool playing_ = false;
    bool returning_ = false;
    bool holding_ = false;
    int index_ = 0;
    double elapsed_ = 0.0;
    Vec2 from_;
    Vec2 to_;
    float startSize_ = 0.0f;
    bool zoomed_ = false;
    std::function<void()> onFinished_;
};

}  // namespace engine
