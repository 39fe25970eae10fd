#include "base/console.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "base/error.h"
#include "base/immortal.h"
#include "base/log_text.h"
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

/// Counts the lines written word for word before, so that a flood of one line costs a few lines of log.
class Repeats {
public:
    /// The text to write for the `count`th time the line comes, or nothing for a line that is only counted.
    std::optional<std::string> Next(Level level, std::string_view text) {
        const std::lock_guard lock(m_mutex);
        if (m_counts.size() >= kMaxLines)
            m_counts.clear();
        // A long line is known by its start and a hash of the whole, so that the table stays small.
        std::string key = fmt::format("{}{:x}", static_cast<int>(level), std::hash<std::string_view>{}(text));
        key += text.substr(0, kKeyLength);
        const int64_t count = ++m_counts[std::move(key)];
        if (count <= kBurst)
            return std::string(text);
        if (!IsPowerOfTen(count))
            return std::nullopt;
        return fmt::format("{} (repeated {} times)", text, count);
    }

private:
    /// Lines that repeat now and then pass as they are.
    static constexpr int64_t kBurst = 10;
    /// Beyond this many different lines, counting starts again.
    static constexpr size_t kMaxLines = 4096;
    static constexpr size_t kKeyLength = 200;

    static bool IsPowerOfTen(int64_t n) {
        while (n % 10 == 0)
            n /= 10;
        return n == 1;
    }

    std::mutex m_mutex;
    std::unordered_map<std::string, int64_t> m_counts;
};

Repeats& TheRepeats() {
    static Immortal<Repeats> repeats;
    return *repeats;
}

Listener CurrentListeners() {
    const std::lock_guard lock(TheListeners().m_mutex);
    return TheListeners().m_all;
}

}  // namespace

void Write(Level level, std::string_view raw) {
    WriteStamped(level, {}, raw);
}

void WriteStamped(Level level, std::string_view stamp, std::string_view raw) {
    static constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
    const std::optional<std::string> counted = TheRepeats().Next(level, CutToLength(raw));
    if (!counted)
        return;
    const std::string shown = stamp.empty() ? *counted : std::string(stamp) + *counted;
    const std::string_view text = shown;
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
