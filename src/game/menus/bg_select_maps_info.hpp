#pragma once

#include <memory>

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/event_param.hpp"
#include "game/core/maps_info_script_object_able.hpp"

namespace engine {
class UIText;
}

namespace game {

// The panel of the selected map: its missions with their rewards, number, name and price, and
// which of play, unlock and free trial it offers.
class BGSelectMapsInfo final : public engine::Component {
    RAGDRIVE_TYPE(BGSelectMapsInfo, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void onDestroy() override;

    void OnBtnSelectMapInfo(const EventParam& param);
    void OnBtnUnlockClick(const EventParam& param);
    void FillTexts();
    void RefreshButtons();

    // The selected map; the scene gives the first one.
    engine::AssetRef<MapsInfoScriptObjectAble> MyMapInfo;
    engine::Ref<engine::UIText> txtContentMission1;
    engine::Ref<engine::UIText> txtContentMission2;
    engine::Ref<engine::UIText> txtContentMission3;
    engine::Ref<engine::UIText> txtReward1;
    engine::Ref<engine::UIText> txtReward2;
    engine::Ref<engine::UIText> txtReward3;
    engine::Ref<engine::UIText> txtGold;
    engine::Ref<engine::UIText> txtLevelVal;
    engine::Ref<engine::UIText> txtNameGoal;
    engine::Ref<engine::GameObject> BtnFreeTrial;
    engine::Ref<engine::GameObject> BtnUnLock;
    engine::Ref<engine::GameObject> BtnPlayGame;

private:
    bool listening_ = false;
};

}  // namespace game
