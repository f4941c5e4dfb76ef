/*
 * Tests PoolManager, which files objects both by group key and by runtime type, and the stage pool
 * built on it. Dust counts the calls that the pool makes on an object, so the tests can see a
 * push, a refusal or a reuse from outside. Objects enter through Push and leave through one of the
 * Pop forms. Whichever way an object leaves, neither index may still offer it.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "core_test_support.hpp"
#include "game/core/pool_manager.hpp"
#include "game/core/stage_pool_manager.hpp"
#include "game/core/stage_pool_object.hpp"

namespace {

using core_test::CoreTest;
using game::StagePoolObject;

// Pooled objects that note what the pool did to them.
class Dust : public StagePoolObject {
public:
    // Counts and then forwards to the base, as the other two hooks do, so the objects keep their
    // normal pool behaviour.
    void Create() override {
        ++created;
        StagePoolObject::Create();
    }
    void OnPush() override {
        ++pushed;
        StagePoolObject::OnPush();
    }
    void FailedPush() override {
        ++failed;
        StagePoolObject::FailedPush();
    }
    int created = 0;
    int pushed = 0;
    int failed = 0;
};
// Adds nothing but a runtime type of its own, which lets the tests tell an exact type match from a
// match on the base class.
class Spark : public Dust {};

using Pool = game::PoolManager<std::string, StagePoolObject>;

class PoolManagerTest : public CoreTest {
protected:
    template <class T = Dust>
    T& make(const std::string& group) {
        // The object is named after the group, and that name is what Group() later returns.
        return engine_.createObject(group).addComponent<T>();
    }
    // Fills `n` groups "g0".."g<n-1>" with one object each.
    void fill(Pool& pool, int n) {
        for (int i = 0; i < n; ++i) {
            std::string group = "g";  // appended, not "g" + ...: GCC 12 warns falsely on that
            group += std::to_string(i);
            Dust& d = make(group);
            // A failing ASSERT leaves just this helper, which is why it returns void. The calling
            // test carries on.
            ASSERT_TRUE(pool.Push(d.Group(), d));
        }
    }
};

TEST_F(PoolManagerTest, PushDeactivatesAndPopByGroupHandsBackInOrder) {
    Pool pool(32);
    Dust& a = make("dust");
    Dust& b = make("dust");
    EXPECT_TRUE(pool.Push("dust", a));
    EXPECT_TRUE(pool.Push("dust", b));
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_EQ(a.pushed, 1);
    // Two objects are pooled, yet both counts are 1, since they share one group and one type.
    EXPECT_EQ(pool.InstanceCount(), 1);
    EXPECT_EQ(pool.CacheCount(), 1);

    // The object pushed first comes out first.
    EXPECT_EQ(pool.Pop("dust"), &a);
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_EQ(a.created, 1);
    EXPECT_EQ(pool.Pop("dust"), &b);
    EXPECT_FALSE(pool.Contains("dust")) << "an emptied group goes";
    EXPECT_EQ(pool.CacheCount(), 0);
    EXPECT_EQ(pool.Pop("dust"), nullptr);
    EXPECT_EQ(pool.Pop("never"), nullptr);
}

TEST_F(PoolManagerTest, PopByTypeTakesExactlyThatRuntimeType) {
    Pool pool(32);
    Dust& dust = make("dust");
    Spark& spark = make<Spark>("spark");
    pool.Push("dust", dust);
    pool.Push("spark", spark);
    EXPECT_TRUE(pool.ValidateForPop(typeid(Spark)));
    EXPECT_EQ(pool.Pop<Spark>(), &spark);
    // Taking an object by type must clear it from its group too, otherwise the group could hand it
    // out a second time.
    EXPECT_FALSE(pool.Contains("spark"));
    EXPECT_FALSE(pool.ValidateForPop(typeid(Spark)));
    EXPECT_EQ(pool.Pop<Spark>(), nullptr);
    EXPECT_TRUE(pool.Contains("dust"));
}

TEST_F(PoolManagerTest, PopByTypeWithAComparerSkipsRefusedOnes) {
    Pool pool(32);
    Dust& a = make("a");
    Dust& b = make("b");
    pool.Push("a", a);
    pool.Push("b", b);
    // The comparer refuses a, which stays in the pool, and accepts b.
    Dust* got = pool.Pop<Dust>([](Dust& d) { return d.Group() == "b"; });
    EXPECT_EQ(got, &b);
    EXPECT_TRUE(pool.Contains("a"));
    EXPECT_EQ(pool.Pop<Dust>([](Dust&) { return false; }), nullptr);
}

TEST_F(PoolManagerTest, PopByGroupAndTypeSkipsOtherTypes) {
    Pool pool(32);
    Dust& d = make("mixed");
    Spark& s = make<Spark>("mixed");
    pool.Push("mixed", d);
    pool.Push("mixed", s);
    // The Dust was pushed earlier into the same group, so the request has to step over it. It is
    // still there afterwards, which keeps the group alive.
    EXPECT_EQ(pool.Pop<Spark>("mixed"), &s);
    EXPECT_EQ(pool.Pop<Spark>("mixed"), nullptr);
    EXPECT_TRUE(pool.Contains("mixed"));
}

TEST_F(PoolManagerTest, TheLimitCountsGroupsAndExistingGroupsAlwaysTakeMore) {
    struct Case {
        int groups;
        bool newGroupTaken;
    };
    // With 30 or 31 groups there is room for one more under the limit of 32; with 32 there is
    // none. The group g0 exists in all three cases and takes another object even when the pool is
    // full.
    for (const Case& c : {Case{30, true}, Case{31, true}, Case{32, false}}) {
        Pool pool(32);
        fill(pool, c.groups);
        Dust& fresh = make("fresh");
        EXPECT_EQ(pool.Push("fresh", fresh), c.newGroupTaken) << c.groups;
        EXPECT_EQ(fresh.failed, c.newGroupTaken ? 0 : 1);
        Dust& more = make("g0");
        EXPECT_TRUE(pool.Push("g0", more)) << c.groups;
    }
}

TEST_F(PoolManagerTest, ARefusedStageObjectIsDestroyed) {
    Pool pool(1);
    fill(pool, 1);
    Dust& refused = make("other");
    // The Ref turns empty once its object is destroyed. The plain reference must not be used after
    // the frame, so the failed count is read before it.
    engine::Ref<Dust> handle(refused);
    EXPECT_FALSE(pool.Push("other", refused));
    EXPECT_EQ(refused.failed, 1);
    engine_.frame();
    EXPECT_FALSE(handle);
}

TEST_F(PoolManagerTest, PoppingTheLastOfAGroupFreesItsSlot) {
    Pool pool(2);
    fill(pool, 2);
    EXPECT_FALSE(pool.CanPush());
    // g1 held one object, so this pop removes the group and brings the number of groups from 2
    // down to 1.
    ASSERT_NE(pool.Pop("g1"), nullptr);
    EXPECT_TRUE(pool.CanPush());
}

TEST_F(PoolManagerTest, ClearForgetsBothIndexes) {
    Pool pool(32);
    Dust& a = make("a");
    pool.Push("a", a);
    pool.Clear();
    EXPECT_EQ(pool.InstanceCount(), 0);
    EXPECT_EQ(pool.CacheCount(), 0);
    // Uses the same group name as the cleared object, so a leftover in either index would come out
    // ahead of b or right after it.
    Dust& b = make("a");
    pool.Push("a", b);
    EXPECT_EQ(pool.Pop<Dust>(), &b) << "the cleared object is not handed out";
    EXPECT_EQ(pool.Pop<Dust>(), nullptr);
}

TEST_F(PoolManagerTest, RemoveObjectIgnoresBadIndexesAndDropsEmptiedGroups) {
    Pool pool(32);
    Dust& a = make("a");
    pool.Push("a", a);
    // The group holds one object, so 0 is its one valid index. Too large, negative and unknown
    // group are tried in turn, and the object must survive them.
    pool.RemoveObject("a", 1);
    pool.RemoveObject("a", -1);
    pool.RemoveObject("b", 0);
    EXPECT_TRUE(pool.Contains("a"));
    pool.RemoveObject("a", 0);
    EXPECT_FALSE(pool.Contains("a"));
    // The type index has to forget the removed object as well.
    EXPECT_EQ(pool.Pop<Dust>(), nullptr);
}

TEST_F(PoolManagerTest, ObjectsDestroyedWhilePooledAreNotHandedOut) {
    Pool pool(32);
    Dust& a = make("a");
    Dust& b = make("a");
    pool.Push("a", a);
    pool.Push("a", b);
    // Destroys the object at the front of the group, so the pop must pass over it and return b.
    // The group is then empty and goes.
    engine_.destroy(a.gameObject());
    engine_.frame();
    EXPECT_EQ(pool.Pop("a"), &b);
    EXPECT_FALSE(pool.Contains("a"));
}

TEST_F(PoolManagerTest, StageObjectsPushThemselvesIntoTheStagePoolByObjectName) {
    Dust& d = make("dust");
    EXPECT_TRUE(d.gameObject().persistent()) << "pooled objects outlive their scene";
    // No group is passed: the object files itself under its own name in the stage pool of its
    // engine.
    d.Push();
    game::StagePoolManager* pool = game::StagePoolManager::instance(engine_);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->poolManager->MaxInstances(), 32);
    EXPECT_TRUE(pool->Contains("dust"));
    EXPECT_EQ(pool->Pop<Dust>("dust"), &d);
    EXPECT_TRUE(d.gameObject().activeSelf());
}

}  // namespace
