/*
 * Records log lines through a console listener, so that a test can ask afterwards what was
 * written. One mutex guards the list, and queries work on copies, so other threads may go on
 * logging meanwhile.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/console.h"

namespace kavo::test {

/// Keeps what any thread writes to the log.
class LogCapture {
public:
    LogCapture() { console::AddListener({this, &LogCapture::Keep}); }
    // Has to name the same object and method as the constructor did, since that pair identifies
    // the listener.
    ~LogCapture() { console::RemoveListener({this, &LogCapture::Keep}); }

    std::vector<std::string> Lines(console::Level at_least = console::Level::Info) const {
        const std::lock_guard lock(m_mutex);
        std::vector<std::string> lines;
        for (const auto& [level, text] : m_lines)
            if (level >= at_least)
                lines.push_back(text);
        return lines;
    }

    /// Lines at error or exception level.
    std::vector<std::string> Errors() const { return Lines(console::Level::Error); }

    /// How many lines hold `text`.
    int Count(std::string_view text) const {
        int count = 0;
        // Takes no lock here because Lines() does, and a std::mutex must not be locked twice by
        // one thread. A line that holds the text twice counts once.
        for (const std::string& line : Lines())
            count += line.find(text) != std::string::npos;
        return count;
    }
    bool Contains(std::string_view text) const { return Count(text) > 0; }

    void Clear() {
        const std::lock_guard lock(m_mutex);
        m_lines.clear();
    }

private:
    void Keep(console::Level level, std::string_view text) {
        const std::lock_guard lock(m_mutex);
        m_lines.emplace_back(level, text);
    }

    mutable std::mutex m_mutex;
    std::vector<std::pair<console::Level, std::string>> m_lines;
};

}  // namespace kavo::test
