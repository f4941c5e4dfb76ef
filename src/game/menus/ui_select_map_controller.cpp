/*
 * Builds the map tiles and keeps their outlines exclusive. start() loads and sorts the maps,
 * creates a tile under this object for each and passes it its map, keeping the tiles in ListPref.
 * A pressed tile lights itself and posts OnOutlineSelectMap; the listener registered in awake()
 * then puts out the others.
 */
#include "game/menus/ui_select_map_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/menus/ui_btn_select_map.hpp"

namespace game {

using MapPtr = std::shared_ptr<const MapsInfoScriptObjectAble>;

void UISelectMapController::reflect(engine::TypeBuilder& b) {
    b.field("PrefSelect", &UISelectMapController::PrefSelect);
}

void UISelectMapController::awake() {
    // The flag pairs this with onDestroy: the handler is registered once and removed only if it
    // was registered.
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnOutlineSelectMap,
                         &UISelectMapController::OnOutlineSelectMap);
    }
}

void UISelectMapController::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnOutlineSelectMap, &UISelectMapController::OnOutlineSelectMap);
    }
}

void UISelectMapController::start() {
    Maps.clear();
    if (LoadFromResources* loader = LoadFromResources::instance(engine())) {
        Maps = loader->GetAllMaps();
    }
    // A null entry sorts as ID 0 and is skipped when tiles are made: IDs 2, null, 0 become null,
    // 0, 2. The stable sort keeps maps with equal IDs in the order they were loaded.
    std::stable_sort(Maps.begin(), Maps.end(), [](const MapPtr& a, const MapPtr& b) {
        return (a ? a->ID : 0) < (b ? b->ID : 0);
    });
    if (!PrefSelect) {
        engine::log::warn("UISelectMapController: no tile template");
        return;
    }
    for (const MapPtr& map : Maps) {
        if (!map) {
            continue;
        }
        engine::GameObject& tile =
            engine().resources().instantiate(*PrefSelect, {}, {}, &transform());
        // Unique names, so scripted clicks reach each tile.
        tile.setName("MapTile_" + std::to_string(map->ID));
        engine::Vec3 p = tile.transform().localPosition();
        // Only the depth is reset; x and y stay as the new tile has them.
        tile.transform().setLocalPosition({p.x, p.y, 0.0f});
        tile.transform().setLocalScale({1.0f, 1.0f, 1.0f});
        UIBtnSelectMap* button = tile.getComponent<UIBtnSelectMap>();
        // Added even when the template lacks the component, so ListPref can hold empty references
        // and its readers must test each one.
        ListPref.emplace_back(button);
        if (button) {
            button->SetonStart(map);
        }
    }
}

void UISelectMapController::OnOutlineSelectMap(const EventParam& param) {
    const MapPtr* map = param.as<MapPtr>();
    if (!map || !*map) {
        return;
    }
    for (const auto& tile : ListPref) {
        // Tiles are matched by IDMAP, not by the ID used for sorting. A tile with the pressed
        // map's IDMAP is skipped, since Pressed has already lit the sender.
        if (tile && tile->MapInfo && tile->MapInfo->IDMAP != (*map)->IDMAP) {
            tile->setOutline(false);
        }
    }
}

}  // namespace game
