#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "core/json/json_object.h"

namespace kavo {

/// The member names are the keys of the file.
KAVO_ENUM(ConfigType, SoundOn, MusicOn, LanguageId, URL_TYPE, VERSION, Account, IsAccountReplaced, USE_QUICK_LOGIN,
          QUICK_LOGIN_KEY, LastUid, MetaVersion, MetaVersionDict, PlayerLoginInfo, IsSaveAccount, AccountUsername,
          AccUid, PU, PrivacyNotify);

/// The player's device settings and remembered login state: "config.json" in the data folder. The whole file is held
/// in memory, and every change rewrites it.
namespace ConfigUtil {

/// Loads the file, gives missing keys their defaults and saves it. A file that is no JSON object is replaced.
void Init();
/// Nothing can be read or changed until the next `Init`.
void DeleteFile();

std::string GetConfigFullPath();
bool HasConfigFile();
std::string GetConfigKey(ConfigType type);
JSONObject GetDefaultField(ConfigType type);

/// Asks the file, not the copy in memory.
bool HasField(ConfigType type);
JSONObject GetField(ConfigType type);

/// A member of another kind reads as 0, "" or false.
int32_t GetIntField(ConfigType type);
int64_t GetLongField(ConfigType type);
float GetFloatField(ConfigType type);
std::string GetStringField(ConfigType type);
bool GetBoolField(ConfigType type);

void ModifyField(ConfigType type, const JSONObject& value);
/// Any key is accepted and kept.
void ModifyField(std::string_view key, const JSONObject& value);

/// Each server environment has a meta version of its own; these are for the current one.
std::string GetMetaVersion();
void SetMetaVersion(std::string_view value);

/// Stores the current user as the last one.
void ResetUserConfig();

}  // namespace ConfigUtil
}  // namespace kavo
