#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace kavo {
class JSONObject;
}

/// The build switches and content constants that native code and scripts share. They belong to the main thread; the
/// few that file and network workers read are atomic.
namespace kavo::Const {

// Read from "Config/game_config" at every start and restart.
inline bool IS_RELEASE = true;
inline bool LOG_CLOSE = false;
inline bool WRITE_PROTOCOL = false;
inline bool IS_ASSETS_RELEASE = true;
inline bool EDITOR_BG_IAP = false;
inline bool IS_IPAD = false;
inline bool IS_EDITOR_ASSETS = true;
inline bool IS_EDITOR_LUA = true;
inline bool IS_LOCAL_ICON = false;
inline bool IS_LOCAL_DOC = false;
inline float CLIENT_VERSION = 1.0f;
inline std::string META_VERSION = "1.0";

// Settings of the deployment; `SetContent` fills those that are still empty.
inline std::string APP_ID;
inline std::string APP_STORE_ID;
inline std::string SUPPORT_EMAIL_ADDRESS;
inline std::string s_translator_url;
inline std::string s_blog_url;
inline std::string s_init_host;
inline int32_t s_init_port = 27500;

// How far the start-up has come.
inline bool GAME_START = false;
inline bool GAME_INIT_FINISH = false;
inline bool INIT_REQUEST_OVER = false;
inline bool IS_IN_GAME = false;

// Switches of the developer menu.
inline bool ShowDocId = false;
inline bool SDK_DEBUG = false;
inline bool PROFILE_REPORT = false;

// Tuned by the scripts.
inline std::atomic<bool> WITH_ENCRYPT = true;
inline std::atomic<bool> THROW_CATCHED_EXCEPTION = true;
inline std::atomic<int32_t> GET_PARAM_LENGTH = 81960;
inline bool IS_VERSION_NEW = true;
inline bool SHOW_LUA_LOG = false;
inline bool NEED_DAYNIGHT = false;
inline bool NET_SELECTION_OPEN = true;
inline int32_t FrameRate = 30;
inline int32_t RELOAD_INTERVAL = 7200;
inline int32_t MAIL_NUM_PER_PAGE = 20;
inline int32_t LAYER_BASIC = 2000;
inline std::string TagToDestroyed = "ToDestroyed";

// Channel tokens. Nothing connects to them: a request's host is compared with them to choose its channel.
inline std::string s_server_url = "http://channel.invalid:8888/server?";
inline std::string m_rank_url = "http://channel.invalid:8888/rank?";
inline std::string s_static_url = "http://channel.invalid:8888/static?";
inline std::string s_iap_url = "http://channel.invalid:8888/iap?";
inline std::string s_chat_url = "http://channel.invalid:8888/chat?";

inline constexpr int32_t REQUEST_TIME_OUT = 15;
inline constexpr int32_t MAX_DEPTH = 10000;
inline constexpr const char* IAP_PURCHASE_RECORD_FILE = "iap_record.txt";
inline constexpr const char* LAST_FAILED_IAP_PURCHASE_RECORD_FILE = "last_failed_iap_record.txt";
inline constexpr const char* AWAITING_CONFIRM_IAP_PURCHASE_RECORD_FILE = "awaiting_confirm_iap_record.txt";

/// Loads the built-in configuration. Raises when it is missing or has no "META_VERSION".
void SetContent();
/// Sets `field` from the member `name` of `section`, when both exist.
void SetBoolValue(const JSONObject& section, bool& field, std::string_view name);
/// Chooses `APP_ID` for the build and the server environment.
void SetAppID();
/// Chooses `FrameRate` for the device.
void InitFrameRate();

/// Both are worked out once for the process.
std::string BUGLY_APP_ID();
int64_t BUILD_VERSION_TIME();

}  // namespace kavo::Const
