#pragma once

#include <string_view>

namespace kavo {

/// The name of a type as the compiler spells it ("int", "kavo::KavoGame::CreatureView"), for log lines and texts.
/// It is the same on every build with one compiler.
template <class T>
constexpr std::string_view TypeNameOf() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view prefix = "T = ";
    constexpr size_t start = signature.find(prefix) + prefix.size();
    constexpr size_t end = signature.find_first_of("];", start);
    return signature.substr(start, end - start);
}

}  // namespace kavo
