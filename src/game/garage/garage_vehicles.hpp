#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/core/event_param.hpp"

namespace engine {
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

using CarPtr = std::shared_ptr<const CarsInfoObjectsAble>;

class UIBtnCar;

// The vehicle tab's tile grid: one tile per catalogue vehicle (paid showcase templates aside),
// cheapest first, made from `PrefTile` when the scene lists none.
class UICarContent final : public engine::Component {
    RAGDRIVE_TYPE(UICarContent, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    static UICarContent* Instance(engine::Engine& engine);

    void awake() override;
    void onDestroy() override;

    void OnGetInfoCar(const EventParam& param);
    void SetAllBtnToBGColor(const CarsInfoObjectsAble& car);
    // Re-runs every tile's start logic (after grants that post no gold change).
    void SetStateToCarsInfo();

    engine::AssetRef<engine::Prefab> PrefTile;
    std::vector<engine::Ref<UIBtnCar>> MyUIBtnCars;
    CarPtr _MyCars;

private:
    bool listening_ = false;
};

// One vehicle tile: picture, lock cover, the affordable coin, and the colour of its state.
class UIBtnCar final : public engine::Component {
    RAGDRIVE_TYPE(UIBtnCar, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void setCar(CarPtr car);
    void Initial();
    void SetBGOnWhiteNormal();
    void Pressed();
    void OnGetInfoCar(const EventParam& param);
    void OnChangeGold();

    engine::Color ColorEquip{0.0f, 1.0f, 1.0f, 1.0f};
    engine::Color ColorPress{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color ColoNormal{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::UIButton> _MyButton;
    engine::Ref<engine::UIImage> BGLock;
    engine::Ref<engine::UIImage> BGColor;
    engine::Ref<engine::UIImage> Avatar;
    engine::Ref<engine::GameObject> CheckBuyUI;
    bool isLock = false;
    engine::AssetRef<CarsInfoObjectsAble> _CarInfoObj;

private:
    bool listening_ = false;
    bool bound_ = false;
};

// The information panel: banner, name, and the price while the vehicle is not bought.
class UICarInfoPn final : public engine::Component {
    RAGDRIVE_TYPE(UICarInfoPn, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void onDestroy() override;
    void OnGetInfoCar(const EventParam& param);
    void show(const CarsInfoObjectsAble& car);

    engine::AssetRef<CarsInfoObjectsAble> _CarInfoObjects;
    engine::Ref<engine::GameObject> GoldCar;
    engine::Ref<engine::UIImage> AvartarBanner;
    engine::Ref<engine::UIImage> NameCar;
    engine::Ref<engine::UIText> txtGold;
    // The vehicle's name in words beside its emblem.
    engine::Ref<engine::UIText> txtName;

private:
    bool listening_ = false;
};

// The description and the price-or-status label.
class UIBtnCarDetails final : public engine::Component {
    RAGDRIVE_TYPE(UIBtnCarDetails, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void onDestroy() override;
    void OnGetInfoCar(const EventParam& param);

    engine::Ref<engine::UIText> CarDetails;
    engine::Ref<engine::UIText> txtPrice;
    std::string ContentPrice = "PRICE:";
    std::string ContentEquip = "STATUS:";
    engine::AssetRef<CarsInfoObjectsAble> CarInfo;

private:
    bool listening_ = false;
};

// One statistic bar: its own image, then one segment image per point.
class UIHealCars final : public engine::Component {
    RAGDRIVE_TYPE(UIHealCars, engine::Component)

public:
    enum class StateHealCar { Speed = 0, Mass = 1, Supension = 2, Power = 3 };

    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void onDestroy() override;
    void OnGetInfoCar(const EventParam& param);
    void show(const CarsInfoObjectsAble& car);

    int val = 0;
    std::vector<engine::Ref<engine::UIImage>> ImgList;
    StateHealCar _State = StateHealCar::Speed;
    engine::AssetRef<CarsInfoObjectsAble> CarInfo;

private:
    bool listening_ = false;
};

// The buy / equip button of the vehicle tab.
class UIBtnGold final : public engine::Component {
    RAGDRIVE_TYPE(UIBtnGold, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void OnGetInfoCar(const EventParam& param);

    void EquipEven();
    void BuyCar();

    engine::Ref<engine::UIText> txtGold;
    engine::Ref<engine::UIImage> BackGroundLock;
    std::string ContentEquip = "装备";
    std::string ContentEquiped = "已装备";
    std::string ContentBuy = "购买";
    engine::AssetRef<CarsInfoObjectsAble> CarInFo;
    engine::Ref<engine::UIButton> MyBtnBuy;
    std::vector<CarPtr> ListCars;
    bool UnLock = true;

private:
    void setCaption(const CarsInfoObjectsAble& car);
    // Puts `car` into the level (before its run only) or onto the showcase's flags.
    void applyEquip(const CarsInfoObjectsAble& car);

    bool listening_ = false;
};

}  // namespace game

RAGDRIVE_ENUM(game::UIHealCars::StateHealCar,
              {{"Speed", 0}, {"Mass", 1}, {"Supension", 2}, {"Power", 3}})
