/*
 * Keeps one process-wide record of the session and offers setters and getters over it. Each
 * function goes through `State`, so all callers see the same values, and no lock guards them. Only
 * the user id is worked out on reading, from the session, the stored settings and the login state.
 */
#include "core/config/util_user_data.h"

#include "base/immortal.h"
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "platform/engine/device.h"

namespace kavo::UtilUserData {

UserData& State() {
    // The network's workers may still read it while the process ends.
    static Immortal<UserData> s_state;
    return *s_state;
}

void Init() {
    State().m_current_kindom = -1;
    State().m_aid = 0;
    State().m_current_server = -1;
    State().ExtraInfo.reset();
}

void SwitchServer(int32_t id) {
    State().m_current_server = id;
}

int32_t GetServerId() {
    return State().m_current_server;
}

void SwitchKindom(int32_t id) {
    State().m_current_kindom = id;
}

int32_t GetKindomId() {
    return State().m_current_kindom;
}

void SetAllianceId(int32_t aid) {
    State().m_aid = aid;
}

int32_t GetAllianceId() {
    return State().m_aid;
}

void SetCurScene(int32_t scene) {
    State().m_cur_scene = scene;
}

int32_t GetCurScene() {
    return State().m_cur_scene;
}

void SetAd(bool has_ad) {
    State().m_has_ad = has_ad;
}

bool HasAd() {
    return State().m_has_ad;
}

void SetUserId(int32_t uid) {
    State().m_uid = uid;
}

int32_t GetUserId() {
    // Zero means that the session has no user. This test comes first, so the quick-login key
    // cannot apply until `SetUserId` has stored another id.
    if (State().m_uid == 0)
        return ConfigUtil::GetIntField(ConfigType::LastUid);
    // An unset `s_login_over` is tested before it is called.
    if ((!Const::State().IS_RELEASE || engine::Device::IsEditor()) && !(s_login_over && s_login_over()) &&
        ConfigUtil::GetBoolField(ConfigType::USE_QUICK_LOGIN))
        return ConfigUtil::GetIntField(ConfigType::QUICK_LOGIN_KEY);
    return State().m_uid;
}

}  // namespace kavo::UtilUserData
