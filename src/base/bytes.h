#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kavo {

/// Binary data. It shares its type with text because Lua, Protocol Buffers and the file functions all do.
using Bytes = std::string;
using BytesView = std::string_view;

/// For the C libraries that take unsigned bytes.
inline const uint8_t* Unsigned(BytesView bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.data());
}
inline uint8_t* UnsignedMutable(Bytes& bytes) {
    return reinterpret_cast<uint8_t*>(bytes.data());
}

}  // namespace kavo
