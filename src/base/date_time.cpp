/*
 * Converts between Unix seconds, calendar fields and patterned text. Parsing and formatting share
 * one scheme: TakeRun cuts the pattern into runs of one repeated letter, and FieldOf maps that
 * letter to a member of DateTime. The calendar arithmetic itself is left to std::chrono.
 */
#include "base/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/format.h>

#include "base/error.h"
#include "base/parse.h"
#include "base/text.h"

namespace kavo {
namespace {

// 9999-12-31 23:59:59 UTC, the last moment that a four-digit year can hold.
constexpr int64_t kLastSecond = 253'402'300'799;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

// Does not check the date: 30 February comes out as a value whose ok() is false, which
// TryParseExact relies on.
std::chrono::year_month_day CalendarDay(const DateTime& time) {
    return std::chrono::year(time.m_year) / time.m_month / time.m_day;
}

/// Removes the run of equal characters that `pattern` starts with, and gives it.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty, as its first character is read. From "yyyyMM" this takes
    // "yyyy" and leaves "MM"; when one character fills the rest, the whole rest is taken.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    return run;
}

int32_t DateTime::* FieldOf(char letter) {
    constexpr std::array kFields = {&DateTime::m_year, &DateTime::m_month,  &DateTime::m_day,
                                    &DateTime::m_hour, &DateTime::m_minute, &DateTime::m_second};
    // The letters stand in the same order as kFields, and case matters: M is the month, m the
    // minute. An unknown letter gives npos, which fails the bound below and yields a null member
    // pointer.
    const size_t index = std::string_view("yMdHms").find(letter);
    return index < kFields.size() ? kFields[index] : nullptr;
}

std::string FormatRun(const DateTime& time, std::string_view run) {
    // Month names must be handled before the numeric fields, or FieldOf would take the M and print
    // a padded number.
    if (run == "MMM" || run == "MMMM")
        return std::string(At(kMonthNames, time.m_month - 1).substr(0, run == "MMM" ? 3 : run.npos));
    if (run == "tt")
        return time.m_hour < 12 ? "AM" : "PM";
    // Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 23 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1
    // = 1.
    if (run[0] == 'h')
        return fmt::format("{:0{}}", (time.m_hour + 11) % 12 + 1, run.size());
    const auto field = FieldOf(run[0]);
    return field ? fmt::format("{:0{}}", time.*field, run.size()) : std::string(run);
}

}  // namespace

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    if (seconds < -kSecondsBeforeUnixEpoch || seconds > kLastSecond)
        throw RangeError(fmt::format("the time {} is outside the calendar", seconds));
    const std::chrono::sys_seconds moment{std::chrono::seconds(seconds)};
    // Rounds down, not towards zero, so that times before 1970 work: second -1 falls on 31
    // December 1969 with 86399 seconds into the day, which is 23:59:59.
    const auto midnight = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day day(midnight);
    const auto of_day = static_cast<int32_t>((moment - midnight).count());
    return {static_cast<int>(day.year()),
            static_cast<int32_t>(static_cast<unsigned>(day.month())),
            static_cast<int32_t>(static_cast<unsigned>(day.day())),
            of_day / kSecondsPerHour,
            of_day % kSecondsPerHour / kSecondsPerMinute,
            of_day % kSecondsPerMinute};
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    // With equal lengths, every run of the pattern has a piece of the same size in the text, so
    // the cuts below stay in step.
    if (text.size() != pattern.size())
        return std::nullopt;
    DateTime time;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const std::string_view piece = text.substr(0, run.size());
        text.remove_prefix(run.size());
        const auto field = FieldOf(run[0]);
        // Field runs need digits throughout, which also keeps out signs and spaces; other runs
        // must match literally.
        if (field ? !std::ranges::all_of(piece, IsDigit) : piece != run)
            return std::nullopt;
        if (field)
            time.*field = ParseInt(piece);
    }
    // Fields that the pattern leaves out keep their defaults, so a time alone is read as being on
    // 1 January 1970. A leap second such as 23:59:60 is refused.
    if (time.m_year < 1 || !CalendarDay(time).ok() || time.m_hour > 23 || time.m_minute > 59 || time.m_second > 59)
        return std::nullopt;
    return time;
}

int64_t DateTime::UnixSeconds() const {
    const int64_t days = std::chrono::sys_days(CalendarDay(*this)).time_since_epoch().count();
    // The day count is negative before 1970, and the time of day is still added to it: -1 day and
    // 23:59:59 give -86400 + 86399 = -1.
    return days * kSecondsPerDay + m_hour * kSecondsPerHour + m_minute * kSecondsPerMinute + m_second;
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty())
        text += FormatRun(*this, TakeRun(pattern));
    return text;
}

}  // namespace kavo
