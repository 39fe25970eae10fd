/*
 * Checks the fight's event bus: who hears an event, in which order, and what happens when the list
 * changes during a raise. Each lettered listener appends its name to one shared string, which
 * Raise returns and empties, so "cb" means that c heard the event before b.
 */
#include <gtest/gtest.h>

#include "fight/sync/fg_event_system_mgr.h"

namespace kavo {
namespace {

constexpr FG_GameEvent kEvent = FG_GameEvent::ShowTips;

struct FightEventBus : testing::Test {
    struct Listener {
        void Hear(const FGEventArg&) {
            *m_heard += m_name;
            // Runs after the letter is written, so a listener that removes itself here still shows
            // up in that raise. Listeners without a follow-up call an empty Action, which must do
            // nothing.
            m_then();
        }
        // Each conversion builds a new delegate, so the bus has to match by object and method to
        // spot a duplicate or find the one to remove.
        operator FGEventDelegate() { return {this, &Listener::Hear}; }

        std::string* m_heard;
        char m_name;
        Action m_then;
    };

    std::string Raise() {
        m_bus.DispatchEvent(kEvent);
        return std::exchange(m_heard, {});
    }

    FG_EventSystemMgr m_bus;
    std::string m_heard;
    Listener a{&m_heard, 'a'}, b{&m_heard, 'b'}, c{&m_heard, 'c'};
};

TEST_F(FightEventBus, KeepsEachListenerOnceAndFillsAGapWithTheLast) {
    for (Listener* listener : {&a, &b, &a, &c})
        m_bus.AddListener(kEvent, *listener);
    m_bus.DispatchEvent(FG_GameEvent::GameOver);
    EXPECT_EQ(Raise(), "abc");
    m_bus.RemoveListener(kEvent, a);
    m_bus.RemoveListener(kEvent, a);
    EXPECT_EQ(Raise(), "cb");
}

TEST_F(FightEventBus, ListenersMayChangeTheListDuringARaise) {
    m_bus.AddListener(kEvent, a);
    a.m_then = [&] {
        m_bus.AddListener(kEvent, b);
        m_bus.AddListener(kEvent, c);
    };
    EXPECT_EQ(Raise(), "abc");
    // Removing a from a, b, c moves c into slot 0, which this raise has already passed. So c
    // misses this raise and comes first in the next.
    a.m_then = [&] { m_bus.RemoveListener(kEvent, a); };
    EXPECT_EQ(Raise(), "ab");
    EXPECT_EQ(Raise(), "cb");
}

TEST_F(FightEventBus, SkipsAListenerWhoseObjectIsGone) {
    struct Panel {
        void Hear(const FGEventArg&) { ++heard; }
        int heard = 0;
    };
    auto panel = std::make_shared<Panel>();
    m_bus.AddListener(kEvent, {std::weak_ptr<Panel>(panel), &Panel::Hear});
    m_bus.AddListener(kEvent, a);
    m_bus.DispatchEvent(kEvent);
    EXPECT_EQ(panel->heard, 1);
    panel.reset();
    // One letter comes from the direct dispatch above and one from this raise.
    EXPECT_EQ(Raise(), "aa");
}

TEST(FightEventBusInstance, ExistsFromItsFirstUse) {
    FG_EventSystemMgr* bus = FG_EventSystemMgr::Instance();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(FG_EventSystemMgr::CreateInstance(false), bus);
    EXPECT_TRUE(bus->m_autoUpdate);
}

}  // namespace
}  // namespace kavo
