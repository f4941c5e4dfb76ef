/*
 * Declares two scene components for the garage UI: a panel that switches between a vehicle tab and
 * an outfit tab, and an indicator driven by what the player's gold can buy. The affordability test
 * is static and takes the store, the gold and both lists as arguments, so it can run without a
 * component instance.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/core/player_skins_objects_able.hpp"

namespace engine {
// Forward declarations are enough because these types appear here only inside Ref and AssetRef;
// code that touches their members needs the full headers.
class Sprite;
class UIImage;
}  // namespace engine

namespace game {

// The garage panel with its two tabs. Each opening redraws the tiles (grants post no gold
// change) and shows the equipped vehicle and outfit.
class UIShopPn final : public engine::Component {
    RAGDRIVE_TYPE(UIShopPn, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    static UIShopPn* Instance(engine::Engine& engine);

    void start() override;
    void onEnable() override;
    void update() override;

    void BtnVehicle_Click();
    void BtnAvatark_Click();

    engine::Ref<engine::UIImage> BtnVehicle;
    engine::Ref<engine::UIImage> BtnAvatar;
    engine::Ref<engine::GameObject> BGCarsPn;
    engine::Ref<engine::GameObject> BGAvatarPn;
    engine::AssetRef<engine::Sprite> ImgVehicleOn;
    engine::AssetRef<engine::Sprite> ImgVehicleOff;
    engine::AssetRef<engine::Sprite> ImgOutfitOn;
    engine::AssetRef<engine::Sprite> ImgOutfitOff;
    engine::Ref<engine::UIImage> TopName;
    engine::Ref<engine::UIImage> BGImage;
    // Both tab colours default to opaque white.
    engine::Color VehicleColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color AvatarColor{1.0f, 1.0f, 1.0f, 1.0f};

private:
    void showTab(bool vehicles);
    void refresh();

    bool refreshPending_ = false;
};

// The dot that says something in the garage is affordable.
class UICheckBuy final : public engine::Component {
    RAGDRIVE_TYPE(UICheckBuy, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void OnChangeGold();

    // Whether anything on sale is affordable with `gold`.
    static bool affordable(const engine::PrefStore& prefs, int gold,
                           const std::vector<std::shared_ptr<const CarsInfoObjectsAble>>& cars,
                           const std::vector<std::shared_ptr<const PlayerSkinsObjectsAble>>& skins,
                           bool checkcar, bool checkskin);

    // The lists share ownership of the catalogue entries and hold them as const, so entries stay
    // alive while listed and cannot be changed through these pointers.
    std::vector<std::shared_ptr<const CarsInfoObjectsAble>> cars;
    std::vector<std::shared_ptr<const PlayerSkinsObjectsAble>> skins;
    engine::Ref<engine::UIImage> img;
    // Both categories are on by default; affordable() takes a matching pair of switches.
    bool checkcar = true;
    bool checkskin = true;

private:
    void evaluate();

    bool listening_ = false;
};

}  // namespace game
