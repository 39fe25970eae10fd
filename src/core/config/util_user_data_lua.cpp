/*
 * Exposes the session's user data to scripts under the name `UtilUserData`. Plain values are bound
 * as fields that point into the record, and the rest as the same functions that native code calls,
 * so both sides work on one state. The quoted names are what scripts use, so renaming one breaks
 * them.
 */
#include "core/bindings.h"
#include "core/config/util_user_data.h"
#include "platform/script/module.h"

namespace kavo {

void BindUtilUserData(script::Module& lua) {
    // Each lambda returns a member's address, not a copy, which stays valid because the record
    // lives for the process. The `m_` members are not bound as fields: `GetUserId`, for one, can
    // return something other than `m_uid`.
    lua.Namespace("UtilUserData")
        .StaticField("ip", [] { return &UtilUserData::State().ip; })
        .StaticField("placement", [] { return &UtilUserData::State().placement; })
        .StaticField("can_init_audience_network", [] { return &UtilUserData::State().can_init_audience_network; })
        .StaticField("can_init_google_ad", [] { return &UtilUserData::State().can_init_google_ad; })
        .StaticField("LoginTime", [] { return &UtilUserData::State().LoginTime; })
        .StaticField("RaidId", [] { return &UtilUserData::State().RaidId; })
        .StaticField("ChatScene", [] { return &UtilUserData::State().ChatScene; })
        .StaticField("ExtraInfo", [] { return &UtilUserData::State().ExtraInfo; })
        .StaticField("SoctetIp", [] { return &UtilUserData::State().SoctetIp; })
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
