#include "game/vehicles/car_run_link.hpp"

#include <memory>

#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/run/slowmotion_manager.hpp"

namespace game {

namespace {

// Talks to the scene around the vehicle. Without a run controller in the scene the vehicle
// behaves as in a level in play: not the start screen, gas always works.
class SceneCarRunLink final : public CarRunLink {
public:
    explicit SceneCarRunLink(engine::Engine& engine) : engine_(engine) {}

    bool isInMenu() const override { return false; }
    bool isGameplay() const override { return true; }
    bool takeBridgeWall() override { return engine_.prefs().getInt("ishaswall", 1) == 1; }
    void releasePlayerGrip() override {}
    bool isPlayerMotor() const override { return false; }
    void hideBottomButtons() override {}
    void requestSlowMotion(float target, float in, float hold, float out) override {
        if (auto* slow = SlowmotionManager::instance(engine_)) {
            slow->CreateSlowmotion({target, in, hold, out});
        }
    }

private:
    engine::Engine& engine_;
};

}  // namespace

std::unique_ptr<CarRunLink> makeSceneCarRunLink(engine::Engine& engine) {
    return std::make_unique<SceneCarRunLink>(engine);
}

}  // namespace game
