#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Who and where the player is in this session. Nothing here is stored.
namespace kavo::UtilUserData {

/// Whether the login is over. The server's tables know it and set this at their registration; while it is unset the
/// login counts as not over.
inline bool (*s_login_over)() = nullptr;

/// Lives for the process. A restart forgets the login time in its first half and the server, the kingdom, the alliance
/// and `ExtraInfo` in its second (`Init`); the user id, the scene, the advertisement values and the other texts stay.
struct UserData {
    /// The player's public address, as the server reported it.
    std::string ip;
    /// The advertisement placement that the player came from.
    std::string placement;
    bool can_init_audience_network = true;
    bool can_init_google_ad = true;
    /// The server's time of the login; 0 until an answer has carried it.
    int64_t LoginTime = 0;
    int64_t RaidId = 0;
    std::optional<std::string> ChatScene;
    std::optional<std::string> ExtraInfo;
    /// The game socket's local address.
    std::optional<std::string> SoctetIp;

    int32_t m_current_server = -1;
    int32_t m_current_kindom = -1;
    int32_t m_cur_scene = 0;
    int32_t m_aid = 0;
    int32_t m_uid = 0;
    bool m_has_ad = false;
};
UserData& State();

/// Forgets the server, the kingdom, the alliance and `ExtraInfo`.
void Init();

void SwitchServer(int32_t id);
int32_t GetServerId();
void SwitchKindom(int32_t id);
int32_t GetKindomId();
void SetAllianceId(int32_t aid);
int32_t GetAllianceId();
void SetCurScene(int32_t scene);
int32_t GetCurScene();
void SetAd(bool has_ad);
bool HasAd();

void SetUserId(int32_t uid);
/// The last stored user while the session has none; until the login is over, a developer's quick-login key replaces
/// the session's id.
int32_t GetUserId();

}  // namespace kavo::UtilUserData
