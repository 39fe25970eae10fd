#pragma once

#include <cstdint>
#include <string>

namespace kavo {

/// One analytics event as its caller gave it.
struct LogEvent {
    std::string m_type;
    std::string m_content;
    /// The text of a JSON object, or empty.
    std::string m_extra_members;
    bool m_immediate = false;
    bool m_only_did = false;
};

/// The entry that the collector takes for an event: the session's identity and the event, enciphered, in an envelope.
/// `number` counts the events within the server second `timestamp`.
std::string BuildLogEntry(const LogEvent& event, int64_t timestamp, int32_t number);

}  // namespace kavo
