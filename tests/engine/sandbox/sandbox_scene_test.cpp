/*
 * Loads the "Sandbox" scene from the asset directory into a real engine and checks the outcome
 * through objects looked up by name. The fixture builds a new engine for each test, sets up
 * rendering types and resources, then switches to the scene, so a test body starts with the scene
 * loaded but no frame run. Tests that need motion record a starting state, step with run() and
 * compare. The objects' names are therefore a contract between the scene data and these tests.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_assets.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

using engine::Engine;

class TriggerCounter : public engine::Component {
    RAGDRIVE_TYPE(TriggerCounter, Component)
public:
    void onTriggerEnter(engine::Collider2D&) override { ++enters; }
    void onTriggerExit(engine::Collider2D&) override { ++exits; }
    int enters = 0;
    int exits = 0;
};

class SandboxScene : public ::testing::Test {
protected:
    // The render types and the sprite loader are registered before switchNow, so they are in place
    // when the scene is loaded. A load problem does not stop the constructor, which is why tests
    // check failure() first.
    SandboxScene() : e(config()) {
        engine::registerRenderTypes(e.types());
        engine::addSpriteLoader(e.resources());
        e.resources().attach();
        e.scenes().switchNow("Sandbox");
    }
    // Static because it is called while e is still being constructed.
    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.assetRoot = RAGDRIVE_ASSET_DIR;
        return c;
    }
    // Runs 60 frames for each second, dropping any fraction of a frame: run(4.0) makes 240 frames.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            e.frame();
        }
    }
    Engine e;
};

TEST_F(SandboxScene, LoadsFromDataAndSimulates) {
    ASSERT_TRUE(e.failure().empty()) << e.failure();
    engine::GameObject* cart = e.find("Cart");
    engine::GameObject* link = e.find("Link5");
    ASSERT_NE(cart, nullptr);
    ASSERT_NE(link, nullptr);
    float cartStart = cart->transform().position().x;
    float linkStart = link->transform().position().y;
    EXPECT_EQ(link->getComponents<engine::HingeJoint2D>().size(), 1u);
    run(4.0);
    // Thresholds are relative to the recorded start and loose, so small changes in the simulation
    // do not break them; only the direction and a minimum distance matter.
    EXPECT_GT(cart->transform().position().x, cartStart + 2.0f)
        << "negative wheel speed drives right";
    EXPECT_LT(link->transform().position().y, linkStart - 1.0f) << "the chain falls";
}

TEST_F(SandboxScene, KinematicMoverCrossesTheStaticZone) {
    engine::GameObject* zone = e.find("StaticZone");
    ASSERT_NE(zone, nullptr);
    // Added before the first frame, so no crossing can happen uncounted.
    auto& counter = zone->addComponent<TriggerCounter>();
    run(4.0);  // one full there-and-back of the mover
    // At least one rather than exactly one, since the mover may touch the zone again on its way
    // back.
    EXPECT_GE(counter.enters, 1);
    EXPECT_GE(counter.exits, 1);
}

// The test bed is for looking at: a main camera frames it and every body is drawn.
TEST_F(SandboxScene, ACameraFramesTheBedAndEveryBodyIsDrawn) {
    ASSERT_TRUE(e.failure().empty()) << e.failure();
    engine::GameObject* cam = e.findWithTag("MainCamera");
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(cam->getComponent<engine::Camera>(), nullptr);
    int bodies = 0;
    for (const char* name : {"Ground", "Ramp", "Wall", "Link0", "Link5", "WheelRear", "WheelFront",
                             "Cart", "MoverZone", "StaticZone", "Updraft", "Crate0", "Crate2"}) {
        engine::GameObject* body = e.find(name);
        ASSERT_NE(body, nullptr) << name;
        // Ground must still exist, as the check above demands, but it is exempt from having a
        // sprite and is left out of the count. GroundArt is looked up at the end in its place.
        if (std::string(name) == "Ground") {
            continue;  // its tiles are drawn apart from the box, which sits below the road
        }
        ++bodies;
        // The search takes in children, so a body may be drawn by an object below it. Only the
        // first renderer found has its sprite checked.
        auto sprites = body->getComponentsInChildren<engine::SpriteRenderer>(true);
        ASSERT_FALSE(sprites.empty()) << name << " is drawn";
        EXPECT_NE(sprites.front()->sprite(), nullptr) << name << ": its sprite loads";
    }
    // Thirteen names less Ground gives twelve. Adding a body to the list means raising this
    // number.
    EXPECT_EQ(bodies, 12);
    EXPECT_NE(e.find("GroundArt"), nullptr);
}

}  // namespace
