#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/scene/component.hpp"
#include "game/core/event_param.hpp"
#include "game/core/maps_info_script_object_able.hpp"

namespace game {

class UIBtnSelectMap;

// The list of map tiles: one tile per map of the catalogue, in ID order, and one outline lit.
class UISelectMapController final : public engine::Component {
    RAGDRIVE_TYPE(UISelectMapController, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void onDestroy() override;

    void OnOutlineSelectMap(const EventParam& param);

    engine::AssetRef<engine::Prefab> PrefSelect;
    std::vector<std::shared_ptr<const MapsInfoScriptObjectAble>> Maps;
    std::vector<engine::Ref<UIBtnSelectMap>> ListPref;

private:
    bool listening_ = false;
};

}  // namespace game
