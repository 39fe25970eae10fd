#pragma once

#include <cstdint>

namespace kavo {

/// The memory figures of the debug overlays, in bytes.
struct MemorySample {
    static MemorySample Take();

    int64_t UnusedReserved() const { return m_reserved > m_allocated ? m_reserved - m_allocated : 0; }

    int64_t m_allocated = 0;
    int64_t m_reserved = 0;
    /// The scripts' heap, which is the one that is garbage-collected.
    int64_t m_managed = 0;
};

}  // namespace kavo
