#pragma once

#include <memory>

#include "engine/scene/component.hpp"
#include "engine/scene/scene_manager.hpp"

namespace game {

// The run screen's buttons: restart, pause and resume, next level, the in-level shop, the
// doubled payout, back to the map screen, buying a tried map and skipping the preview. The
// button itself plays "click".
class btnHome final : public engine::Component {
    RAGDRIVE_TYPE(btnHome, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    static constexpr const char* kSelectMapScene = "SelectMap";

    void reset();
    // True pauses, false resumes.
    void pause(bool unpause);
    void Next();
    void SetOffShopPn(bool show);
    void X2Gold();
    void SelectMap();
    void BuyTrialMap();
    void Skip();

private:
    engine::Routine logWhenLoaded(std::shared_ptr<engine::AsyncOperation> op);
};

}  // namespace game
