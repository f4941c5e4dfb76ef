#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class UIText;
}

namespace game {

// The end-of-run countdown panel: counts down while shown and ends the run when it runs out.
class UICountimeEnd final : public engine::Component {
    RAGDRIVE_TYPE(UICountimeEnd, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    static constexpr float kDefaultSeconds = 3.0f;

    // The scene's panel; made (hidden) under a small canvas when the scene has none.
    static UICountimeEnd& find(engine::Engine& engine);

    void onEnable() override;
    void update() override;

    void EndGame();
    float remaining() const { return remaining_; }

    float seconds = kDefaultSeconds;
    engine::Ref<engine::UIText> label;

private:
    float remaining_ = kDefaultSeconds;
    bool ended_ = false;
};

// The run button and its hold-to-drive gas.
class btnRunGame final : public engine::Component {
    RAGDRIVE_TYPE(btnRunGame, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    void RunGame();
    void InputGas();
    void OutpuGas();
};

// The finish screen's restart button.
class btnRestartInRaceFinish final : public engine::Component {
    RAGDRIVE_TYPE(btnRestartInRaceFinish, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    void reset();
};

}  // namespace game
