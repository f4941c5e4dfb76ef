/*
 * Adds the component classes of the start screen, the map screen and the garage to the engine's
 * type registry in one call. Most are added directly by class; the garage report is left to its
 * own registration function, which gets the engine instead of the registry.
 */
#include "game/menus/menus_types.hpp"

#include "engine/engine.hpp"
#include "engine/scene/type_registry.hpp"
#include "game/garage/garage_outfits.hpp"
#include "game/garage/garage_panel.hpp"
#include "game/garage/garage_report.hpp"
#include "game/garage/garage_vehicles.hpp"
#include "game/menus/bg_select_maps_info.hpp"
#include "game/menus/btn_sound.hpp"
#include "game/menus/gold_notices.hpp"
#include "game/menus/map_list_keys.hpp"
#include "game/menus/map_unlock.hpp"
#include "game/menus/ui_bg_select.hpp"
#include "game/menus/ui_btn_map_play.hpp"
#include "game/menus/ui_btn_select_map.hpp"
#include "game/menus/ui_hud_start_scene.hpp"
#include "game/menus/ui_select_map_controller.hpp"
#include "game/menus/ui_start_scene.hpp"
#include "game/menus/ui_txt_gold_top_right.hpp"

namespace game {

void registerMenuTypes(engine::Engine& engine) {
    // Must stay a reference: the additions have to land in the engine's own registry, and a copy
    // would be dropped when the function returns.
    engine::TypeRegistry& types = engine.types();
    types.add<UIStartScene>();
    types.add<BtnSound>();
    types.add<UItxtGoldTopRight>();
    types.add<UIBGSelect>();
    types.add<UISelectMapController>();
    types.add<UIBtnSelectMap>();
    types.add<BGSelectMapsInfo>();
    types.add<UIBtnMapPlay>();
    types.add<UIHUDStartScene>();
    types.add<OtherPP>();
    types.add<UIBGGoldpn>();
    types.add<UINote>();
    types.add<btnUnlockMap>();
    types.add<UIBGBuyMap>();
    types.add<UISelectMapCheckBuyMap>();
    types.add<UINoteCheckBuymap>();
    types.add<btnFreeTrial>();
    // Each class named here needs its full definition, which is why its header is included above;
    // a forward declaration would not do for a template that works with the type.
    types.add<MapListKeys>();
    // The garage.
    types.add<UIShopPn>();
    types.add<UICheckBuy>();
    types.add<UICarContent>();
    types.add<UIBtnCar>();
    types.add<UICarInfoPn>();
    types.add<UIBtnCarDetails>();
    types.add<UIHealCars>();
    types.add<UIBtnGold>();
    types.add<UISkinContent>();
    types.add<UIBtnSkin>();
    types.add<UISkinInfo>();
    types.add<UIBtnSkinDetails>();
    types.add<UIBtnGoldBuySkin>();
    // Runs last and looks after its own types, so changes to the report's components belong in
    // that function and not in this list.
    registerGarageReport(engine);
}

}  // namespace game
