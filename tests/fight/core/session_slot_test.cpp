/*
 * Checks a per-type session slot: the current session is made on demand, replaced by a begin and
 * dropped by an end, while a held share outlives both.
 */
#include "fight/core/session_slot.h"

#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

namespace kavo {
namespace {

struct Round : SessionSlot<Round> {
    int32_t m_score = 0;
    /// Runs as the round dies.
    void (*m_onEnd)() = nullptr;

    ~Round() {
        if (m_onEnd)
            m_onEnd();
    }
};

TEST(SessionSlot, EachBeginStartsFreshWhileAHeldShareLivesOn) {
    Round::Current().m_score = 3;
    EXPECT_EQ(Round::Current().m_score, 3) << "the first use makes one that stays";

    const std::shared_ptr<Round> held = Round::Hold();
    Round::Begin();
    EXPECT_EQ(held->m_score, 3) << "a held share is not pulled from under its holder";
    EXPECT_NE(&Round::Current(), held.get());
    EXPECT_EQ(Round::Current().m_score, 0);

    Round::Current().m_score = 5;
    Round::End();
    EXPECT_EQ(Round::Current().m_score, 0) << "the use after an end makes a fresh one";
}

TEST(SessionSlot, WhatAnEndingSessionReachesAsItDiesIsAFreshOne) {
    // Static, because only a lambda without captures converts to the plain function pointer. The
    // -1 tells a hook that never ran from a fresh score of 0.
    static int32_t seen = -1;
    Round::Begin();
    Round::Current().m_score = 7;
    Round::Current().m_onEnd = [] {
        seen = Round::Current().m_score;
        Round::Current().m_score = 9;
    };
    Round::End();
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(Round::Current().m_score, 9) << "the one made while the last died stays current";
    // The replacement was never given a hook, so ending it does not enter the lambda again.
    Round::End();
}

}  // namespace
}  // namespace kavo
