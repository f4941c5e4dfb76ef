#include "game/vehicles/car_run_link.hpp"

#include <memory>

#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/level/bridge_wall.hpp"
#include "game/ragdoll/player_controller.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/gui_manager.hpp"
#include "game/run/player_link.hpp"
#include "game/run/slowmotion_manager.hpp"

namespace game {

namespace {

// Talks to the scene's run controller. Without one (a bare scene) the vehicle behaves as in a
// level in play: not the start screen, and gas always works.
class SceneCarRunLink final : public CarRunLink {
public:
    explicit SceneCarRunLink(engine::Engine& engine) : engine_(engine) {}

    bool isInMenu() const override {
        const GameManager* gm = GameManager::InstanceIfExist(engine_);
        return gm && gm->isInMenu();
    }

    bool isGameplay() const override {
        const GameManager* gm = GameManager::InstanceIfExist(engine_);
        return !gm || gm->gameState() == GameState::gameplay;
    }

    bool takeBridgeWall() override {
        GameManager* gm = GameManager::InstanceIfExist(engine_);
        if (gm && !gm->bridgeScr && gm->_bridge) {
            gm->bridgeScr = gm->_bridge->getComponent<bridgeWall>();
        }
        // The run controller holds the bridge from its start, so the stored wall setting
        // decides whether the vehicle arms, not whether the bridge was taken just now.
        if (gm && gm->bridgeScr) {
            return gm->bridgeScr->ishasWall() == 1;
        }
        return engine_.prefs().getInt(bridgeWall::kHasWallKey, 1) == 1;
    }

    void releasePlayerGrip() override {
        if (GameManager* gm = GameManager::InstanceIfExist(engine_)) {
            player_link::offGrab(*gm);
        }
    }

    bool isPlayerMotor() const override {
        const GameManager* gm = GameManager::InstanceIfExist(engine_);
        return gm && gm->_PlayerCtrl && gm->_PlayerCtrl->GetPlayerMotor();
    }

    void hideBottomButtons() override {
        if (GUIManager* gui = GUIManager::Instance(engine_)) {
            GUIManager::setShown(gui->botomButton.get(), false);
        }
    }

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
