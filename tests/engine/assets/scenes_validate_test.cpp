/*
 * Small JSON asset trees are written to a scratch folder and then read in two ways. The scene
 * tests attach the resources, switch scenes in a live engine and look at the objects built, or at
 * the failure left behind. The validation tests skip attaching and run the checker over the files,
 * comparing the errors it collects. In both, the files must be written before the call that reads
 * them.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "asset_test_support.hpp"
#include "engine/assets/validate.hpp"

namespace assets_test {
namespace {

using engine::DataError;

class ScenesTest : public AssetTest {};

TEST_F(ScenesTest, AttachLoadsTheBuildListAndScenesComeFromData) {
    write("Scenes/build.json", R"({"format": 1, "scenes": ["Menu", "Level"]})");
    write("Scenes/Menu.json", R"({"format": 1, "objects": [{"name": "Title"}]})");
    // The reference "1:Marker" joins an object id and a component type, so Player's partner
    // resolves to the Marker on Ground, which has id 1.
    write("Scenes/Level.json", R"({"format": 1, "objects": [
        {"id": 1, "name": "Ground", "components": [{"type": "Marker", "fields": {"value": 1}}]},
        {"name": "Player", "components": [{"type": "Marker", "fields": {"partner": {"ref": "1:Marker"}}}]}]})");
    write("Resources/Car.json", R"({"format": 1, "objects": [{"name": "Car"}]})");
    resources().attach();
    EXPECT_EQ(engine_.scenes().buildList(), (std::vector<std::string>{"Menu", "Level"}));
    EXPECT_EQ(engine_.scenes().buildIndexOf("Level"), 1);

    engine_.scenes().switchNow("Menu");
    EXPECT_TRUE(engine_.find("Title"));
    // Index 1 is Level's place in the build list. The result is looked at after a frame, whereas
    // switchNow above needed none.
    ASSERT_TRUE(engine_.scenes().loadScene(1));
    engine_.frame();
    EXPECT_EQ(engine_.scenes().activeSceneName(), "Level");
    EXPECT_FALSE(engine_.find("Title"));
    engine::GameObject* player = engine_.find("Player");
    ASSERT_TRUE(player);
    Marker* m = player->getComponent<Marker>();
    EXPECT_EQ(m->partner.get(), engine_.find("Ground")->getComponent<Marker>());
    // The 1 is Ground's value from the data, so the reference had to be usable, with its target
    // filled in, when the Marker recorded it.
    EXPECT_EQ(m->partnerValueAtAwake, 1);
    EXPECT_TRUE(engine_.failure().empty());
}

TEST_F(ScenesTest, ABadSceneFailsTheRunWithFileAndPointer) {
    write("Scenes/build.json", R"({"format": 1, "scenes": ["Broken"]})");
    write("Scenes/Broken.json", R"({"format": 1, "objects": [{"name": "A",
        "components": [{"type": "Marker", "fields": {"value": true}}]}]})");
    resources().attach();
    // A bad scene does not throw here: the error ends up in the engine's failure text. Attaching
    // got past the same file without complaint.
    engine_.scenes().switchNow("Broken");
    EXPECT_NE(engine_.failure().find("Scenes/Broken.json: /objects/0/components/0/fields/value: "
                                     "expected integer, found true"),
              std::string::npos)
        << engine_.failure();
    EXPECT_FALSE(engine_.find("A"));  // nothing of it was built
}

TEST_F(ScenesTest, ABadBuildListIsReported) {
    write("Scenes/build.json", R"({"format": 1, "scenes": ["Menu", 3]})");
    // Unlike a bad scene, a bad build list throws from attach itself. The pointer counts from
    // zero, so /scenes/1 is the number 3 standing where a name belongs.
    DataError e = errorOf([&] { resources().attach(); });
    EXPECT_EQ(e.file(), "Scenes/build.json");
    EXPECT_EQ(e.pointer(), "/scenes/1");
}

class ValidateTest : public AssetTest {};

TEST_F(ValidateTest, CleanAssetsHaveNoErrors) {
    write("Scenes/build.json", R"({"format": 1, "scenes": ["Main", "Sandbox"]})");
    write("Scenes/Main.json", R"({"format": 1, "objects": [{"children": [{"prefab": "Car"}]}]})");
    // Sandbox has no JSON file. This registration satisfies its build list entry; an entry with
    // neither is reported, as Missing is in the next test.
    engine_.scenes().registerScene("Sandbox", [](engine::Engine&) {});  // made in code
    write("Resources/Car.json", R"({"format": 1, "objects": [{"components": [
        {"type": "Everything", "fields": {"data": "Info", "spawn": "Car"}}]}]})");
    // Info names itself as its next asset, and Car's spawn field names Car. Such cycles through
    // fields are accepted, unlike a prefab nested inside itself.
    write("Resources/Info.json",
          R"({"format": 1, "type": "TestData", "fields": {"next": "Info"}})");
    write("ProjectSettings/physics.json", R"({"format": 1, "layers": ["Default", "Ground"]})");
    write("Sprites/car.svg", "<svg/>");
    std::ostringstream out;
    EXPECT_EQ(engine::validateAssets(engine_, out), 0) << out.str();
    EXPECT_EQ(out.str(), "");
}

TEST_F(ValidateTest, CollectsEveryErrorWithFileAndPointer) {
    // Two faults in the list: Missing has no scene behind it, and the second Main is a duplicate,
    // reported at index 2 and not at the first use.
    write("Scenes/build.json", R"({"format": 1, "scenes": ["Main", "Missing", "Main"]})");
    // Six errors come from this one scene: layer 40, text for an integer, a reference to the
    // absent id 9, an unknown component type, a repeated id and an absent prefab. One error does
    // not hide the next.
    write("Scenes/Main.json", R"({"format": 1, "objects": [
        {"id": 1, "name": "A", "layer": 40, "components": [
            {"type": "Marker", "fields": {"value": "one", "partner": {"ref": 9}}},
            {"type": "Nope"}]},
        {"id": 1, "name": "B", "children": [{"prefab": "Gone"}]}]})");
    write("Resources/Info.json", R"({"format": 1, "type": "TestData",
        "fields": {"power": 1.5, "next": "Nowhere", "extra": 1}})");
    write("Resources/Syntax.json", "{\"format\": 1,");
    // The unsupported format is the one error expected for this file.
    write("Resources/Future.json", R"({"format": 2, "type": "TestData"})");
    write("Resources/Neither.json", R"({"format": 1})");
    write("Resources/Loop.json",
          R"({"format": 1, "objects": [{"children": [{"prefab": "Loop"}]}]})");
    write("Sounds/readme.md", "not checked");

    std::vector<DataError> errors = engine::checkAssets(resources());
    std::vector<std::string> found;
    for (const DataError& e : errors) {
        // An error about a whole document has an empty pointer, which leaves the trailing space
        // seen for Neither and Syntax below.
        found.push_back(e.file() + " " + e.pointer());
    }
    // Order counts in this comparison. Files come in byte order, so Main.json precedes build.json.
    // Within Main.json, errors in field values follow those in structure, which is why /objects/1
    // appears before the fields of /objects/0.
    EXPECT_EQ(found, (std::vector<std::string>{
                         "Resources/Future.json /format",
                         "Resources/Info.json /fields/extra",
                         "Resources/Info.json /fields/power",
                         "Resources/Info.json /fields/next",
                         "Resources/Loop.json /objects/0/children/0/prefab",
                         "Resources/Neither.json ",
                         "Resources/Syntax.json ",
                         "Scenes/Main.json /objects/0/layer",
                         "Scenes/Main.json /objects/0/components/1/type",
                         "Scenes/Main.json /objects/1/id",
                         "Scenes/Main.json /objects/1/children/0/prefab",
                         "Scenes/Main.json /objects/0/components/0/fields/value",
                         "Scenes/Main.json /objects/0/components/0/fields/partner/ref",
                         "Scenes/build.json /scenes/1",
                         "Scenes/build.json /scenes/2",
                     }));

    std::ostringstream out;
    // The return value is the error count, 15 here, and 0 for the valid assets above.
    EXPECT_EQ(engine::validateAssets(engine_, out), static_cast<int>(errors.size()));
    EXPECT_NE(out.str().find("Scenes/Main.json: /objects/0/layer: expected a layer 0..31, found "
                             "number 40\n"),
              std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace assets_test
