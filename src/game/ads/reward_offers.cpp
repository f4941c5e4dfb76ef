/*
 * Three UI components that offer gold for a video and open or close the panels around that offer.
 * The first two ask AdsManager for a coin reward and pay nothing themselves; AddMoney goes through
 * Constant::openVideo instead and credits Economy in the callback. AddMoney plays two parts:
 * OnShowAdClick opens the panel from a prefab, while OnAddMoneyClick and OnClose act on the object
 * that carries the component.
 */
#include "game/ads/reward_offers.hpp"

#include "engine/assets/prefab.hpp"
#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/constant.hpp"
#include "game/ads/fb_manager.hpp"
#include "game/core/economy.hpp"
#include "game/menus/ui_bg_select.hpp"
#include "game/menus/ui_hud_start_scene.hpp"
#include "game/run/gui_manager.hpp"
#include "game/ui/ui_fader.hpp"

namespace game {

void UIBtnWatchvideo::reflect(engine::TypeBuilder& b) {
    b.field("namelevel", &UIBtnWatchvideo::namelevel)
        .field("txtWatchVideo", &UIBtnWatchvideo::txtWatchVideo)
        .field("rectTransform", &UIBtnWatchvideo::rectTransform)
        .method("BtnWatchVideo_Click", &UIBtnWatchvideo::BtnWatchVideo_Click);
}

void UIBtnWatchvideo::start() {
    // A label set in the scene wins; otherwise the first child is tried, and a first child without
    // a UIText leaves the label unset.
    if (!txtWatchVideo && !gameObject().transform().children().empty()) {
        txtWatchVideo = gameObject()
                            .transform()
                            .children()
                            .front()
                            ->gameObject()
                            .getComponent<engine::UIText>();
    }
    if (txtWatchVideo) {
        txtWatchVideo->text = "+2000";
    }
}

void UIBtnWatchvideo::BtnWatchVideo_Click() {
    // The same button serves the map and the levels, so the event's argument tells which one the
    // video was asked from.
    const bool onMap = engine().scenes().activeSceneName() == namelevel;
    FBManager::FollowWatchVideo(engine(), onMap ? "Video.Reward_Level" : "Video.Reward_GamePlay");
    AdsManager::instance(engine())._ShowReward(RewardType::ForCoin);
}

void UIWatchVideoEnoughtpn::reflect(engine::TypeBuilder& b) {
    b.method("watch", &UIWatchVideoEnoughtpn::watch).method("close", &UIWatchVideoEnoughtpn::close);
}

void UIWatchVideoEnoughtpn::watch() {
    AdsManager::instance(engine())._ShowReward(RewardType::ForCoin);
    // Closes right after the request, whatever becomes of the video.
    close();
}

// The notice is a different object in each kind of scene, so the active scene's name picks the one
// to close. A missing screen or panel manager makes this do nothing.
void UIWatchVideoEnoughtpn::close() {
    const std::string scene = engine().scenes().activeSceneName();
    if (scene == "MainGamePlay") {
        if (UIHUDStartScene* hud = UIHUDStartScene::instance(engine())) {
            hud->setButtonShop("back-iap-Enough");
        }
    } else if (scene == "SelectMap") {
        // The notice sits on its own panel: close it with the purchase panel.
        if (UIBGSelect* screen = UIBGSelect::instance(engine())) {
            screen->FadeAlpha(false, screen->BGBuyMap.get());
            screen->FadeAlpha(false, screen->BGNotEnough.get());
        }
    } else if (GUIManager* gui = GUIManager::Instance(engine()); gui && gui->BGNotEnough) {
        // A level's garage: close its notice.
        fadePanel(engine(), false, gui->BGNotEnough.get());
    }
}

void AddMoney::reflect(engine::TypeBuilder& b) {
    b.field("btn", &AddMoney::btn)
        .method("OnShowAdClick", &AddMoney::OnShowAdClick)
        .method("OnAddMoneyClick", &AddMoney::OnAddMoneyClick)
        .method("OnClose", &AddMoney::OnClose);
}

void AddMoney::onEnable() {
    // onEnable can run again after a disable, and bound_ keeps a second listener from being added.
    // The listener holds a Ref because the button may outlive this component.
    if (btn && !bound_) {
        bound_ = true;
        btn->addClickListener([self = engine::Ref<AddMoney>(this)] {
            if (self) {
                self->OnShowAdClick();
            }
        });
    }
}

void AddMoney::OnShowAdClick() {
    for (const auto& o : engine().objects()) {
        // The name is the mark of an open panel. Objects that are no longer alive but still listed
        // do not count, so a closed panel does not block a new one.
        if (o->alive() && o->name() == kPanelName) {
            return;
        }
    }
    std::shared_ptr<const engine::Prefab> panel;
    try {
        // A failed load is logged and leaves the scene unchanged, so the click simply opens
        // nothing.
        panel = engine().resources().load<engine::Prefab>(kTemplate);
    } catch (const std::exception& e) {
        engine::log::warn(std::string("AddMoney: ") + e.what());
        return;
    }
    if (!panel) {
        return;
    }
    engine::GameObject& made = engine().resources().instantiate(*panel);
    // Must match the name searched for above, or a second click would open a second panel.
    made.setName(kPanelName);
}

void AddMoney::OnAddMoneyClick() {
    // Pays even when the panel has gone meanwhile; closes only what is still there.
    engine::Engine* e = &engine();
    engine::Ref<engine::GameObject> panel = &gameObject();
    // The callback captures the engine and a Ref, not this, because the component dies with its
    // panel. The sum is added to the balance at that moment: 1200 gold becomes 6200. Without an
    // Economy nothing is paid, but the panel still closes.
    Constant::instance(engine()).openVideo([e, panel] {
        if (Economy* economy = Economy::instance(*e)) {
            economy->setMoney(economy->money() + kReward);
        }
        if (panel) {
            e->destroy(*panel);
        }
    });
}

void AddMoney::OnClose() {
    engine().destroy(gameObject());
}

}  // namespace game
