#pragma once

#include <utility>

namespace kavo {

/// Runs an action when the scope is left, by whichever way.
template <class Cleanup>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Cleanup cleanup) : m_cleanup(std::move(cleanup)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_cleanup(); }

private:
    Cleanup m_cleanup;
};

}  // namespace kavo
