#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "platform/engine/component.h"

namespace kavo {

struct LogEvent;

/// An event carries the member's name in lower case.
KAVO_ENUM(CB_LOG_TYPE, OTHER, LOADING, NEW_USER, IAP, ERROR, APPLE_AD);
KAVO_ENUM(LOG_TYPE, DEBUG, CB, TYPE_COUNT);

/// Analytics events. An immediate event is posted to the collector at the end of the frame; any other is spooled to
/// a file and uploaded later, or dropped when the login is not over yet.
class LogManager : public engine::Component {
public:
    /// Matches one line of `GetAllLog`.
    static constexpr std::string_view LOG_REGEX = "<(\\d)><(\\d+)>(.*)\n";

    /// Makes every event immediate.
    static inline bool ForceSendImmediately = false;

    /// Made on first use, on the node "LogManager"; not made any more once the application quits.
    static Ref<LogManager> Instance();
    static void Init();

    /// `param_content` is a JSON object whose members join the event's. `only_did` leaves out who the player is.
    /// From a worker thread the event is recorded in the next frame.
    static void CBLog(CB_LOG_TYPE cb_type, std::string_view content, std::optional<std::string_view> param_content = {},
                      bool immediate = false, bool only_did = false);
    static void CBLog(std::string_view cb_type, std::string_view content,
                      std::optional<std::string_view> param_content = {}, bool immediate = false,
                      bool only_did = false);

    /// Hooks for diagnostic builds; they keep nothing.
    static void DebugLog(std::string_view /*content*/) {}
    static void LocalLog(std::string_view /*log*/) {}

    /// A record in memory of the latest lines.
    void AddDebugLog(LOG_TYPE log_type, std::string_view content);
    const std::string& GetAllLog() const { return m_record_cache; }

    void OnCreate() override;
    void OnQuit() override;

private:
    void Record(const LogEvent& event);

    Routine SendImmediateEntries();
    Routine UploadBatch(std::string batch);
    Routine UploadSpool();
    Routine UploadSpoolFile(std::string path);

    int32_t m_cur_sending_num = 0;
    int32_t m_cb_count = 0;
    int64_t m_last_time = 0;
    std::string m_record_cache;
};

}  // namespace kavo
