#pragma once

#include "engine/scene/component.hpp"
#include "game/core/event_param.hpp"

namespace engine {
class UIText;
}

namespace game {

// The gold counter in the top corner: counts to the new balance whenever the gold changes.
class UItxtGoldTopRight final : public engine::Component {
    RAGDRIVE_TYPE(UItxtGoldTopRight, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void onDestroy() override;

    void OnChangeGold(const EventParam& param);

    engine::Ref<engine::UIText> txtGold;

    // The amount a label shows, separators dropped; 0 for a label without digits.
    static int shownAmount(const std::string& label);
    // One counting tick's step: |target - shown| x 0.02, halves to even.
    static int stepFor(int shown, int target);

private:
    void count(int gold, int money, bool isadd, int tempG);
    bool listening_ = false;
    int fullFontSize_ = 24;  // the label's size as laid out, for short amounts
};

}  // namespace game
