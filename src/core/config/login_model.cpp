/*
 * Serves texts for the boot screens from built-in JSON documents and maps languages to names and
 * document file names. The label functions get their document from a getter that caches it, select
 * the entry of the configured language, and return a fixed fallback when the language or the id
 * has none. System language names are translated through a small table.
 */
#include "core/config/login_model.h"

#include <utility>

#include "base/console.h"
#include "core/config/built_in_text.h"
#include "core/config/config_util.h"
#include "core/util/util_text.h"

namespace kavo::LoginModel {
namespace {

constexpr int32_t kConfiguredLanguage = -1;

constexpr std::pair<std::string_view, LANGUAGE_TYPE> kSystemLanguages[] = {
    {"Chinese", LANGUAGE_TYPE::CHINESE},       {"ChineseSimplified", LANGUAGE_TYPE::CHINESE},
    {"German", LANGUAGE_TYPE::GERMAN},         {"French", LANGUAGE_TYPE::FRENCH},
    {"Portuguese", LANGUAGE_TYPE::PORTUGUESE}, {"Spanish", LANGUAGE_TYPE::SPAIN},
    {"Korean", LANGUAGE_TYPE::KOREAN},         {"Italian", LANGUAGE_TYPE::ITALIAN},
    {"Japanese", LANGUAGE_TYPE::JAPANESE},
};

// Fills the caller's static through the reference, so later calls return it without reading. A
// failed read leaves it unset, and the next call tries and logs again.
JSONObject LoadOnce(JSONObject& document, std::string_view path, std::string_view complaint) {
    if (document)
        return document;
    if (const auto text = TryReadBuiltInText(path))
        document = JSONObject(*text);
    else
        console::LogError(complaint);
    return document;
}

std::string Label(const JSONObject& document, int32_t id, const char* fallback) {
    const JSONObject languages = document["data"];
    const int32_t language = ConfigUtil::GetIntField(ConfigType::LanguageId);
    // The configured language is a position in "data": with 9 entries, 0 to 8 pass, while 9 or a
    // negative value gives the fallback.
    if (!(languages.IsArray() || languages.IsTable()) || language < 0 || language >= languages.list_count())
        return fallback;
    // Ids are stored as text keys, so id 12 looks up "12".
    const JSONObject entry = languages[language][std::to_string(id)];
    return entry ? entry["info"].AsString() : fallback;
}

}  // namespace

std::string GetLoginAccountLabel(int32_t id) {
    return Label(GetLoginAccountJson(), id, "");
}

std::string GetAccountErrLabel(int32_t id) {
    return Label(GetAccountErrJson(), id, "Network Error!\nPlease try later");
}

JSONObject GetLoginAccountJson() {
    // The static belongs to the getter, so nothing is read until a label or the document is first
    // asked for.
    static JSONObject s_account_json;
    return LoadOnce(s_account_json, "Config/doc_account", "account_english ERROR!");
}

JSONObject GetAccountErrJson() {
    static JSONObject s_loading_err_json;
    return LoadOnce(s_loading_err_json, "Config/doc_loading_err", "account_err_english ERROR!");
}

JSONObject ReadLocalizedDocument(std::string_view prefix) {
    // Index 0 is the English document, tried when the configured one is missing. If neither
    // exists, the caller gets an empty object.
    for (const int32_t language : {ConfigUtil::GetIntField(ConfigType::LanguageId), 0})
        if (const auto text = TryReadBuiltInText(std::string(prefix) + Util::GetCurLanguageString(language)))
            return JSONObject(*text);
    return {};
}

// The comparison is exact, including case: "German" is found, while "german" ends up as English.
int32_t GetLangId(std::string_view system_language) {
    for (const auto& [name, language] : kSystemLanguages)
        if (name == system_language)
            return static_cast<int32_t>(language);
    return static_cast<int32_t>(LANGUAGE_TYPE::ENGLISH);
}

std::string GetCurLanguageString(int32_t idx) {
    return Util::GetCurLanguageString(idx < 0 ? ConfigUtil::GetIntField(ConfigType::LanguageId) : idx);
}

// If the language string is "english", this gives "document_english.bytes.txt", and
// GetCurSubDocName gives "sub_document_english.bytes.txt".
std::string GetCurDocName() {
    return "document_" + GetCurLanguageString(kConfiguredLanguage) + ".bytes.txt";
}

std::string GetCurSubDocName() {
    return "sub_" + GetCurDocName();
}

}  // namespace kavo::LoginModel
