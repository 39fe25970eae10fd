/*
 * Looks up rows and parameters in the configuration tables and formats times as text. The lookups
 * cope with a table that is absent and return null or false; the formatting functions keep no
 * state.
 */
#include "fight/core/c_global_common_mgr.h"

#include <ctime>

#include "base/number_format.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/config/tables/text_tables.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"

namespace kavo::CGlobalCommonMgr {
namespace {

constexpr int32_t kSecondsPerDay = 86400;

/// At least two digits after any sign: -5 gives "-05".
std::string TwoDigits(int64_t value) {
    return FormatNumber(value, "00");
}

const KavoGame::SystemParamCsv* SystemParams() {
    return KavoGame::CsvMgr::Find<KavoGame::SystemParamCsv>(KavoGame::eAC_systemparam);
}

}  // namespace

const KavoGame::SkillCsvInfo* GetCSVSkill(int32_t id) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvSkillCfg>(KavoGame::eAC_CsvSkillCfg);
    if (!table) {
        KavoGame::Debuger::LogError("CGlobalCommonMgr", "buff == null");
        return nullptr;
    }
    return table->GetSkillInfo(id);
}

// Unlike GetCSVSkill, this logs a missing row as well as a missing table. Both cases return null,
// so callers must check.
const KavoGame::SkillDataCsvInfo* GetCSVSkillData(int32_t dataId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvSkillDataCfg>(KavoGame::eAC_CsvSkillDataCfg);
    if (!table) {
        KavoGame::Debuger::LogError("CGlobalCommonMgr", "csv == null");
        return nullptr;
    }
    const KavoGame::SkillDataCsvInfo* row = table->GetSkillData(dataId);
    if (!row)
        KavoGame::Debuger::LogError("CGlobalCommonMgr", "GetCSVSkillData Fail dataId={0}", {dataId});
    return row;
}

// True tells that the table was there, not that it holds the id. The value is reset first, so it
// is 0 after a failure.
bool TrygetSystemParam(std::string_view id, int32_t& value) {
    value = 0;
    const KavoGame::SystemParamCsv* table = SystemParams();
    if (!table)
        return false;
    value = table->GetSystemParamNumValue(id, 0);
    return true;
}

bool TrygetSystemParam(std::string_view id, std::string& value) {
    value.clear();
    const KavoGame::SystemParamCsv* table = SystemParams();
    if (!table)
        return false;
    value = table->GetSystemParamStrValue(id, "");
    return true;
}

// The day part appears from one full day on: 90061 seconds leave 3661 after the day and give "1天
// 01:01:01", while 59 gives "00:00:59".
std::string Span2Str(int64_t seconds) {
    std::string text;
    if (seconds >= kSecondsPerDay)
        text = std::to_string(seconds / kSecondsPerDay) + "天 ";
    const int64_t rest = seconds % kSecondsPerDay;
    return text + TwoDigits(rest / 3600) + ":" + TwoDigits(rest % 3600 / 60) + ":" + TwoDigits(rest % 60);
}

std::string ServerTime2Str(int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // The result depends on the machine's time zone. The _r form writes to the local struct and
    // not to a buffer shared between threads.
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

std::string GetTimeStringFromFrameCount(int32_t frames) {
    // A frame counts as 32 milliseconds, so 1000 frames give "00:32". The product is widened
    // because it would overflow 32 bits above 67108863 frames; the division drops part seconds.
    return GetTimeStringFromSeconds(static_cast<int32_t>(static_cast<int64_t>(frames) * 32 / 1000));
}

// Hours appear from 3600 on: 3599 gives "59:59" and 3600 gives "01:00:00". They do not roll over
// into days, so 90000 gives "25:00:00".
std::string GetTimeStringFromSeconds(int32_t s) {
    if (s < 3600)
        return TwoDigits(s / 60) + ":" + TwoDigits(s % 60);
    return TwoDigits(s / 3600) + ":" + TwoDigits(s % 3600 / 60) + ":" + TwoDigits(s % 60);
}

}  // namespace kavo::CGlobalCommonMgr
