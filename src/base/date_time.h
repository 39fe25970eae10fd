#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavo {

inline constexpr int32_t kSecondsPerMinute = 60;
inline constexpr int32_t kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int32_t kSecondsPerDay = 24 * kSecondsPerHour;
/// From the start of the year 1 to that of 1970.
inline constexpr int64_t kSecondsBeforeUnixEpoch = 62'135'596'800;

/// A calendar date and time of day in UTC, in the years 1 to 9999.
///
/// Patterns are made of yyyy, MM, MMM (Nov), MMMM (November), dd, HH, hh (12-hour), mm, ss and tt (AM or PM); a
/// single M, d, H, h, m or s has no leading zero, and any other character stands for itself.
struct DateTime {
    /// Raises `RangeError` outside the calendar.
    static DateTime FromUnixSeconds(int64_t seconds);
    /// Reads a text that follows a pattern of yyyy, MM, dd, HH, mm and ss exactly.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

    int64_t UnixSeconds() const;
    std::string Format(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;

    int32_t m_year = 1970;
    int32_t m_month = 1;
    int32_t m_day = 1;
    int32_t m_hour = 0;
    int32_t m_minute = 0;
    int32_t m_second = 0;
};

}  // namespace kavo
