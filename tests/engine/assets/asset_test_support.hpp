/*
 * Gives the asset tests an engine whose asset root is a scratch folder, plus small reflected types
 * to load into it. A test writes JSON text through the fixture, loads it through Resources, and
 * compares the resulting objects. Each type's reflect function links file keys to members, and the
 * fixture registers the component and data types before a test body runs. Marker also records what
 * it could see in awake and start, which lets tests check the order of the build.
 */
#pragma once

#include "support/temp_dir.hpp"
// Types and a scratch assets folder shared by the asset tests.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/animation_curve.hpp"
#include "engine/assets/asset.hpp"
#include "engine/assets/data_error.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "engine/scene/type_registry.hpp"

namespace assets_test {

// The numbers skip from 1 to 5, so a value mixed up with its position in the list would be
// noticed.
enum class Mood { calm = 0, angry = 1, sleepy = 5 };

}  // namespace assets_test

// Stands outside the namespace and so needs the full type name. The names and numbers repeat the
// enum by hand, and the two have to be changed together.
RAGDRIVE_ENUM(assets_test::Mood, {{"calm", 0}, {"angry", 1}, {"sleepy", 5}})

namespace assets_test {

// A plain value type, neither component nor asset; Everything holds it both as a single field and
// as list elements.
struct Range {
    RAGDRIVE_RECORD(Range)
    float lo = 0.0f;
    float hi = 1.0f;
    static void reflect(engine::TypeBuilder& b) {
        b.field("lo", &Range::lo).field("hi", &Range::hi);
    }
};

class TestData : public engine::Asset {
    RAGDRIVE_TYPE(TestData, engine::Asset)

public:
    int power = 0;
    std::string label;
    // Refers to its own type, so data files can form chains.
    engine::AssetRef<TestData> next;
    static void reflect(engine::TypeBuilder& b) {
        b.field("power", &TestData::power)
            .field("label", &TestData::label)
            .field("next", &TestData::next);
    }
};

// Shares only the Asset base with TestData, so neither can stand in for the other.
class OtherData : public engine::Asset {
    RAGDRIVE_TYPE(OtherData, engine::Asset)

public:
    float weight = 0.0f;
    static void reflect(engine::TypeBuilder& b) { b.field("weight", &OtherData::weight); }
};

// A component that notes what it saw when woken and started.
class Marker : public engine::Component {
    RAGDRIVE_TYPE(Marker, engine::Component)

public:
    int value = 0;
    engine::Ref<Marker> partner;
    // Stays -1 if awake has not run or found no partner. Any other number is the value the partner
    // held at that moment.
    int partnerValueAtAwake = -1;
    bool awoken = false;
    bool allAwakeAtStart = false;

    // The three noted fields are not listed, so they tell what this object's own callbacks saw and
    // do not come from a data file.
    static void reflect(engine::TypeBuilder& b) {
        b.field("value", &Marker::value).field("partner", &Marker::partner);
    }
    void awake() override {
        awoken = true;
        // Reads through the reference during awake on purpose: the right number appears only if
        // references were resolved and the partner's fields filled before this call.
        partnerValueAtAwake = partner ? partner->value : -1;
    }
    void start() override {
        allAwakeAtStart = true;
        // Passing true brings in inactive objects too. A marker that has not woken is accepted
        // only while it is inactive in the hierarchy, and a single active one still asleep makes
        // the result false.
        for (Marker* m : engine().findObjectsOfType<Marker>(true)) {
            allAwakeAtStart =
                allAwakeAtStart && (m->awoken || !m->gameObject().activeInHierarchy());
        }
    }
};

// One field of every kind a data file can hold.
class Everything : public engine::Component {
    RAGDRIVE_TYPE(Everything, engine::Component)

public:
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    std::string label;
    engine::Vec2 offset;
    engine::Vec3 point;
    engine::Color tint;
    Mood mood = Mood::calm;
    engine::Ref<engine::GameObject> target;
    // Refers to a Transform where target refers to the whole object, so the same kind of id in a
    // file has to resolve by the type of the field.
    engine::Ref<engine::Transform> anchor;
    engine::Ref<Marker> marker;
    engine::AssetRef<TestData> data;
    engine::AssetRef<engine::Prefab> spawn;
    Range range;
    engine::AnimationCurve curve;
    std::vector<int> counts;
    // std::vector<bool> packs its bits and hands out proxies in place of bool references, so
    // generic list code that binds an element to bool& does not work for it.
    std::vector<bool> bits;
    std::vector<Range> ranges;
    std::vector<engine::Ref<Marker>> markers;

    // A member added above also needs a line here before it can be set from a file by name.
    static void reflect(engine::TypeBuilder& b) {
        b.field("flag", &Everything::flag)
            .field("count", &Everything::count)
            .field("speed", &Everything::speed)
            .field("label", &Everything::label)
            .field("offset", &Everything::offset)
            .field("point", &Everything::point)
            .field("tint", &Everything::tint)
            .field("mood", &Everything::mood)
            .field("target", &Everything::target)
            .field("anchor", &Everything::anchor)
            .field("marker", &Everything::marker)
            .field("data", &Everything::data)
            .field("spawn", &Everything::spawn)
            .field("range", &Everything::range)
            .field("curve", &Everything::curve)
            .field("counts", &Everything::counts)
            .field("bits", &Everything::bits)
            .field("ranges", &Everything::ranges)
            .field("markers", &Everything::markers);
    }
};

// A subclass: base fields come first and count for "id:Type" references by the base name.
class SpecialMarker : public Marker {
    RAGDRIVE_TYPE(SpecialMarker, Marker)

public:
    float extra = 0.0f;
    // Lists its own field alone; value and partner come from Marker, and naming them here as well
    // would declare them twice.
    static void reflect(engine::TypeBuilder& b) { b.field("extra", &SpecialMarker::extra); }
};

// A scratch folder named for this suite.
class TempAssets : public test_support::TempDir {
public:
    TempAssets() : test_support::TempDir("ragdrive-assets") {}
};

// An engine over a scratch assets folder with the test types registered.
class AssetTest : public ::testing::Test {
protected:
    // The types are added in the constructor because data files name them as text, and those names
    // must be known before a derived fixture or test builds from a file.
    AssetTest() : engine_(config(files_.path())) {
        engine_.types().add<Marker>();
        engine_.types().add<SpecialMarker>();
        engine_.types().add<Everything>();
        resources().addDataType<TestData>();
        resources().addDataType<OtherData>();
    }

    // Static because it runs in the initializer list, before engine_ exists.
    static engine::EngineConfig config(const std::filesystem::path& root) {
        engine::EngineConfig c;
        c.assetRoot = root;
        return c;
    }

    engine::Resources& resources() { return engine_.resources(); }
    void write(const std::string& file, const std::string& text) { files_.write(file, text); }

    // The DataError `fn` throws; fails the test when it throws none.
    template <class Fn>
    engine::DataError errorOf(Fn&& fn) {
        // Only DataError is caught. Another exception passes through and fails the test under its
        // own message.
        try {
            fn();
        } catch (const engine::DataError& e) {
            return e;
        }
        ADD_FAILURE() << "no DataError";
        // ADD_FAILURE does not stop the test, so an error with empty parts is returned for the
        // caller's checks to go on with.
        return engine::DataError("", "", "");
    }

    // Declared before engine_, so the folder exists when the engine is configured with its path
    // and is still there while the engine is destroyed.
    TempAssets files_;
    engine::Engine engine_;
};

}  // namespace assets_test
