#pragma once

#include <cstdint>
#include <string>

#include "base/date_time.h"

/// Durations and dates as the player reads them. A negative duration counts as 0; dates are Unix seconds shown in UTC.
namespace kavo::Util {

/// "05", "12".
std::string TimeFormat(int32_t n);
/// "100:00:00": the hours run past 24.
std::string SecToHMS(int32_t seconds);
std::string SecToHM(int32_t seconds);
/// "1d 01:01:01"; days and hours are left out when they are 0.
std::string SecToDHMS(int64_t seconds);
/// "1h1m1s", "0s".
std::string SecToString(int64_t seconds);

DateTime UnixTimeToDateTime(int64_t unix_time);
/// "11/14/2023 22:13:20".
std::string SecToYMDHMS(int64_t unix_time);
/// "22:13".
std::string SecTo24HM(int64_t unix_time);
std::string GetHourTime(int64_t unix_time);
/// "22:13:20".
std::string SecTo24HMS(int64_t unix_time);
/// "11-14 22:13:20".
std::string GetMonthDayTime(int64_t unix_time);
/// "2023.11.14 22:13:20".
std::string GetYearMonthDayTime(int64_t unix_time);
/// "Nov 14,10:13 PM".
std::string GetMonthDayTimeTelve(int64_t unix_time);
/// "2023-11-14 10:13 PM".
std::string GetFormatTime(int64_t unix_time);
/// "November 14,22:13 PM".
std::string GetTimeString(int64_t unix_time);

/// A debugging stopwatch: logs and gives the seconds since its last call. A `label` other than 0 renumbers the lines.
float ShowDeltaTime(int32_t label = 0, bool restart = false);

}  // namespace kavo::Util
