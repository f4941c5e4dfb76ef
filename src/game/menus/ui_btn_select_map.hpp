#pragma once

#include <memory>

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/maps_info_script_object_able.hpp"

namespace engine {
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

// One map tile: name, number, picture, the lock (with the price) over a map not yet open and the
// outline of the selected tile. Pressing it selects its map.
class UIBtnSelectMap final : public engine::Component {
    RAGDRIVE_TYPE(UIBtnSelectMap, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void update() override;

    void SetonStart(std::shared_ptr<const MapsInfoScriptObjectAble> map);
    void setOutline(bool on);
    // What pressing the tile does: "click", outline on, then the selection events.
    void Pressed();

    engine::AssetRef<MapsInfoScriptObjectAble> MapInfo;
    engine::Ref<engine::UIText> UIMapName;
    engine::Ref<engine::UIText> UINumberName;
    engine::Ref<engine::UIImage> BGMap;
    engine::Ref<engine::GameObject> BGLock;
    engine::Ref<engine::UIImage> ImgLock;
    engine::Ref<engine::UIImage> Outline;
    engine::Ref<engine::UIButton> MyButton;
    // The price under the lock; optional.
    engine::Ref<engine::UIText> UIPrice;

private:
    bool bound_ = false;
};

}  // namespace game
