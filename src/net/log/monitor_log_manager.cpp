/*
 * Collects performance entries from any thread in a locked buffer that outlives the component. The
 * component's frame update measures the frame rate, appends the buffer to an unfinished spool
 * file, and uploads finished files one at a time after login. A file begins with a prefix and is
 * finished once it is full, or when the component is next created.
 */
#include "net/log/monitor_log_manager.h"

#include <algorithm>
#include <mutex>

#include <fmt/format.h>

#include "base/text.h"
#include "core/config/c_file_util.h"
#include "core/time/timer_manager.h"
#include "core/util/lazy_component.h"
#include "net/log/log_util.h"
#include "net/log/spool_folder.h"
#include "net/request/net_req.h"
#include "net/socket/net_socket_protocol.h"
#include "net/tables/bin_database.h"
#include "platform/engine/clock.h"
#include "platform/engine/dispatcher.h"

namespace kavo {
namespace {

constexpr std::string_view LOG_PREFIX = "[PERF_TRACK]";
constexpr int32_t MAX_LOG_COUNT = 100;
constexpr int32_t MAX_FILE_COUNT = 100;
constexpr float FPS_CHECK_INTERVAL = 1;
constexpr float SAVE_LOG_INTERVAL = 5;
constexpr float SEND_LOG_INTERVAL = 3;

constexpr SpoolFolder kSpool("monitor_log", ".tmp");

/// The entries that are not in the current file yet. Any thread may add to them.
class PendingEntries {
public:
    struct Batch {
        std::string m_text;
        /// The file is full with this text; what is added next starts a new one.
        bool m_ends_file;
    };

    void Add(std::string_view entry) {
        const std::lock_guard lock(m_lock_log_builder);
        // The count, not the text, picks the separator: after a save the text is empty while the
        // file goes on, so the next entry still needs a semicolon.
        m_log_builder.append(m_log_count++ == 0 ? LOG_PREFIX : ";").append(entry);
    }

    bool FillFile() {
        const std::lock_guard lock(m_lock_log_builder);
        return m_log_count >= MAX_LOG_COUNT;
    }

    Batch Take() {
        const std::lock_guard lock(m_lock_log_builder);
        // Checking the count, resetting it and taking the text under one lock puts another
        // thread's entry either in this batch or at the start of the next file.
        const bool ends_file = m_log_count >= MAX_LOG_COUNT;
        if (ends_file)
            m_log_count = 0;
        return {std::exchange(m_log_builder, {}), ends_file};
    }

    /// Makes the pending entries the start of a new file.
    void StartNewFile() {
        const std::lock_guard lock(m_lock_log_builder);
        // A leading semicolon continues a file that the new component does not append to, so it
        // becomes the prefix. The count then stays, and the new file may end before 100 entries of
        // its own.
        if (m_log_builder.empty())
            m_log_count = 0;
        else if (m_log_builder.starts_with(';'))
            m_log_builder.replace(0, 1, LOG_PREFIX);
    }

private:
    std::mutex m_lock_log_builder;
    std::string m_log_builder;
    /// The entries of the current file, the pending ones included.
    int32_t m_log_count = 0;
};

PendingEntries g_pending;
LazyComponent<MonitorLogManager> g_instance("MonitorLogManager");

}  // namespace

Ref<MonitorLogManager> MonitorLogManager::Instance() {
    return g_instance.Get();
}

void MonitorLogManager::Init() {
    Instance();
}

void MonitorLogManager::Log(MonitorLogType type, const std::vector<FormatArgument>& log_params) {
    if (log_params.empty())
        return;
    // The component is created on the main thread, so another thread posts that step; its entry
    // goes into the buffer at once and waits there.
    if (engine::Dispatcher::IsMainThread())
        Init();
    else
        engine::Dispatcher::Post(Init);

    std::vector<std::string> texts;
    for (const FormatArgument& param : log_params)
        texts.push_back(param.ToString());
    g_pending.Add(fmt::format("[{}]{}", static_cast<int32_t>(type), Join(texts, "|")));
}

void MonitorLogManager::OnCreate() {
    // Files left unfinished get no more text, since the new component starts without a file name;
    // finishing them makes them ready for upload.
    std::ranges::for_each(kSpool.UnfinishedFiles(), SpoolFolder::Finish);
    g_pending.StartNewFile();
}

void MonitorLogManager::OnUpdate() {
    const float delta_time = engine::Time::DeltaTime();
    CheckFps(delta_time);
    CheckSave(delta_time);
    CheckSend(delta_time);
}

void MonitorLogManager::OnQuit() {
    g_instance.OnQuit();
}

void MonitorLogManager::CheckFps(float delta_time) {
    const int32_t frame_count = engine::Time::FrameCount();
    if (m_last_frame_count == 0)
        m_last_frame_count = frame_count;
    m_frame_cost = std::max(m_frame_cost, delta_time);
    m_fps_check_time += delta_time;
    if (m_fps_check_time < FPS_CHECK_INTERVAL)
        return;

    // At least one second has passed here, so the divisor is never zero: 61 frames in 1.02 seconds
    // give 59.8.
    const float fps = static_cast<float>(frame_count - m_last_frame_count) / m_fps_check_time;
    Log(MonitorLogType::FPS,
        {TimerManager::UnixTime(), TimerManager::GameTime(), FormatNumber(fps, "0.#"), Truncate(m_frame_cost * 1000)});
    m_fps_check_time = 0;
    m_frame_cost = 0;
    m_last_frame_count = frame_count;
}

void MonitorLogManager::CheckSave(float delta_time) {
    m_log_save_time += delta_time;
    if (m_log_save_time < SAVE_LOG_INTERVAL && !g_pending.FillFile())
        return;
    m_log_save_time = 0;
    Save();
}

void MonitorLogManager::CheckSend(float delta_time) {
    m_log_send_time += delta_time;
    if (m_log_send_time < SEND_LOG_INTERVAL)
        return;
    m_log_send_time = 0;
    if (!m_sending_log.expired() || !BinDatabase::LoginOver())
        return;

    const std::vector<std::string> paths = kSpool.FinishedFiles();
    // With 103 finished files the first three are deleted and the fourth is sent; an empty list
    // gives an excess of 0.
    const int32_t excess = std::max(0, CountOf(paths) - MAX_FILE_COUNT);
    for (int32_t i = 0; i < excess; ++i)
        CFileUtil::DeleteFile(paths[i]);
    if (!paths.empty())
        Send(paths[excess]);
}

void MonitorLogManager::Save() {
    kSpool.Create();
    const PendingEntries::Batch batch = g_pending.Take();
    if (batch.m_text.empty())
        return;
    if (m_cur_logfile_name.empty())
        m_cur_logfile_name = kSpool.NewFilePath();
    CFileUtil::AppendFileSameLine(m_cur_logfile_name, batch.m_text);
    if (batch.m_ends_file)
        SpoolFolder::Finish(std::exchange(m_cur_logfile_name, {}));
}

void MonitorLogManager::Send(const std::string& path) {
    const auto request = LogUtil::MakeOperateLogRequest(CFileUtil::LoadFile(path));
    // The callbacks hold the path and the component but not the request, which would otherwise own
    // itself and never expire. A failed upload keeps its file, so a later check can send it again.
    const auto end_upload = [self = Ref(this)](const NetReqPtr&) {
        if (self)
            self->m_sending_log.reset();
    };
    request->m_fail_callback = end_upload;
    request->m_suc_callback = [end_upload, path](const NetReqPtr& answered) {
        end_upload(answered);
        CFileUtil::DeleteFile(path);
    };
    m_sending_log = request;
    NetSocketProtocol::AddRequest(request);
}

}  // namespace kavo
