/*
 * Forwards the scripts' log lines and view records to the log services, and fills in the facts
 * that accompany a crash report. The forwarding functions add nothing of their own.
 */
#include "app/qz_util/log.h"

#include "app/qz_util/environment.h"
#include "base/console.h"
#include "base/log_text.h"
#include "base/number_format.h"
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/time/util_time.h"
#include "core/util/util_text.h"
#include "net/log/log_manager.h"
#include "net/log/log_util.h"
#include "net/tables/bin_database.h"
#include "net/tables/svr_meta_manager.h"
#include "platform/engine/clock.h"
#include "platform/sdk/crash_reports.h"

namespace kavo::QZUtil {
void RecordView(const std::string& window_name, const std::string& function_name) {
    // Goes to whatever the scripts have put into the delegate, on the caller's stack.
    onRecordView(window_name, function_name);
}

void OperateLog(std::string_view text) {
    LogUtil::OperateLog(text);
}

void CBLog(std::string_view cb_type, std::string_view content, const std::optional<std::string>& param_content,
           bool immediate, bool only_did) {
    LogManager::CBLog(cb_type, content, param_content, immediate, only_did);
}

void SetCBLogSendImmediately(bool immediately) {
    // One flag for the whole log manager; it stays in force until it is set again.
    LogManager::ForceSendImmediately = immediately;
}

void BuglyLog(std::string_view text) {
    sdk::CrashReports::LogWarning(text);
}

// The values are read at the moment of the call, so a later change of user, server or language
// shows up only after another call.
void BuglyInitParam() {
    namespace Reports = sdk::CrashReports;
    // An id of 0 or less sets no user, while the scene data below is still added. User 42 is
    // reported as "42" in a release build, and as "kavo-dev-42" otherwise if the environment is
    // called "dev".
    if (const int32_t user_id = BinDatabase::UserId(); user_id > 0)
        Reports::SetUserId((Const::State().IS_RELEASE ? "" : "kavo-" + GetEnvName() + "-") + std::to_string(user_id));
    Reports::AddSceneData("Server Id", std::to_string(BinDatabase::State().s_curr_sid));
    Reports::AddSceneData("Unique Id", GetDeviceId());
    Reports::AddSceneData("Language", Util::GetCurLanguageString(ConfigUtil::GetIntField(ConfigType::LanguageId)));
    Reports::AddSceneData("Build Time", Util::SecToYMDHMS(Const::BUILD_VERSION_TIME()));
    Reports::AddSceneData("Meta Version", SvrMetaManager::MetaVersion);
    Reports::AddSceneData("Environment", GetEnvName());
}

}  // namespace kavo::QZUtil
