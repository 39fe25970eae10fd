/*
 * Turns a request into the JSON text for the server: a header, joined with the command and its
 * parameters. `ToJson` starts from an empty header and hands it to four helpers, which fill it
 * from the device, the shared settings, the user data and the request's own fields. The custom
 * part comes last, so its optional JSON texts are merged into a header that already holds the
 * fixed fields. The request itself is not changed, so its sequence number, command and parameters
 * must be in place before the call.
 */
#include "base/log_text.h"
#include "base/number_format.h"
#include "base/settings.h"
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/config/qz_country_code.h"
#include "core/config/util_device.h"
#include "core/config/util_user_data.h"
#include "core/json/json_object.h"
#include "core/log/debuger.h"
#include "core/time/timer_manager.h"
#include "net/endpoint/net_selection_mgr.h"
#include "net/request/net_req.h"
#include "net/tables/bin_database.h"
#include "net/tables/svr_meta_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/device.h"

// Texts added with `AddField` are parsed, so "1.0" goes out as the number 1. The server expects that.
namespace kavo {
namespace {

namespace Device = engine::Device;

/// Every device with OpenGL ES 3 does.
constexpr bool kSupportsInstancing = true;

// The function pointer stays null until a folder above the network registers it, so it is tested
// before the call.
std::string HeaderId(std::string (*id)()) {
    return id ? id() : std::string();
}

void AddDeviceParamJson(JSONObject& header) {
    // `SetField` with `StringJson` goes around the parsing in `AddField`. A version formatted as
    // "1.0" stays that text, where `AddField` would turn it into the number 1.
    header.SetField("vs", JSONObject::StringJson(FormatNumber(Const::State().CLIENT_VERSION, "0.0")));
    header.AddField("sy", Util::GetOS());
    header.AddField("dt", Util::GetDevice());
    header.AddField("did", Util::GetDeviceId());
    header.AddField("sys_did", Device::UniqueIdentifier());
    header.AddField("pid", Const::State().APP_ID);
    header.AddField("rpid", settings::Text("net.product_number"));
    header.AddField("idfa", Util::GetAdvertiseId());
    header.AddField("real_idfa", Util::GetRealAdvertiseId());
    header.AddField("platform", Util::GetPlatform());
    header.AddField("store", Util::GetStore());
}

// Packs the hardware figures into one text, split by underscores, so their order is part of the
// format. The height comes before the width, and `:d` prints the flag as a digit:
// "2400x1080_1024_8_6000_2800_1". `ToJson` adds it on every platform.
void AddAndroidParamJson(JSONObject& header) {
    header.AddField("android_params",
                    fmt::format("{}x{}_{}_{}_{}_{}_{:d}", engine::Screen::Height(), engine::Screen::Width(),
                                Device::GraphicsMemoryMb(), Device::ProcessorCount(), Device::MemoryMb(),
                                Device::ProcessorMhz(), kSupportsInstancing));
}

void AddBaseParamJson(JSONObject& header, const NetReq& request) {
    // The sequence number goes out twice, here as "reqno" and below as "sn"; both must stay equal.
    header.AddField("reqno", request.m_seq_num);
    header.AddField("lg", request.m_is_login);
    header.AddField("sn", request.m_seq_num);
    header.AddField("time", TimerManager::GameTime());
    header.AddField("lang", ConfigUtil::GetIntField(ConfigType::LanguageId));
    // The cost of this request is not known yet, so the header reports the last one measured, in
    // milliseconds.
    header.AddField("reqcost", NetReq::GetLastNetCost());
    header.AddField("meta_ver", SvrMetaManager::MetaVersion);
    header.AddField("reppqno", Const::State().MAIL_NUM_PER_PAGE);
    header.AddField("syslang", Device::SystemLanguage());
    // Kept as text for the same reason as "vs": parsed as a number, a version "2.10" would become
    // 2.1.
    header.SetField("ad_version", JSONObject::StringJson(engine::Application::Version()));
    header.AddField("command", request.m_command);
    header.AddField("in_check", UtilUserData::HasAd() ? 1 : 0);
    header.AddField("ad_from_id", UtilUserData::State().placement);
    header.AddField("ip", UtilUserData::State().ip);
    header.AddField("adjust_did", HeaderId(s_header_ids.m_adjust_did));
    header.AddField("firebase_id", HeaderId(s_header_ids.m_firebase_id));
    header.AddField("country_code", QZCountryCode::GetCountryCode().value_or("null"));
    header.AddField("net_name", QZ::NetSelection::NetSelectionMgr::CurNetName());
    header.AddField("build_time", Const::BUILD_VERSION_TIME());
}

// Text that is absent or does not parse to an object adds nothing, so a caller may leave any of
// the three header texts unset.
void MergeObjectText(JSONObject& header, const std::optional<std::string>& text) {
    if (const JSONObject members(text.value_or("")); members.IsTable())
        header.MergeTotalField(members);
}

void AddCustomParamJson(JSONObject& header, const NetReq& request) {
    header.AddField("uid", BinDatabase::UserId());
    header.AddField("sid", BinDatabase::State().s_curr_sid);
    header.AddField("rtype", request.m_refresh_type);
    header.AddField("rid", HeaderId(s_header_ids.m_account_rid));
    header.AddField("login_time", UtilUserData::State().LoginTime);
    // The text shared by all requests goes first, then the two that belong to this request alone.
    MergeObjectText(header, NetReq::State().s_static_info);
    MergeObjectText(header, request.m_json_header_param);
    MergeObjectText(header, request.m_json_header_extra_param);
}

}  // namespace

std::string NetReq::ToJson() const {
    JSONObject header = JSONObject::Object();
    AddDeviceParamJson(header);
    AddAndroidParamJson(header);
    AddBaseParamJson(header, *this);
    AddCustomParamJson(header, *this);

    JSONObject request = JSONObject::Object();
    request.AddField("cmd", m_command);
    JSONObject json = JSONObject::Object();
    json.SetField("header", header);
    json.SetField("request", request);

    // Logged before the parameters join it, since they may hold a password. A script's command may be of any
    // length, and the log takes only so much of it.
    if (!Debuger::s_logwarning_close)
        Debuger::LogWarning(fmt::format("[MdNetParam ToUrl]:{}:{}:{} \n{}", CutToLength(m_command), m_seq_num,
                                        FormatFloat(engine::Time::RealTime()), CutToLength(json.ToString())));
    // "param" is present even without parameters, as an empty object. Otherwise `json_param` is
    // parsed, so it must hold JSON and is nested as a value, not sent as a quoted text.
    request.SetField("param", json_param.empty() ? JSONObject::Object() : JSONObject(json_param));
    return json.ToString();
}

}  // namespace kavo
