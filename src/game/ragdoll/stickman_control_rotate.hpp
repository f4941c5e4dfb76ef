#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

namespace game {

class PlayerController;
class StickmanPlayer;

// Standard local positions of the stickman's joint pivots.
struct StickmanPlayerInfoPositonCpn {
    static constexpr engine::Vec3 bodyTopPos{0.0f, 1.7f, 0.0f};
    static constexpr engine::Vec3 Neck{0.0f, 1.7f, 0.0f};
    static constexpr engine::Vec3 head{0.0f, 3.56f, 0.0f};
    static constexpr engine::Vec3 HL1{0.0f, 1.0f, 0.0f};
    static constexpr engine::Vec3 HL2{0.0f, 2.7f, 0.0f};
    static constexpr engine::Vec3 Hand1{0.0f, 2.5f, 0.0f};
    static constexpr engine::Vec3 HR1{0.0f, 1.0f, 0.0f};
    static constexpr engine::Vec3 HR2{0.0f, 2.7f, 0.0f};
    static constexpr engine::Vec3 Hand2{0.0f, 2.5f, 0.0f};
    static constexpr engine::Vec3 LL1{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vec3 LL2{0.0f, 3.27f, 0.0f};
    static constexpr engine::Vec3 LIT{0.0f, 3.37f, 0.0f};
    static constexpr engine::Vec3 LR1{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vec3 LR2{0.0f, 3.27f, 0.0f};
    static constexpr engine::Vec3 RIT{0.0f, 3.37f, 0.0f};
};

// On the root: puts the joint pivots back to their standard positions, and while a rocket
// carries the stickman turns it upright into the riding pose.
class StickmanControlRotate final : public engine::Component {
    RAGDRIVE_TYPE(StickmanControlRotate, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void update() override;
    void setTranFormStickman();

    engine::Ref<engine::Transform> BodyTop;
    engine::Ref<engine::Transform> Neck;
    engine::Ref<engine::Transform> Head;
    std::vector<engine::Ref<engine::Transform>> H1;
    std::vector<engine::Ref<engine::Transform>> H2;
    std::vector<engine::Ref<engine::Transform>> H3;
    std::vector<engine::Ref<engine::Transform>> L;
    std::vector<engine::Ref<engine::Transform>> L2;
    std::vector<engine::Ref<engine::Transform>> IT;
    bool stateGrab = false;
    float speedrt = 500.0f;
    engine::Ref<PlayerController> p;
    engine::Ref<StickmanPlayer> stick;
};

// On the root: lets the rocket switch the riding pose on.
class StickmanGrabRocketController final : public engine::Component {
    RAGDRIVE_TYPE(StickmanGrabRocketController, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void SetStateGrab(bool v);

    engine::Ref<StickmanControlRotate> stickmanControl;
};

}  // namespace game
