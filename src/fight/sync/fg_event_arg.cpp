/*
 * Checked reads of a payload: each reader asks for one alternative of the variant, and a mismatch
 * throws an error naming both the wanted and the held kind. Only integers and floating numbers
 * convert into each other.
 */
#include "fight/sync/fg_event_arg.h"

#include <array>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/error.h"

namespace kavo {

void FGEventArg::RaiseKind(std::string_view wanted) const {
    // Looked up by the variant's index, so the order must follow the alternatives of `m_data`.
    static constexpr std::array<std::string_view, 7> kNames = {"nil",    "a boolean", "an integer", "a number",
                                                               "a text", "a list",    "an object"};
    throw TypeError(fmt::format("expected {}, got {}", wanted, kNames[m_data.index()]));
}

template <class T>
const T& FGEventArg::Alternative(std::string_view wanted) const {
    if (const T* value = std::get_if<T>(&m_data))
        return *value;
    RaiseKind(wanted);
}

bool FGEventArg::AsBool() const {
    return Alternative<bool>("a boolean");
}

int64_t FGEventArg::AsInteger() const {
    // A held 2.7 reads as 2. Testing the kind first keeps the two number readers from calling each
    // other without end.
    return GetKind() == Kind::Number ? Truncate<int64_t>(AsNumber()) : Alternative<int64_t>("a number");
}

double FGEventArg::AsNumber() const {
    return GetKind() == Kind::Integer ? static_cast<double>(AsInteger()) : Alternative<double>("a number");
}

const std::string& FGEventArg::AsText() const {
    return Alternative<std::string>("a text");
}

const FGEventArg::List& FGEventArg::AsList() const {
    return *Alternative<std::shared_ptr<const List>>("a list");
}

}  // namespace kavo
