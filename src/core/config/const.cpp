/*
 * Fills the shared constants in layers: deployment settings once per process, then at each
 * SetContent the built-in configuration. That configuration gives IS_RELEASE from a section named
 * by a deciphered selector file, and the other switches and the meta version from "common".
 * SetAppID and BUGLY_APP_ID choose by IS_RELEASE, so they belong after SetContent.
 */
#include "core/config/const.h"

#include <utility>

#include "base/arithmetic.h"
#include "base/date_time.h"
#include "base/immortal.h"
#include "base/parse.h"
#include "base/settings.h"
#include "base/text.h"
#include "core/config/built_in_text.h"
#include "core/config/c_file_util.h"
#include "core/config/device.h"
#include "core/config/external_lib.h"
#include "core/config/url_replace_model.h"
#include "core/json/json_object.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"

namespace kavo::Const {
namespace {

/// The file holds Unix time; the build time is shown in UTC+8.
constexpr int64_t kBuildTimeOffset = 8 * kSecondsPerHour;

/// Empty when the selector file is missing or cannot be deciphered, which makes a release build.
std::string BuildSectionName() {
    const std::string path = engine::Application::StreamingAssetsPath() + "/config/game_config.txt";
    return ExternalLib::DecryptString(Trim(CFileUtil::LoadDecryptString(path)));
}

void ApplyDeploymentSettings() {
    // The pairs hold references, so assigning to field in the loop writes straight into State().
    // APP_ID starts out with the release id until SetAppID chooses another.
    const std::pair<std::string&, const char*> texts[] = {
        {State().APP_ID, "app.id.release"},
        {State().APP_STORE_ID, "app.id.release"},
        {State().SUPPORT_EMAIL_ADDRESS, "app.support_email"},
        {State().s_blog_url, "app.blog_url"},
        {State().s_init_host, "app.init_host"},
    };
    for (const auto& [field, setting] : texts)
        field = settings::Text(setting);
    // Without a host, s_translator_url is left as it is instead of becoming a path with nothing in
    // front.
    if (const std::string host = settings::Text("app.translator_host"); !host.empty())
        State().s_translator_url = host + "/translate_a/t?client=a&ie=UTF-8&oe=UTF-8&multires=1";
}

void ApplyCommonSection(const JSONObject& common) {
    // SetBoolValue skips absent names, so on a restart a switch missing from the section keeps its
    // current value and does not return to its initial one.
    SetBoolValue(common, State().LOG_CLOSE, "LOG_CLOSE");
    SetBoolValue(common, State().WRITE_PROTOCOL, "WRITE_PROTOCOL");
    SetBoolValue(common, State().IS_ASSETS_RELEASE, "IS_ASSETS_RELEASE");
    SetBoolValue(common, State().EDITOR_BG_IAP, "EDITOR_BG_IAP");
    SetBoolValue(common, State().IS_IPAD, "IS_IPAD");
    SetBoolValue(common, State().IS_EDITOR_ASSETS, "IS_EDITOR_ASSETS");
    SetBoolValue(common, State().IS_EDITOR_LUA, "IS_EDITOR_LUA");
    SetBoolValue(common, State().IS_LOCAL_ICON, "IS_LOCAL_ICON");
    SetBoolValue(common, State().IS_LOCAL_DOC, "IS_LOCAL_DOC");
    // The switches above are already applied when this throws; META_VERSION keeps its previous
    // text.
    if (!common["META_VERSION"].IsString())
        throw ContentError(R"("Config/game_config": the section "common" has no text "META_VERSION")");
    State().META_VERSION = common["META_VERSION"].AsString();
}

std::string AppIdName() {
    using enum BACKSTAGE_SELECT_TYPE;
    if (State().IS_RELEASE)
        return "release";
    const BACKSTAGE_SELECT_TYPE environment = UrlReplaceModel::BACKSTAGE_SELECT;
    // The range test relies on the declared order of the enum, in which the environments from dev
    // to art have ids of their own.
    if (environment == online || environment < dev || environment > art)
        return "fallback";
    // art shares the id of sys, so a build that is not a release reads "app.id.sys" in either
    // environment.
    return EnumName(environment == art ? sys : environment);
}

}  // namespace

Values& State() {
    // Workers may still read it while the process ends.
    static Immortal<Values> s_values;
    return *s_values;
}

void SetContent() {
    // The deployment's settings are defaults: read once, so that what the scripts set instead outlives a restart.
    static bool s_deployment_read = false;
    // exchange returns the old flag while setting it: the first call sees false and applies the
    // settings, later calls see true and skip them.
    if (!std::exchange(s_deployment_read, true))
        ApplyDeploymentSettings();
    const JSONObject config(ReadBuiltInText("Config/game_config"));
    SetBoolValue(config[BuildSectionName()], State().IS_RELEASE, "IS_RELEASE");
    ApplyCommonSection(config["common"]);
    State().CLIENT_VERSION = settings::VersionNumber(engine::Application::Version());
    // Set last, so a configuration error above leaves GAME_START as it was.
    State().GAME_START = true;
}

void SetBoolValue(const JSONObject& section, bool& field, std::string_view name) {
    if (section.HasField(name))
        field = section[name].AsBool();
}

void SetAppID() {
    State().APP_ID = settings::Text("app.id." + AppIdName());
}

void InitFrameRate() {
    // Low and medium devices both get 30, and so does any platform other than Android and iPhone,
    // where IsHighProfileDevice is false.
    State().FrameRate = QZUtil::IsHighProfileDevice() ? 60 : 30;
}

std::string BUGLY_APP_ID() {
    static std::string S_BUGLY_APP_ID;
    // The first id that is not empty is kept, so a later change of IS_RELEASE has no effect; an
    // empty one is looked up again at the next call. An Android release reads
    // "app.crash_id.release", a debug build elsewhere "app.crash_id.other_debug".
    if (S_BUGLY_APP_ID.empty())
        S_BUGLY_APP_ID = settings::Text(std::string(engine::Device::Platform() == engine::PlatformKind::Android
                                                        ? "app.crash_id."
                                                        : "app.crash_id.other_") +
                                        (State().IS_RELEASE ? "release" : "debug"));
    return S_BUGLY_APP_ID;
}

int64_t BUILD_VERSION_TIME() {
    // Only the first line of the file is parsed. The offset is 8 * 3600 = 28800 seconds, so 1000
    // becomes 29800; WrappingAdd keeps an extreme number from overflowing a signed integer, which
    // would be undefined.
    static const int64_t S_BUILD_VERSION_TIME =
        WrappingAdd(ParseLong(Before(ReadBuiltInText("Config/build_config"), "\n")), kBuildTimeOffset);
    return S_BUILD_VERSION_TIME;
}

}  // namespace kavo::Const
