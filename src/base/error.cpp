/*
 * Puts a type name to any exception and raises the error behind `At`.
 */
#include "base/error.h"

#include <fmt/format.h>

namespace kavo {

std::string_view ErrorTypeName(const std::exception& error) {
    const auto* own = dynamic_cast<const Error*>(&error);
    return own ? own->TypeName() : "Error";
}

std::string Describe(const std::exception& error) {
    return fmt::format("{}: {}", ErrorTypeName(error), error.what());
}

// `index` stays signed, so that a negative one is printed as it was given.
void RaiseIndexOutOfRange(int64_t index, size_t size) {
    throw RangeError(fmt::format("index {} is outside a list of {}", index, size));
}

}  // namespace kavo
