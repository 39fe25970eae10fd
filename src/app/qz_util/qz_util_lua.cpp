/*
 * Builds the script side of QZUtil: log, text, environment, message and account functions are
 * entered by name, each with the native function that does the work. BindQZUtil is the way in. It
 * makes QZUtil callable, runs the group functions here one after another on the same namespace,
 * then hands the module to the device, node and service bindings. Small adapters step in where the
 * script's arguments need another form or where a call has no effect.
 */
#include <sstream>

#include "app/bindings.h"
#include "app/qz_util/account.h"
#include "app/qz_util/environment.h"
#include "app/qz_util/log.h"
#include "app/qz_util/messages.h"
#include "core/bindings.h"
#include "core/config/external_lib.h"
#include "core/config/util_device.h"
#include "core/manager/manager_base.h"
#include "core/util/qz_text.h"
#include "core/util/util_text.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/script/module.h"
#include "ui/framework/account/account_util.h"

// What the scripts know as `QZUtil` but another class already does is bound straight to that class.
namespace kavo {
namespace {

using namespace QZUtil;

/// What `QZUtil()` makes.
struct EmptyInstance {};

void BindLog(script::NamespaceBuilder util) {
    // The last three arguments of CBLog have defaults, so scripts may leave them out. Assert looks
    // at neither argument: a false condition does not stop the script or log anything.
    util.StaticField("onRecordView", &onRecordView)
        .Static("RecordView", &RecordView)
        .Static("Log", &Log)
        .Static("LogWarning", &LogWarning)
        .Static("LogError", &LogError)
        .Static("OperateLog", &OperateLog)
        .Static("CBLog", &CBLog, /*param_content=*/nullptr, /*immediate=*/false, /*only_did=*/false)
        .Static("SetCBLogSendImmediately", &SetCBLogSendImmediately)
        .Static(
            "Assert", [](const Value& /*condition*/, const Value& /*message*/) {}, nullptr)
        .Static("BuglyLog", &BuglyLog)
        .Static("BuglyInitParam", &BuglyInitParam);
}

// Scripts hold bytes as strings, so a string is their stream.
std::string Md5OfScriptStream(std::string bytes) {
    // The stream takes over the text with its full length, so zero bytes inside it are hashed too.
    std::istringstream stream(std::move(bytes));
    return GetStreamMd5(stream);
}

void BindText(script::NamespaceBuilder util) {
    // Each number type has an AddJson name of its own, so the script chooses between int, long and
    // float by the name it calls.
    util.Static("GetMd5", &Util::GetMd5)
        .Static("GetStreamMd5", &Md5OfScriptStream)
        .Static("GetFileMd5", &GetFileMd5)
        .Static("EncryptString", &ExternalLib::EncryptString)
        .Static("DecryptString", &ExternalLib::DecryptString)
        .Static("RegexIsMatch", &RegexIsMatch)
        .Static("StringToUri", &StringToUri)
        .Static("FilterEmoji", &FilterEmoji)
        .Static("GetClientActionId", &GetClientActionId)
        .Static("GetDragonModelName", &GetDragonModelName)
        .Static("AddJsonString", &AddJsonString)
        .Static("AddJsonInt", &AddJsonInt)
        .Static("AddJsonLong", &AddJsonLong)
        .Static("AddJsonFloat", &AddJsonFloat)
        .Static("AddJsonBool", &AddJsonBool);
}

void BindEnvironment(script::NamespaceBuilder util) {
    // GetDeviceId and GetAdvertiseId are two names for one function and give the same answer.
    util.Static("GetPersistentDataPath", &Util::GetPersistentDataPath)
        .Static("GetProtocolPath", &GetProtocolPath)
        .Static("GetStreamassetPath", &engine::Application::StreamingAssetsPath)
        .Static("GetEditorDataTestPath", &GetEditorDataTestPath)
        .Static("GetDeviceId", &GetDeviceId)
        .Static("GetAdvertiseId", &GetDeviceId)
        .Static("GetDevice", &Util::DescribeDevice)
        .Static("GetOS", &Util::DescribeOS)
        .Static("IsHighScreen", &IsHighScreen)
        .Static("GetScreenSafeArea", &GetScreenSafeArea)
        .Static("GetRealtimeSinceStartup", &engine::Time::RealTime)
        .Static("GetTimeScale", &engine::Time::TimeScale)
        .Static("IsDevEnv", &IsDevEnv)
        .Static("IsTestEnv", &IsTestEnv)
        .Static("IsOpEnv", &IsOpEnv)
        .Static("GetEnvName", &GetEnvName)
        .Static("GetVersion", &GetVersion)
        .Static("GetSystemLanguageId", &GetSystemLanguageId)
        .Static("GetCurLanguageString", &Util::GetCurLanguageString)
        .Static("DoFile", &DoFile)
        .Static("ReleaseMemory", &ReleaseMemory)
        .Static("Quit", &Quit)
        .Static("SetAutoSimulation", &SetAutoSimulation)
        .Static("SetQualitySettingAnisotropicFiltering", &SetQualitySettingAnisotropicFiltering)
        .Static("GetManagerObj", &ManagerBase::GetManagerObj);
}

/// Scripts ask these on every platform; the answers are Android's.
void BindAppleQuestions(script::NamespaceBuilder util) {
    // The height is 60 even though IsiPhoneX answers false, so the number alone does not tell a
    // script that the screen has a notch. The lambda needs no capture for it, because the constant
    // is constexpr and only its value is read.
    constexpr int32_t kNotchHeight = 60;
    util.Static("GetiOSVersion", [] { return 0; })
        .Static("IsiPhoneX", [] { return false; })
        .Static("IPhoneXAdaptHeight", [] { return kNotchHeight; })
        .Static("EnabledNotification", [] { return false; })
        .Static("OpenIosRating", [] {});
}

void BindMessages(script::NamespaceBuilder util) {
    // EndSLGBattle gets an empty text when a script passes nothing, since its C++ declaration has
    // no default that the binding could use.
    util.Static("BroadcastMsgToNative", &BroadcastMsgToNative)
        .Static("BroadcastMsgToNativeWithParam", &BroadcastMsgToNativeWithParam)
        .Static("SetBroadcastMsgToLuaCbk", &SetBroadcastMsgToLuaCbk)
        .Static("GetMsgParamsByString", &GetMsgParamsByString)
        .Static("OpenUrlByString", &OpenUrlByString)
        .Static("OpenURL", &OpenURL)
        .Static("StartSLGBattle", &StartSLGBattle)
        .Static("PauseSLGBattle", &PauseSLGBattle)
        .Static("ResumeSLGBattle", &ResumeSLGBattle)
        .Static("ReplaySLGBattle", &ReplaySLGBattle)
        .Static("EndSLGBattle", &EndSLGBattle, "")
        .Static("StartDragonFeed", &StartDragonFeed)
        .Static("ChangeFeedDragon", &ChangeFeedDragon)
        .Static("NotifyCardBattleModelClicked", &NotifyCardBattleModelClicked)
        .Static("UpdateLoadingProgress", &UpdateLoadingProgress);
}

void BindAccount(script::NamespaceBuilder util) {
    // ModifyField is entered twice under one name, once for whole numbers and once for text. The
    // lambdas fix the type of the value that reaches the native call.
    util.Static("UpdateAccount", &AccountUtil::UpdateAccount)
        .Static("ModifyAccountField", &ModifyAccountField)
        .Static("UpdateAccountInfo", &AccountUtil::UpdateAccountInfo)
        .Static("ModifyField", [](std::string_view key, int32_t value) { ModifyField(key, value); })
        .Static("ModifyField", [](std::string_view key, std::string_view value) { ModifyField(key, value); })
        .Static("SetNewAccountInfo", &SetNewAccountInfo)
        .Static("SetAccountNewGame", &SetAccountNewGame)
        .Static("SetAccUid", &SetAccUid)
        .Static("UpdateIsFinishedLogin", &UpdateIsFinishedLogin);
}

}  // namespace

void BindQZUtil(script::Module& lua) {
    // Lets scripts write QZUtil() and get an object without content; the functions are added to
    // the namespace of the same name below.
    lua.Class<EmptyInstance>("QZUtil").Constructor<>();
    // The list holds function pointers of one type, so a group fits in only if it takes a single
    // NamespaceBuilder and returns nothing. Each turn asks for QZUtil again and adds to what is
    // already there.
    for (const auto bind : {BindLog, BindText, BindEnvironment, BindAppleQuestions, BindMessages, BindAccount})
        bind(lua.Namespace("QZUtil"));
    // These take the whole module because a binding may need more than the namespace:
    // BindQZUtilServices also registers the class WebView.
    BindQZUtilDevice(lua);
    BindQZUtilNodes(lua);
    BindQZUtilServices(lua);
}

}  // namespace kavo
