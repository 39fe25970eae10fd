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

// Read by file and network workers, so they are atomic.
inline std::atomic<bool> WITH_ENCRYPT = true;
inline std::atomic<bool> THROW_CATCHED_EXCEPTION = true;
inline std::atomic<int32_t> GET_PARAM_LENGTH = 81960;

// In a development build, only the first start of the process shows the developer menu, and what was switched there
// holds for the process.
inline bool GAME_INIT_FINISH = false;
inline bool ShowDocId = false;
inline bool SDK_DEBUG = false;
inline bool PROFILE_REPORT = false;

/// The constants live for the process, from their defaults on. A restart reads "Config/game_config" again and so sets
/// what `SetContent` sets; whatever else the scripts changed keeps their value.
struct Values {
    // Read from "Config/game_config" at every start and restart.
    bool IS_RELEASE = true;
    bool LOG_CLOSE = false;
    bool WRITE_PROTOCOL = false;
    bool IS_ASSETS_RELEASE = true;
    bool EDITOR_BG_IAP = false;
    bool IS_IPAD = false;
    bool IS_EDITOR_ASSETS = true;
    bool IS_EDITOR_LUA = true;
    bool IS_LOCAL_ICON = false;
    bool IS_LOCAL_DOC = false;
    float CLIENT_VERSION = 1.0f;
    std::string META_VERSION = "1.0";

    // Settings of the deployment, read by the first `SetContent` of the process.
    std::string APP_ID;
    std::string APP_STORE_ID;
    std::string SUPPORT_EMAIL_ADDRESS;
    std::string s_translator_url;
    std::string s_blog_url;
    std::string s_init_host;
    int32_t s_init_port = 27500;

    // How far the start-up has come.
    bool GAME_START = false;
    bool INIT_REQUEST_OVER = false;
    bool IS_IN_GAME = false;

    // Tuned by the scripts.
    bool IS_VERSION_NEW = true;
    bool SHOW_LUA_LOG = false;
    bool NEED_DAYNIGHT = false;
    bool NET_SELECTION_OPEN = true;
    int32_t FrameRate = 30;
    int32_t RELOAD_INTERVAL = 7200;
    int32_t MAIL_NUM_PER_PAGE = 20;
    int32_t LAYER_BASIC = 2000;
    std::string TagToDestroyed = "ToDestroyed";

    // Channel tokens. Nothing connects to them: a request's host is compared with them to choose its channel.
    std::string s_server_url = "http://channel.invalid:8888/server?";
    std::string m_rank_url = "http://channel.invalid:8888/rank?";
    std::string s_static_url = "http://channel.invalid:8888/static?";
    std::string s_iap_url = "http://channel.invalid:8888/iap?";
    std::string s_chat_url = "http://channel.invalid:8888/chat?";
};
Values& State();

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
