/*
 * Checks how paths become loaded assets, using small JSON files written into a test folder. Each
 * test writes its files first and then asks resources() to load, list or check them by path,
 * without the Resources folder or the .json ending. The tests cover sharing and reloading,
 * references between assets, the choice between data assets and templates, and loaders for further
 * kinds. Failures are compared by file, pointer and message, so the wording of errors is fixed
 * here too.
 */
#include <gtest/gtest.h>

#include "asset_test_support.hpp"

namespace assets_test {
namespace {

using engine::DataError;

class ResourcesTest : public AssetTest {};

TEST_F(ResourcesTest, OnePathLoadsToOneSharedAsset) {
    write("Resources/Data/A.json",
          R"({"format": 1, "type": "TestData", "fields": {"power": 3, "next": "Data/B"}})");
    write("Resources/Data/B.json",
          R"({"format": 1, "type": "TestData", "fields": {"label": "b"}})");
    // Loading A also loads B, because A's "next" names it. The later load of B must return that
    // same object and not a second copy.
    auto a = resources().load<TestData>("Data/A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->power, 3);
    EXPECT_EQ(a->path(), "Data/A");
    // The name is the last segment of the path.
    EXPECT_EQ(a->name(), "A");
    EXPECT_EQ(resources().load<TestData>("Data/A"), a);
    ASSERT_TRUE(a->next);
    EXPECT_EQ(a->next.get(), resources().load<TestData>("Data/B").get());
    EXPECT_EQ(a->next->label, "b");
}

// Files are read once within a load, not kept past it: a forgotten asset is read from its
// file as it is now, whether it changed or was broken before.
TEST_F(ResourcesTest, AFileIsReadAgainByTheNextLoad) {
    write("Resources/A.json", R"({"format": 1, "type": "TestData", "fields": {"power": 1}})");
    EXPECT_EQ(resources().load<TestData>("A")->power, 1);
    // Has the cache forget A, so that the next load goes to the changed file.
    resources().clearCache();
    write("Resources/A.json", R"({"format": 1, "type": "TestData", "fields": {"power": 2}})");
    EXPECT_EQ(resources().load<TestData>("A")->power, 2);

    write("Resources/B.json", R"({"format": 1, "type": "TestData", "fields": {"next": "C"}})");
    // Cut off in the middle, so C cannot be parsed and B, which refers to it, cannot load either.
    write("Resources/C.json", R"({"format": 1, "type": "TestData", "fields": {"power": )");
    EXPECT_THROW(resources().load<TestData>("B"), DataError);
    write("Resources/C.json", R"({"format": 1, "type": "TestData", "fields": {"power": 5}})");
    // There is no clearCache between the failure and this load, so it works only if the failed
    // attempt left neither B nor C behind.
    EXPECT_EQ(resources().load<TestData>("B")->next->power, 5);
}

// While A is being read, B is loaded and asks for A again. That inner request has to get the A
// already under way, since starting afresh would never end; this is why the last check compares
// addresses.
TEST_F(ResourcesTest, AssetsMayReferToEachOtherInACircle) {
    write("Resources/A.json", R"({"format": 1, "type": "TestData", "fields": {"next": "B"}})");
    write("Resources/B.json", R"({"format": 1, "type": "TestData", "fields": {"next": "A"}})");
    auto a = resources().load<TestData>("A");
    ASSERT_TRUE(a->next);
    EXPECT_EQ(a->next->next.get(), a.get());
}

TEST_F(ResourcesTest, LoadErrorsNameFileAndPointer) {
    write("Resources/Wrong.json", R"({"format": 1, "type": "OtherData", "fields": {}})");
    write("Resources/Typo.json", R"({"format": 1, "type": "TestData", "fields": {"powr": 1}})");
    write("Resources/Dangling.json",
          R"({"format": 1, "type": "TestData", "fields": {"next": "Nowhere"}})");
    write("Resources/Unknown.json", R"({"format": 1, "type": "Mystery"})");
    write("Resources/Old.json", R"({"type": "TestData"})");
    // Here what is the full error text, compared exactly. When the pointer is empty its part is
    // dropped, as in "Resources/Old.json: missing ...".
    struct Case {
        const char* path;
        const char* what;
    };
    // A dangling reference is reported in the file that holds it, with the absent file named in
    // brackets. The two bad paths are reported without .json, as the path itself is refused;
    // "/etc/passwd" shows a double slash because it is appended to "Resources/".
    for (const Case& c : {
             Case{"Wrong", "Resources/Wrong.json: /type: expected a TestData, found OtherData"},
             Case{"Typo", "Resources/Typo.json: /fields/powr: unknown field 'powr' of TestData"},
             Case{"Dangling",
                  "Resources/Dangling.json: /fields/next: no TestData 'Nowhere' "
                  "(Resources/Nowhere.json does not exist)"},
             Case{"Unknown", "Resources/Unknown.json: /type: unknown data asset type Mystery"},
             Case{"Old", "Resources/Old.json: missing \"format\": 1"},
             Case{"Missing", "Resources/Missing.json: cannot open file"},
             Case{"../Scenes/build",
                  "Resources/../Scenes/build: bad asset path: "
                  "'../Scenes/build' has an empty, '.' or '..' segment"},
             Case{"/etc/passwd",
                  "Resources//etc/passwd: bad asset path: '/etc/passwd' is not a "
                  "relative path with '/' separators"},
         }) {
        DataError e = errorOf([&] { resources().load<TestData>(c.path); });
        EXPECT_STREQ(e.what(), c.what);
    }
    // A broken file is not cached: fixed, it loads.
    write("Resources/Typo.json", R"({"format": 1, "type": "TestData", "fields": {"power": 1}})");
    EXPECT_EQ(resources().load<TestData>("Typo")->power, 1);
}

// The folder mixes two data types, a template and a file that is not JSON, and loadAll must pass
// over whatever is not of the requested type without an error.
TEST_F(ResourcesTest, LoadAllTakesTheTypeSortedByPath) {
    write("Resources/Cars/b.json", R"({"format": 1, "type": "TestData", "fields": {"power": 2}})");
    write("Resources/Cars/a.json", R"({"format": 1, "type": "TestData", "fields": {"power": 1}})");
    write("Resources/Cars/Sub/c.json",
          R"({"format": 1, "type": "TestData", "fields": {"power": 3}})");
    write("Resources/Cars/other.json", R"({"format": 1, "type": "OtherData"})");
    write("Resources/Cars/Car.json", R"({"format": 1, "objects": [{"name": "Car"}]})");
    write("Resources/Cars/notes.md", "not data");

    auto all = resources().loadAll<TestData>("Cars");
    std::vector<std::string> paths;
    for (auto& a : all) {
        paths.push_back(a->path());
    }
    // Sorted by character code, in which capitals come before small letters: the S of "Sub" is 83
    // and "a" is 97, so Cars/Sub/c comes first and Cars/a is all[1].
    EXPECT_EQ(paths, (std::vector<std::string>{"Cars/Sub/c", "Cars/a", "Cars/b"}));
    EXPECT_EQ(all[1], resources().load<TestData>("Cars/a"));  // the same shared objects

    // With false, subfolders are left out, which drops Cars/Sub/c and leaves two.
    auto top = resources().loadAll<TestData>("Cars", false);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]->path(), "Cars/a");

    auto templates = resources().loadAll<engine::Prefab>("Cars");
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0]->path(), "Cars/Car");
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(resources().loadAll<TestData>("NoSuchFolder").empty());
}

// A known type other than the requested one is skipped, but "TestDta" is no known type. Skipping
// it would hide a misspelled asset, so the whole call fails and names the file.
TEST_F(ResourcesTest, LoadAllDoesNotSkipBrokenFiles) {
    write("Resources/Maps/a.json", R"({"format": 1, "type": "TestData"})");
    write("Resources/Maps/b.json", R"({"format": 1, "type": "TestDta"})");
    DataError e = errorOf([&] { resources().loadAll<TestData>("Maps"); });
    EXPECT_EQ(e.file(), "Resources/Maps/b.json");
    EXPECT_EQ(e.pointer(), "/type");
}

TEST_F(ResourcesTest, TemplateErrorsNameFileAndPointer) {
    // The comma after "Car" is character 41, and the error is expected at the closing brace that
    // follows it, column 42.
    write("Resources/Bad/Syntax.json", "{\"format\": 1, \"objects\": [{\"name\": \"Car\",}]}");
    write("Resources/Bad/WrongType.json", R"({"format": 1, "objects": [{"name": "Car",
        "children": [{"name": "Wheel"}, {"name": "Body", "components": [
            {"type": "Marker", "fields": {"value": "heavy"}}]}]}]})");
    // The only id in this file is 1. References in a template are looked up among its own objects,
    // so 7 leads nowhere.
    write("Resources/Bad/DanglingId.json", R"({"format": 1, "objects": [{"id": 1, "name": "Car",
        "components": [{"type": "Marker", "fields": {"partner": {"ref": 7}}}]}]})");
    write("Resources/Bad/DanglingAsset.json", R"({"format": 1, "objects": [{"name": "Car",
        "components": [{"type": "Everything", "fields": {"data": "Data/Gone"}}]}]})");
    write("Resources/Bad/Layer.json",
          R"({"format": 1, "objects": [{"name": "Car", "layer": 32}]})");
    write(
        "Resources/Bad/Type.json",
        R"({"format": 1, "objects": [{"name": "Car", "components": [{"type": "Rigidbody9D"}]}]})");
    write("Resources/Bad/TwoRoots.json", R"({"format": 1, "objects": [{}, {}]})");
    write("Resources/Bad/Nested.json",
          R"({"format": 1, "objects": [{"name": "Car", "children": [{"prefab": "Bad/Gone"}]}]})");
    // File and pointer are compared as a whole, the message only in part. The pointer goes down
    // through children and components by index, counting from 0, so /children/1 is the Body and
    // not the Wheel.
    struct Case {
        const char* path;
        const char* pointer;
        const char* message;  // contained
    };
    for (const Case& c : {
             Case{"Bad/Syntax", "", "line 1, column 42"},
             Case{"Bad/WrongType", "/objects/0/children/1/components/0/fields/value",
                  "expected integer, found string 'heavy'"},
             Case{"Bad/DanglingId", "/objects/0/components/0/fields/partner/ref",
                  "no object with id 7 in this file"},
             Case{"Bad/DanglingAsset", "/objects/0/components/0/fields/data",
                  "no TestData 'Data/Gone'"},
             Case{"Bad/Layer", "/objects/0/layer", "expected a layer 0..31, found number 32"},
             Case{"Bad/Type", "/objects/0/components/0/type", "unknown type Rigidbody9D"},
             Case{"Bad/TwoRoots", "/objects", "one root object, found 2"},
             Case{"Bad/Nested", "/objects/0/children/0/prefab", "no Prefab 'Bad/Gone'"},
         }) {
        DataError e = errorOf([&] { resources().load<engine::Prefab>(c.path); });
        EXPECT_EQ(e.file(), "Resources/" + std::string(c.path) + ".json");
        EXPECT_EQ(e.pointer(), c.pointer) << e.what();
        EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
    }
}

// Unlike data assets, which may refer to each other in a circle, templates contain copies of one
// another: A holds B, which holds A, and building that would never finish. Only the phrase is
// checked, not which of the two files is named.
TEST_F(ResourcesTest, ATemplateThatContainsItselfIsAnError) {
    write("Resources/Loop/A.json",
          R"({"format": 1, "objects": [{"children": [{"prefab": "Loop/B"}]}]})");
    write("Resources/Loop/B.json",
          R"({"format": 1, "objects": [{"children": [{"prefab": "Loop/A"}]}]})");
    DataError e = errorOf([&] { resources().load<engine::Prefab>("Loop/A"); });
    EXPECT_NE(std::string(e.what()).find("contains itself"), std::string::npos) << e.what();
}

// The content decides what a file is: "type" makes it a data asset and "objects" a template.
// Asking for the wrong kind makes load throw, while check returns the reason as text.
TEST_F(ResourcesTest, DataAssetsAndTemplatesAreNotMixedUp) {
    write("Resources/Thing.json", R"({"format": 1, "type": "TestData"})");
    write("Resources/Box.json", R"({"format": 1, "objects": [{"name": "Box"}]})");
    EXPECT_NE(errorOf([&] { resources().load<engine::Prefab>("Thing"); })
                  .message()
                  .find("expected a template"),
              std::string::npos);
    EXPECT_NE(
        errorOf([&] { resources().load<TestData>("Box"); }).message().find("found a template"),
        std::string::npos);
    EXPECT_EQ(resources().check(TestData::staticType(), "Box"),
              "Resources/Box.json is a template, not a TestData");
    EXPECT_EQ(resources().check(OtherData::staticType(), "Thing"),
              "Resources/Thing.json is a TestData, not a OtherData");
    EXPECT_TRUE(resources().exists(engine::Prefab::staticType(), "Box"));
}

// A loader for another kind of asset, in its own folder.
class Clip : public engine::Asset {
    // Gives Clip a type of its own, under which its loader is added and whose name appears in
    // messages such as "no Clip 'boom'".
    RAGDRIVE_TYPE(Clip, engine::Asset)
};

TEST_F(ResourcesTest, OtherAssetKindsComeThroughTheirLoaders) {
    // The content does not matter, as the loader below looks only at whether the file exists.
    write("Sounds/crash.wav", "RIFF");
    engine::AssetLoader loader;
    loader.exists = [](const engine::Resources& r, const std::string& path) {
        return std::filesystem::exists(r.root() / "Sounds" / (path + ".wav"));
    };
    loader.load = [](engine::Resources& r,
                     const std::string& path) -> std::shared_ptr<engine::Asset> {
        if (!std::filesystem::exists(r.root() / "Sounds" / (path + ".wav"))) {
            // Null reports that there is no such asset; load turns it into a DataError, as the
            // last check shows.
            return nullptr;
        }
        // The loader sets no path on the new Clip, yet the test expects "crash", so filling it in
        // is left to Resources. Each call makes a new Clip, so the equal pointers below show that
        // the second load came from the cache.
        return std::make_shared<Clip>();
    };
    resources().addLoader(Clip::staticType(), loader);
    auto clip = resources().load<Clip>("crash");
    EXPECT_EQ(clip->path(), "crash");
    EXPECT_EQ(resources().load<Clip>("crash"), clip);
    EXPECT_TRUE(resources().exists(Clip::staticType(), "crash"));
    EXPECT_EQ(resources().check(Clip::staticType(), "boom"), "no Clip 'boom'");
    EXPECT_THROW(resources().load<Clip>("boom"), DataError);
}

}  // namespace
}  // namespace assets_test
