/*
 * Publishes the session state to Lua under the name UtilUserData. Variables from the header are
 * bound by address, while the values in the unnamed namespace of the .cpp file can be reached only
 * through their functions.
 */
#include "app/bindings.h"
#include "app/util_user_data.h"
#include "platform/script/module.h"

namespace kavo {

void BindUtilUserData(script::Module& lua) {
    // The strings are the names that scripts use, odd spellings such as SwitchKindom and SoctetIp
    // included. Changing one breaks any script that uses it, although the C++ still compiles.
    lua.Namespace("UtilUserData")
        .StaticField("ip", &UtilUserData::ip)
        .StaticField("placement", &UtilUserData::placement)
        .StaticField("can_init_audience_network", &UtilUserData::can_init_audience_network)
        .StaticField("can_init_google_ad", &UtilUserData::can_init_google_ad)
        .StaticField("LoginTime", &UtilUserData::LoginTime)
        .StaticField("RaidId", &UtilUserData::RaidId)
        .StaticField("ChatScene", &UtilUserData::ChatScene)
        .StaticField("ExtraInfo", &UtilUserData::ExtraInfo)
        .StaticField("SoctetIp", &UtilUserData::SoctetIp)
        .Static("Init", &UtilUserData::Init)
        .Static("SwitchServer", &UtilUserData::SwitchServer)
        .Static("GetServerId", &UtilUserData::GetServerId)
        .Static("SwitchKindom", &UtilUserData::SwitchKindom)
        .Static("GetKindomId", &UtilUserData::GetKindomId)
        .Static("SetAllianceId", &UtilUserData::SetAllianceId)
        .Static("GetAllianceId", &UtilUserData::GetAllianceId)
        .Static("SetCurScene", &UtilUserData::SetCurScene)
        .Static("GetCurScene", &UtilUserData::GetCurScene)
        .Static("SetUserId", &UtilUserData::SetUserId)
        .Static("GetUserId", &UtilUserData::GetUserId)
        .Static("SetAd", &UtilUserData::SetAd)
        .Static("HasAd", &UtilUserData::HasAd);
}

}  // namespace kavo
