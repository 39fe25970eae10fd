#include "net/log/log_entry.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/number_format.h"
#include "base/text.h"
#include "core/config/const.h"
#include "core/config/external_lib.h"
#include "core/config/util_device.h"
#include "core/config/util_user_data.h"
#include "core/json/json_object.h"
#include "core/log/debuger.h"
#include "net/tables/svr_meta_manager.h"
#include "platform/engine/application.h"

namespace kavo {
namespace {

void AddText(JSONObject& json, std::string_view name, std::string_view text) {
    json.SetField(name, JSONObject::StringJson(text));
}

void AddPlayer(JSONObject& json, bool only_did) {
    json.AddField("ksid", only_did ? 0 : UtilUserData::GetKindomId());
    json.AddField("active_sid", only_did ? 0 : UtilUserData::GetServerId());
    json.AddField("uid", only_did ? 0 : UtilUserData::GetUserId());
    json.AddField("aid", only_did ? 0 : UtilUserData::GetAllianceId());
}

void AddClient(JSONObject& json) {
    AddText(json, "did", Util::GetAdvertiseId());
    AddText(json, "os", Util::GetOS());
    AddText(json, "device", Util::GetDevice());
    AddText(json, "app_id", Const::State().APP_ID);
    AddText(json, "client_version", FormatFloat(Const::State().CLIENT_VERSION));
    AddText(json, "platform", Util::GetPlatform());
    AddText(json, "app_version", engine::Application::Version());
    AddText(json, "meta_ver", SvrMetaManager::MetaVersion.empty() ? "1.0.0" : SvrMetaManager::MetaVersion);
}

void AddEvent(JSONObject& json, const LogEvent& event) {
    AddText(json, "log_type", event.m_type);
    const bool names_project = event.m_type == "iap" && Contains(event.m_content, "|");
    AddText(json, "operate", names_project ? Before(event.m_content, "|") : event.m_content);
    if (names_project)
        AddText(json, "project_id", Before(After(event.m_content, "|"), "|"));
}

/// The caller's members are copied as text, so that their numbers keep their form. Text that is not strictly a JSON
/// object is left out: copied, it would spoil the entry, and with it the batch or spool file that the collector
/// refuses.
void AppendMembers(std::string& object, std::string_view other_object) {
    other_object = TrimView(other_object);
    if (other_object.empty())
        return;
    // The reader takes a zero byte for the end of the text; the copy would not.
    const bool is_object = !Contains(other_object, std::string_view("\0", 1)) &&
                           nlohmann::json::parse(other_object, nullptr, false).is_object();
    if (!is_object) {
        Debuger::LogWarning(
            fmt::format("the extra members of an analytics event are no JSON object: {}", other_object));
        return;
    }
    const std::string_view members = other_object.substr(1, other_object.size() - 2);
    if (!TrimView(members).empty())
        object.insert(object.size() - 1, "," + std::string(members));
}

}  // namespace

std::string BuildLogEntry(const LogEvent& event, int64_t timestamp, int32_t number) {
    JSONObject inner = JSONObject::Object();
    AddPlayer(inner, event.m_only_did);
    inner.AddField("timestamp", timestamp);
    AddClient(inner);
    AddText(inner, "cb_count", FormatNumber(number, "D3"));
    AddEvent(inner, event);
    std::string text = inner.ToString();
    AppendMembers(text, event.m_extra_members);

    std::string body;
    ExternalLib::EncryptUrl(text, body);
    JSONObject envelope = JSONObject::Object();
    AddText(envelope, "headers", "{}");
    AddText(envelope, "body", body);
    return envelope.ToString();
}

}  // namespace kavo
