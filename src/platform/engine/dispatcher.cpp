/*
 * Keeps two queues under one mutex: work posted for the main thread, which RunPosted takes as a
 * batch, and work for a pool of up to four workers, which RunAsync starts as they are needed.
 * StartDispatcher has to run on the thread that is to count as the main one. After StopDispatcher,
 * RunAsync drops what it is given.
 */
#include "platform/engine/dispatcher.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/console.h"
#include "base/immortal.h"
#include "platform/engine/scheduler.h"

namespace kavo::engine {
namespace {

constexpr size_t kMostWorkers = 4;

struct Queues {
    std::mutex m_mutex;
    std::condition_variable_any m_work_waiting;
    std::vector<std::function<void()>> m_posted;
    std::deque<std::function<void()>> m_work;
    std::vector<std::jthread> m_workers;
    size_t m_idle_workers = 0;
    bool m_stopped = false;
};

Queues& TheQueues() {
    static Immortal<Queues> queues;
    return *queues;
}

std::atomic<std::thread::id> g_main_thread = std::this_thread::get_id();

void Work(const std::stop_token& stop) {
    Queues& queues = TheQueues();
    std::unique_lock lock(queues.m_mutex);
    for (;;) {
        ++queues.m_idle_workers;
        queues.m_work_waiting.wait(lock, stop, [&] { return !queues.m_work.empty(); });
        --queues.m_idle_workers;
        // Checked before taking work, so that a stop leaves the queue unfinished.
        if (stop.stop_requested())
            return;
        std::function<void()> work = std::move(queues.m_work.front());
        queues.m_work.pop_front();
        lock.unlock();
        // Runs unlocked, so that the work may queue more. Moving it into a temporary also destroys
        // its captures before the lock is taken again.
        console::Guarded(std::exchange(work, {}));
        lock.lock();
    }
}

}  // namespace

bool Dispatcher::IsMainThread() {
    return std::this_thread::get_id() == g_main_thread;
}

void Dispatcher::Post(std::function<void()> work) {
    const std::lock_guard lock(TheQueues().m_mutex);
    TheQueues().m_posted.push_back(std::move(work));
}

void Dispatcher::RunAsync(std::function<void()> work) {
    Queues& queues = TheQueues();
    const std::lock_guard lock(queues.m_mutex);
    if (queues.m_stopped)
        return;
    queues.m_work.push_back(std::move(work));
    // Idle workers include those already notified but not yet awake, so the queue's length is
    // compared: two jobs and one idle worker start another.
    if (queues.m_work.size() > queues.m_idle_workers && queues.m_workers.size() < kMostWorkers)
        queues.m_workers.emplace_back(Work);
    queues.m_work_waiting.notify_one();
}

void detail::StartDispatcher() {
    g_main_thread = std::this_thread::get_id();
}

void detail::RunPosted() {
    std::unique_lock lock(TheQueues().m_mutex);
    // Work posted by this batch lands in the emptied list and waits for the next call.
    const auto posted = std::exchange(TheQueues().m_posted, {});
    lock.unlock();
    for (const auto& work : posted)
        console::Guarded(work);
}

void detail::StopDispatcher() {
    std::unique_lock lock(TheQueues().m_mutex);
    TheQueues().m_stopped = true;
    // Destroying these threads at the end of the function asks them to stop and joins them. The
    // mutex must be free by then, since a worker needs it to leave its wait.
    const auto workers = std::exchange(TheQueues().m_workers, {});
    lock.unlock();
}

}  // namespace kavo::engine
