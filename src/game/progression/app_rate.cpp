#include "game/progression/app_rate.hpp"

#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "game/ads/constant.hpp"
#include "game/core/economy.hpp"
#include "game/core/storage_local.hpp"
#include "game/run/gui_manager.hpp"

namespace game {

void UIAppRate::reflect(engine::TypeBuilder& b) {
    b.method("Open", &UIAppRate::Open);
}

void UIAppRate::Open() {
    engine::Engine* e = &engine();
    // Only the engine is kept: the panel, or the whole scene, may be gone when the video
    // reports back, and the panel is reached again through the live GUI manager.
    Constant::instance(engine()).openVideo([e] {
        StorageLocal* store = StorageLocal::instance(*e);
        // A second press before a late completion must not pay twice.
        if (!store || store->isRated()) {
            return;
        }
        if (GUIManager* gui = GUIManager::Instance(*e); gui && gui->RateUs) {
            gui->SetPn(gui->RateUs.get(), false);
        }
        store->setisRated(true);
        if (Economy* economy = Economy::instance(*e)) {
            economy->setMoney(economy->money() + kReward);
        }
        Constant::instance(*e).showTip(kTip);
    });
}

}  // namespace game
