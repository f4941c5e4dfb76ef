// The data check refuses achievements that would share flags, never complete or grant nothing.
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "app/validate.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(AchievementData, TheShippedCatalogueIsSound) {
    // Errors go to a stream so that a failing run prints each complaint beside the count; a return
    // of zero means no problems.
    std::ostringstream errors;
    EXPECT_EQ(app::validateData(RAGDRIVE_ASSET_DIR, errors), 0) << errors.str();
}

TEST(AchievementData, BrokenAchievementsAreNamed) {
    test_support::TempDir dir("ragdrive-achievements");
    // The broken files are added to a full copy of the shipped data, so air_1 has a real
    // achievement to collide with and the shipped tree stays untouched.
    std::filesystem::copy(RAGDRIVE_ASSET_DIR, dir.path(), std::filesystem::copy_options::recursive);
    // The head leaves both the fields object and the outer object open, so each file below has to
    // end with two extra closing braces.
    const std::string head =
        R"({"format": 1, "type": "AchievementScriptObjectable", "fields": {"TopAchievement": "x", )";
    dir.write("Resources/Achievement/zz_twice.json",
              head + R"("id": "air_1", "_TypeMission": "AirTime", "_TypeAchievement": "gold",
                 "_GoldBonus": {"_Gold": 5}, "_AirTimeReach": {"MaxAirTimeReach": 1}}})");
    dir.write(
        "Resources/Achievement/zz_fractures.json",
        head + R"("id": "zz_f", "_TypeMission": "Fractures", "_TypeAchievement": "gold_map"}})");
    dir.write("Resources/Achievement/zz_nobody.json",
              head + R"("id": "", "_TypeMission": "Height", "_TypeAchievement": "gold_vehicle",
                 "_Gold_Vehicle": {"VehicleBonus": "None"}}})");
    std::ostringstream errors;
    // The return value counts problems, not files: one for the repeated id, two for zz_fractures
    // and two for zz_nobody make five.
    EXPECT_EQ(app::validateData(dir.path(), errors), 5);
    const std::string text = errors.str();
    EXPECT_NE(text.find("zz_twice': id 'air_1' used twice"), std::string::npos) << text;
    EXPECT_NE(text.find("zz_fractures': no run records"), std::string::npos) << text;
    EXPECT_NE(text.find("zz_fractures': this reward kind grants nothing"), std::string::npos);
    EXPECT_NE(text.find("zz_nobody': empty id"), std::string::npos) << text;
    EXPECT_NE(text.find("zz_nobody': no vehicle of the reward's kind"), std::string::npos);
}

}  // namespace
