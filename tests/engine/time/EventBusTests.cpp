/*
 * Posts small numbered events through a bus and compares the fixture's log with the expected order
 * of calls. A subscription lives as long as its token, its owner and the bus, and ends when the
 * first of them goes. Several tests change the list of subscribers from inside a handler, because
 * a post under way must cope with handlers being added, removed or cleared.
 */
#include <gtest/gtest.h>

#include "TimeFixture.h"
#include "engine/time/EventBus.h"

namespace engine::testing {
namespace {

struct Event {
    int type = 0;
};

class EventBusTest : public TimeTest {
protected:
    EventBus<Event> bus;
    // The name is captured by value, as the handler outlives this call. Name "b" with event type 2
    // logs "b2".
    EventBus<Event>::Handler Record(const std::string& name) {
        return [this, name](const Event& e) { log.push_back(name + std::to_string(e.type)); };
    }
};

TEST_F(EventBusTest, PostReachesEverySubscriberInSubscriptionOrderUntilItsTokenGoes) {
    auto first = bus.Subscribe(Record("a"));
    {
        // Both tokens die at the end of this block, which unsubscribes them, so event 2 reaches
        // only "a".
        auto second = bus.Subscribe(Record("b"));
        auto third = bus.Subscribe(Record("c"));
        bus.Post({1});
    }
    bus.Post({2});
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1", "a2"}));
    EXPECT_EQ(bus.SubscriberCount(), 1u);
}

TEST_F(EventBusTest, SubscribingDuringAPostFirstHearsTheNextOne) {
    Subscription late;
    auto first = bus.Subscribe([&](const Event& e) {
        log.push_back("first" + std::to_string(e.type));
        // The guard subscribes once, during event 1. That post must not reach the newcomer, so
        // "late1" is absent from the log.
        if (!late.Active()) late = bus.Subscribe(Record("late"));
    });
    bus.Post({1});
    bus.Post({2});
    EXPECT_EQ(log, (std::vector<std::string>{"first1", "first2", "late2"}));
}

TEST_F(EventBusTest, UnsubscribingDuringAPostIsNeverCalledAgain) {
    Subscription second;
    auto first = bus.Subscribe([&](const Event& e) {
        log.push_back("first" + std::to_string(e.type));
        // "second" is still waiting for its turn in this very post, and must be skipped.
        second.Reset();
    });
    second = bus.Subscribe(Record("second"));
    Subscription self;
    self = bus.Subscribe([&](const Event&) {
        log.push_back("self");
        self.Reset();  // its own handler goes while it runs
    });
    bus.Post({1});
    bus.Post({2});
    EXPECT_EQ(log, (std::vector<std::string>{"first1", "self", "first2"}));
}

TEST_F(EventBusTest, HandlerPostingAgainDeliversTheInnerEventFirst) {
    auto a = bus.Subscribe([&](const Event& e) {
        log.push_back("a" + std::to_string(e.type));
        // The nested post runs to its end, through "b", before the outer one goes on, hence "b2"
        // before "b1". The type check stops endless recursion.
        if (e.type == 1) bus.Post({2});
    });
    auto b = bus.Subscribe(Record("b"));
    bus.Post({1});
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST_F(EventBusTest, OwnedSubscriptionsEndWithTheirOwner) {
    Probe* viewA = MakeProbe("a");
    Probe* viewB = MakeProbe("b");
    bus.Listen(*viewA, Record("listen"));
    // This token stays alive to the end of the test, so only the destruction of its owner can end
    // the subscription.
    auto token = bus.Subscribe(Record("token"), viewB);
    bus.Post({1});
    Destroy(viewA->gameObject());
    Destroy(viewB->gameObject());
    Step(0.1f);
    bus.Post({2});
    EXPECT_EQ(log, (std::vector<std::string>{"listen1", "token1"}));
    EXPECT_EQ(bus.SubscriberCount(), 0u);
}

TEST_F(EventBusTest, TokenOutlivingItsBusAndClearAreHarmless) {
    Subscription token;
    {
        EventBus<Event> shortLived;
        token = shortLived.Subscribe(Record("x"));
        EXPECT_TRUE(token.Active());
    }
    EXPECT_FALSE(token.Active());
    token.Reset();
    // The handler logs after clearing the bus, so it and its captures must survive until it
    // returns. "after" must not hear even the event being posted.
    auto kept = bus.Subscribe([&](const Event&) { bus.Clear(); log.push_back("cleared"); });
    auto after = bus.Subscribe(Record("after"));
    bus.Post({1});
    bus.Post({2});
    EXPECT_EQ(log, (std::vector<std::string>{"cleared"}));
    EXPECT_FALSE(kept.Active());
}

}  // namespace
}  // namespace engine::testing
