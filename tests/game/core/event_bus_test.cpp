/*
 * Drives EventDispatcher through subscribing, posting, removing and shutting down. Listeners
 * created by the fixture write to one shared journal, so comparing that vector shows both who was
 * called and in what order. Some tests use the bus directly and others use the free helpers in
 * game, which find the bus through the component they are given. The shutdown tests build their
 * own engine, because they control when the bus or the whole engine goes away.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core_test_support.hpp"
#include "engine/base/math.hpp"
#include "game/core/event_bus.hpp"

namespace {

using core_test::CoreTest;
using core_test::LogCapture;
using game::EventDispatcher;
using game::EventID;
using game::EventParam;

// Notes every call it receives as "<name>" or "<name>:<payload>".
class Listener : public engine::Component {
public:
    void onEvent() { journal->push_back(name); }
    // A typed handler receives a pointer, which is null when the post carried no payload. The
    // journal then shows "name:null", which differs from no call at all.
    void onInt(const int* v) { journal->push_back(name + ":" + (v ? std::to_string(*v) : "null")); }
    void onVec(const engine::Vec3* v) {
        journal->push_back(name + ":" + (v ? std::to_string(v->x) : "null"));
    }
    // Takes the parameter itself instead of a typed pointer, so it has to ask empty() to learn
    // whether there was a payload.
    void onRaw(const EventParam& p) { journal->push_back(name + (p.empty() ? ":empty" : ":some")); }

    // Not owned. The fixture points it at its own journal_ once addComponent has returned, so it
    // must be set before an event reaches a handler.
    std::vector<std::string>* journal = nullptr;
    std::string name;
};

// Follows the convention: subscribes when it wakes, removes exactly its own when destroyed.
class Subscriber : public Listener {
public:
    // Uses neither journal nor name, which the fixture fills in only after the component has been
    // added.
    void awake() override {
        game::RegisterListener(*this, EventID::OnCarCollisionWall, &Listener::onEvent);
    }
    void onDestroy() override {
        // Names the same target and method as awake(), because a removal matches on both.
        game::RemoveEvent(*this, EventID::OnCarCollisionWall, &Listener::onEvent);
    }
};

class EventBusTest : public CoreTest {
protected:
    EventDispatcher& bus() { return *EventDispatcher::instance(engine_); }
    template <class L = Listener>
    L& listener(const std::string& name) {
        // Gives the listener an object of its own, so a test can destroy one listener without
        // touching the others.
        L& l = engine_.createObject(name).addComponent<L>();
        l.journal = &journal_;
        l.name = name;
        return l;
    }
    nlohmann::json report(const std::string& section) {
        nlohmann::json out;
        // at() throws for an unknown section, so a section that was never registered fails the
        // test instead of yielding an empty report.
        engine_.reportSections().at(section)(out);
        return out;
    }

    std::vector<std::string> journal_;
};

TEST(EventIDValues, AreFixed) {
    struct Case {
        EventID id;
        int value;
        const char* name;
    };
    // Pins the numbers themselves, so inserting an event in the middle of the enum shows up here.
    // With None at 0 and OnFreeTrial at 24, a list without gaps has the 25 entries expected below.
    for (const Case& c :
         {Case{EventID::None, 0, "None"}, Case{EventID::OnGetDirecArrow, 1, "OnGetDirecArrow"},
          Case{EventID::OnCarCollisionWall, 5, "OnCarCollisionWall"},
          Case{EventID::OnChangeGold, 14, "OnChangeGold"},
          Case{EventID::OnSkipPreviewEvent, 19, "OnSkipPreviewEvent"},
          Case{EventID::OnNoteRoadMap, 22, "OnNoteRoadMap"},
          Case{EventID::OnInitial, 23, "OnInitial"},
          Case{EventID::OnFreeTrial, 24, "OnFreeTrial"}}) {
        EXPECT_EQ(static_cast<int>(c.id), c.value);
        EXPECT_EQ(game::eventIdName(c.id), c.name);
    }
    EXPECT_EQ(engine::EnumTraits<EventID>::info().values.size(), 25u);
    // A number outside the enum still gets a printable name that contains the number.
    EXPECT_EQ(game::eventIdName(static_cast<EventID>(99)), "EventID(99)");
}

TEST_F(EventBusTest, DeliversInSubscriptionOrder) {
    // The order c, a, b is not alphabetical, so a bus that sorted its listeners by name would
    // fail.
    for (const char* n : {"c", "a", "b"}) {
        bus().RegisterListener(EventID::OnOutCar, listener(n), &Listener::onEvent);
    }
    bus().PostEvent(EventID::OnOutCar);
    EXPECT_EQ(journal_, (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(EventBusTest, PostingWithoutListenersLeavesNoEntry) {
    bus().PostEvent(EventID::OnInitial);
    EXPECT_FALSE(bus().hasEntry(EventID::OnInitial));
}

TEST_F(EventBusTest, TwiceSubscribedRunsTwiceAndOneRemovalLeavesOne) {
    Listener& l = listener("gold");
    bus().RegisterListener(EventID::OnChangeGold, l, &Listener::onEvent);
    bus().RegisterListener(EventID::OnChangeGold, l, &Listener::onEvent);
    bus().PostEvent(EventID::OnChangeGold);
    EXPECT_EQ(journal_.size(), 2u);
    // Two identical subscriptions are two separate entries. One removal takes one of them, and the
    // next post therefore makes one call instead of two or none.
    bus().RemoveListener(EventID::OnChangeGold, l, &Listener::onEvent);
    journal_.clear();
    bus().PostEvent(EventID::OnChangeGold);
    EXPECT_EQ(journal_.size(), 1u);
}

TEST_F(EventBusTest, RemovalTakesOnlyTheSameTargetAndMethod) {
    Listener& a = listener("a");
    Listener& b = listener("b");
    bus().RegisterListener(EventID::OnOutCar, a, &Listener::onEvent);
    bus().RegisterListener(EventID::OnOutCar, b, &Listener::onEvent);
    bus().RegisterListener(EventID::OnOutCar, a, &Listener::onRaw);
    // Leaves b with onEvent and a with onRaw, in that order. The post has no payload, hence "b"
    // followed by "a:empty".
    bus().RemoveListener(EventID::OnOutCar, a, &Listener::onEvent);
    bus().RemoveListener(EventID::OnOutCar, b, &Listener::onRaw);  // never added: no change
    bus().RemoveListener(EventID::OnInitial, b, &Listener::onEvent);
    bus().PostEvent(EventID::OnOutCar);
    EXPECT_EQ(journal_, (std::vector<std::string>{"b", "a:empty"}));
}

TEST_F(EventBusTest, LastRemovalEmptiesTheEntryAndTheNextPostDropsIt) {
    Listener& l = listener("l");
    bus().RegisterListener(EventID::OnInitial, l, &Listener::onEvent);
    bus().RemoveListener(EventID::OnInitial, l, &Listener::onEvent);
    // At this point just the count is checked. Whether the entry itself is gone is asked after the
    // post, since dropping an emptied entry is the work of the post.
    EXPECT_EQ(bus().listenerCount(EventID::OnInitial), 0);
    bus().PostEvent(EventID::OnInitial);
    EXPECT_FALSE(bus().hasEntry(EventID::OnInitial));
    EXPECT_TRUE(journal_.empty());
}

TEST_F(EventBusTest, TypedHandlersGetTheirTypeOrNothing) {
    LogCapture log;
    Listener& l = listener("l");
    bus().RegisterListener(EventID::OnGetDirecArrow, l, &Listener::onVec);
    bus().RegisterListener(EventID::OnPostScore, l, &Listener::onInt);
    // Five posts lead to three calls. A matching payload arrives as it is and an absent one as
    // null, while a payload of the wrong type is logged and the handler is skipped. The float 7.0f
    // is not converted to int, and "2.000000" is how std::to_string prints the x of the vector.
    bus().PostEvent(EventID::OnGetDirecArrow, engine::Vec3{2, 0, 0});
    bus().PostEvent(EventID::OnGetDirecArrow);
    bus().PostEvent(EventID::OnGetDirecArrow, std::string("not a vector"));
    bus().PostEvent(EventID::OnPostScore, 7);
    bus().PostEvent(EventID::OnPostScore, 7.0f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"l:2.000000", "l:null", "l:7"}));
    // Stops after "std::" because the full spelling of the string type differs between standard
    // libraries.
    EXPECT_TRUE(log.contains("event OnGetDirecArrow: payload of type std::"));
    EXPECT_TRUE(log.contains("event OnPostScore: payload of type float"));
}

TEST_F(EventBusTest, DestroyedSubscriberIsNoLongerCalled) {
    Subscriber& tidy = listener<Subscriber>("tidy");
    Listener& careless = listener("careless");
    // Unlike Subscriber, this listener never removes itself, so its entry is still in the bus when
    // its object dies.
    bus().RegisterListener(EventID::OnCarCollisionWall, careless, &Listener::onEvent);
    engine_.destroy(tidy.gameObject());
    engine_.destroy(careless.gameObject());
    // The frame completes both destructions, so the post below meets an entry whose target no
    // longer exists.
    engine_.frame();
    // Created after the frame, so the message checked below has to come from the post and not from
    // the destruction.
    LogCapture log;
    bus().PostEvent(EventID::OnCarCollisionWall);
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(bus().listenerCount(EventID::OnCarCollisionWall), 0);
    EXPECT_TRUE(log.contains("dropped a listener whose object was destroyed"));
}

// Changes its own subscriptions from inside a delivery.
class Meddler : public Listener {
public:
    // Adds a listener to the same event that is being delivered. A loop that followed the growing
    // list would call onEvent within the same post and write the name twice.
    void subscribeLate() {
        journal->push_back(name);
        game::RegisterListener(*this, EventID::OnOutCar, &Listener::onEvent);
    }
    // Needs victim to be set before the event is posted, as the pointer is used without a check.
    void removeOther() {
        journal->push_back(name);
        game::RemoveEvent(*victim, EventID::OnOutCar, &Listener::onEvent);
    }
    // Posts a different event from the one being delivered, so the nesting ends after one level.
    void postNested() {
        journal->push_back(name);
        game::PostEvent(*this, EventID::OnInitial);
    }
    Listener* victim = nullptr;
};

TEST_F(EventBusTest, SubscribingDuringDeliveryTakesEffectFromTheNextPost) {
    Meddler& m = listener<Meddler>("m");
    bus().RegisterListener(EventID::OnOutCar, m, &Meddler::subscribeLate);
    bus().PostEvent(EventID::OnOutCar);
    EXPECT_EQ(journal_, (std::vector<std::string>{"m"}));
    journal_.clear();
    // Both handlers write "m", so the first one has to go before the second post. Otherwise the
    // journal could not tell the late subscription from the original one.
    bus().RemoveListener(EventID::OnOutCar, m, &Meddler::subscribeLate);
    bus().PostEvent(EventID::OnOutCar);
    EXPECT_EQ(journal_, (std::vector<std::string>{"m"}));  // the late subscription, once
}

TEST_F(EventBusTest, RemovedDuringDeliveryIsNotCalledAnyMore) {
    Meddler& m = listener<Meddler>("m");
    Listener& victim = listener("victim");
    m.victim = &victim;
    // Subscribed ahead of the victim on purpose: the removal must happen before the victim's turn
    // in the same delivery.
    bus().RegisterListener(EventID::OnOutCar, m, &Meddler::removeOther);
    bus().RegisterListener(EventID::OnOutCar, victim, &Listener::onEvent);
    bus().PostEvent(EventID::OnOutCar);
    EXPECT_EQ(journal_, (std::vector<std::string>{"m"}));
}

TEST_F(EventBusTest, DeliveryNests) {
    Meddler& m = listener<Meddler>("m");
    Listener& inner = listener("inner");
    Listener& after = listener("after");
    bus().RegisterListener(EventID::OnOutCar, m, &Meddler::postNested);
    bus().RegisterListener(EventID::OnOutCar, after, &Listener::onEvent);
    bus().RegisterListener(EventID::OnInitial, inner, &Listener::onEvent);
    bus().PostEvent(EventID::OnOutCar);
    // "inner" stands between the other two because the nested post finishes its own delivery
    // before the outer one moves on to its next listener.
    EXPECT_EQ(journal_, (std::vector<std::string>{"m", "inner", "after"}));
}

TEST_F(EventBusTest, ClearDropsEverything) {
    bus().RegisterListener(EventID::OnOutCar, listener("a"), &Listener::onEvent);
    bus().ClearAllListener();
    bus().PostEvent(EventID::OnOutCar);
    EXPECT_TRUE(journal_.empty());
    EXPECT_FALSE(bus().hasEntry(EventID::OnOutCar));
}

TEST_F(EventBusTest, EveryPostIsCountedByName) {
    Listener& l = listener("l");
    // Nobody is subscribed, yet the posts count. OnPostScore reaches 2 since a post with a payload
    // and one without share the same name.
    game::PostEvent(l, EventID::OnCarCollisionWall);
    game::PostEvent(l, EventID::OnPostScore, 3);
    game::PostEvent(l, EventID::OnPostScore);
    EXPECT_EQ(report("events"), (nlohmann::json{{"OnCarCollisionWall", 1}, {"OnPostScore", 2}}));
}

TEST_F(EventBusTest, AtQuitSubscriptionsGoAndTheBusTakesNoNewWork) {
    Listener& l = listener("l");
    bus().RegisterListener(EventID::OnOutCar, l, &Listener::onEvent);
    engine_.applicationQuit();
    EXPECT_FALSE(bus().hasEntry(EventID::OnOutCar));
    // After the quit both helpers have no effect: the listener is not called, and the post is
    // missing from the report, which is an empty object.
    game::RegisterListener(l, EventID::OnOutCar, &Listener::onEvent);
    game::PostEvent(l, EventID::OnOutCar);
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(report("events"), nlohmann::json::object());
}

TEST(EventBusShutdown, SubscribersRemovedAfterTheBusDoNotRecreateIt) {
    engine::Engine e;
    game::startCore(e);
    Subscriber& s = e.createObject("s").addComponent<Subscriber>();
    ASSERT_EQ(e.findObjectsOfType<EventDispatcher>().size(), 1u);
    // The bus goes first and a frame passes before the subscriber follows. Its onDestroy() then
    // asks to remove a subscription from a bus that is gone, and that request must not bring a new
    // bus to life.
    e.destroy(*EventDispatcher::instance(e));
    e.frame();
    e.destroy(s.gameObject());
    e.frame();
    EXPECT_TRUE(e.findObjectsOfType<EventDispatcher>().empty());
}

// Asks for the bus while being torn down.
class LatePoster : public engine::Component {
public:
    void onDestroy() override {
        *sawBus = EventDispatcher::instance(engine()) != nullptr;
        game::PostEvent(*this, EventID::OnOutCar);
    }
    // Points at a variable outside the engine's scope, because the hook writes it while the engine
    // is being destroyed.
    bool* sawBus = nullptr;
};

TEST(EventBusShutdown, TeardownHooksGetNoNewBus) {
    // Starts as true so that a hook that never ran would fail the test as well.
    bool sawBus = true;
    {
        engine::Engine e;
        game::startCore(e);
        e.createObject("late").addComponent<LatePoster>().sawBus = &sawBus;
    }
    EXPECT_FALSE(sawBus);
}

}  // namespace
