#pragma once

#include <memory>

namespace engine {
class Engine;
}

namespace game {

// What a vehicle asks of the run around it: the run controller, the stickman and the
// slow-motion service. Vehicles only see this seam, so they also work in a bare scene (no run
// controller: not the start screen, always in play) and in tests with a stand-in.
class CarRunLink {
public:
    virtual ~CarRunLink() = default;

    // The start-screen demo drive is running.
    virtual bool isInMenu() const = 0;
    // The run is in its gameplay state.
    virtual bool isGameplay() const = 0;
    // The launch zone was crossed at full throttle: the run controller takes the bridge's
    // wall from now on. True when the level has its wall up, so the vehicle arms.
    virtual bool takeBridgeWall() = 0;
    // The stickman lets go of the vehicle (nothing when there is no stickman).
    virtual void releasePlayerGrip() = 0;
    // The stickman is the motorbike rider.
    virtual bool isPlayerMotor() const = 0;
    // Hides the run's bottom buttons once the stickman has left the vehicle.
    virtual void hideBottomButtons() = 0;
    // Slow motion with target time scale, transition in, hold and transition out (seconds).
    virtual void requestSlowMotion(float target, float in, float hold, float out) = 0;
};

// The link used when a vehicle was given none: it talks to the scene's run controller.
std::unique_ptr<CarRunLink> makeSceneCarRunLink(engine::Engine& engine);

}  // namespace game
