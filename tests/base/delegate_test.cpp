/*
 * Exercises a multicast delegate: removing listeners, a target that dies before the call, and
 * edits made while a call is running.
 */
#include "base/delegate.h"

#include <gtest/gtest.h>

namespace kavo {
namespace {

struct Counter {
    void Add(int amount) { m_total += amount; }
    void Subtract(int amount) { m_total -= amount; }
    int m_total = 0;
};

TEST(Delegate, RemovesAListenerByTargetAndMethod) {
    Counter first;
    Counter second;
    Delegate<void(int)> event;
    event += {&first, &Counter::Add};
    event += {&second, &Counter::Add};
    // This pair was never added, since second listens with Add. Removal needs both target and
    // method to match, so nothing changes.
    event -= {&second, &Counter::Subtract};
    event -= {&first, &Counter::Add};
    event(3);
    EXPECT_EQ(first.m_total, 0);
    EXPECT_EQ(second.m_total, 3);
}

TEST(Delegate, ATargetThatIsGoneCountsAsNotInstalled) {
    auto counter = std::make_shared<Counter>();
    const Delegate<void(int)> event(counter, &Counter::Add);
    EXPECT_TRUE(event);
    // The delegate does not keep its target alive, so this ends the counter.
    counter.reset();
    EXPECT_FALSE(event);
    event(1);
}

TEST(Delegate, EditsDuringACallAffectOnlyLaterCalls) {
    std::string calls;
    Action event;
    event += [&] {
        // The running call goes on with the listeners it began with, giving "ab"; the second call
        // sees only the replacement and adds "c".
        event = [&] { calls += "c"; };
        calls += "a";
    };
    event += [&] { calls += "b"; };
    event();
    event();
    EXPECT_EQ(calls, "abc");
}

}  // namespace
}  // namespace kavo
