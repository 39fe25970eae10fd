#include "net/log/log_manager.h"

#include <algorithm>
#include <deque>
#include <filesystem>

#include <fmt/format.h>

#include "base/console.h"
#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/utf16.h"
#include "core/config/c_file_util.h"
#include "core/config/const.h"
#include "core/json/parser.h"
#include "core/log/debuger.h"
#include "core/time/timer_manager.h"
#include "core/util/lazy_component.h"
#include "net/log/log_entry.h"
#include "net/log/spool_folder.h"
#include "net/tables/bin_database.h"
#include "net/udp/udp_sender.h"
#include "platform/engine/clock.h"
#include "platform/engine/dispatcher.h"
#include "platform/engine/web/web_request.h"

namespace kavo {
namespace {

constexpr int32_t IMMEDIATE_SEND_COUNT = 50;
constexpr int32_t kMaxBatchesInFlight = 2;
constexpr int32_t SAVE_COUNT = 100;
constexpr size_t kMaxFinishedFiles = 100;
constexpr int32_t MAX_RECORD_SIZE = 10240;
constexpr float UPLOAD_INTERVAL = 5;
constexpr float UPLOAD_IDLE_INTERVAL = 120;
constexpr float CB_TIMEOUT = 60;

constexpr SpoolFolder kSpool("log_new_memory", ".txt_tmp");

LazyComponent<LogManager> g_instance("LogManager");

// These carry over to the instance that follows a restart.
std::deque<std::string> m_waiting_send_list;
std::string m_cur_logfile_name;
int32_t m_log_count = 0;

/// Null when the build has no collector.
std::shared_ptr<engine::WebRequest> PostToCollector(Bytes body) {
    const std::string CB_URL = settings::Text(Const::State().IS_RELEASE ? "analytics.url" : "analytics.debug_url");
    return CB_URL.empty() ? nullptr : engine::WebRequest::Post(CB_URL, std::move(body));
}

std::string TakeBatch() {
    const auto end = m_waiting_send_list.begin() + std::min(CountOf(m_waiting_send_list), IMMEDIATE_SEND_COUNT);
    std::string batch = fmt::format("[{}]", fmt::join(m_waiting_send_list.begin(), end, ","));
    m_waiting_send_list.erase(m_waiting_send_list.begin(), end);
    return batch;
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void FinishTmpLogFile(std::string path) {
    if (!IsFile(path))
        return;
    if (path == m_cur_logfile_name)
        Debuger::LogError("end save log :" + path);
    SpoolFolder::Finish(path);
}

void AddSaveLog(const std::string& entry) {
    kSpool.Create();
    if (++m_log_count > SAVE_COUNT) {
        FinishTmpLogFile(m_cur_logfile_name);
        m_log_count = 1;
    }
    // A file that is gone, finished by the uploader or deleted from outside, is not written again: the next entry
    // starts a file of its own.
    if (m_cur_logfile_name.empty() || !IsFile(m_cur_logfile_name))
        m_cur_logfile_name = kSpool.NewFilePath();
    // The file is opened for each entry, where a writer could stay open between entries. That is sound: each entry
    // reaches the file at once either way, one open per spooled event costs little beside building and enciphering
    // the entry, and no handle stays open while the uploader renames or deletes the file, or across a restart.
    try {
        files::Append(m_cur_logfile_name, entry + ",");
    } catch (const FileError& error) {
        console::LogError("AddSaveLog Error: " + error.Message());
    }
}

/// The upload body of a spool file's entries. A write that failed half way, on a full disk for one, leaves a piece of
/// an entry at the end; the collector would refuse the file for ever, and the uploader, which sends the oldest file
/// first, would send nothing else again. So the piece is cut off. Nothing when not one entry is whole.
std::optional<std::string> SpoolBody(std::string_view entries) {
    constexpr size_t kMaxCuts = 2 * SAVE_COUNT;
    const std::string whole = TrimEnd(entries, ",");
    size_t end = whole.size();
    for (size_t cuts = 0; cuts <= kMaxCuts; ++cuts) {
        std::string body = fmt::format("[{}]", std::string_view(whole).substr(0, end));
        if (TinyJSON::Parser::LoadComplete(body).IsArray())
            return body;
        // Each entry is an object that ends in "}", and a comma follows it.
        if (end < 2 || (end = whole.rfind("},", end - 2)) == std::string::npos)
            break;
        ++end;
    }
    return std::nullopt;
}

void DropBacklog(const std::vector<std::string>& paths) {
    for (size_t i = 1; i < paths.size(); ++i)
        CFileUtil::DeleteFile(paths[i]);
    UDPSender::sendMessageOnlyDeviceid(fmt::format("[LogManager]Too many cb log number:{}", paths.size()));
}

}  // namespace

Ref<LogManager> LogManager::Instance() {
    return g_instance.Get();
}

void LogManager::Init() {
    ForceSendImmediately = false;
}

void LogManager::CBLog(CB_LOG_TYPE cb_type, std::string_view content, std::optional<std::string_view> param_content,
                       bool immediate, bool only_did) {
    CBLog(ToLower(EnumName(cb_type)), content, param_content, immediate, only_did);
}

void LogManager::CBLog(std::string_view cb_type, std::string_view content,
                       std::optional<std::string_view> param_content, bool immediate, bool only_did) {
    auto record = [event = LogEvent{std::string(cb_type), std::string(content), std::string(param_content.value_or("")),
                                    immediate, only_did}] {
        if (const Ref<LogManager> instance = Instance())
            instance->Record(event);
    };
    if (engine::Dispatcher::IsMainThread())
        record();
    else
        engine::Dispatcher::Post(std::move(record));
}

void LogManager::AddDebugLog(LOG_TYPE log_type, std::string_view content) {
    m_record_cache += fmt::format("<{}><{}>{}\n", static_cast<int32_t>(log_type), TimerManager::GameTime(), content);
    if (const int32_t excess = Utf16Length(m_record_cache) - MAX_RECORD_SIZE; excess > 0)
        m_record_cache = Utf16Substring(m_record_cache, excess);
}

void LogManager::OnCreate() {
    StartRoutine(SendImmediateEntries());
    StartRoutine(UploadSpool());
}

void LogManager::OnQuit() {
    g_instance.OnQuit();
}

void LogManager::Record(const LogEvent& event) {
    const int64_t now = TimerManager::GameTime();
    m_cb_count = m_last_time < now ? 0 : m_cb_count + 1;
    m_last_time = std::max(m_last_time, now);

    if (event.m_immediate || ForceSendImmediately)
        m_waiting_send_list.push_back(BuildLogEntry(event, now, m_cb_count));
    else if (BinDatabase::LoginOver())
        AddSaveLog(BuildLogEntry(event, now, m_cb_count));
}

Routine LogManager::SendImmediateEntries() {
    while (true) {
        co_await EndOfFrame();
        if (m_cur_sending_num < kMaxBatchesInFlight && !m_waiting_send_list.empty())
            StartRoutine(UploadBatch(TakeBatch()));
    }
}

Routine LogManager::UploadBatch(std::string batch) {
    const auto request = PostToCollector(batch);
    if (!request)
        co_return;
    ++m_cur_sending_num;
    co_await request;
    --m_cur_sending_num;
    if (!request->HasError())
        Debuger::Log("upload cblog suc:" + batch);
}

Routine LogManager::UploadSpool() {
    while (true) {
        if (!BinDatabase::LoginOver()) {
            co_await Seconds(UPLOAD_INTERVAL);
        } else if (!kSpool.Exists()) {
            co_await Seconds(UPLOAD_IDLE_INTERVAL);
        } else if (const auto finished = kSpool.FinishedFiles(); finished.size() > kMaxFinishedFiles) {
            DropBacklog(finished);
            co_await Seconds(UPLOAD_INTERVAL);
        } else if (finished.empty()) {
            std::ranges::for_each(kSpool.UnfinishedFiles(), FinishTmpLogFile);
            co_await Seconds(UPLOAD_INTERVAL);
        } else {
            co_await UploadSpoolFile(finished.front());
        }
    }
}

Routine LogManager::UploadSpoolFile(std::string path) {
    const std::optional<Bytes> entries = files::TryRead(path);
    const std::optional<std::string> body = entries ? SpoolBody(*entries) : std::nullopt;
    if (entries && !body) {
        Debuger::LogError("drop unreadable log file: " + path);
        CFileUtil::DeleteFile(path);
    }
    auto request = body ? PostToCollector(*body) : nullptr;
    const float start = engine::Time::RealTime();
    while (request && !request->IsDone()) {
        if (engine::Time::RealTime() - start > CB_TIMEOUT) {
            request.reset();
            co_await Seconds(UPLOAD_IDLE_INTERVAL);
            co_return;
        }
        co_await NextFrame();
    }
    if (request && !request->HasError()) {
        Debuger::Log("upload log file: " + path);
        CFileUtil::DeleteFile(path);
    }
    co_await Seconds(UPLOAD_INTERVAL);
}

}  // namespace kavo
