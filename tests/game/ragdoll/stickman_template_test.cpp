/*
 * Instantiates the shipped stickman prefabs and checks that they hold what the limb and damage
 * code relies on, first at rest and then after a hard fall. The constructor registers component
 * types and loaders before a prefab is loaded, and make() then places the figure and links it to
 * the game manager. Both tests run a frame before they look at the limbs, and both run once for
 * each prefab path.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/anim_module.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/assets/resources.hpp"
#include "engine/camera/camera_module.hpp"
#include "engine/particles/particle_module.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_assets.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ragdoll_rig.hpp"

namespace {

using ragdoll_test::RagdollTest;

// Compared with limbName as exact text, so the mixed case matters: "Neck" and "head" are both
// right. The order here has no meaning, since the names found are gathered in a set.
const char* const kParts[] = {"head", "Neck", "body", "hip", "HL1", "HL2", "HR1",
                              "HR2",  "LL1",  "LL2",  "LR1", "LR2", "IT1", "IT2"};

class ShippedStickman : public RagdollTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Templates carry sprites, animators and particles: the types a run knows.
    ShippedStickman() {
        engine::registerRenderTypes(engine_.types());
        engine::addSpriteLoader(engine_.resources());
        engine::CameraModule::install(engine_);
        engine::AnimationModule::install(engine_);
        engine::ParticleModule::install(engine_);
    }

    // Spawns the prefab under test and points the game manager's player links at it by hand, since
    // no level scene is opened to do so.
    engine::GameObject& make(engine::Vec3 at) {
        auto prefab = engine_.resources().load<engine::Prefab>(GetParam());
        EXPECT_TRUE(prefab);
        engine::GameObject& root = engine_.resources().instantiate(*prefab, at);
        gm().Player = &root;
        gm()._PlayerCtrl = root.getComponent<game::PlayerController>();
        gm()._StickmanPlayer = root.getComponent<game::StickmanPlayer>();
        return root;
    }
};

TEST_P(ShippedStickman, FourteenLimbsTheCodeCanWorkWith) {
    engine::GameObject& root = make({0.0f, 5.0f, 0.0f});
    frames(1);
    ASSERT_NE(root.getComponent<game::PlayerController>(), nullptr);
    auto* sp = root.getComponent<game::StickmanPlayer>();
    ASSERT_NE(sp, nullptr);
    ASSERT_FALSE(sp->PhysicLimbs.empty());
    // Compares addresses: the first limb must sit on the root object itself, so the order of
    // PhysicLimbs in the prefab matters.
    EXPECT_EQ(&sp->PhysicLimbs.front()->gameObject(), &root)
        << "the rest detector reads the root's own body";
    ASSERT_NE(root.getComponent<engine::Rigidbody2D>(), nullptr);

    std::set<std::string> names;
    for (auto& limb : sp->PhysicLimbs) {
        engine::GameObject& part = limb->gameObject();
        names.insert(limb->limbName);
        EXPECT_NE(part.layer(), 9) << limb->limbName;
        EXPECT_NE(part.layer(), 10) << limb->limbName;
        EXPECT_EQ(part.tag(), "Player") << limb->limbName;
        auto* body = part.getComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr) << limb->limbName;
        EXPECT_EQ(body->mass(), 1.0f);
        auto* ctrl = part.getComponent<game::StickmanPhysicsController>();
        ASSERT_NE(ctrl, nullptr) << limb->limbName;
        // Strictly less, so the span between threshold and maximum has a width above zero; equal
        // values fail.
        EXPECT_LT(ctrl->collisionDamageParameters.minCollisionDamageThreshold,
                  ctrl->collisionDamageParameters.maxCollisionDamage);
        // Bits 9 and 10 are 512 and 1024, so the mask must share nothing with 1536. The next check
        // makes sure that it still includes the ground layer and is not simply empty.
        EXPECT_EQ(ctrl->groundedLayerMask & ((1 << 9) | (1 << 10)), 0) << limb->limbName;
        EXPECT_NE(ctrl->groundedLayerMask & (1 << ragdoll_test::kGroundLayer), 0);
        ASSERT_TRUE(ctrl->fractureMark) << limb->limbName;
        EXPECT_FALSE(ctrl->fractureMark->activeSelf()) << limb->limbName << ": hidden until broken";
        // The mark has to be a direct child of its own limb, not of the root or of another part.
        EXPECT_EQ(&ctrl->fractureMark->transform().parent()->gameObject(), &part);
        // The light rim around the figure is drawn under every part.
        engine::Transform* rim = part.transform().find("rim");
        ASSERT_NE(rim, nullptr) << limb->limbName;
        auto* rimSprite = rim->gameObject().getComponent<engine::SpriteRenderer>();
        ASSERT_NE(rimSprite, nullptr) << limb->limbName;
        EXPECT_NE(rimSprite->sprite(), nullptr) << limb->limbName;
        // The bound is a fixed number and is not read from the part's own sprite, so a change to
        // the parts' sorting orders has to be carried over here.
        EXPECT_LT(rimSprite->sortingOrder(), 10) << limb->limbName;
    }
    // Stays null both when there is no limb called "head" and when the head has no child called
    // "face", so one assertion covers both.
    engine::Transform* face = nullptr;
    for (auto& limb : sp->PhysicLimbs) {
        if (limb->limbName == "head") {
            face = limb->transform().find("face");
        }
    }
    ASSERT_NE(face, nullptr) << "the head carries a face";
    auto* faceSprite = face->gameObject().getComponent<engine::SpriteRenderer>();
    ASSERT_NE(faceSprite, nullptr);
    EXPECT_EQ(faceSprite->color().r, 1.0f) << "drawn untinted, so it shows on the black skin";
    for (const char* name : kParts) {
        EXPECT_TRUE(names.count(name)) << "missing part " << name;
    }
    EXPECT_EQ(root.getComponentsInChildren<game::StickmanhandControl>(true).size(), 2u);
    for (auto* joint : root.getComponentsInChildren<engine::HingeJoint2D>(true)) {
        // This strength is also what keeps the figure whole in the hard landing below.
        EXPECT_EQ(joint->breakForce(), 25000.0f);
    }
}

// Thrown hard at the ground in play it breaks bones but stays in one piece.
TEST_P(ShippedStickman, AHardLandingBreaksBones) {
    // Centred at y -1 and 2 high, the ground has its top at y 0, which is 3 units below where the
    // root starts.
    box("Ground", {0.0f, -1.0f}, {60.0f, 2.0f}, ragdoll_test::kGroundLayer);
    engine::GameObject& root = make({0.0f, 3.0f, 0.0f});
    frames(1);
    // Counted before the throw, because a torn joint would show up later as a smaller number.
    const size_t joints = root.getComponentsInChildren<engine::HingeJoint2D>(true).size();
    play();
    // Each body gets the same velocity, so the figure sets off as one and the throw itself puts no
    // strain on the joints. The speed is the root of 100 + 1600, about 41 units a second, which
    // covers the 3 units down in under a tenth of a second.
    for (auto* body : root.getComponentsInChildren<engine::Rigidbody2D>(true)) {
        body->setVelocity({10.0f, -40.0f});
    }
    // Long enough for the figure to come down and settle, which the isGrounded check at the end
    // needs.
    seconds(2.0);
    EXPECT_GE(fractures(), 1);
    int marked = 0;
    for (auto* ctrl : root.getComponentsInChildren<game::StickmanPhysicsController>(true)) {
        // The conditional applies to the whole && expression, so a limb without a mark adds 0.
        marked += ctrl->fractureMark && ctrl->fractureMark->activeSelf() ? 1 : 0;
    }
    EXPECT_GE(marked, 1) << "a broken limb shows its mark";
    EXPECT_EQ(root.getComponentsInChildren<engine::HingeJoint2D>(true).size(), joints)
        << "no joint tore";
    EXPECT_TRUE(root.getComponent<game::StickmanPlayer>()->isGrounded);
}

INSTANTIATE_TEST_SUITE_P(Ragdoll, ShippedStickman,
                         ::testing::Values("Prefabs/Stickman", "Prefabs/StickmanMotor"),
                         [](const auto& info) {
                             // sizeof counts the closing zero, so 9 - 1 = 8 characters are cut and
                             // "Prefabs/StickmanMotor" becomes "StickmanMotor". The slash has to
                             // go because test names may hold only letters, digits and
                             // underscores.
                             return std::string(info.param).substr(sizeof("Prefabs/") - 1);
                         });

}  // namespace
