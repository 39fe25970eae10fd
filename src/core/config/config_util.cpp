/*
 * Keeps the configuration as one JSON tree in memory, which Init fills from disk and completes
 * with defaults. The getters read that tree, while each change goes through ModifyField, which
 * updates the tree and then writes it out whole. Init has to run first, as ModifyField throws
 * while the tree is missing. HasField is the exception among the readers and goes back to the
 * disk.
 */
#include "core/config/config_util.h"

#include <filesystem>

#include "base/console.h"
#include "core/config/c_file_util.h"
#include "core/config/const.h"
#include "core/config/login_model.h"
#include "core/config/url_replace_model.h"
#include "core/config/util_user_data.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"

namespace kavo::ConfigUtil {
namespace {

JSONObject s_config_json;

/// Missing when there is no file. A file that is no JSON object is put aside, beside the one that replaces it, and
/// said so: it holds the player's settings and account.
JSONObject LoadFromDisk() {
    // Leaving early keeps a first start, where no file exists yet, apart from the damage path
    // below with its rename and log entries.
    if (!HasConfigFile())
        return {};
    const std::string path = GetConfigFullPath();
    const JSONObject config(CFileUtil::LoadFile(path));
    if (JSONObject::IsObject(config))
        return config;
    const std::string aside = path + ".damaged";
    std::error_code failed;
    // The overload with an error code reports failure instead of throwing. An earlier ".damaged"
    // file is replaced, so only the latest damaged copy is kept.
    std::filesystem::rename(path, aside, failed);
    if (failed) {
        CFileUtil::DeleteFile(path);
        console::LogError(
            fmt::format("config.json is damaged and cannot be kept ({}): reset to defaults", failed.message()));
        return {};
    }
    console::LogError("config.json is damaged: reset to defaults, the damaged copy kept as " + aside);
    return {};
}

/// A tree that holds one array or object twice has no text; saving that would empty the file.
std::string Print(const JSONObject& json) {
    std::string text = json.ToString();
    // Throwing here, before any file is opened for writing, leaves the last good file on disk.
    if (text.empty())
        throw FormatError("the local configuration cannot be printed");
    return text;
}

/// Whether the last save failed, so that saves that keep failing are logged once.
bool s_save_failing = false;

/// A save that fails leaves the values in memory, and the next save writes them all.
void Save() {
    const std::string path = GetConfigFullPath();
    std::string reason;
    // Print is evaluated before ReplaceFile is entered, so a tree without text throws with the
    // file and s_save_failing both unchanged.
    const bool failed = CFileUtil::ReplaceFile(path, Print(s_config_json), reason) != CFileUtil::kSuccess;
    if (failed && !s_save_failing)
        console::LogError(
            fmt::format("the settings could not be saved to {} ({}); they are kept for the next save", path, reason));
    // Set after each attempt, so a success arms the message again: with fail, fail, success, fail,
    // the first and the fourth save are logged.
    s_save_failing = failed;
}

// Each environment starts with the same version, the one in Const at this moment.
// Const::SetContent must therefore run before Init, or the entries get the initial "1.0".
JSONObject DefaultMetaVersions() {
    JSONObject versions = JSONObject::Object();
    for (const EnumMember& environment : EnumMembers<BACKSTAGE_SELECT_TYPE>())
        versions.SetField(environment.m_name, JSONObject::StringJson(Const::State().META_VERSION));
    return versions;
}

std::string EnvironmentName() {
    return EnumName(UrlReplaceModel::BACKSTAGE_SELECT);
}

}  // namespace

void Init() {
    s_config_json = LoadFromDisk();
    // A missing tree becomes an empty object, so that the loop below has something to fill and
    // every key gets its default.
    if (!s_config_json)
        s_config_json = JSONObject::Object();
    // Only absent keys are filled. A present value of the wrong kind stays, and the typed getters
    // deal with it; keys outside ConfigType stay as well.
    for (const EnumMember& key : EnumMembers<ConfigType>())
        if (!s_config_json.HasField(key.m_name))
            s_config_json.SetField(key.m_name, GetDefaultField(static_cast<ConfigType>(key.m_value)));
    Save();
}

void DeleteFile() {
    CFileUtil::DeleteFile(GetConfigFullPath());
    s_config_json = {};
}

std::string GetConfigFullPath() {
    return engine::Application::PersistentDataPath() + "/config.json";
}

bool HasConfigFile() {
    std::error_code error;
    // A directory of that name, or a path that cannot be examined, counts as no file; the error
    // code keeps the lookup from throwing.
    return std::filesystem::is_regular_file(GetConfigFullPath(), error);
}

std::string GetConfigKey(ConfigType type) {
    return EnumName(type);
}

JSONObject GetDefaultField(ConfigType type) {
    using enum ConfigType;
    switch (type) {
        case SoundOn:
        case MusicOn:
        case IsSaveAccount:
            return JSONObject(true);
        case IsAccountReplaced:
        case USE_QUICK_LOGIN:
        case PrivacyNotify:
            return JSONObject(false);
        case URL_TYPE:
        case QUICK_LOGIN_KEY:
        case LastUid:
        case AccUid:
            return JSONObject(0);
        case AccountUsername:
        case PU:
            return JSONObject::StringJson("");
        case LanguageId:
            return JSONObject(LoginModel::GetLangId(engine::Device::SystemLanguage()));
        case VERSION:
            return JSONObject(1.0);
        case Account:
            // Constructing from text parses it as JSON, which is why plain strings above and below
            // go through StringJson.
            return JSONObject(R"({"email":"","password":"","rid":"","register_time":0})");
        case MetaVersion:
            return JSONObject::StringJson(Const::State().META_VERSION);
        case MetaVersionDict:
            return DefaultMetaVersions();
        case PlayerLoginInfo:
            return JSONObject::Array();
    }
    // Every member of ConfigType has a case above, so only a value outside the enum, or a new
    // member added without a case, gets here.
    console::LogError("Your param type no default!!!" + EnumName(type));
    return {};
}

// Reading through LoadFromDisk means that a mere query on a damaged file also moves it aside and
// logs. A change whose save failed is not seen here, though GetField returns it.
bool HasField(ConfigType type) {
    return JSONObject::IsValid(LoadFromDisk()[GetConfigKey(type)]);
}

JSONObject GetField(ConfigType type) {
    return s_config_json[GetConfigKey(type)];
}

int32_t GetIntField(ConfigType type) {
    const JSONObject field = GetField(type);
    return field.type() == JSONObject::Type::NUMBER ? field.AsInt() : 0;
}

int64_t GetLongField(ConfigType type) {
    const JSONObject field = GetField(type);
    return field.type() == JSONObject::Type::NUMBER ? field.AsLong() : 0;
}

float GetFloatField(ConfigType type) {
    const JSONObject field = GetField(type);
    return field.type() == JSONObject::Type::NUMBER ? field.AsFloat() : 0;
}

std::string GetStringField(ConfigType type) {
    const JSONObject field = GetField(type);
    return field.IsString() ? field.AsString() : "";
}

bool GetBoolField(ConfigType type) {
    const JSONObject field = GetField(type);
    return field.IsBool() && field.AsBool();
}

void ModifyField(ConfigType type, const JSONObject& value) {
    ModifyField(GetConfigKey(type), value);
}

void ModifyField(std::string_view key, const JSONObject& value) {
    if (!s_config_json)
        throw MissingObjectError("the local configuration is not loaded");
    // A copy, because the value may hold a part of the configuration.
    const bool is_container = value.IsArray() || value.IsTable();
    // Printing and parsing again gives a container a tree of its own; SetMetaVersion, for one,
    // passes back the dictionary it took from the configuration. If the value has no text, Print
    // throws before SetField is called and the configuration keeps its old member.
    s_config_json.SetField(key, is_container ? JSONObject(Print(value)) : value);
    Save();
}

std::string GetMetaVersion() {
    if (const JSONObject version = GetField(ConfigType::MetaVersionDict)[EnvironmentName()]; version.IsString())
        return version.AsString();
    // A read can therefore write: the first query in an environment without a text entry stores
    // the built-in version and saves the file. Before Init it throws, because ModifyField does.
    SetMetaVersion(Const::State().META_VERSION);
    return Const::State().META_VERSION;
}

void SetMetaVersion(std::string_view value) {
    JSONObject versions = GetField(ConfigType::MetaVersionDict);
    // An entry of another kind is replaced by an empty object, which drops whatever it held; the
    // versions of other environments survive only in a proper dictionary.
    if (!JSONObject::IsObject(versions))
        versions = JSONObject::Object();
    versions.SetField(EnvironmentName(), JSONObject::StringJson(value));
    ModifyField(ConfigType::MetaVersionDict, versions);
}

void ResetUserConfig() {
    // Comparing first avoids rewriting the whole file when the user is unchanged. With the default
    // LastUid of 0, a user id of 0 writes nothing.
    if (const int32_t uid = UtilUserData::GetUserId(); uid != GetIntField(ConfigType::LastUid))
        ModifyField(ConfigType::LastUid, JSONObject(uid));
}

}  // namespace kavo::ConfigUtil
