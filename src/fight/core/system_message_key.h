/*
 * Numbers the skill checks' answers with explicit values that have gaps, as from 104 to 106 and
 * from 108 to 113, so they cannot serve as array indexes; None, 0, is not SYSMSG_OK.
 */
#pragma once

#include <cstdint>

namespace kavo {

/// The answers of the skill checks; 100 is OK.
enum class SystemMessageKey : int32_t {
    None = 0,
    SYSMSG_OK = 100,
    SYSMSG_ERROR = 101,
    SYSMSG_BUSY = 102,
    SYSMSG_LIMITMOVE = 103,
    SYSMSG_DIE = 104,
    SYSMSG_YOUSAVESKILL = 106,
    SYSMSG_LIMITUSESILL = 107,
    SYSMSG_COOLDOWNING = 108,
    SYSMSG_OUTRANGE = 113,
    SYSMSG_INVALIDSKILL = 114,
    SYSMSG_InvalidTarget = 115,
    SYSMSG_InvalidTargetIsFriend = 119,
    SYSMSG_CannotUseByFaint = 128,
    SYSMSG_CannotUseBySilent = 129,
    SYSMSG_BulletNotEnough = 131,
    SYSMSG_CannotUseByBlind = 132,
};

}  // namespace kavo
