#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "base/bytes.h"

/// Integers in the byte order of the wire.
namespace kavo {

template <std::integral Integer>
Bytes ToBigEndian(Integer value) {
    Bytes bytes(sizeof(Integer), '\0');
    for (size_t i = 0; i < sizeof(Integer); ++i)
        bytes[sizeof(Integer) - 1 - i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

/// From the first bytes, which the caller has made sure of.
template <std::integral Integer>
Integer FromBigEndian(BytesView bytes) {
    std::make_unsigned_t<Integer> value = 0;
    for (size_t i = 0; i < sizeof(Integer); ++i)
        value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return static_cast<Integer>(value);
}

}  // namespace kavo
