#include "core/config/android_setting.h"

#include "base/text.h"
#include "core/config/config_util.h"
#include "core/config/external_lib.h"
#include "platform/engine/device.h"
#include "platform/sdk/google_play_service_proxy.h"

namespace kavo::AndroidSetting {
namespace {

/// The service's answer for a player who has opted out of tracking.
constexpr std::string_view kWithheldId = "00000000-0000-0000-0000-000000000000";

std::string AskDevice() {
    if (!IsGooglePlayServiceEnabled())
        return engine::Device::UniqueIdentifier();
    const std::string answer = sdk::GooglePlayServiceProxy::GetIdfa();
    if (Contains(answer, "Exception"))
        return "";
    return answer == kWithheldId ? engine::Device::UniqueIdentifier() : answer;
}

}  // namespace

std::string GetIdfa() {
    static std::string idfa;
    if (idfa.empty())
        idfa = ExternalLib::DecryptString(ConfigUtil::GetStringField(ConfigType::PU));
    if (!idfa.empty())
        return idfa;

    idfa = AskDevice();
    if (!idfa.empty())
        ConfigUtil::ModifyField(ConfigType::PU, JSONObject::StringJson(ExternalLib::EncryptString(idfa)));
    return idfa;
}

bool IsGooglePlayServiceEnabled() {
    return sdk::GooglePlayServiceProxy::IsGooglePlayServicescEnable();
}

}  // namespace kavo::AndroidSetting
