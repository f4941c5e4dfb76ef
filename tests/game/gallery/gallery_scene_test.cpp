// The gallery scene, loaded and run headless with the runner's modules: it builds, its ragdoll
// falls in one piece, its timers play the sounds and count the gold, and its frame is drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/engine_setup.hpp"
#include "engine/anim/anim_module.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/camera/camera_module.hpp"
#include "engine/camera/pro_camera_2d.hpp"
#include "engine/engine.hpp"
#include "engine/particles/particle_module.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/physics/wheel_joint2d.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_assets.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_text.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/core/core_state.hpp"
#include "game/gallery/gallery_director.hpp"
#include "game/game_types.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;

const std::vector<std::string> kParts = {"head", "Neck", "body", "hip", "HL1", "HL2", "HR1",
                                         "HR2",  "LL1",  "LL2",  "LR1", "LR2", "IT1", "IT2"};

Vec2 xy(engine::Vec3 v) {
    return {v.x, v.y};
}

class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.assetRoot = RAGDRIVE_ASSET_DIR;
        engine_ = std::make_unique<engine::Engine>(cfg);
        engine::Engine& e = *engine_;
        // The runner's set-up, in its order.
        app::setUpEngine(e);
        e.resources().attach();
        auto owned = engine::Renderer::createHeadless(e);
        renderer_ = owned.get();
        e.addModule(std::move(owned));
        auto& ui = engine::UiSystem::of(e);
        renderer_->addScreenLayer(&ui);
        ui.setTextMeasure([this](std::string_view t, const engine::TextStyle& st) {
            return renderer_->painter().measureText(t, st);
        });
        game::startCore(e);
        ASSERT_TRUE(e.scenes().exists("Gallery"));
        e.scenes().switchNow("Gallery");
    }

    // Runs frames up to `seconds` of virtual time; draws only the last one.
    void runTo(double seconds) {
        engine::Engine& e = *engine_;
        double step = e.config().headlessFrame;
        while (e.time().unscaledTimeExact() + step <= seconds + 1e-9) {
            renderer_->setDrawing(e.time().unscaledTimeExact() + 2 * step > seconds + 1e-9);
            e.frame();
        }
    }

    GameObject& part(const std::string& name) {
        GameObject* root = engine_->find("Stickman");
        EXPECT_NE(root, nullptr);
        engine::Transform* t = root ? root->transform().find(name) : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return t->gameObject();
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::Renderer* renderer_ = nullptr;
};

TEST_F(GalleryTest, BuildsTheRagdollAndTheCarFromTheirArt) {
    int hinges = 0;
    for (const std::string& name : kParts) {
        GameObject& p = part(name);
        ASSERT_NE(p.getComponent<engine::Rigidbody2D>(), nullptr) << name;
        auto* sr = p.getComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(sr && sr->sprite()) << name;
        EXPECT_EQ(sr->sprite()->name(), "stickman_" + name);
        if (auto* h = p.getComponent<engine::HingeJoint2D>()) {
            ++hinges;
            EXPECT_TRUE(h->connectedBody()) << name;
        }
    }
    // Every part but the pelvis hangs on a parent.
    EXPECT_EQ(hinges, static_cast<int>(kParts.size()) - 1);

    GameObject* car = engine_->find("Car");
    ASSERT_NE(car, nullptr);
    auto wheels = car->getComponents<engine::WheelJoint2D>();
    ASSERT_EQ(wheels.size(), 2u);
    for (auto* w : wheels) {
        ASSERT_TRUE(w->connectedBody());
        auto* sr = w->connectedBody()->gameObject().getComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(sr && sr->sprite());
        EXPECT_EQ(sr->sprite()->name(), "car_wheel");
    }
}

// Each hinge's two anchors on one point, in metres apart at worst.
float worstJointGap(const std::function<GameObject&(const std::string&)>& part) {
    float worst = 0.0f;
    for (const std::string& name : kParts) {
        auto* h = part(name).getComponent<engine::HingeJoint2D>();
        if (!h) {
            continue;
        }
        Vec2 own = xy(part(name).transform().transformPoint({h->anchor().x, h->anchor().y, 0}));
        const engine::Transform& parent = h->connectedBody()->transform();
        Vec2 other = xy(parent.transformPoint({h->connectedAnchor().x, h->connectedAnchor().y, 0}));
        worst = std::max(worst, std::hypot(own.x - other.x, own.y - other.y));
    }
    return worst;
}

TEST_F(GalleryTest, RagdollFallsWithItsJointsTogether) {
    auto find = [this](const std::string& n) -> GameObject& { return part(n); };
    // The parts are laid out so that every joint already meets before the first step.
    EXPECT_LT(worstJointGap(find), 0.002f);
    float startY = part("hip").transform().position().y;
    runTo(2.0);
    EXPECT_LT(part("hip").transform().position().y, startY - 0.5f);
    EXPECT_LT(worstJointGap(find), 0.05f);
    // The car still stands on its wheels: tyres on the ground, body above them and level.
    GameObject* car = engine_->find("Car");
    ASSERT_NE(car, nullptr);
    for (auto* w : car->getComponents<engine::WheelJoint2D>()) {
        float y = w->connectedBody()->transform().position().y;
        EXPECT_NEAR(y, 0.4f, 0.05f);
        EXPECT_GT(car->transform().position().y, y + 0.15f);
    }
    EXPECT_LT(std::abs(car->getComponent<engine::Rigidbody2D>()->rotation()), 5.0f);
}

TEST_F(GalleryTest, TimersPlaySoundsCountGoldAndMoveTheCamera) {
    auto* director = engine_->findObjectOfType<game::GalleryDirector>();
    ASSERT_NE(director, nullptr);
    auto* cam = engine::ProCamera2D::instance(*engine_);
    ASSERT_NE(cam, nullptr);
    runTo(0.5);
    EXPECT_EQ(director->focus(), 0);
    EXPECT_FLOAT_EQ(cam->screenSize(), director->sizeA);
    runTo(3.0);

    const auto& played = engine_->module<engine::SoundManager>()->played();
    auto count = [&](const std::string& clip, engine::SoundRecord::Kind kind) {
        return std::count_if(played.begin(), played.end(), [&](const engine::SoundRecord& r) {
            return r.clip == clip && r.kind == kind;
        });
    };
    EXPECT_EQ(count(director->musicClip, engine::SoundRecord::Kind::music), 1);
    // At 1.0 s and again 1.5 s later.
    EXPECT_EQ(count(director->effectClip, engine::SoundRecord::Kind::effect), 2);

    ASSERT_TRUE(director->goldText);
    EXPECT_EQ(director->goldText->text, "12,345");
    EXPECT_EQ(director->focus(), 1);
    EXPECT_NEAR(cam->screenSize(), director->sizeB, 1e-3f);
}

TEST_F(GalleryTest, ButtonsAndToggleReachTheDirectorThroughTheirBindings) {
    auto* director = engine_->findObjectOfType<game::GalleryDirector>();
    ASSERT_NE(director, nullptr);
    runTo(1.8);
    ASSERT_EQ(director->goldText->text, "12,345");
    ASSERT_TRUE(engine_->input().click("Next"));
    runTo(1.9);
    // The counter starts again from 0 and has counted a few frames' worth.
    EXPECT_LT(director->shownGold(), 2000);
    EXPECT_GT(director->shownGold(), 0);

    auto* sound = engine_->module<engine::SoundManager>();
    EXPECT_FALSE(sound->musicPaused());
    ASSERT_TRUE(engine_->input().click("SoundToggle"));
    runTo(2.1);
    EXPECT_TRUE(sound->musicPaused());
}

TEST_F(GalleryTest, AnimatorColourAndSpriteTracksReachRendererAndImage) {
    GameObject* bonus = engine_->find("Bonus");
    GameObject* coin = engine_->find("Coin");
    ASSERT_TRUE(bonus && coin);
    auto* sr = bonus->getComponent<engine::SpriteRenderer>();
    auto* img = coin->getComponent<engine::UIImage>();
    ASSERT_TRUE(sr && img);
    runTo(0.15);
    // The pulse brightens the coin past 1: stored as given, clamped only when drawn.
    EXPECT_GT(img->color.r, 1.2f);
    EXPECT_EQ(sr->sprite()->name(), "ui_star");
    EXPECT_LT(sr->color().b, 0.9f);
    runTo(1.5);
    EXPECT_EQ(sr->sprite()->name(), "ui_coin");
    EXPECT_FLOAT_EQ(img->color.r, 1.0f);
}

TEST_F(GalleryTest, FrameShowsTheWorldAndTheInterface) {
    runTo(2.0);
    engine::SurfacePtr s = renderer_->readPixels();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->w, engine::Renderer::kReferenceWidth);
    ASSERT_EQ(s->h, engine::Renderer::kReferenceHeight);
    auto at = [&](int x, int y) {
        const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    std::set<std::array<int, 3>> colours;
    int dark = 0;
    for (int y = 0; y < s->h; y += 2) {
        for (int x = 0; x < s->w; x += 2) {
            auto c = at(x, y);
            colours.insert(c);
            dark += c[0] < 60 && c[1] < 60 && c[2] < 80;
        }
    }
    // Sky, ground, art and text: far from a blank or single-colour frame.
    EXPECT_GT(colours.size(), 500u);
    // Ink outlines and the black stickman.
    EXPECT_GT(dark, 500);
    // The red title ribbon at the top centre, over the sky.
    auto ribbon = at(s->w / 2 - 200, 50);
    EXPECT_GT(ribbon[0], 180);
    EXPECT_LT(ribbon[1], 120);
    // Clear sky to the right, above the car: light blue.
    auto sky = at(1100, 200);
    EXPECT_GT(sky[2], 200);
    EXPECT_GT(sky[2], sky[0]);
}

}  // namespace
