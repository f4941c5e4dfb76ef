#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class UIText;
}

namespace game {

// The doubling offer after a run with a completed goal: the plain and the doubled payout.
class UIx2popup final : public engine::Component {
    RAGDRIVE_TYPE(UIx2popup, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    // Shows both amounts with "," group separators.
    void setonStart(int Gold, int x2Gold);
    // Take the plain payout / watch the video for the doubled one (the run controller pays).
    void back_click();
    void x2_click();

    engine::Ref<engine::UIText> txtGold;
    engine::Ref<engine::UIText> txt2Gold;
    int gold = 0;
    int totalGold = 0;
};

// The panel a free trial ends on: the tried map's price and its buy button.
class UIFreeTrailPn final : public engine::Component {
    RAGDRIVE_TYPE(UIFreeTrailPn, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void setonStart(const std::string& prices);

    engine::Ref<engine::UIText> TxtPricesMap;
};

// The rate-us panel's "not now" button.
class RateusController final : public engine::Component {
    RAGDRIVE_TYPE(RateusController, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    static constexpr const char* kPanelName = "RateUs";

    void NotNow_Click();
};

}  // namespace game
