/*
 * Runs the vehicle tab of the garage: a grid of tiles, an information panel, a description label,
 * statistic bars and one buy or equip button. The components are joined by events: pressing a tile
 * posts OnGetInfoCar with its vehicle, and each component stores or shows what it needs from it.
 * Ownership and the equipped flag live in the preference store and are read again at each redraw,
 * so the store must be written before tiles are recoloured. The button then buys or equips the
 * last selected vehicle, in the menu or in a level whose run still allows a change.
 */
#include "game/garage/garage_vehicles.hpp"

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/ads/constant.hpp"
#include "game/ads/fb_manager.hpp"
#include "game/core/economy.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/garage/garage_common.hpp"
#include "game/run/level_manager.hpp"

namespace game {

namespace {

// Gives null both when the event carries no CarPtr and when it carries an empty one, so a handler
// that gets a result may dereference it twice. Handlers that keep the vehicle copy the CarPtr
// itself.
const CarPtr* carOf(const EventParam& param) {
    const CarPtr* car = param.as<CarPtr>();
    return car && *car ? car : nullptr;
}

// For component references: switches the whole game object that holds the component, not just the
// component. An unset reference is skipped.
template <class T>
void setShown(const engine::Ref<T>& part, bool shown) {
    if (part) {
        part->gameObject().setActive(shown);
    }
}

void setShown(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) {
        part->setActive(shown);
    }
}

}  // namespace

// --- the tile grid ----------------------------------------------------------------------

void UICarContent::reflect(engine::TypeBuilder& b) {
    b.field("PrefTile", &UICarContent::PrefTile)
        .method("SetStateToCarsInfo", &UICarContent::SetStateToCarsInfo);
}

// Searches on each call and may find nothing, so callers test the result for null.
UICarContent* UICarContent::Instance(engine::Engine& engine) {
    return engine.findObjectOfType<UICarContent>(true);
}

void UICarContent::awake() {
    // The flag keeps a repeated awake() from registering twice, and lets onDestroy() remove only
    // what was registered.
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnGetInfoCar, &UICarContent::OnGetInfoCar);
    }
    // Tiles listed in the scene take precedence over generated ones. The same test stops a second
    // pass from adding duplicates.
    if (!MyUIBtnCars.empty() || !PrefTile) {
        return;
    }
    LoadFromResources* loader = LoadFromResources::instance(engine());
    if (!loader) {
        return;
    }
    std::vector<CarPtr> cars;
    for (const CarPtr& car : loader->GetAllCars()) {
        // The free showcase vehicle is also the one to go back to: it keeps its tile.
        if (car && (!car->isChooseTemplate || car->isFree)) {
            cars.push_back(car);
        }
    }
    // A stable sort keeps catalogue order among equal prices: 500, 0, 500 becomes 0, then the
    // first 500, then the second.
    std::stable_sort(cars.begin(), cars.end(), [](const CarPtr& a, const CarPtr& b) {
        return a->_CarInfo.Prices < b->_CarInfo.Prices;
    });
    for (const CarPtr& car : cars) {
        engine::GameObject& tile =
            engine().resources().instantiate(*PrefTile, {}, {}, &transform());
        // Unique names, so scripted clicks reach each tile.
        tile.setName("CarTile_" + car->id);
        // The tile's start() calls Initial(), which does nothing without a vehicle, so the vehicle
        // has to be set before the tile starts. Only objects with a UIBtnCar are tracked for later
        // recolouring.
        if (UIBtnCar* button = tile.getComponent<UIBtnCar>()) {
            button->setCar(car);
            MyUIBtnCars.emplace_back(button);
        }
    }
}

void UICarContent::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnGetInfoCar, &UICarContent::OnGetInfoCar);
    }
}

void UICarContent::OnGetInfoCar(const EventParam& param) {
    if (const CarPtr* car = carOf(param)) {
        _MyCars = *car;
        SetAllBtnToBGColor(**car);
    }
}

// Repaints the tiles around a selected vehicle. The other tiles read their colour from the store,
// so a caller that equips or buys must write the flags first. The selected tile keeps its current
// colour, which is ColorPress after a press, and loses its lock and coin only if it is bought.
void UICarContent::SetAllBtnToBGColor(const CarsInfoObjectsAble& car) {
    engine::PrefStore& prefs = engine().prefs();
    for (const auto& tile : MyUIBtnCars) {
        if (!tile || !tile->_CarInfoObj) {
            continue;
        }
        // Tiles are matched by id, so two separate objects with the same id count as one vehicle.
        if (tile->_CarInfoObj->id != car.id) {
            tile->SetBGOnWhiteNormal();
        } else if (car.isBuyed(prefs)) {
            tile->isLock = false;
            if (tile->CheckBuyUI) {
                tile->CheckBuyUI->setActive(false);
            }
        }
    }
}

void UICarContent::SetStateToCarsInfo() {
    for (const auto& tile : MyUIBtnCars) {
        if (tile) {
            tile->Initial();
        }
    }
}

// --- one tile ---------------------------------------------------------------------------

void UIBtnCar::reflect(engine::TypeBuilder& b) {
    b.field("ColorEquip", &UIBtnCar::ColorEquip)
        .field("ColorPress", &UIBtnCar::ColorPress)
        .field("ColoNormal", &UIBtnCar::ColoNormal)
        .field("_MyButton", &UIBtnCar::_MyButton)
        .field("BGLock", &UIBtnCar::BGLock)
        .field("BGColor", &UIBtnCar::BGColor)
        .field("Avatar", &UIBtnCar::Avatar)
        .field("CheckBuyUI", &UIBtnCar::CheckBuyUI)
        .field("_CarInfoObj", &UIBtnCar::_CarInfoObj)
        .method("Initial", &UIBtnCar::Initial)
        .method("Pressed", &UIBtnCar::Pressed);
}

void UIBtnCar::awake() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnGetInfoCar, &UIBtnCar::OnGetInfoCar);
        RegisterListener(*this, EventID::OnChangeGold, &UIBtnCar::OnChangeGold);
    }
}

void UIBtnCar::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnGetInfoCar, &UIBtnCar::OnGetInfoCar);
        RemoveEvent(*this, EventID::OnChangeGold, &UIBtnCar::OnChangeGold);
    }
}

void UIBtnCar::setCar(CarPtr car) {
    _CarInfoObj = engine::AssetRef<CarsInfoObjectsAble>(std::move(car));
}

void UIBtnCar::start() {
    Initial();
}

// A change of gold can make a vehicle affordable or not, so the tile is redrawn in full. This also
// replaces a ColorPress left by an earlier press.
void UIBtnCar::OnChangeGold() {
    Initial();
}

// Brings the tile in line with the store: free, bought or still locked. It runs at start, on gold
// changes and through SetStateToCarsInfo(), so it has to stand being repeated.
void UIBtnCar::Initial() {
    if (!_CarInfoObj) {
        return;
    }
    const CarsInfoObjectsAble& car = *_CarInfoObj;
    engine::PrefStore& prefs = engine().prefs();
    if (Avatar) {
        // A vehicle without an icon leaves the sprite already on the tile.
        if (car._CarInfo.Icon) {
            Avatar->sprite = car._CarInfo.Icon;
        }
        // The picture must not catch the pointer itself, or it could take clicks meant for the
        // button.
        Avatar->raycastTarget = false;
        Avatar->preserveAspect = true;
    }
    // Hidden first, so that only the locked branch below can bring the coin back.
    setShown(CheckBuyUI, false);
    if (car.isFree) {
        // A free vehicle is written to the store as bought, so isBuyed() checks elsewhere treat it
        // like a purchased one.
        car.setisBuyed(prefs, true);
        car.setEquiped(prefs, false);
        if (BGColor) {
            BGColor->color = ColoNormal;
        }
        isLock = false;
    } else if (car.isBuyed(prefs)) {
        isLock = false;
        if (BGColor) {
            BGColor->color = car.Equiped(prefs) ? ColorEquip : ColoNormal;
        }
    } else {
        if (BGColor) {
            BGColor->color = ColoNormal;
        }
        isLock = true;
        // Having exactly the price is enough: at a price of 300 the coin shows with 300 gold and
        // stays hidden with 299. BuyCar() draws the line at the same point.
        setShown(CheckBuyUI, garage::gold(engine()) >= car._CarInfo.Prices);
    }
    // Initial() runs many times; without this flag each run would add another listener and one
    // click would post the selection several times.
    if (_MyButton && !bound_) {
        bound_ = true;
        // The listener holds a Ref and tests it, so a click arriving after the tile is gone does
        // nothing.
        _MyButton->addClickListener([self = engine::Ref<UIBtnCar>(this)] {
            if (self) {
                self->Pressed();
            }
        });
    }
}

void UIBtnCar::Pressed() {
    // The button plays "click" itself.
    if (!_CarInfoObj) {
        return;
    }
    // Coloured before the event is posted: the grid's handler resets the other tiles and leaves
    // this one, so the press colour stays visible.
    if (BGColor) {
        BGColor->color = ColorPress;
    }
    // A press only selects. Buying and equipping wait for the separate button, which remembers the
    // vehicle from this event.
    PostEvent(*this, EventID::OnGetInfoCar, EventParam(_CarInfoObj.shared()));
}

// Ignores which vehicle was selected and checks the tile's own. It can only open the lock, never
// close it.
void UIBtnCar::OnGetInfoCar(const EventParam& /*param*/) {
    if (_CarInfoObj && _CarInfoObj->isBuyed(engine().prefs())) {
        isLock = false;
    }
}

// The cover follows isLock every frame, so other code only has to set the flag.
void UIBtnCar::update() {
    setShown(BGLock, isLock);
}

// Lighter than Initial(): it resets the colour and the lock, but leaves the icon and the coin
// alone and writes nothing to the store.
void UIBtnCar::SetBGOnWhiteNormal() {
    if (!_CarInfoObj) {
        return;
    }
    engine::PrefStore& prefs = engine().prefs();
    if (_CarInfoObj->isBuyed(prefs)) {
        isLock = false;
        if (BGColor) {
            BGColor->color = _CarInfoObj->Equiped(prefs) ? ColorEquip : ColoNormal;
        }
    } else {
        if (BGColor) {
            BGColor->color = ColoNormal;
        }
        isLock = true;
    }
}

// --- the information panel --------------------------------------------------------------

void UICarInfoPn::reflect(engine::TypeBuilder& b) {
    b.field("_CarInfoObjects", &UICarInfoPn::_CarInfoObjects)
        .field("GoldCar", &UICarInfoPn::GoldCar)
        .field("AvartarBanner", &UICarInfoPn::AvartarBanner)
        .field("NameCar", &UICarInfoPn::NameCar)
        .field("txtGold", &UICarInfoPn::txtGold)
        .field("txtName", &UICarInfoPn::txtName);
}

void UICarInfoPn::awake() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnGetInfoCar, &UICarInfoPn::OnGetInfoCar);
    }
}

void UICarInfoPn::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnGetInfoCar, &UICarInfoPn::OnGetInfoCar);
    }
}

void UICarInfoPn::OnGetInfoCar(const EventParam& param) {
    if (const CarPtr* car = carOf(param)) {
        _CarInfoObjects = engine::AssetRef<CarsInfoObjectsAble>(*car);
        show(**car);
    }
}

// A vehicle without a banner or emblem leaves the previous picture in place, while the name and
// the price are always renewed where their fields are set.
void UICarInfoPn::show(const CarsInfoObjectsAble& car) {
    if (AvartarBanner && car._CarInfo.Banner) {
        AvartarBanner->sprite = car._CarInfo.Banner;
        AvartarBanner->preserveAspect = true;
    }
    if (NameCar && car.SpriteName) {
        NameCar->sprite = car.SpriteName;
    }
    if (txtName) {
        txtName->text = garage::displayName(engine(), car.name());
    }
    const bool bought = car.isBuyed(engine().prefs());
    setShown(GoldCar, !bought);
    if (txtGold) {
        txtGold->text = bought ? "" : Economy::IntToCurrencyString(car._CarInfo.Prices, ",");
    }
}

// --- details ----------------------------------------------------------------------------

void UIBtnCarDetails::reflect(engine::TypeBuilder& b) {
    b.field("CarDetails", &UIBtnCarDetails::CarDetails)
        .field("txtPrice", &UIBtnCarDetails::txtPrice)
        .field("ContentPrice", &UIBtnCarDetails::ContentPrice)
        .field("ContentEquip", &UIBtnCarDetails::ContentEquip)
        .field("CarInfo", &UIBtnCarDetails::CarInfo);
}

void UIBtnCarDetails::awake() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnGetInfoCar, &UIBtnCarDetails::OnGetInfoCar);
    }
}

void UIBtnCarDetails::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnGetInfoCar, &UIBtnCarDetails::OnGetInfoCar);
    }
}

void UIBtnCarDetails::OnGetInfoCar(const EventParam& param) {
    const CarPtr* car = carOf(param);
    if (!car) {
        return;
    }
    // Stored before the labels are tested, so the selection is kept even when neither label is
    // set.
    CarInfo = engine::AssetRef<CarsInfoObjectsAble>(*car);
    const CarsInfoObjectsAble& c = **car;
    engine::PrefStore& prefs = engine().prefs();
    if (CarDetails) {
        CarDetails->text = c._CarInfo.Description;
    }
    if (!txtPrice) {
        return;
    }
    const bool bought = c.isBuyed(prefs);
    // Bought or free gives ContentEquip; not bought, not free and not equipped gives ContentPrice.
    // A vehicle flagged as equipped but neither bought nor free matches neither test, and the
    // label keeps its old text.
    if (!bought && !c.Equiped(prefs) && !c.isFree) {
        txtPrice->text = ContentPrice;
    }
    if (bought || c.isFree) {
        txtPrice->text = ContentEquip;
    }
}

// --- statistic bar ----------------------------------------------------------------------

void UIHealCars::reflect(engine::TypeBuilder& b) {
    b.field("_State", &UIHealCars::_State).field("CarInfo", &UIHealCars::CarInfo);
}

void UIHealCars::awake() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnGetInfoCar, &UIHealCars::OnGetInfoCar);
    }
}

void UIHealCars::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnGetInfoCar, &UIHealCars::OnGetInfoCar);
    }
}

// Builds the image list that show() indexes, with the bar's own image first and the segments after
// it, so that segment 1 sits at index 1.
void UIHealCars::start() {
    ImgList.clear();
    if (auto* own = getComponent<engine::UIImage>()) {
        ImgList.emplace_back(own);
    }
    for (engine::UIImage* image : gameObject().getComponentsInChildren<engine::UIImage>(true)) {
        // The child search can also return the bar's own image, which is already at the front;
        // adding it again would shift the segments by one.
        if (&image->gameObject() != &gameObject()) {
            ImgList.emplace_back(image);
        }
    }
    // A selection that arrived before start() found an empty list and lit nothing, but it left
    // CarInfo set, so the bar catches up here.
    if (CarInfo) {
        show(*CarInfo);
        return;
    }
    LoadFromResources* loader = LoadFromResources::instance(engine());
    // With no vehicle chosen yet, the bar shows the third catalogue entry. The size test needs at
    // least three entries before index 2 is read.
    if (loader && loader->GetAllCars().size() > 2 && loader->GetAllCars()[2]) {
        show(*loader->GetAllCars()[2]);
    }
}

void UIHealCars::OnGetInfoCar(const EventParam& param) {
    if (const CarPtr* car = carOf(param)) {
        CarInfo = engine::AssetRef<CarsInfoObjectsAble>(*car);
        show(**car);
    }
}

void UIHealCars::show(const CarsInfoObjectsAble& car) {
    switch (_State) {
        case StateHealCar::Speed:
            val = car._CarInfo.speed;
            break;
        case StateHealCar::Mass:
            val = car._CarInfo.Mass;
            break;
        case StateHealCar::Supension:
            val = car._CarInfo.Supension;
            break;
        case StateHealCar::Power:
            val = car._CarInfo.power;
            break;
    }
    // Segments are cleared first, or a weaker vehicle would keep those lit for a stronger one.
    // Index 0, the bar's own image, is not touched.
    for (size_t i = 1; i < ImgList.size(); ++i) {
        if (ImgList[i]) {
            ImgList[i]->setEnabled(false);
        }
    }
    // With six images, the bar itself and five segments, a value of 3 lights indexes 1 to 3 and a
    // value of 5 lights them all. Values below 1, or of 6 and more, light none, which keeps the
    // index inside the list.
    if (val >= 1 && static_cast<size_t>(val) < ImgList.size()) {
        for (size_t i = 1; i <= static_cast<size_t>(val); ++i) {
            if (ImgList[i]) {
                ImgList[i]->setEnabled(true);
            }
        }
    }
}

// --- buy / equip ------------------------------------------------------------------------

void UIBtnGold::reflect(engine::TypeBuilder& b) {
    b.field("txtGold", &UIBtnGold::txtGold)
        .field("BackGroundLock", &UIBtnGold::BackGroundLock)
        .field("ContentEquip", &UIBtnGold::ContentEquip)
        .field("ContentEquiped", &UIBtnGold::ContentEquiped)
        .field("ContentBuy", &UIBtnGold::ContentBuy)
        .field("CarInFo", &UIBtnGold::CarInFo)
        .field("MyBtnBuy", &UIBtnGold::MyBtnBuy)
        .method("EquipEven", &UIBtnGold::EquipEven);
}

void UIBtnGold::awake() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnGetInfoCar, &UIBtnGold::OnGetInfoCar);
    }
    if (LoadFromResources* loader = LoadFromResources::instance(engine())) {
        ListCars = loader->GetAllCars();
    }
}

void UIBtnGold::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnGetInfoCar, &UIBtnGold::OnGetInfoCar);
    }
}

void UIBtnGold::start() {
    if (MyBtnBuy) {
        MyBtnBuy->addClickListener([self = engine::Ref<UIBtnGold>(this)] {
            if (self) {
                self->EquipEven();
            }
        });
    }
    // Covers a vehicle set before the first selection, which would otherwise have no caption yet.
    if (CarInFo) {
        setCaption(*CarInFo);
    }
}

void UIBtnGold::OnGetInfoCar(const EventParam& param) {
    if (const CarPtr* car = carOf(param)) {
        CarInFo = engine::AssetRef<CarsInfoObjectsAble>(*car);
        setCaption(**car);
    }
}

// Bought and equipped shows ContentEquiped and turns the button off; bought alone shows
// ContentEquip; anything else shows ContentBuy. Lack of gold does not turn the button off, so a
// click can still lead to the "not enough" message.
void UIBtnGold::setCaption(const CarsInfoObjectsAble& car) {
    engine::PrefStore& prefs = engine().prefs();
    const bool bought = car.isBuyed(prefs);
    const bool equipped = car.Equiped(prefs);
    if (txtGold) {
        txtGold->text = bought && equipped ? ContentEquiped : bought ? ContentEquip : ContentBuy;
    }
    UnLock = !(bought && equipped);
}

// Copies UnLock to the button and its cover every frame, so the other methods change only the
// flag.
void UIBtnGold::update() {
    if (MyBtnBuy) {
        MyBtnBuy->interactable = UnLock;
    }
    if (BackGroundLock) {
        BackGroundLock->setEnabled(!UnLock);
    }
}

// In the menu, or when no level manager is found, only the equipped flags are changed. Otherwise
// the level manager receives the vehicle and this method writes no flags itself.
void UIBtnGold::applyEquip(const CarsInfoObjectsAble& car) {
    if (garage::inMenu(engine())) {
        garage::equipCarFlags(engine(), car);
        return;
    }
    LevelManager* level = LevelManager::Instance(engine());
    if (!level) {
        garage::equipCarFlags(engine(), car);
        return;
    }
    level->SetUpCars(car);
}

// Handles the button's click: an unowned vehicle goes to BuyCar(), an owned one is equipped, and
// one already equipped only gets the button turned off.
void UIBtnGold::EquipEven() {
    if (!CarInFo) {
        engine::log::info("ko co info car ");
        return;
    }
    // The button plays "click" itself.
    const CarsInfoObjectsAble& car = *CarInFo;
    engine::PrefStore& prefs = engine().prefs();
    if (!car.isBuyed(prefs)) {
        BuyCar();
        return;
    }
    if (!car.Equiped(prefs)) {
        if (!garage::inMenu(engine()) && !garage::canChangeInLevel(engine())) {
            engine::log::info("garage: the run has started, the vehicle stays");
            return;
        }
        applyEquip(car);
        // Must follow applyEquip(), because the tiles read the equipped flag from the store to
        // choose their colour.
        if (UICarContent* content = UICarContent::Instance(engine())) {
            content->SetAllBtnToBGColor(car);
        }
        if (txtGold) {
            txtGold->text = ContentEquiped;
        }
    }
    UnLock = false;
}

void UIBtnGold::BuyCar() {
    if (!CarInFo) {
        return;
    }
    const CarsInfoObjectsAble& car = *CarInFo;
    // Checked before the gold, so nothing is spent on a vehicle that the current run could no
    // longer take.
    if (!garage::inMenu(engine()) && !garage::canChangeInLevel(engine())) {
        engine::log::info("garage: the run has started, nothing is sold");
        return;
    }
    // At a price of 500, 499 gold is refused and 500 goes through. A refusal leaves the store
    // alone and keeps the button usable for another try.
    if (garage::gold(engine()) < car._CarInfo.Prices) {
        garage::playSound(engine(), "no_money");
        PostEvent(*this, EventID::OnChangeAnimationWhenNotEnought);
        UnLock = true;
        Constant::instance(engine()).showTip("金币不足");
        garage::showNotEnough(engine());
        return;
    }
    garage::playSound(engine(), "purchase");
    // The purchase comes before the level setup and the recolouring, since the grid asks the store
    // whether this vehicle is bought.
    garage::buyCar(engine(), car);
    if (txtGold) {
        txtGold->text = ContentEquiped;
    }
    // Outside the menu the new vehicle also goes straight into the level, with no second click to
    // equip it.
    if (!garage::inMenu(engine())) {
        if (LevelManager* level = LevelManager::Instance(engine())) {
            level->SetUpCars(car);
        }
    }
    if (UICarContent* content = UICarContent::Instance(engine())) {
        content->SetAllBtnToBGColor(car);
    }
    UnLock = false;
    // The information panel redraws on OnGetInfoCar, which this method does not post, so its price
    // block is hidden directly.
    if (auto* info = engine().findObjectOfType<UICarInfoPn>(true); info && info->GoldCar) {
        info->GoldCar->setActive(false);
    }
    FBManager::FollowChitieu(engine(), "Level:" + engine().scenes().activeSceneName(), car.name());
}

}  // namespace game
