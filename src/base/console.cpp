#include "base/console.h"

#include <cstdio>
#include <mutex>

#include <fmt/format.h>

#include "base/error.h"
#include "base/immortal.h"
#include "base/scope_exit.h"

namespace kavo::console {
namespace {

struct Listeners {
    std::mutex m_mutex;
    Listener m_all;
};

Listeners& TheListeners() {
    static Immortal<Listeners> listeners;
    return *listeners;
}

Listener CurrentListeners() {
    const std::lock_guard lock(TheListeners().m_mutex);
    return TheListeners().m_all;
}

}  // namespace

void Write(Level level, std::string_view text) {
    static constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
    const std::string line = fmt::format("[{}] {}\n", kLabels[static_cast<int>(level)], text);
    std::fwrite(line.data(), 1, line.size(), stderr);

    thread_local bool announcing = false;
    if (std::exchange(announcing, true))
        return;
    const ScopeExit done([] { announcing = false; });
    Guarded([&] { CurrentListeners()(level, text); });
}

void LogException(const std::exception& error) {
    Write(Level::Exception, Describe(error));
}

void AddListener(const Listener& listener) {
    const std::lock_guard lock(TheListeners().m_mutex);
    TheListeners().m_all += listener;
}

void RemoveListener(const Listener& listener) {
    const std::lock_guard lock(TheListeners().m_mutex);
    TheListeners().m_all -= listener;
}

}  // namespace kavo::console
