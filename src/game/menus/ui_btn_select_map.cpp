/*
 * Fills a map tile from its catalogue entry and turns a press into events on the bus. SetonStart
 * stores the map and writes its texts and pictures; from then on update() keeps the lock panel in
 * step with the purchase flag in the prefs. Pressed does nothing until a map has been set. The
 * widgets are optional, so each is tested before use.
 */
#include "game/menus/ui_btn_select_map.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/economy.hpp"
#include "game/core/event_bus.hpp"

namespace game {

using MapPtr = std::shared_ptr<const MapsInfoScriptObjectAble>;

void UIBtnSelectMap::reflect(engine::TypeBuilder& b) {
    b.field("MapInfo", &UIBtnSelectMap::MapInfo)
        .field("UIMapName", &UIBtnSelectMap::UIMapName)
        .field("UINumberName", &UIBtnSelectMap::UINumberName)
        .field("BGMap", &UIBtnSelectMap::BGMap)
        .field("BGLock", &UIBtnSelectMap::BGLock)
        .field("ImgLock", &UIBtnSelectMap::ImgLock)
        .field("Outline", &UIBtnSelectMap::Outline)
        .field("MyButton", &UIBtnSelectMap::MyButton)
        .field("UIPrice", &UIBtnSelectMap::UIPrice)
        .method("Pressed", &UIBtnSelectMap::Pressed);
}

void UIBtnSelectMap::start() {
    if (BGLock) {
        BGLock->setActive(false);
    }
    setOutline(false);
}

void UIBtnSelectMap::SetonStart(MapPtr map) {
    MapInfo = engine::AssetRef<MapsInfoScriptObjectAble>(map);
    if (!map) {
        return;
    }
    if (UIMapName) {
        UIMapName->text = map->MapName;
    }
    if (UINumberName) {
        // The shown number is one above the ID: ID 0 reads "1".
        UINumberName->text = std::to_string(map->ID + 1);
    }
    if (UIPrice) {
        UIPrice->text = Economy::IntToCurrencyString(map->Prices, ",");
    }
    if (BGMap && map->MapImage) {
        BGMap->sprite = map->MapImage;
    }
    if (ImgLock && map->LockImage) {
        ImgLock->sprite = map->LockImage;
    }
    // bound_ keeps a repeated SetonStart from adding a second listener, which would run Pressed
    // twice for one click.
    if (MyButton && !bound_) {
        bound_ = true;
        // The button plays "click" itself.
        MyButton->addClickListener([self = engine::Ref<UIBtnSelectMap>(this)] {
            if (self) {
                self->Pressed();
            }
        });
    }
}

void UIBtnSelectMap::setOutline(bool on) {
    if (Outline) {
        Outline->setEnabled(on);
    }
}

void UIBtnSelectMap::Pressed() {
    if (!MapInfo) {
        return;
    }
    setOutline(true);
    const MapPtr map = MapInfo.shared();
    // Both events carry a MapPtr. UISelectMapController reads it back with as<MapPtr>(), so the
    // type must change in both places together.
    PostEvent(*this, EventID::OnBtnSelectMapInfo, EventParam(map));
    PostEvent(*this, EventID::OnOutlineSelectMap, EventParam(map));
}

void UIBtnSelectMap::update() {
    if (!MapInfo) {
        return;
    }
    engine::PrefStore& prefs = engine().prefs();
    // A free map gets its purchase flag stored on the first update that finds it missing; later
    // updates only read it. The early return leaves BGLock as start() left it, hidden.
    if (MapInfo->IsFree) {
        if (!MapInfo->IsBuyed(prefs)) {
            MapInfo->setIsBuyed(prefs, true);
        }
        return;
    }
    if (BGLock) {
        // Read again on each update, so a purchase lifts the lock without any event.
        BGLock->setActive(!MapInfo->IsBuyed(prefs));
    }
}

}  // namespace game
