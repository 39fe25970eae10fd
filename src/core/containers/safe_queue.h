#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "base/arithmetic.h"

namespace kavo {

/// A first-in first-out queue for any number of threads; each call is one atomic step.
template <class T>
class SafeQueue {
public:
    void Push(T item) {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(item));
    }

    /// Appends only while fewer than `max` items wait.
    bool LimitPush(T item, int32_t max) {
        const std::lock_guard lock(m_mutex);
        if (CountOf(m_queue) >= max)
            return false;
        m_queue.push_back(std::move(item));
        return true;
    }

    std::optional<T> TryPop() {
        const std::lock_guard lock(m_mutex);
        if (m_queue.empty())
            return std::nullopt;
        std::optional<T> item = std::move(m_queue.front());
        m_queue.pop_front();
        return item;
    }

    /// The oldest item, or the empty value (null for pointers).
    T Pop() { return TryPop().value_or(T{}); }

    void Clear() {
        const std::lock_guard lock(m_mutex);
        m_queue.clear();
    }

    int32_t Count() const {
        const std::lock_guard lock(m_mutex);
        return CountOf(m_queue);
    }

private:
    mutable std::mutex m_mutex;
    std::deque<T> m_queue;
};

}  // namespace kavo
