#pragma once

#include <string>

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {
class Sprite;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

// The start screen's panel switching: the garage and its pages, the not-enough-gold notice.
class UIHUDStartScene final : public engine::Component {
    RAGDRIVE_TYPE(UIHUDStartScene, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    // The scene's start screen, found on first use; null when the scene has none.
    static UIHUDStartScene* instance(engine::Engine& engine);

    void start() override;

    void setvehicle(bool on);
    void setoutfit(bool on);
    void offAllPn();
    // Fades `target` in or out; a missing panel is skipped (it must not hide this screen).
    void FadeAlpha(bool inOrOut, engine::GameObject* target);
    void SetEnoughPn(bool show);
    void setDaily(bool show);
    void setButtonShop(const std::string& name);

    engine::Ref<engine::GameObject> ShopPn;
    engine::Ref<engine::GameObject> VehiclePn;
    engine::Ref<engine::GameObject> Outfitpn;
    engine::Ref<engine::GameObject> Achievement;
    engine::Ref<engine::GameObject> EnoughPn;
    engine::Ref<engine::GameObject> Daily;
    engine::Ref<engine::GameObject> pnNote;
    engine::Ref<engine::UIImage> btnVehicle;
    engine::Ref<engine::UIImage> btnOutfit;
    engine::AssetRef<engine::Sprite> vehicleon;
    engine::AssetRef<engine::Sprite> vehicleoff;
    engine::AssetRef<engine::Sprite> outfiton;
    engine::AssetRef<engine::Sprite> outfitoff;
};

// The consent popup with its privacy and agreement windows. Asked once per launch.
class OtherPP final : public engine::Component {
    RAGDRIVE_TYPE(OtherPP, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;

    void YesButon();
    void NoButon();
    void OnPrivacy();
    void OnQD();
    void OnAgreement();

    engine::Ref<engine::GameObject> PrivacyPanel;
    engine::Ref<engine::GameObject> YSZCWindows;
    engine::Ref<engine::UIButton> YSZCBtn;
    engine::Ref<engine::UIButton> CloseYSZ;
    engine::Ref<engine::GameObject> QDWindows;
    engine::Ref<engine::UIButton> QDBtn;
    engine::Ref<engine::UIButton> CloseQD;
    engine::Ref<engine::UIText> YsWord;
    std::string agreementUrl;
};

}  // namespace game
