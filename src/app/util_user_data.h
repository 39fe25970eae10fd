#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Who and where the player is in this session. Nothing here is stored.
namespace kavo::UtilUserData {

/// The player's public address, as the server reported it.
inline std::string ip;
/// The advertisement placement that the player came from.
inline std::string placement;
inline bool can_init_audience_network = true;
inline bool can_init_google_ad = true;
/// The server's time of the login; 0 until an answer has carried it.
inline int64_t LoginTime = 0;
inline int64_t RaidId = 0;
inline std::optional<std::string> ChatScene;
inline std::optional<std::string> ExtraInfo;
/// The game socket's local address.
inline std::optional<std::string> SoctetIp;

/// Forgets the server, the kingdom, the alliance and `ExtraInfo`; the rest outlives a restart.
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
