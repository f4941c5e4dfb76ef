#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class UIImage;
class UISlider;
class UIToggle;
class TypeRegistry;
}  // namespace engine

namespace game {

// The launch bridge: tilts the ramp by the stored angle every frame, keeps its wall and
// trigger upright, and shows the wall exactly when "ishaswall" is 1.
class bridgeWall final : public engine::Component {
    RAGDRIVE_TYPE(bridgeWall, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    static constexpr const char* kRateKey = "RateBigWall";
    static constexpr const char* kHasWallKey = "ishaswall";
    static constexpr float kDefaultRate = 10.0f;

    void start() override;
    void update() override;

    float rateBridgWall() const;
    void setrateBridgWall(float degrees);
    int ishasWall() const;
    void setishasWall(int value);
    void setWall(int val);
    bool wallShown() const { return ishasWall() == 1; }

    engine::Ref<engine::Transform> _Wall;
    engine::Ref<engine::Transform> Trigger;

private:
    void showWall();
};

// The wall-fixing screen's open button.
class FixButton final : public engine::Component {
    RAGDRIVE_TYPE(FixButton, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void FixWallButtonAction();
};

// The wall-fixing screen's close button.
class ExitbtnFixWall final : public engine::Component {
    RAGDRIVE_TYPE(ExitbtnFixWall, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void ExitbtnFixWallAction();
};

// The ramp-tilt slider.
class SlideWall final : public engine::Component {
    RAGDRIVE_TYPE(SlideWall, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void SlideWallAction();
};

// The wall on/off toggle.
class ToggleWall final : public engine::Component {
    RAGDRIVE_TYPE(ToggleWall, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void onEnable() override;
    void ToggleValueChanged();
    void SetCheckMark();

    engine::Ref<engine::UIToggle> m_Toggle;
    engine::Ref<engine::UIImage> CheckMark;
};

// Registers the level components.
void registerLevelTypes(engine::TypeRegistry& types);

}  // namespace game
