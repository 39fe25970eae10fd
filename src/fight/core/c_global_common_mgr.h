#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kavo::KavoGame {
struct SkillCsvInfo;
struct SkillDataCsvInfo;
}  // namespace kavo::KavoGame

/// Fight-wide services: the two skill lookups, system parameters, time texts and the auto-fight button's state. The
/// tear-down of a fight and the switch to the home side are the presentation's (`fight/ui/frame/scene_switch.h`).
namespace kavo::CGlobalCommonMgr {

enum class eAutoFightStatus : int32_t { Locked = 0, Enable = 1, Disable = 2, Hide = 3 };

inline eAutoFightStatus autoFightStatus = eAutoFightStatus::Hide;
/// The castle level that unlocks auto fight; -1 until the scripts say.
inline int32_t AutoFightCastleLev = -1;

/// Null, logged, without the table; null for an unknown id.
const KavoGame::SkillCsvInfo* GetCSVSkill(int32_t id);
/// Null, logged, without the table or the row.
const KavoGame::SkillDataCsvInfo* GetCSVSkillData(int32_t dataId);
/// False without the system-parameter table; an absent id gives 0 or "".
bool TrygetSystemParam(std::string_view id, int32_t& value);
bool TrygetSystemParam(std::string_view id, std::string& value);

/// "1天 02:03:04" for a day, two hours, three minutes and four seconds; no day part below a day.
std::string Span2Str(int64_t seconds);
/// The local date and time of a server time in seconds since 1970, invariant form.
std::string ServerTime2Str(int64_t seconds);
/// Of 32 ms frames.
std::string GetTimeStringFromFrameCount(int32_t frames);
/// "mm:ss" below an hour, "hh:mm:ss" from an hour on.
std::string GetTimeStringFromSeconds(int32_t s);

}  // namespace kavo::CGlobalCommonMgr
