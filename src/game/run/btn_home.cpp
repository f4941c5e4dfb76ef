#include "game/run/btn_home.hpp"

#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/logic_manager.hpp"
#include "game/run/slowmotion_manager.hpp"

namespace game {

namespace {

GameManager* gameManager(engine::Engine& engine) {
    return GameManager::InstanceIfExist(engine);
}

}  // namespace

void btnHome::reflect(engine::TypeBuilder& b) {
    b.method("reset", &btnHome::reset)
        .method("pause", &btnHome::pause)
        .method("Next", &btnHome::Next)
        .method("SetOffShopPn", &btnHome::SetOffShopPn)
        .method("X2Gold", &btnHome::X2Gold)
        .method("SelectMap", &btnHome::SelectMap)
        .method("BuyTrialMap", &btnHome::BuyTrialMap)
        .method("Skip", &btnHome::Skip);
}

void btnHome::reset() {
    GameManager* gm = gameManager(engine());
    if (!gm) {
        return;
    }
    // A finished trial is not replayed: the locked map would play for ever.
    if (gm->gameState() == GameState::after_gameplay &&
        engine().prefs().getInt(LogicManager::kFreeTrialKey, 0) == 1) {
        if (auto* logic = LogicManager::InstanceIfExist(engine())) {
            logic->setisFreeTrial(false);
        } else {
            engine().prefs().setInt(LogicManager::kFreeTrialKey, 0);
        }
        SelectMap();
        return;
    }
    gm->LoadCurrentScene();
}

void btnHome::pause(bool unpause) {
    if (GameManager* gm = gameManager(engine())) {
        gm->Pause(unpause);
    }
}

void btnHome::Next() {
    if (GameManager* gm = gameManager(engine())) {
        gm->LoadNextScene();
    }
}

void btnHome::SetOffShopPn(bool show) {
    if (GameManager* gm = gameManager(engine())) {
        gm->setBtnHomeSplash(!show);
        gm->SetActiveShopPn(show);
    }
}

void btnHome::X2Gold() {
    engine::log::info("x2 gold");
    if (GameManager* gm = gameManager(engine())) {
        gm->x2GoldClick();
    }
    gameObject().setActive(false);
}

void btnHome::SelectMap() {
    // Leaving a paused or slowed run: the map screen must not inherit a frozen clock or
    // paused sound.
    if (auto* slow = SlowmotionManager::InstanceIfExist(engine())) {
        slow->StopSlowmotion();
    }
    if (GameManager* gm = gameManager(engine())) {
        gm->SetTimeScale(1.0f);
        gm->pause = false;
    } else {
        setTimeScaleAndStep(engine(), 1.0f);
    }
    if (auto* sm = engine().module<engine::SoundManager>()) {
        sm->resumeAll();
    }
    std::shared_ptr<engine::AsyncOperation> op = engine().scenes().loadSceneAsync(kSelectMapScene);
    if (!op) {
        engine::log::warn("btnHome: scene \"SelectMap\" cannot be loaded");
        return;
    }
    startCoroutine(logWhenLoaded(std::move(op)));
}

engine::Routine btnHome::logWhenLoaded(std::shared_ptr<engine::AsyncOperation> op) {
    // The closure holds a plain pointer: a suspended routine destroyed with its scene must not
    // release the operation from a temporary (GCC 12 destroys those twice); the parameter keeps
    // the operation alive meanwhile.
    const engine::AsyncOperation* load = op.get();
    co_await engine::waitUntil([load] { return load->isDone || load->progress >= 0.9f; });
    engine::log::info("Loading complete");
}

void btnHome::BuyTrialMap() {
    if (GameManager* gm = gameManager(engine())) {
        gm->BuyTrialMap();
    }
}

void btnHome::Skip() {
    if (GameManager* gm = gameManager(engine())) {
        gm->SkipPreview();
    }
}

}  // namespace game
