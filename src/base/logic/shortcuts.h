#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "base/error.h"

/// Moving a run of an array, resetting an array, and single bits of 32- and 64-bit masks. A bit index is taken
/// modulo the mask's width.
namespace kavo::KavoGame::Shortcuts {

/// Moves the elements min … max − 1 by `amount` places, as one copy that may overlap itself. Raises `RangeError`
/// when the run or its new place leaves the array.
template <class T>
void Shift(std::vector<T>& array, int32_t min, int32_t max, int32_t amount) {
    if (amount == 0)
        return;
    const int64_t size = static_cast<int64_t>(array.size());
    const int64_t to = static_cast<int64_t>(min) + amount;
    if (min < 0 || max < min || max > size || to < 0 || to + (max - min) > size)
        throw RangeError(fmt::format("moving {}..{} by {} leaves an array of {}", min, max, amount, size));
    const auto first = array.begin() + min;
    const auto last = array.begin() + max;
    if (amount < 0)
        std::copy(first, last, array.begin() + to);
    else
        std::copy_backward(first, last, array.begin() + to + (max - min));
}

template <class T>
void ClearArray(std::vector<T>& array) {
    std::fill(array.begin(), array.end(), T{});
}

constexpr void SetBitTrue(uint64_t& mask, int32_t bit) {
    mask |= uint64_t{1} << (bit & 63);
}
constexpr void SetBitFalse(uint64_t& mask, int32_t bit) {
    mask &= ~(uint64_t{1} << (bit & 63));
}
constexpr bool GetBit(uint64_t mask, int32_t bit) {
    return (mask >> (bit & 63)) & 1;
}
constexpr void SetBitTrue(uint32_t& mask, int32_t bit) {
    mask |= uint32_t{1} << (bit & 31);
}
constexpr void SetBitFalse(uint32_t& mask, int32_t bit) {
    mask &= ~(uint32_t{1} << (bit & 31));
}
constexpr bool GetBit(uint32_t mask, int32_t bit) {
    return (mask >> (bit & 31)) & 1;
}

}  // namespace kavo::KavoGame::Shortcuts
