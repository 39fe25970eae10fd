#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/json_object.h"

/// What the boot screens need before any script runs: built-in texts by id in the configured language, and whether
/// the scripts have finished the login.
namespace kavo::LoginModel {

/// Cleared by the loading sequence before it calls "MainInit"; set by the scripts.
inline bool IsFinishedLogin = false;

/// A text of the account document; empty when it has none.
std::string GetLoginAccountLabel(int32_t id);
/// A text of the loading-error document; a general network error when it has none.
std::string GetAccountErrLabel(int32_t id);

/// The two documents, read once. A missing one is logged.
JSONObject GetLoginAccountJson();
JSONObject GetAccountErrJson();

/// The built-in document "<prefix><language name>" of the configured language, or else the English one.
JSONObject ReadLocalizedDocument(std::string_view prefix);

/// The game's language for a system language such as "German"; English for those that are not offered by default.
int32_t GetLangId(std::string_view system_language);

/// A negative index stands for the configured language.
std::string GetCurLanguageString(int32_t idx);
/// The file names of the configured language's documents.
std::string GetCurDocName();
std::string GetCurSubDocName();

}  // namespace kavo::LoginModel
