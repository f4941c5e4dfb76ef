#pragma once

#include "engine/base/math.hpp"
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
//
// With `deckLength` set, the deck's end carries the wall and the trigger at every tilt, as
// authored at the scene's own tilt: the wall keeps its top the same height above the deck's
// end (cut off at the ground when the ramp is low) and `Art`, the trestle drawn upright from
// the pivot to the deck's end, is stretched to reach it, so that the ramp stands on the ground
// with its end post under the wall.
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

    // The deck's far end in world space at `tilt` degrees (pivot + length along the deck).
    engine::Vec2 deckEnd(float tilt) const;

    engine::Ref<engine::Transform> _Wall;
    engine::Ref<engine::Transform> Trigger;
    engine::Ref<engine::Transform> Art;
    float deckLength = 0.0f;

private:
    void showWall();
    void captureLayout();
    void layOut(float tilt);

    // Taken from the authored scene at start, relative to the deck's end.
    bool laidOut_ = false;
    engine::Vec2 wallOffset_;
    float wallHeight_ = 0.0f;
    float wallScaleY_ = 1.0f;
    engine::Vec2 triggerOffset_;
    engine::Vec2 artDeckEnd_;  // the deck's end in the art's unscaled frame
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
