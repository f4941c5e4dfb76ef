#include "game/menus/menus_types.hpp"

#include "engine/engine.hpp"
#include "engine/scene/type_registry.hpp"
#include "game/menus/bg_select_maps_info.hpp"
#include "game/menus/btn_sound.hpp"
#include "game/menus/ui_bg_select.hpp"
#include "game/menus/ui_btn_map_play.hpp"
#include "game/menus/ui_btn_select_map.hpp"
#include "game/menus/ui_select_map_controller.hpp"
#include "game/menus/ui_start_scene.hpp"
#include "game/menus/ui_txt_gold_top_right.hpp"

namespace game {

void registerMenuTypes(engine::Engine& engine) {
    engine::TypeRegistry& types = engine.types();
    types.add<UIStartScene>();
    types.add<BtnSound>();
    types.add<UItxtGoldTopRight>();
    types.add<UIBGSelect>();
    types.add<UISelectMapController>();
    types.add<UIBtnSelectMap>();
    types.add<BGSelectMapsInfo>();
    types.add<UIBtnMapPlay>();
}

}  // namespace game
