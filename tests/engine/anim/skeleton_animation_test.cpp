/*
 * Checks skeleton playback against one placeholder skeleton whose rest pose and key values are
 * quoted as numbers in the expectations. The fixture builds an engine, an object and a component,
 * and its tests mostly select a clip by name, step time by hand or through engine frames, and read
 * the pose back from the bones' transforms. A clip is chosen before time is stepped, since track
 * time counts from the moment the clip starts. The last two tests leave the fixture: one loads the
 * same skeleton through the engine's resources, the other feeds malformed documents straight to
 * the parser.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/anim/anim_module.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Json;
using engine::SkeletonAnimation;
using engine::SkeletonData;

// The test data sits next to this file.
std::filesystem::path dataRoot() {
    return std::filesystem::path(RAGDRIVE_SOURCE_DIR) / "tests/engine/anim/data";
}

// Reads the file directly and hands only its "fields" object to the parser, so the fixture needs
// no asset root. A lost or broken data file throws here, in the fixture's constructor, before a
// test body runs.
std::shared_ptr<const SkeletonData> placeholder() {
    std::ifstream in(dataRoot() / "Resources" / "Skeletons" / "Placeholder.json");
    Json doc = Json::parse(in);
    return std::make_shared<SkeletonData>(
        SkeletonData::fromJson(doc.at("fields"), "Skeletons/Placeholder.json"));
}

// z rotation in (-180, 180].
float zAngle(const engine::Transform& t) {
    // An angle reported as 340 becomes -20 and can be compared with signed key values; exactly 180
    // stays 180.
    float z = t.localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

class SkeletonTest : public ::testing::Test {
protected:
    SkeletonTest() {
        e.addModule(std::make_unique<engine::AnimationModule>(e));
        shark = &e.createObject("Shark");
        skel = &shark->addComponent<SkeletonAnimation>();
        skel->setSkeletonData(placeholder());
    }

    Engine e;
    // Neither pointer owns anything: both refer to objects created through the engine, so they are
    // used only while e lives.
    GameObject* shark = nullptr;
    SkeletonAnimation* skel = nullptr;
};

TEST_F(SkeletonTest, BuildsBonesAsNamedChildrenInRestPose) {
    ASSERT_NE(skel->bone("fin"), nullptr);
    EXPECT_EQ(skel->bone("fin")->parent(), skel->bone("body"));
    EXPECT_EQ(skel->bone("root")->parent(), &shark->transform());
    // The angle is local, so the 10 degrees are relative to body, not to the shark.
    EXPECT_NEAR(zAngle(*skel->bone("fin")), 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(skel->bone("tail")->localPosition().x, -1.5f);
}

TEST_F(SkeletonTest, PlaysAndLoopsByName) {
    ASSERT_TRUE(skel->setAnimation("wander", true));
    skel->advance(0.5f);
    EXPECT_NEAR(zAngle(*skel->bone("tail")), 0.0f, 1e-3f);  // -20 -> 20 half way
    EXPECT_NEAR(skel->bone("body")->localPosition().y, 0.05f, 1e-4f);
    skel->advance(2.0f);  // one loop later: the same pose
    EXPECT_NEAR(zAngle(*skel->bone("tail")), 0.0f, 1e-3f);
    // A failed switch returns false and leaves the running clip in place.
    EXPECT_FALSE(skel->setAnimation("missing", true));
    EXPECT_EQ(skel->currentAnimation(), "wander");
}

TEST_F(SkeletonTest, SettingTheSameAnimationAgainDoesNotRestart) {
    skel->setAnimation("wander", true);
    skel->advance(0.5f);
    skel->setAnimation("wander", true);
    // A restart would give 0 here; only the switch to another clip below resets the time.
    EXPECT_FLOAT_EQ(skel->trackTime(), 0.5f);
    skel->setAnimation("attack", true);
    EXPECT_FLOAT_EQ(skel->trackTime(), 0.0f);
}

TEST_F(SkeletonTest, MixCrossFadesOverTheMixTime) {
    skel->setAnimation("wander", true);
    skel->advance(1.0f);  // tail at +20
    skel->setAnimation("attack", true);
    ASSERT_TRUE(skel->isMixing());
    // The outgoing clip keeps running while it fades. Frozen at +20 it would average with -24 to
    // -2; moving on to 18 it gives -3, and the tolerance tells the two apart.
    skel->advance(0.05f);  // half of the 0.1 s wander -> attack mix
    EXPECT_NEAR(skel->mixAlpha(), 0.5f, 1e-4f);
    // wander at 1.05: 20 - 40 * 0.05 = 18; attack at 0.05: -40 + 320 * 0.05 = -24
    EXPECT_NEAR(zAngle(*skel->bone("tail")), (18.0f + -24.0f) / 2.0f, 1e-2f);
    // 0.05 + 0.06 = 0.11 s is past the 0.1 s mix, so the pose is attack alone: -40 + 320 * 0.11 =
    // -4.8.
    skel->advance(0.06f);
    EXPECT_FALSE(skel->isMixing());
    EXPECT_NEAR(zAngle(*skel->bone("tail")), -40.0f + 320.0f * 0.11f, 1e-2f);
}

TEST_F(SkeletonTest, MixTimesComeFromTheMostSpecificEntry) {
    const SkeletonData* d = skel->skeletonData();
    // The pair is ordered: wander to attack takes 0.1 s, attack to wander 0.2 s.
    EXPECT_FLOAT_EQ(d->mixDuration("wander", "attack"), 0.1f);
    EXPECT_FLOAT_EQ(d->mixDuration("attack", "dead"), 0.5f);
    EXPECT_FLOAT_EQ(d->mixDuration("attack", "wander"), 0.2f);
}

TEST_F(SkeletonTest, QueuedAnimationStartsWhenThePassEnds) {
    skel->setAnimation("attack", false);
    skel->addAnimation("wander", true);
    skel->advance(0.4f);
    EXPECT_EQ(skel->currentAnimation(), "attack");
    // 0.6 s in total against an attack pass of 0.5 s leaves 0.1 s, which wander must already have
    // played.
    skel->advance(0.2f);
    EXPECT_EQ(skel->currentAnimation(), "wander");
    EXPECT_NEAR(skel->trackTime(), 0.1f, 1e-4f);  // the overshoot carries over
}

TEST_F(SkeletonTest, AdvancesThroughTheModuleEachFrame) {
    skel->setAnimation("wander", true);
    // Nothing here calls advance, so the time can only come from the module; 30 frames giving 0.5
    // s means steps of 1/60 s.
    for (int i = 0; i < 30; ++i) {
        e.frame();
    }
    EXPECT_NEAR(skel->trackTime(), 0.5f, 1e-4f);
}

TEST(SkeletonAssets, LoadThroughResourcesAndPlayFromFields) {
    engine::EngineConfig cfg;
    cfg.assetRoot = dataRoot();
    Engine e(cfg);
    engine::AnimationModule::install(e);
    auto data = e.resources().load<SkeletonData>("Skeletons/Placeholder");
    ASSERT_TRUE(data);
    EXPECT_NE(data->findAnimation("attack"), nullptr);
    GameObject& shark = e.createObject("Shark");
    auto& skel = shark.addComponent<SkeletonAnimation>();
    skel.setSkeletonData(data);
    skel.setAnimation("wander", true);
    for (int i = 0; i < 30; ++i) {
        e.frame();
    }
    // The tail turns 40 degrees a second here, so 0.05 degrees allows a little over a millisecond
    // of drift over the 30 frames.
    EXPECT_NEAR(zAngle(*skel.bone("tail")), 0.0f, 0.05f);
}

TEST(SkeletonDataCheck, BonesMustExistAndParentsComeFirst) {
    // The first document names a parent that is listed only later; the second animates a bone that
    // is not in the list.
    const char* bad[] = {
        R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
        R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "timelines": [{"bone": "q"}]}]})",
    };
    for (const char* json : bad) {
        EXPECT_THROW(SkeletonData::fromJson(Json::parse(json), "s.json"), engine::DataError)
            << json;
    }
}

}  // namespace
