#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/assets/resources.h"

namespace kavo {

/// A pool's asynchronous loads of one kind: those that wait for a slot, first come first, and those in flight. A path
/// is in it at most once.
class LoadQueue {
public:
    using Request = std::shared_ptr<engine::AssetRequest>;

    struct Job {
        /// Empty when the load failed; raises for a broken file.
        Ref<engine::Object> Result() const { return m_request ? m_request->Asset() : nullptr; }

        std::string m_path;
        /// May give null, for a load that failed at once.
        std::function<Request()> m_start;
        Request m_request;
    };

    /// Nothing when the path already waits or is in flight.
    void Add(const std::string& path, std::function<Request()> start);
    bool Contains(const std::string& path) const { return m_paths.contains(path); }

    /// The first waiting job, while fewer than `limit` are in flight. It leaves the queue until it is started.
    std::optional<Job> TakeWaiting(int32_t limit);
    void Start(Job job);
    /// The earliest started of those that have ended.
    std::optional<Job> TakeFinished();

private:
    std::deque<Job> m_waiting;
    std::vector<Job> m_in_flight;
    std::unordered_set<std::string> m_paths;
};

}  // namespace kavo
