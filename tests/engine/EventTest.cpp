/*
 * Checks how an event keeps and calls its handlers: the order of calls, changes made to the list
 * during an invocation, refused input, exceptions and scoped removal. Adding a handler returns an
 * id, and that id is what removes it later.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Event;
using engine::SubscriptionId;

TEST(Event, HandlersRunInSubscriptionOrder) {
    Event<int> e;
    std::vector<std::string> calls;
    e.add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    e.add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.add([&](int v) { calls.push_back("c" + std::to_string(v)); });
    e.invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1"}));
}

TEST(Event, InvocationRunsOverTheHandlersAsTheyWereWhenItBegan) {
    Event<> e;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference; the real id is filled
    // in only after that handler has been added.
    SubscriptionId second = 0;
    e.add([&] {
        calls.push_back("first");
        e.remove(second);                              // still called this time
        e.add([&] { calls.push_back("late"); });       // not called this time
    });
    second = e.add([&] { calls.push_back("second"); });
    e.invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // The first handler runs again here and adds another late one, yet a single "late" is
    // recorded, from the handler added last time.
    e.invoke();  // "second" is gone; the handler added by this invocation waits for the next
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, HandlerMayRemoveItself) {
    Event<> e;
    int count = 0;
    SubscriptionId self = 0;
    // The handler sees its own id through the reference, since the assignment is complete before
    // the first invocation.
    self = e.add([&] {
        ++count;
        e.remove(self);
    });
    e.invoke();
    e.invoke();
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(e.empty());
}

TEST(Event, UnknownIdsAndEmptyHandlersAreIgnored) {
    Event<> e;
    EXPECT_FALSE(e.remove(42));
    // Id 0 means that nothing was subscribed.
    EXPECT_EQ(e.add(nullptr), 0u);
    EXPECT_TRUE(e.empty());
    e.invoke();  // an empty event does nothing
}

TEST(Event, ThrowingHandlerStopsLaterHandlers) {
    Event<> e;
    bool later = false;
    e.add([] { throw std::runtime_error("boom"); });
    e.add([&] { later = true; });
    EXPECT_THROW(e.invoke(), std::runtime_error);
    EXPECT_FALSE(later);
}

TEST(Event, ScopedSubscriptionRemovesOnDestruction) {
    Event<> e;
    int count = 0;
    {
        // The subscription lasts as long as this block, so the second invocation leaves the count
        // at 1.
        engine::ScopedSubscription sub(e, e.add([&] { ++count; }));
        e.invoke();
    }
    e.invoke();
    EXPECT_EQ(count, 1);
}
