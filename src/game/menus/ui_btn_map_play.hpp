#pragma once

#include <memory>

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "game/core/event_param.hpp"
#include "game/core/maps_info_script_object_able.hpp"

namespace engine {
struct AsyncOperation;
class UIButton;
}  // namespace engine

namespace game {

// The map screen's play button: opens the selected map's level through the loading screen.
class UIBtnMapPlay final : public engine::Component {
    RAGDRIVE_TYPE(UIBtnMapPlay, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void update() override;
    void onDestroy() override;

    void OnBtnSelectMapInfo(const EventParam& param);
    void Pressed();

    engine::AssetRef<MapsInfoScriptObjectAble> MapInfo;
    engine::Ref<engine::UIButton> MyButton;
    bool isLoading = false;

private:
    std::shared_ptr<engine::AsyncOperation> load_;
    bool listening_ = false;
};

}  // namespace game
