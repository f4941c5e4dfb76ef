/*
 * Checks that the layer matrix decides which objects collide, and that layer names and ignored
 * pairs load from JSON. The drop tests let a box fall on a floor and tell from its height whether
 * the pair collided; others read the matrix directly or move a box to another layer in
 * mid-contact. The file tests write settings to a temporary directory, load them into a fresh
 * Engine and expect a malformed file to leave the defaults standing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "physics_test_util.hpp"

namespace engine::test {
namespace {

struct LayerPair {
    int ground;
    int box;
};

class LayerMatrixDrop : public ::testing::TestWithParam<LayerPair> {};

// Layers above 15 do not fit Box2D's 16 filter bits; the matrix decides for all 32.
TEST_P(LayerMatrixDrop, IgnoredPairFallsThroughOthersLand) {
    auto [groundLayer, boxLayer] = GetParam();
    // Both settings run on the same scene, so the landing shows that the fall comes from the
    // ignored pair and not from a missing floor.
    for (bool ignore : {false, true}) {
        Engine e;
        makeGround(e).setLayer(groundLayer);
        Rigidbody2D& box = makeBox(e, "box", {0.0f, 2.0f});
        box.gameObject().setLayer(boxLayer);
        e.physics().ignoreLayerCollision(groundLayer, boxLayer, ignore);
        // Asked with the layers swapped, since the matrix has to be symmetric.
        EXPECT_EQ(e.physics().getIgnoreLayerCollision(boxLayer, groundLayer), ignore);
        runFor(e, 1.5f);
        if (ignore) {
            // Unhindered, 1.5 s of fall covers about 11 units, far beyond -2.
            EXPECT_LT(box.position().y, -2.0f) << groundLayer << "/" << boxLayer;
        } else {
            EXPECT_NEAR(box.position().y, 0.5f, 0.05f) << groundLayer << "/" << boxLayer;
        }
    }
}

// The pairs lie below the 16-bit boundary, above it, across it and right at it (15 and 16). Two of
// them set a layer against itself.
INSTANTIATE_TEST_SUITE_P(Physics, LayerMatrixDrop,
                         ::testing::Values(LayerPair{0, 0}, LayerPair{3, 20}, LayerPair{16, 31},
                                           LayerPair{31, 31}, LayerPair{15, 16}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ, so both layer numbers are spelled into them.
                             return "Ground" + std::to_string(info.param.ground) + "Box" +
                                    std::to_string(info.param.box);
                         });

TEST(Layers, IgnoringOnePairLeavesTheBitsAroundIt) {
    Engine e;
    e.physics().ignoreLayerCollision(17, 29);
    EXPECT_TRUE(e.physics().getIgnoreLayerCollision(29, 17));
    EXPECT_FALSE(e.physics().getIgnoreLayerCollision(1, 29));   // same low bits as 17
    EXPECT_FALSE(e.physics().getIgnoreLayerCollision(17, 13));  // same low bits as 29
    EXPECT_FALSE(e.physics().getIgnoreLayerCollision(17, 17));
    // The mask starts with all 32 bits set, so ignoring one pair clears just bit 29. The cast lets
    // it be compared as an unsigned pattern.
    EXPECT_EQ(static_cast<uint32_t>(e.physics().layerCollisionMask(17)), ~(1u << 29));
}

TEST(Layers, ChangingTheLayerAtRunTimeRefiltersAtOnce) {
    Engine e;
    GameObject& ground = makeGround(e);
    auto& groundLog = ground.addComponent<CallbackLog>();
    Rigidbody2D& box = makeBox(e, "box", {0.0f, 0.5f});
    // Has no effect yet: the box is still on its first layer and must land, giving the ground one
    // contact to lose later.
    e.physics().ignoreLayerCollision(0, 22);
    runFor(e, 1.0f);
    ASSERT_NEAR(box.position().y, 0.5f, 0.05f);
    ASSERT_EQ(groundLog.count("collisionEnter"), 1);

    box.gameObject().setLayer(22);
    runFor(e, 1.0f);
    EXPECT_LT(box.position().y, -1.0f);
    // The contact ends through filtering and not through the bodies moving apart, yet the exit
    // callback must still arrive, once.
    EXPECT_EQ(groundLog.count("collisionExit"), 1);
}

class LayerFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the directories of different tests in one run apart, so one
        // TearDown cannot remove another's file.
        dir = std::filesystem::temp_directory_path() /
              ("ragdrive_layers_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path write(const std::string& text) {
        auto p = dir / "physics.json";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed on for reading.
        std::ofstream(p) << text;
        return p;
    }

    std::filesystem::path dir;
};

TEST_F(LayerFile, NamesAndIgnoredPairsByNameOrNumber) {
    Engine e;
    std::string error;
    // A name's place in the array is its layer number, and empty strings keep unnamed places: Car
    // stands at index 9, PlayerOutCar at 20. Pairs may use names or numbers.
    ASSERT_TRUE(e.physics().loadLayerSettings(
        write(
            R"({"format": 1, "layers": ["Default", "", "", "", "", "", "", "", "", "Car", "", "", "", "", "", "", "",
                            "", "", "", "PlayerOutCar"],
                  "ignoreCollisions": [["Car", "PlayerOutCar"], [3, 30]]})"),
        error))
        << error;
    EXPECT_EQ(e.physics().nameToLayer("PlayerOutCar"), 20);
    EXPECT_EQ(e.physics().layerName(9), "Car");
    EXPECT_EQ(e.physics().nameToLayer("Nope"), -1);
    EXPECT_TRUE(e.physics().getIgnoreLayerCollision(20, 9));
    EXPECT_TRUE(e.physics().getIgnoreLayerCollision(30, 3));
    EXPECT_FALSE(e.physics().getIgnoreLayerCollision(9, 9));
}

TEST_F(LayerFile, BadFilesKeepTheDefaults) {
    // In order: broken syntax, an unsupported format number, an unknown key, a wrong type, a name
    // used twice, a pair with one member, an undefined name, and a layer beyond 31.
    const char* bad[] = {
        "{ not json",
        R"({"format": 2, "layers": ["Default"]})",
        R"({"format": 1, "layer": ["Default"]})",
        R"({"layers": "Default"})",
        R"({"layers": ["Default", "A", "A"]})",
        R"({"ignoreCollisions": [["Default"]]})",
        R"({"ignoreCollisions": [["Default", "Missing"]]})",
        R"({"ignoreCollisions": [[0, 32]]})",
    };
    for (const char* text : bad) {
        Engine e;
        std::string error;
        EXPECT_FALSE(e.physics().loadLayerSettings(write(text), error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(e.physics().nameToLayer("Default"), 0);
        EXPECT_FALSE(e.physics().getIgnoreLayerCollision(0, 0));
    }
}

TEST_F(LayerFile, MissingFileIsTheDefaults) {
    Engine e;
    std::string error;
    // Unlike a malformed file, an absent one counts as success.
    EXPECT_TRUE(e.physics().loadLayerSettings(dir / "absent.json", error));
    EXPECT_EQ(e.physics().layerName(0), "Default");
}

TEST(Layers, ShippedSettingsNameTheGameLayers) {
    Engine e;
    std::string error;
    ASSERT_TRUE(e.physics().loadLayerSettings(
        std::filesystem::path(RAGDRIVE_ASSET_DIR) / "ProjectSettings/physics.json", error))
        << error;
    EXPECT_EQ(e.physics().nameToLayer("Default"), 0);
    // An unknown name gives -1, so this asks only that the layer exists and leaves its number
    // free.
    EXPECT_GE(e.physics().nameToLayer("PlayerOutCar"), 0);
}

}  // namespace
}  // namespace engine::test
