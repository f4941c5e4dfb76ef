#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

// The map screen's root: its panels (purchase confirmation, not enough gold, loading) and the
// way back to the start menu.
class UIBGSelect final : public engine::Component {
    RAGDRIVE_TYPE(UIBGSelect, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    // The scene's screen, found on first use; null when the scene has none.
    static UIBGSelect* instance(engine::Engine& engine);

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Fades `target` (this screen's own object when null) in or out.
    void FadeAlpha(bool inOrOut, engine::GameObject* target);
    void SetBgBuyMap(bool show);
    void SetBGNotEnough(bool show);
    void SetLoaddingPn(bool show);
    void SetGoFade(engine::GameObject* target, bool active);
    void back();

    engine::Ref<engine::GameObject> BGBuyMap;
    engine::Ref<engine::GameObject> BGNotEnough;
    engine::Ref<engine::GameObject> LoaddingPn;

private:
    void fadePanel(engine::GameObject* panel, bool show);
    static inline engine::Ref<UIBGSelect> instance_;
};

}  // namespace game
