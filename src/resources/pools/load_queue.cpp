/*
 * Moves jobs from waiting through in flight to finished, with one set of paths guarding both lists
 * against duplicates.
 */
#include "resources/pools/load_queue.h"

#include <algorithm>

#include "base/arithmetic.h"

namespace kavo {

void LoadQueue::Add(const std::string& path, std::function<Request()> start) {
    if (m_paths.insert(path).second)
        m_waiting.push_back({path, std::move(start), nullptr});
}

std::optional<LoadQueue::Job> LoadQueue::TakeWaiting(int32_t limit) {
    if (m_waiting.empty() || CountOf(m_in_flight) >= limit)
        return std::nullopt;
    Job job = std::move(m_waiting.front());
    m_waiting.pop_front();
    // The path is free until Start lists it again, so Contains denies a job in between.
    m_paths.erase(job.m_path);
    return job;
}

void LoadQueue::Start(Job job) {
    job.m_request = job.m_start();
    m_paths.insert(job.m_path);
    m_in_flight.push_back(std::move(job));
}

std::optional<LoadQueue::Job> LoadQueue::TakeFinished() {
    // A null request counts as ended, so a load that failed at once still gives up its slot.
    const auto finished =
        std::ranges::find_if(m_in_flight, [](const Job& job) { return !job.m_request || job.m_request->IsDone(); });
    if (finished == m_in_flight.end())
        return std::nullopt;
    Job job = std::move(*finished);
    m_in_flight.erase(finished);
    m_paths.erase(job.m_path);
    return job;
}

}  // namespace kavo
