/*
 * Checks how the aiming arrow swings and which direction it reports. The rig nests the tip under
 * the pivot under the root, so turning the pivot carries the tip around it. A call to step moves
 * the swing when active and stores the new tip direction, which OnGetDirec then returns; a test
 * that changes a transform must therefore step before it reads.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "game/vehicles/arrow_auto_rotate.hpp"

namespace {

// The arrow template: a root, a pivot that turns and a tip 3 units ahead of it.
struct ArrowRig {
    explicit ArrowRig(engine::Engine& e, float startDegrees) {
        engine::Engine::Batch batch(e);
        root = &e.createObject("Arrow");
        root->transform().setPosition({5, 2, 0});
        pivot = &e.createObject("ArrowPivot", &root->transform());
        pivot->transform().setLocalEulerAngles({0, 0, startDegrees});
        tip = &e.createObject("ArrowTip", &pivot->transform());
        tip->transform().setLocalPosition({3, 0, 0});
        arrow = &pivot->addComponent<game::ArrowAutoRotate>();
        arrow->Arr = &pivot->transform();
        arrow->Target = &tip->transform();
    }
    // Angle of the last stored direction in degrees; the swing stays near 1 to 89, far from the
    // jump of atan2 at 180.
    float degrees() const {
        const engine::Vec3 d = arrow->OnGetDirec();
        return std::atan2(d.y, d.x) * engine::kRad2Deg;
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* pivot = nullptr;
    engine::GameObject* tip = nullptr;
    game::ArrowAutoRotate* arrow = nullptr;
};

TEST(ArrowAutoRotate, DirectionIsTipMinusPivot) {
    engine::Engine e;
    ArrowRig rig(e, 30);
    EXPECT_FLOAT_EQ(rig.arrow->OnGetDirec().x, 3.0f) << "default until the first frame";
    rig.arrow->step(0.0f);
    const engine::Vec3 d = rig.arrow->OnGetDirec();
    // Pivot at 30 degrees, tip 3 units out: about (2.60, 1.50), with the root's position cancelled
    // out.
    EXPECT_NEAR(d.x, 3.0f * std::cos(30.0f * engine::kDeg2Rad), 1e-4f);
    EXPECT_NEAR(d.y, 3.0f * std::sin(30.0f * engine::kDeg2Rad), 1e-4f);
    EXPECT_NEAR(d.z, 0.0f, 1e-6f);
}

TEST(ArrowAutoRotate, SwingsOnlyWhileActive) {
    engine::Engine e;
    ArrowRig rig(e, 10);
    rig.arrow->step(0.1f);
    EXPECT_NEAR(rig.degrees(), 10.0f, 1e-3f);
    rig.arrow->SetisActive(true);
    rig.arrow->step(0.1f);
    EXPECT_NEAR(rig.degrees(), 20.0f, 1e-3f) << "100 degrees per second, upwards first";
}

// Between quaternion z 0.01 and 0.7: about 1 and 89 degrees.
TEST(ArrowAutoRotate, SwingTurnsBackAtBothEnds) {
    engine::Engine e;
    ArrowRig rig(e, 10);
    rig.arrow->SetisActive(true);
    float lo = 1000.0f;
    float hi = -1000.0f;
    int turns = 0;
    bool up = rig.arrow->isRightToUp;
    // 600 steps of one degree: 79 up to the first turn, then about 88 per swing, so roughly six
    // turns.
    for (int i = 0; i < 600; ++i) {  // 6 s: three swings
        rig.arrow->step(0.01f);
        lo = std::min(lo, rig.degrees());
        hi = std::max(hi, rig.degrees());
        if (rig.arrow->isRightToUp != up) {
            up = rig.arrow->isRightToUp;
            ++turns;
        }
    }
    EXPECT_GE(turns, 4);
    // One step is a full degree, so an end can be passed by about that much.
    EXPECT_NEAR(hi, 89.0f, 1.5f);
    EXPECT_NEAR(lo, 1.0f, 1.5f);
    EXPECT_GT(lo, -0.5f) << "never points below level";
}

// What the input posts on release: the direction the arrow points at that moment, also in
// the world frame when the car (and the arrow with it) is tilted.
TEST(ArrowAutoRotate, ReleaseDirectionFollowsTheArrowInTheWorld) {
    engine::Engine e;
    ArrowRig rig(e, 45);
    rig.root->transform().setEulerAngles({0, 0, 10});
    // A zero step takes up the tilt without moving the arrow: 45 + 10 = 55.
    rig.arrow->step(0.0f);
    EXPECT_NEAR(rig.degrees(), 55.0f, 1e-3f);
    const engine::Vec3 d = rig.arrow->OnGetDirec();
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), 3.0f, 1e-4f);
}

TEST(ArrowAutoRotate, UpdatesEveryFrameInTheScene) {
    engine::Engine e;
    ArrowRig rig(e, 10);
    rig.arrow->SetisActive(true);
    for (int i = 0; i < 30; ++i) {
        e.frame();
    }
    // Half a second stays short of the upper end, so 60 degrees with no turn; the margin covers a
    // frame or two of 1.7 degrees.
    EXPECT_NEAR(rig.degrees(), 10.0f + 100.0f * 0.5f, 3.0f);
}

}  // namespace
