/*
 * Keeps the session's ids in file-local variables that the accessors read and write directly. Only
 * GetUserId does more, since it may answer from the stored configuration instead.
 */
#include "app/util_user_data.h"

#include "app/config_util.h"
#include "app/const.h"
#include "net/tables/bin_database.h"

namespace kavo::UtilUserData {
namespace {

int32_t m_current_server = -1;
int32_t m_current_kindom = -1;
int32_t m_cur_scene = 0;
int32_t m_aid = 0;
int32_t m_uid = 0;
bool m_has_ad = false;

}  // namespace

// Leaves m_uid, m_cur_scene and m_has_ad alone, so a user id set earlier stays in force.
void Init() {
    m_current_kindom = -1;
    m_aid = 0;
    m_current_server = -1;
    ExtraInfo.reset();
}

void SwitchServer(int32_t id) {
    m_current_server = id;
}

int32_t GetServerId() {
    return m_current_server;
}

void SwitchKindom(int32_t id) {
    m_current_kindom = id;
}

int32_t GetKindomId() {
    return m_current_kindom;
}

void SetAllianceId(int32_t aid) {
    m_aid = aid;
}

int32_t GetAllianceId() {
    return m_aid;
}

void SetCurScene(int32_t scene) {
    m_cur_scene = scene;
}

int32_t GetCurScene() {
    return m_cur_scene;
}

void SetAd(bool has_ad) {
    m_has_ad = has_ad;
}

bool HasAd() {
    return m_has_ad;
}

void SetUserId(int32_t uid) {
    m_uid = uid;
}

int32_t GetUserId() {
    // An id of 0 counts as unset, and this test comes first: even with quick login on, it gives
    // LastUid and not QUICK_LOGIN_KEY.
    if (m_uid == 0)
        return ConfigUtil::GetIntField(ConfigType::LastUid);
    if (!Const::IS_RELEASE && !BinDatabase::LoginOver() && ConfigUtil::GetBoolField(ConfigType::USE_QUICK_LOGIN))
        return ConfigUtil::GetIntField(ConfigType::QUICK_LOGIN_KEY);
    return m_uid;
}

}  // namespace kavo::UtilUserData
