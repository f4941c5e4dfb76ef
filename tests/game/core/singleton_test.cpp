/*
 * Compares the singleton bases by what happens on first access, on a scene load, with a second
 * instance and at quit. SinglentonComponent creates a missing instance under a shared root and
 * tolerates extra ones with a log line. PersistentSingleton also creates on demand but removes
 * later copies, while LocalSingleton removes copies and creates nothing when asked. The small
 * types below are separate because the bookkeeping is kept per type, so one test's type does not
 * disturb another's. The last group runs several engines in one process to show that instances
 * belong to an engine.
 */
#include <gtest/gtest.h>

#include "core_test_support.hpp"
#include "game/core/auto_singlentons.hpp"
#include "game/core/dondestroy_on_load_scipt.hpp"
#include "game/core/local_singleton.hpp"
#include "game/core/persistent_singleton.hpp"
#include "game/core/singlenton_component.hpp"

namespace {

using core_test::CoreTest;
using core_test::LogCapture;
using engine::Engine;
using engine::GameObject;

class Tally final : public game::SinglentonComponent<Tally> {
    RAGDRIVE_TYPE(Tally, game::SinglentonComponent<Tally>)
};

// A type whose objects all opt out of singleton handling.
class OptedOut final : public game::SinglentonComponent<OptedOut> {
    RAGDRIVE_TYPE(OptedOut, game::SinglentonComponent<OptedOut>)

public:
    // Objects that answer false are left out of both the instance count and the lookup.
    bool isSinglentonObject() const override { return false; }
};

// Never created: its notification state is untouched by other tests.
class Unseen final : public game::SinglentonComponent<Unseen> {
    RAGDRIVE_TYPE(Unseen, game::SinglentonComponent<Unseen>)
};

// Answers the one-time notification.
class Greeted final : public game::SinglentonComponent<Greeted> {
    RAGDRIVE_TYPE(Greeted, game::SinglentonComponent<Greeted>)

public:
    static void reflect(engine::TypeBuilder& b) {
        // Registers the method under its name, so it can be called without knowing the class.
        b.method("AwakeSinglenton", &Greeted::AwakeSinglenton);
    }
    void AwakeSinglenton() { ++greetings; }
    // A counter rather than a flag, so a repeated notification would show.
    int greetings = 0;
};

class Keeper final : public game::PersistentSingleton<Keeper> {
    RAGDRIVE_TYPE(Keeper, game::PersistentSingleton<Keeper>)
};

class Local final : public game::LocalSingleton<Local> {
    RAGDRIVE_TYPE(Local, game::LocalSingleton<Local>)

public:
    // Must run once on the instance that stays, which the counter lets the test check.
    void InitInAwake() override { ++inits; }
    int inits = 0;
};

using StageTally = game::StageSinglenton<Tally>;

class SingletonTest : public CoreTest {};

TEST_F(SingletonTest, AskingIfExistCreatesNothingAndInstanceCreatesOneUnderTheSharedRoot) {
    // Compares the total number of objects, so a helper object of another name, such as the shared
    // root, would be noticed too.
    size_t before = engine_.objects().size();
    EXPECT_EQ(Tally::InstanceIfExist(engine_), nullptr);
    EXPECT_EQ(engine_.objects().size(), before);

    Tally* t = Tally::instance(engine_);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Tally::instance(engine_), t);
    EXPECT_EQ(Tally::InstanceIfExist(engine_), t);
    EXPECT_EQ(objectsNamed("Tally"), 1);
    EXPECT_EQ(objectsNamed("AutoSinglentons"), 1);
    ASSERT_NE(t->transform().parent(), nullptr);
    EXPECT_EQ(t->transform().parent()->gameObject().name(), "AutoSinglentons");
    EXPECT_TRUE(t->gameObject().persistent());
}

TEST_F(SingletonTest, AutoCreatedInstanceSurvivesASceneLoad) {
    Tally* t = Tally::instance(engine_);
    // The instance was made outside a scene file and is persistent, so replacing the scene must
    // neither remove it nor lead to a second one.
    loadScene("Next", [](Engine& e) { e.createObject("level"); });
    EXPECT_EQ(Tally::InstanceIfExist(engine_), t);
    EXPECT_EQ(objectsNamed("Tally"), 1);
}

TEST_F(SingletonTest, FirstSceneObjectIsTheInstanceAndASecondOnlyLogs) {
    LogCapture log;
    Tally* first = nullptr;
    Tally* second = nullptr;
    loadScene("Two", [&](Engine& e) {
        first = &e.createObject("a").addComponent<Tally>();
        second = &e.createObject("b").addComponent<Tally>();
    });
    EXPECT_EQ(Tally::instance(engine_), first);
    // The extra instance is counted as well, although lookups keep returning the first.
    EXPECT_EQ(StageTally::_GlobalInstanceCount(engine_), 2);
    EXPECT_EQ(log.count("More than one instance of SinglentonComponentTally"), 1);
    EXPECT_TRUE(second->alive());  // the extra one is not destroyed

    // Removing the extra instance has to lower the count without disturbing the first one.
    engine_.destroy(second->gameObject());
    engine_.frame();
    EXPECT_EQ(StageTally::_GlobalInstanceCount(engine_), 1);
    EXPECT_EQ(Tally::instance(engine_), first);
    // The scene objects are called a and b, so an object named "Tally" could only have been
    // auto-created.
    EXPECT_EQ(objectsNamed("Tally"), 0);  // nothing auto-created meanwhile
}

TEST_F(SingletonTest, SceneInstanceDiesWithItsSceneAndTheNextAccessCreatesOne) {
    Tally* placed = nullptr;
    loadScene("One", [&](Engine& e) { placed = &e.createObject("placed").addComponent<Tally>(); });
    EXPECT_EQ(Tally::instance(engine_), placed);
    // The placed object goes with its scene, so the pointer must not be used after this load.
    loadScene("Other", [](Engine& e) { e.createObject("level"); });
    EXPECT_EQ(StageTally::_GlobalInstanceCount(engine_), 0);
    // The flag is cleared along with the last instance, so that the next instance can be notified
    // in its turn.
    EXPECT_FALSE(StageTally::awakeSinglentonCalled());
    EXPECT_EQ(Tally::InstanceIfExist(engine_), nullptr);
    Tally* made = Tally::instance(engine_);
    ASSERT_NE(made, nullptr);
    // The name tells the new instance apart from the scene's own object, which was called
    // "placed".
    EXPECT_EQ(made->gameObject().name(), "Tally");
}

TEST_F(SingletonTest, TheAwakeNotificationIsSentOncePerInstanceLifetime) {
    Greeted* g = Greeted::instance(engine_);
    Greeted::instance(engine_);
    // The instance is reached three times in all, and the greeting must still have been sent once.
    Greeted::ActivateSinglentonInstance(engine_);
    EXPECT_EQ(g->greetings, 1);

    ASSERT_EQ(Unseen::InstanceIfExist(engine_), nullptr);  // no instance: the notice is due
    LogCapture log;
    // A null instance while the notice is due leads to the branch that logs instead of notifying.
    game::StageSinglenton<Unseen>::_AwakeSinglenton(nullptr);
    EXPECT_EQ(log.count("IT'S A TRAP"), 1);
}

TEST_F(SingletonTest, ObjectsThatOptOutAreNeitherCountedNorFound) {
    engine_.createObject("x").addComponent<OptedOut>();
    EXPECT_EQ(game::StageSinglenton<OptedOut>::_GlobalInstanceCount(engine_), 0);
    EXPECT_EQ(OptedOut::InstanceIfExist(engine_), nullptr);
}

TEST_F(SingletonTest, NothingIsAutoCreatedOnceTheGameQuits) {
    // Quits before either singleton was accessed, so a non-null result would mean that one was
    // created during shutdown.
    engine_.applicationQuit();
    EXPECT_EQ(Tally::instance(engine_), nullptr);
    EXPECT_EQ(Keeper::Instance(engine_), nullptr);
    EXPECT_EQ(objectsNamed("Tally"), 0);
}

TEST(SingletonEngines, StateOfAnEngineThatIsGoneDoesNotReachTheNextOne) {
    {
        Engine first;
        game::startCore(first);
        // This instance is still counted when its engine is destroyed at the end of the block. Had
        // the count outlived the engine, the next one would reach 2 instead of 1 and log a second
        // instance.
        first.createObject("a").addComponent<Tally>();
        EXPECT_EQ(StageTally::_GlobalInstanceCount(first), 1);
    }
    LogCapture log;
    Engine second;
    game::startCore(second);
    EXPECT_EQ(Tally::InstanceIfExist(second), nullptr);
    Tally& t = second.createObject("b").addComponent<Tally>();
    EXPECT_EQ(StageTally::_GlobalInstanceCount(second), 1);
    EXPECT_EQ(Tally::instance(second), &t);
    EXPECT_FALSE(log.contains("More than one instance"));
}

TEST(SingletonEngines, TwoLiveEnginesEachGetTheirOwn) {
    // Both engines are alive at once, so clearing state when an engine ends would not be enough:
    // the state has to be looked up by engine.
    Engine a;
    Engine b;
    game::startCore(a);
    game::startCore(b);
    Tally* inA = Tally::instance(a);
    Tally* inB = Tally::instance(b);
    ASSERT_NE(inA, nullptr);
    ASSERT_NE(inB, nullptr);
    EXPECT_NE(inA, inB);
    // Different pointers alone would not prove the owner, so the engine of the instance is
    // compared as well.
    EXPECT_EQ(&inB->engine(), &b);
    EXPECT_EQ(&Keeper::Instance(a)->engine(), &a);
    EXPECT_EQ(&Keeper::Instance(b)->engine(), &b);
}

TEST_F(SingletonTest, PersistentSingletonKeepsTheFirstAndLaterCopiesRemoveTheirObject) {
    Keeper* first = nullptr;
    loadScene("One", [&](Engine& e) { first = &e.createObject("input").addComponent<Keeper>(); });
    ASSERT_EQ(Keeper::Instance(engine_), first);
    // The first Keeper survives this load and meets the copy, which has to give way.
    loadScene("Two", [&](Engine& e) {
        GameObject& copy = e.createObject("input copy");
        copy.addComponent<Keeper>();
    });
    EXPECT_TRUE(first->alive());
    EXPECT_EQ(Keeper::Instance(engine_), first);
    // The whole object goes, not just the Keeper component on it.
    EXPECT_EQ(objectsNamed("input copy"), 0);
    EXPECT_EQ(engine_.findObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(SingletonTest, PersistentSingletonIsCreatedWhenMissing) {
    Keeper* k = Keeper::Instance(engine_);
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->gameObject().persistent());
    EXPECT_EQ(Keeper::Instance(engine_), k);
}

TEST_F(SingletonTest, LocalSingletonInitialisesOnceOnTheSurvivor) {
    // Unlike the other two bases, asking for a missing LocalSingleton returns null and creates
    // nothing.
    EXPECT_EQ(Local::Instance(engine_), nullptr);
    Local* first = nullptr;
    loadScene("One", [&](Engine& e) { first = &e.createObject("a").addComponent<Local>(); });
    loadScene("Two", [&](Engine& e) { e.createObject("b").addComponent<Local>(); });
    EXPECT_EQ(Local::Instance(engine_), first);
    // The second scene's copy must not cause another initialisation of the first, so the count
    // stays at 1.
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(objectsNamed("b"), 0);
}

TEST_F(SingletonTest, DondestroyOnLoadSciptKeepsItsObjectFromItsStart) {
    // The component protects its object when it starts, so that start has to happen before the
    // second scene is loaded.
    loadScene("One", [](Engine& e) {
        e.createObject("kept").addComponent<game::DondestroyOnLoadScipt>();
    });
    loadScene("Two", [](Engine& e) { e.createObject("level"); });
    EXPECT_EQ(objectsNamed("kept"), 1);
}

}  // namespace
