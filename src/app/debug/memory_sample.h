#pragma once

#include <cstdint>

namespace kavo {

/// The memory figures of the debug overlays, in bytes.
struct MemorySample {
    static MemorySample Take();

    int64_t UnusedReserved() const { return m_reserved > m_allocated ? m_reserved - m_allocated : 0; }

    int64_t m_allocated = 0;
    int64_t m_reserved = 0;
    /// What the scripts' heap, the one that is garbage-collected, holds now.
    int64_t m_managed = 0;
    /// The size of that heap: a collected heap keeps the pages it grew to, so the most it has held.
    int64_t m_managed_heap = 0;
};

}  // namespace kavo
