/*
 * Checks how the fields of a component are written to JSON and read back, and how a JSON text is
 * parsed before that. The field tests share a fixture that holds two live objects, two assets and
 * a TestLinks, which turns references into ids or paths and back. A test fills an Everything,
 * sends it through a JsonWriter or JsonReader, and compares values or the collected DataErrors.
 * The JsonFile and JsonPointer tests need no fixture: they call the parsing, format and pointer
 * functions directly. Many expectations depend on the ids 1 and 2 and the asset paths set up in
 * the fixture's constructor.
 */
#include <map>

#include <gtest/gtest.h>

#include "asset_test_support.hpp"
#include "engine/assets/json_file.hpp"
#include "engine/assets/json_reader.hpp"
#include "engine/assets/json_writer.hpp"
#include "engine/assets/object_tree.hpp"

namespace assets_test {
namespace {

using engine::DataError;
using engine::GameObject;
using engine::Json;

// Ids of a few live objects, for reading and writing references outside a file.
class TestLinks final : public engine::ObjectLinks, public engine::AssetLinks {
public:
    // Raw pointers that own nothing, so the objects must outlive this map. The keys are the
    // numbers that appear under "ref" in the JSON.
    std::map<int, GameObject*> objects;
    // Keyed by the path as it stands in the JSON. The key is matched as a whole string, so it must
    // equal the path set on the asset itself for a written asset to be found again.
    std::map<std::string, std::shared_ptr<const engine::Asset>> assets;

    // Returns an empty string on success and the error text otherwise; out is assigned only on
    // success. An empty component asks for the object itself. Otherwise index counts from 0 among
    // the components that match the name, in the order the object holds them.
    std::string find(int id, std::string_view component, int index, const engine::RefKind&,
                     engine::Object*& out) override {
        auto it = objects.find(id);
        if (it == objects.end()) {
            return "no object with id " + std::to_string(id);
        }
        if (component.empty()) {
            out = it->second;
            return {};
        }
        int seen = 0;
        // The count goes up only when the type matches, because && stops early. For "Marker" with
        // index 1 on an object holding a Marker and then a SpecialMarker, the first match compares
        // 0 with 1 and is passed over, and the second compares 1 with 1 and is returned.
        for (auto& c : it->second->components()) {
            if (engine::typeNamed(c->typeInfo(), component) && seen++ == index) {
                out = c.get();
                return {};
            }
        }
        return "object " + std::to_string(id) + " has no " + std::string(component);
    }
    // Looks up by path alone; kind serves just to word the message. Success and failure are told
    // apart as in the object lookup: an empty string means out was set.
    std::string find(const std::string& path, const engine::AssetKind& kind,
                     std::shared_ptr<const engine::Asset>& out) override {
        auto it = assets.find(path);
        if (it == assets.end()) {
            return "no " + kind.type->name + " '" + path + "'";
        }
        out = it->second;
        return {};
    }

    // The reverse of the object lookup, handed to the writer as a callback. An object and its
    // transform both become the bare id, as in {"ref": 2}, while another component becomes
    // "2:Marker". That form has no index, so it leads back to the first component of that name on
    // the object.
    Json refTo(engine::Object& target) const {
        for (auto& [id, go] : objects) {
            if (&target == go || &target == &go->transform()) {
                return {{"ref", id}};
            }
            for (auto& c : go->components()) {
                if (c.get() == &target) {
                    return {{"ref", std::to_string(id) + ":" + c->typeInfo().name}};
                }
            }
        }
        // A target that belongs to none of the listed objects is written as null.
        return nullptr;
    }
};

class JsonFieldsTest : public AssetTest {
protected:
    // Plain has no Marker and Marked has one, which lets the tests ask for a component that is
    // absent (id 1) as well as one that is present (id 2). The assets are built by hand instead of
    // being loaded, so their paths are set here.
    JsonFieldsTest() {
        plain_ = &engine_.createObject("Plain");
        marked_ = &engine_.createObject("Marked");
        marker_ = &marked_->addComponent<Marker>();
        links_.objects = {{1, plain_}, {2, marked_}};
        data_ = std::make_shared<TestData>();
        data_->setPath("Data/A");
        prefab_ = std::make_shared<engine::Prefab>();
        prefab_->setPath("Things/Box");
        links_.assets = {{"Data/A", data_}, {"Things/Box", prefab_}};
    }

    // Reads `fields` into `into`, collecting every problem.
    std::vector<DataError> readCollecting(const Json& fields, Everything& into) {
        // A sink built on a vector stores the problems and lets reading go on, whereas a
        // default-built sink throws at the first one. The vector is declared before the sink that
        // refers to it.
        std::vector<DataError> errors;
        engine::ErrorSink sink(errors);
        // The same links_ is passed twice because it serves as both the object lookup and the
        // asset lookup. The file name and the "/fields" prefix come back in every error, so the
        // tests compare against them.
        engine::JsonReader reader({"Resources/Test.json", &links_, &links_, nullptr}, sink);
        reader.read(fields, "/fields", static_cast<engine::Component*>(&into),
                    Everything::staticType());
        return errors;
    }

    Json write(Everything& from) {
        engine::WriteContext context;
        // The writer knows no ids, so it asks this callback for the JSON of each object reference.
        // The lambda captures this, which is fine because the context does not leave the function.
        context.objectRef = [this](engine::Object& t) { return links_.refTo(t); };
        return engine::JsonWriter(context).write(static_cast<engine::Component*>(&from),
                                                 Everything::staticType());
    }

    GameObject* plain_ = nullptr;
    GameObject* marked_ = nullptr;
    Marker* marker_ = nullptr;
    std::shared_ptr<TestData> data_;
    std::shared_ptr<engine::Prefab> prefab_;
    TestLinks links_;
};

// The values are picked to be awkward: a fraction with no exact binary form, quotes that need
// escaping, negative numbers, an unsorted list, a list of bools and a list of references with a
// null in it.
TEST_F(JsonFieldsTest, EveryFieldKindSurvivesWriteAndRead) {
    Everything original;
    original.flag = true;
    original.count = -42;
    original.speed = 0.1f;
    original.label = "snow \"man\"";
    original.offset = {1.5f, -2.0f};
    original.point = {3.0f, 4.0f, -5.25f};
    original.tint = {2.0f, 0.5f, -1.0f, 255.0f};  // unclamped on purpose
    original.mood = Mood::sleepy;
    original.target = plain_;
    original.anchor = &marked_->transform();
    original.marker = marker_;
    original.data = engine::AssetRef<TestData>(data_);
    original.spawn = engine::AssetRef<engine::Prefab>(prefab_);
    original.range = {-1.0f, 7.5f};
    original.curve = engine::AnimationCurve::linear(0.0f, 1.0f, 2.0f, 3.0f);
    original.counts = {3, 1, 2};
    original.bits = {true, false, true};
    original.ranges = {{0.0f, 1.0f}, {2.0f, 3.0f}};
    original.markers = {engine::Ref<Marker>(marker_), nullptr};

    Json written = write(original);
    Everything copy;
    copy.count = 99;  // every written value replaces the old one
    // Stops the test here if reading reported a problem, since the comparisons below would then
    // only add noise.
    ASSERT_TRUE(readCollecting(written, copy).empty());

    EXPECT_EQ(copy.flag, true);
    EXPECT_EQ(copy.count, -42);
    EXPECT_EQ(copy.speed, 0.1f);
    EXPECT_EQ(copy.label, original.label);
    EXPECT_EQ(copy.offset, original.offset);
    EXPECT_EQ(copy.point, original.point);
    EXPECT_EQ(copy.tint, original.tint);
    EXPECT_EQ(copy.mood, Mood::sleepy);
    EXPECT_EQ(copy.target.get(), plain_);
    EXPECT_EQ(copy.anchor.get(), &marked_->transform());
    EXPECT_EQ(copy.marker.get(), marker_);
    EXPECT_EQ(copy.data.get(), data_.get());
    EXPECT_EQ(copy.data.path(), "Data/A");
    EXPECT_EQ(copy.spawn.get(), prefab_.get());
    EXPECT_EQ(copy.range.lo, -1.0f);
    EXPECT_EQ(copy.range.hi, 7.5f);
    ASSERT_EQ(copy.curve.keys.size(), 2u);
    EXPECT_EQ(copy.curve.keys[1].inTangent, original.curve.keys[1].inTangent);
    EXPECT_EQ(copy.counts, original.counts);
    EXPECT_EQ(copy.bits, original.bits);
    ASSERT_EQ(copy.ranges.size(), 2u);
    EXPECT_EQ(copy.ranges[1].hi, 3.0f);
    ASSERT_EQ(copy.markers.size(), 2u);
    EXPECT_EQ(copy.markers[0].get(), marker_);
    EXPECT_FALSE(copy.markers[1]);

    // Writing the copy once more must give the same JSON, which also covers parts not compared
    // above, such as the remaining values of the curve's keys.
    EXPECT_EQ(write(copy), written);
}

TEST_F(JsonFieldsTest, WritesTheFileForm) {
    Everything e;
    e.speed = 0.1f;
    e.mood = Mood::angry;
    e.marker = marker_;
    e.offset = {1.0f, 2.0f};
    Json j = write(e);
    // Compares the text rather than the number: 0.1f widened to double would print as
    // 0.10000000149011612, so the writer has to choose the short form that still reads back to the
    // same float.
    EXPECT_EQ(j["speed"].dump(), "0.1");
    EXPECT_EQ(j["mood"], "angry");
    EXPECT_EQ(j["marker"], Json::parse(R"({"ref": "2:Marker"})"));
    EXPECT_EQ(j["target"], nullptr);
    EXPECT_EQ(j["data"], nullptr);
    EXPECT_EQ(j["offset"], Json::parse("[1.0, 2.0]"));
    EXPECT_EQ(j["curve"], Json::parse(R"({"keys": []})"));
}

// A field absent from the JSON is left alone, so count stays 7. Point gets x and y from [5, 6] and
// keeps z at 3, and tint gets three channels and keeps its alpha of 0.4. A two-part vector has no
// such short form: [1] for offset is an error in the table further down.
TEST_F(JsonFieldsTest, MissingFieldsKeepTheirValuesAndShortVectorsKeepTheRest) {
    Everything e;
    e.count = 7;
    e.point = {1.0f, 2.0f, 3.0f};
    e.tint = {0.1f, 0.2f, 0.3f, 0.4f};
    ASSERT_TRUE(readCollecting(Json::parse(R"({"point": [5, 6], "tint": [1, 1, 1]})"), e).empty());
    EXPECT_EQ(e.count, 7);
    EXPECT_EQ(e.point, (engine::Vec3{5.0f, 6.0f, 3.0f}));
    EXPECT_EQ(e.tint, (engine::Color{1.0f, 1.0f, 1.0f, 0.4f}));
}

TEST_F(JsonFieldsTest, ComponentReferencesPickByTypeAndIndex) {
    // Added after the fixture's Marker, so it is number 1 when counting Markers and number 0 when
    // counting SpecialMarkers. The references below depend on this order.
    auto& second = marked_->addComponent<SpecialMarker>();
    Everything e;
    ASSERT_TRUE(readCollecting(Json::parse(R"({"marker": {"ref": "2:Marker:1"},
        "markers": [{"ref": "2:SpecialMarker"}, {"ref": 2}, null]})"),
                               e)
                    .empty());
    EXPECT_EQ(e.marker.get(), &second);
    ASSERT_EQ(e.markers.size(), 3u);
    EXPECT_EQ(e.markers[0].get(), &second);
    EXPECT_EQ(e.markers[1].get(), marker_);  // an object reference finds its first Marker
    EXPECT_FALSE(e.markers[2]);
}

// One faulty input and the error it must produce. The fields text has to contain exactly one
// problem, because the test insists on a single error.
struct BadField {
    // Becomes part of the test's name through the lambda at the end of the list, so it must be
    // unique and made of letters and digits only.
    const char* name;
    const char* fields;
    // Compared as a whole, unlike the message. It leads to the innermost faulty value, for example
    // /fields/point/1 for the second element of point.
    const char* pointer;
    const char* message;  // contained in the message
};

// Joins the fixture with the parameter interface, so each table row runs as its own test with
// fresh objects and links.
class JsonFieldErrors : public JsonFieldsTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(JsonFieldErrors, NameThePointerAndWhatWasExpected) {
    const BadField& c = GetParam();
    Everything e;
    std::vector<DataError> errors = readCollecting(Json::parse(c.fields), e);
    // Has to be a fatal check, as the lines below index errors[0].
    ASSERT_EQ(errors.size(), 1u) << c.fields;
    EXPECT_EQ(errors[0].file(), "Resources/Test.json");
    EXPECT_EQ(errors[0].pointer(), c.pointer);
    EXPECT_NE(errors[0].message().find(c.message), std::string::npos) << errors[0].what();
    EXPECT_EQ(std::string(errors[0].what()),
              "Resources/Test.json: " + std::string(c.pointer) + ": " + errors[0].message());
}

// Range cases use values that are valid JSON but do not fit the field: 3000000000 is above the int
// limit of 2147483647, and 1e300 is far above the largest float, about 3.4e38. Reference cases
// separate a wrong shape, reported at the field itself, from a target that cannot be found,
// reported at its "ref" key. List cases put a good element first, so the index in the pointer must
// be 1 and not 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, JsonFieldErrors,
    ::testing::Values(
        BadField{"UnknownKey", R"({"speeed": 1})", "/fields/speeed",
                 "unknown field 'speeed' of Everything"},
        BadField{"BoolFromNumber", R"({"flag": 1})", "/fields/flag",
                 "expected boolean, found number 1"},
        BadField{"IntFromString", R"({"count": "3"})", "/fields/count",
                 "expected integer, found string '3'"},
        BadField{"IntFromFraction", R"({"count": 1.5})", "/fields/count",
                 "expected integer, found number 1.5"},
        BadField{"IntOutOfRange", R"({"count": 3000000000})", "/fields/count", "out of range"},
        BadField{"FloatFromString", R"({"speed": "fast"})", "/fields/speed",
                 "expected number, found string"},
        BadField{"FloatOutOfRange", R"({"speed": 1e300})", "/fields/speed", "out of range"},
        BadField{"StringFromNull", R"({"label": null})", "/fields/label",
                 "expected string, found null"},
        BadField{"Vec2TooShort", R"({"offset": [1]})", "/fields/offset",
                 "expected [x, y], found array of 1"},
        BadField{"Vec3BadElement", R"({"point": [1, "a", 3]})", "/fields/point/1",
                 "expected number"},
        BadField{"ColorFromString", R"({"tint": "red"})", "/fields/tint", "expected [r, g, b, a]"},
        BadField{"EnumUnknownName", R"({"mood": "happy"})", "/fields/mood",
                 "expected one of 'calm', 'angry', 'sleepy', found string 'happy'"},
        BadField{"EnumFromNumber", R"({"mood": 1})", "/fields/mood", "expected one of"},
        BadField{"RefBareId", R"({"target": 1})", "/fields/target",
                 "expected null or {\"ref\": <id>}"},
        BadField{"RefDanglingId", R"({"target": {"ref": 99}})", "/fields/target/ref",
                 "no object with id 99"},
        BadField{"RefBadForm", R"({"target": {"ref": "x:Marker"}})", "/fields/target/ref",
                 "expected <id> or \"<id>:<ComponentType>\""},
        BadField{"RefWithoutComponent", R"({"marker": {"ref": 1}})", "/fields/marker/ref",
                 "object 1 has no Marker"},
        BadField{"AssetFromNumber", R"({"data": 5})", "/fields/data",
                 "expected null or the path of a TestData"},
        BadField{"AssetMissing", R"({"data": "Data/Missing"})", "/fields/data",
                 "no TestData 'Data/Missing'"},
        BadField{"RecordUnknownKey", R"({"range": {"lo": 1, "mid": 2}})", "/fields/range/mid",
                 "unknown field 'mid' of Range"},
        BadField{"RecordFromArray", R"({"range": [1, 2]})", "/fields/range",
                 "expected object of Range fields"},
        BadField{"ListFromObject", R"({"counts": {}})", "/fields/counts",
                 "expected array, found object"},
        BadField{"ListBadElement", R"({"counts": [1, 2.5]})", "/fields/counts/1",
                 "expected integer"},
        BadField{"BoolListBadElement", R"({"bits": [true, "no"]})", "/fields/bits/1",
                 "expected boolean"},
        BadField{"RecordListBadElement", R"({"ranges": [{"lo": 0}, {"hi": "x"}]})",
                 "/fields/ranges/1/hi", "expected number"},
        BadField{"RefListWithoutComponent", R"({"markers": [null, {"ref": 1}]})",
                 "/fields/markers/1/ref", "object 1 has no Marker"},
        BadField{"CurveUnknownKey", R"({"curve": {"keys": [{"time": 0, "valu": 1}]}})",
                 "/fields/curve/keys/0/valu", "unknown field 'valu' of Keyframe"}),
    [](const ::testing::TestParamInfo<BadField>& info) { return std::string(info.param.name); });

// Three of the five entries are faulty. The text lists count before flag, yet flag is reported
// first, so the order of errors follows the type's declaration and not the file. The good values
// speed and mood are stored despite the errors around them.
TEST_F(JsonFieldsTest, CollectsEveryProblemAndStillReadsTheGoodFields) {
    Everything e;
    std::vector<DataError> errors = readCollecting(
        Json::parse(R"({"count": "x", "speed": 2.5, "lable": "a", "mood": "angry", "flag": 0})"),
        e);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].pointer(), "/fields/lable");  // unknown keys first
    EXPECT_EQ(errors[1].pointer(), "/fields/flag");   // then in declaration order
    EXPECT_EQ(errors[2].pointer(), "/fields/count");
    EXPECT_EQ(e.speed, 2.5f);
    EXPECT_EQ(e.mood, Mood::angry);
}

TEST_F(JsonFieldsTest, LoadingThrowsTheFirstProblem) {
    // Built without a vector, this sink throws the DataError, which errorOf catches and returns.
    engine::ErrorSink throwing;
    engine::JsonReader reader({"Resources/Test.json", &links_, &links_, nullptr}, throwing);
    Everything e;
    DataError error = errorOf([&] {
        reader.read(Json::parse(R"({"count": "x"})"), "/fields",
                    static_cast<engine::Component*>(&e), Everything::staticType());
    });
    EXPECT_STREQ(error.what(),
                 "Resources/Test.json: /fields/count: expected integer, found string 'x'");
}

TEST_F(JsonFieldsTest, ReferencesNeedSomethingToPointAt) {
    std::vector<DataError> errors;
    engine::ErrorSink sink(errors);
    // The null pointers stand where the other tests pass the object and asset lookups. Without a
    // lookup a reference is refused with an error of its own, even though id 1 and Data/A would be
    // found through links_.
    engine::JsonReader reader({"Resources/Data.json", nullptr, nullptr, nullptr}, sink);
    Everything e;
    reader.read(Json::parse(R"({"target": {"ref": 1}, "data": "Data/A"})"), "/fields",
                static_cast<engine::Component*>(&e), Everything::staticType());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].message(), "object references are not allowed here");
    EXPECT_EQ(errors[1].message(), "asset references are not allowed here");
}

TEST(JsonFile, SyntaxErrorsNameFileLineAndByte) {
    // A placeholder that the catch block overwrites, so the checks can stand after the try. FAIL
    // leaves the test at once if nothing is thrown.
    DataError e("", "", "");
    try {
        engine::parseJson("{\"a\": 1,\n \"b\": x}", "Resources/Bad.json");
        FAIL() << "parsed";
    } catch (const DataError& error) {
        e = error;
    }
    EXPECT_EQ(e.file(), "Resources/Bad.json");
    EXPECT_EQ(e.pointer(), "");
    // Both positions count from 1 and point at the x. The first line takes bytes 1 to 9 including
    // its newline, and x is the seventh character of the second line, so it is byte 9 + 7 = 16.
    EXPECT_NE(e.message().find("line 2, column 7"), std::string::npos) << e.what();
    EXPECT_NE(e.message().find("(byte 16)"), std::string::npos) << e.what();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(std::string(e.what()).rfind("Resources/Bad.json: ", 0), 0u);
}

// The repeated key sits deep in the document and has another key between its two uses, so finding
// it means remembering all keys of the object and not just the last one. The pointer counts array
// elements from 0: the second object is /objects/1.
TEST(JsonFile, AKeyWrittenTwiceIsAnError) {
    DataError e("", "", "");
    try {
        engine::parseJson(R"({"format": 1, "objects": [{"name": "a"}, {"components": [
            {"type": "Marker", "fields": {"value": 1, "partner": null, "value": 2}}]}]})",
                          "Resources/Twice.json");
        FAIL() << "parsed";
    } catch (const DataError& error) {
        e = error;
    }
    EXPECT_STREQ(e.what(),
                 "Resources/Twice.json: /objects/1/components/0/fields/value: key 'value' "
                 "appears twice");
    // The first problem is named, a repeat before a syntax error too.
    try {
        engine::parseJson(R"({"a": {"b": 1, "b": 2, "c": }})", "F.json");
        FAIL() << "parsed";
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "F.json: /a/b: key 'b' appears twice");
    }
    // The same key in sibling objects is fine.
    EXPECT_NO_THROW(engine::parseJson(R"([{"a": 1}, {"a": 2, "b": {"a": 3}}])", "F.json"));
}

TEST(JsonFile, FormatVersionIsRequired) {
    struct Case {
        const char* doc;
        const char* pointer;
        bool readable;
    };
    // A missing "format" and a top level that is no object are reported at the root, with an empty
    // pointer, while a wrong value is reported at /format. The string "1" is refused, so the
    // version must be a number.
    for (const Case& c : {Case{R"({"format": 1})", "", true}, Case{R"({"objects": []})", "", false},
                          Case{R"({"format": "1"})", "/format", false},
                          Case{R"({"format": 2})", "/format", false}, Case{"[1]", "", false}}) {
        std::vector<DataError> errors;
        engine::ErrorSink sink(errors);
        EXPECT_EQ(engine::checkFormat(Json::parse(c.doc), "F.json", sink), c.readable) << c.doc;
        ASSERT_EQ(errors.size(), c.readable ? 0u : 1u) << c.doc;
        if (!c.readable) {
            EXPECT_EQ(errors[0].pointer(), c.pointer) << c.doc;
        }
    }
}

// In a JSON pointer "/" separates the steps, so inside a key it becomes ~1, and "~" becomes ~0.
// The tilde has to be replaced first: done the other way round, the ~ of a fresh ~1 would be
// escaped again and "a/b" would end up as a~01b.
TEST(JsonPointer, EscapesTildeAndSlash) {
    EXPECT_EQ(engine::childPointer("/fields", "a/b~c"), "/fields/a~1b~0c");
    EXPECT_EQ(engine::childPointer("/objects", size_t{3}), "/objects/3");
}

}  // namespace
}  // namespace assets_test
