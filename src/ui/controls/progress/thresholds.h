#pragma once

#include <optional>
#include <vector>

#include "base/arithmetic.h"

namespace kavo {

/// Rising thresholds cut a bar into segments of equal length. Each ends at its threshold and starts at the one before,
/// or at 0.
struct ThresholdPlace {
    /// In lengths of a segment, from the bar's start.
    float Distance() const { return static_cast<float>(m_segment) + m_share; }

    int32_t m_segment = 0;
    float m_share = 0;
};

/// Nothing when no threshold exceeds the value.
template <class Integer>
std::optional<ThresholdPlace> PlaceAmong(const std::vector<Integer>& thresholds, int64_t value) {
    double start = 0;
    for (int32_t i = 0; i < CountOf(thresholds); ++i) {
        const auto end = static_cast<double>(At(thresholds, i));
        if (value < At(thresholds, i))
            return {{i, end > start ? static_cast<float>((static_cast<double>(value) - start) / (end - start)) : 0}};
        start = end;
    }
    return std::nullopt;
}

}  // namespace kavo
