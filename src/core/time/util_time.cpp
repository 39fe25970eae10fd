/*
 * Turns second counts and Unix times into display text. The duration functions split their count
 * through Duration and differ in the fields they show and in what they do with zeros. The date
 * functions go through FormatDate and differ only in their pattern. ShowDeltaTime stands apart,
 * since it keeps its state in statics from one call to the next.
 */
#include "core/time/util_time.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/console.h"
#include "base/number_format.h"
#include "platform/engine/clock.h"

namespace kavo::Util {
namespace {

struct Duration {
    // For example, 90061 seconds become 1 day, 1 hour, 1 minute and 1 second: each field takes the
    // remainder of the next larger unit and divides it by its own.
    explicit Duration(int64_t seconds) {
        // Clamped before the split, because division and remainder of a negative count would give
        // negative fields.
        seconds = std::max<int64_t>(seconds, 0);
        m_days = seconds / kSecondsPerDay;
        m_hours = seconds % kSecondsPerDay / kSecondsPerHour;
        m_minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
        m_seconds = seconds % kSecondsPerMinute;
    }

    int64_t m_days;
    int64_t m_hours;
    int64_t m_minutes;
    int64_t m_seconds;
};

// The reference in the format type matches the named variable passed to fmt, which checks the
// pattern at compile time.
std::string UnlessZero(int64_t amount, fmt::format_string<int64_t&> format) {
    return amount == 0 ? "" : fmt::format(format, amount);
}

std::string FormatDate(int64_t unix_time, std::string_view pattern) {
    return UnixTimeToDateTime(unix_time).Format(pattern);
}

}  // namespace

std::string TimeFormat(int32_t n) {
    return (n <= 9 ? "0" : "") + std::to_string(n);
}

std::string SecToHMS(int32_t seconds) {
    // SecToHM cuts the seconds off without rounding, so they can simply be appended: 3599 gives
    // "00:59" there and "00:59:59" here.
    return fmt::format("{}:{:02}", SecToHM(seconds), Duration(seconds).m_seconds);
}

std::string SecToHM(int32_t seconds) {
    const Duration duration(seconds);
    // The width of 2 is only a minimum: 360000 seconds are 4 days and 4 hours, shown as "100:00".
    return fmt::format("{:02}:{:02}", duration.m_days * 24 + duration.m_hours, duration.m_minutes);
}

std::string SecToDHMS(int64_t seconds) {
    const Duration duration(seconds);
    // The parts are dropped independently, so 86461 seconds give "1d 01:01", where the last two
    // fields are minutes and seconds.
    return UnlessZero(duration.m_days, "{}d ") + UnlessZero(duration.m_hours, "{:02}:") +
           fmt::format("{:02}:{:02}", duration.m_minutes, duration.m_seconds);
}

std::string SecToString(int64_t seconds) {
    // Without this return all four parts would be left out and the text would be empty.
    if (seconds <= 0)
        return "0s";
    const Duration duration(seconds);
    return UnlessZero(duration.m_days, "{}d") + UnlessZero(duration.m_hours, "{}h") +
           UnlessZero(duration.m_minutes, "{}m") + UnlessZero(duration.m_seconds, "{}s");
}

DateTime UnixTimeToDateTime(int64_t unix_time) {
    return DateTime::FromUnixSeconds(unix_time);
}

std::string SecToYMDHMS(int64_t unix_time) {
    return FormatDate(unix_time, "MM/dd/yyyy HH:mm:ss");
}

std::string SecTo24HM(int64_t unix_time) {
    return FormatDate(unix_time, "HH:mm");
}

std::string GetHourTime(int64_t unix_time) {
    return SecTo24HM(unix_time);
}

std::string SecTo24HMS(int64_t unix_time) {
    return FormatDate(unix_time, "HH:mm:ss");
}

std::string GetMonthDayTime(int64_t unix_time) {
    return FormatDate(unix_time, "MM-dd HH:mm:ss");
}

std::string GetYearMonthDayTime(int64_t unix_time) {
    return FormatDate(unix_time, "yyyy.MM.dd HH:mm:ss");
}

std::string GetMonthDayTimeTelve(int64_t unix_time) {
    return FormatDate(unix_time, "MMM dd,hh:mm tt");
}

std::string GetFormatTime(int64_t unix_time) {
    return FormatDate(unix_time, "yyyy-MM-dd hh:mm tt");
}

std::string GetTimeString(int64_t unix_time) {
    return FormatDate(unix_time, "MMMM dd,HH:mm tt");
}

float ShowDeltaTime(int32_t label, bool restart) {
    static float time = 0;
    static float timeIdx = 0;
    if (label != 0)
        timeIdx = static_cast<float>(label);
    // Comes after the label, so a restart numbers from 0 even when a label is given. The time
    // printed next then counts from the zero of the engine's clock.
    if (restart)
        time = timeIdx = 0;

    const float delta_time = engine::Time::RealTime() - time;
    console::Log(FormatFloat(timeIdx++) + " === " + FormatFloat(delta_time));
    // Read again after the log call, so that the next measurement starts behind it.
    time = engine::Time::RealTime();
    return delta_time;
}

}  // namespace kavo::Util
