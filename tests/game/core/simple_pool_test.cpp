/*
 * Tests the pools that make copies of prefabs, using small effect files written to a temporary
 * directory. SimplePool fills one buffer per template at its start and finds the right buffer by
 * object name when an object is requested or returned. The stage pool instead makes a copy on
 * demand and reuses those that were pushed back. The fixture prepares files, engine and types in
 * that order, and a test then builds the pool it needs.
 */
#include <gtest/gtest.h>

#include <string>

#include "core_test_support.hpp"
#include "engine/assets/resources.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/simple_pool.hpp"
#include "game/core/stage_pool_manager.hpp"

namespace {

using core_test::TempDir;
using game::SimplePool;

// Builds a prefab with one object that carries a StagePoolObject. The name is inserted as it is,
// so it must not contain characters that JSON would need escaped.
std::string effect(const std::string& name) {
    return R"({"format": 1, "objects": [{"name": ")" + name +
           R"(", "components": [{"type": "StagePoolObject"}]}]})";
}

class PoolTemplatesTest : public ::testing::Test {
protected:
    PoolTemplatesTest() {
        files_.write("Resources/Effects/Blood.json", effect("Blood"));
        files_.write("Resources/Effects/Explosion.json", effect("Explosion"));
        files_.write("Resources/Effects/Arrow.json", effect("Arrow"));
        // The files are written before the engine is opened on their directory. The types are
        // registered before a prefab is loaded, because the JSON refers to its component by type
        // name.
        engine_ = std::make_unique<engine::Engine>(core_test::configAt(files_.path()));
        game::registerGameTypes(*engine_);
        game::startCore(*engine_);
    }

    engine::AssetRef<engine::Prefab> prefab(const std::string& name) {
        return engine::AssetRef<engine::Prefab>(
            engine_->resources().load<engine::Prefab>("Effects/" + name));
    }

    // A pool with Blood x2 (given), Explosion x3 (default) and Arrow x0 (given), filled.
    SimplePool& pool() {
        SimplePool& p = engine_->createObject("pool").addComponent<SimplePool>();
        // The position in this list is the index into pooledObjects that the tests use: 0 for
        // Blood, 1 for Arrow, 2 for Explosion.
        p.objectPrefabs = {prefab("Blood"), prefab("Arrow"), prefab("Explosion")};
        p.amountToBuffer = {2, 0};
        // Buffers are filled during this frame, so the templates and amounts have to be set before
        // it.
        engine_->frame();
        return p;
    }

    int objectsNamed(const std::string& name) const {
        int n = 0;
        for (auto& o : engine_->objects()) {
            // Skips objects that are still listed but no longer alive.
            n += o->alive() && o->name() == name ? 1 : 0;
        }
        return n;
    }

    // Declared before the engine and so destroyed after it: the directory outlives the engine that
    // reads from it.
    TempDir files_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(PoolTemplatesTest, StartFillsEveryBufferWithInactiveCopiesNamedLikeTheTemplate) {
    SimplePool& p = pool();
    ASSERT_EQ(p.pooledObjects.size(), 3u);
    EXPECT_EQ(p.pooledObjects[0].size(), 2u);
    EXPECT_EQ(p.pooledObjects[1].size(), 0u);
    EXPECT_EQ(p.pooledObjects[2].size(), 3u) << "the default amount where none is given";
    for (auto& o : p.pooledObjects[2]) {
        EXPECT_EQ(o->name(), "Explosion");
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->transform().parent(), &p.transform());
    }
}

TEST_F(PoolTemplatesTest, OnlyPooledRequestsRunDryAndOthersGetNewCopies) {
    SimplePool& p = pool();
    // Takes the three buffered copies, after which the fourth request finds the buffer empty.
    // Passing true forbids making a new copy, so that request returns null.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* e = p.GetObjectForType("Explosion", true);
        ASSERT_NE(e, nullptr) << i;
        EXPECT_TRUE(e->activeSelf());
        // Handed-out effects stay under the pool, so a scene change cannot take them.
        EXPECT_EQ(e->transform().parent(), &p.transform());
    }
    EXPECT_EQ(p.GetObjectForType("Explosion", true), nullptr) << "a fourth request";
    // The Arrow buffer was filled with 0 copies, so the object returned here must be a new one.
    // "Unknown" has no template to copy, and even false cannot help there.
    engine::GameObject* arrow = p.GetObjectForType("Arrow", false);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->name(), "Arrow");
    EXPECT_EQ(p.GetObjectForType("Unknown", false), nullptr);
}

TEST_F(PoolTemplatesTest, BloodFollowsTheBloodSetting) {
    SimplePool& p = pool();
    // The setting is changed after the pool was filled and still takes effect. The refused request
    // leaves both copies in the buffer, so a later one can succeed.
    engine_->prefs().setInt("blood-enabled", 0);
    EXPECT_EQ(p.GetObjectForType("Blood", true), nullptr);
    EXPECT_EQ(p.pooledObjects[0].size(), 2u);
    engine_->prefs().setInt("blood-enabled", 1);
    EXPECT_NE(p.GetObjectForType("Blood", true), nullptr);
}

TEST_F(PoolTemplatesTest, ReturnedObjectsAreBufferedByNameAndStrangersLeftAlone) {
    SimplePool& p = pool();
    engine::GameObject* e = p.GetObjectForType("Explosion", true);
    p.PoolObject(*e);
    EXPECT_EQ(p.pooledObjects[2].size(), 3u);
    EXPECT_FALSE(e->activeSelf());
    // No template has this name, so the pool must neither deactivate the object nor make it a
    // child.
    engine::GameObject& stranger = engine_->createObject("Stranger");
    p.PoolObject(stranger);
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_EQ(stranger.transform().parent(), nullptr);
}

TEST_F(PoolTemplatesTest, StagePoolReusesPushedCopiesBeforeMakingNewOnes) {
    game::StagePoolManager& stage = *game::StagePoolManager::instance(*engine_);
    auto blood = engine_->resources().load<engine::Prefab>("Effects/Blood");
    game::StagePoolObject* first = stage.PopOrCreate<game::StagePoolObject>(*blood, {1, 2, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Blood");
    EXPECT_EQ(first->transform().position(), (engine::Vec3{1, 2, 0}));
    // Files the copy under the name "Blood", where the next PopOrCreate for that prefab finds it.
    first->Push();
    EXPECT_FALSE(first->gameObject().activeSelf());

    game::StagePoolObject* again = stage.PopOrCreate<game::StagePoolObject>(*blood, {5, 0, 0});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject().activeSelf());
    // A reused copy must move to the new position rather than keep the {1, 2, 0} of its first use.
    EXPECT_EQ(again->transform().position(), (engine::Vec3{5, 0, 0}));
    // The first copy is in use again, so a second has to be made, which gives the total of 2
    // below.
    EXPECT_NE(stage.PopOrCreate<game::StagePoolObject>(*blood), first);
    EXPECT_EQ(objectsNamed("Blood"), 2);
}

TEST_F(PoolTemplatesTest, ASecondPoolInALaterSceneRemovesItself) {
    SimplePool& first = pool();
    // The copy has a name of its own, so its removal can be checked without confusing it with the
    // first pool.
    engine_->scenes().registerScene(
        "Next", [](engine::Engine& e) { e.createObject("pool copy").addComponent<SimplePool>(); });
    engine_->scenes().loadScene("Next");
    engine_->frame();
    engine_->frame();
    EXPECT_EQ(SimplePool::Instance(*engine_), &first);
    EXPECT_EQ(objectsNamed("pool copy"), 0);
}

}  // namespace
