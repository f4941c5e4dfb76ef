#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {
class UIButton;
class UIRect;
class UIText;
}  // namespace engine

namespace game {

// The free-gold button: a video for 2000 gold.
class UIBtnWatchvideo final : public engine::Component {
    RAGDRIVE_TYPE(UIBtnWatchvideo, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void BtnWatchVideo_Click();

    std::string namelevel = "SelectMap";
    engine::Ref<engine::UIText> txtWatchVideo;
    engine::Ref<engine::UIRect> rectTransform;
};

// The not-enough-gold notice's video button: a video for 2000 gold, and the notice closes.
class UIWatchVideoEnoughtpn final : public engine::Component {
    RAGDRIVE_TYPE(UIWatchVideoEnoughtpn, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void watch();
    // Closes the notice without a video.
    void close();
};

// The add-gold button and the panel it opens: a channel video for 5000 gold. At most one
// panel exists.
class AddMoney final : public engine::Component {
    RAGDRIVE_TYPE(AddMoney, engine::Component)

public:
    static constexpr const char* kTemplate = "Qor/AddMoney";
    static constexpr const char* kPanelName = "AddMoney(Clone)";
    static constexpr int kReward = 5000;

    static void reflect(engine::TypeBuilder& b);

    void onEnable() override;
    void OnShowAdClick();
    void OnAddMoneyClick();
    void OnClose();

    engine::Ref<engine::UIButton> btn;

private:
    bool bound_ = false;
};

}  // namespace game
