#pragma once

#include <stdexcept>

#include "base/error.h"

/// What the targets use to tell a refused input from a fault.
namespace kavo::fuzz {

/// False when `work` raises `Error`, the client's way to refuse. Any other exception is a fault and passes through.
template <class Work>
bool Accepts(Work&& work) {
    try {
        work();
        return true;
    } catch (const Error&) {
        return false;
    }
}

inline void Expect(bool holds, const char* property) {
    if (!holds)
        throw std::logic_error(property);
}

}  // namespace kavo::fuzz
