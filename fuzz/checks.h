#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/bytes.h"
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

/// The files of an input that holds several: the first is named `first`, and each line "=== name" starts another.
inline std::vector<std::pair<std::string, Bytes>> SplitFiles(BytesView input, std::string first) {
    constexpr BytesView kSeparator = "\n=== ";
    const auto take_until = [&input](BytesView end) {
        const BytesView taken = input.substr(0, input.find(end));
        input.remove_prefix(std::min(input.size(), taken.size() + end.size()));
        return Bytes(taken);
    };
    std::vector<std::pair<std::string, Bytes>> files;
    for (std::string name = std::move(first); !input.empty(); name = take_until("\n"))
        files.emplace_back(name, take_until(kSeparator));
    return files;
}

}  // namespace kavo::fuzz
