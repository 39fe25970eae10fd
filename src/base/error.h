#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kavo {

/// Raised by anything that cannot go on. The frame loop catches it around each callback and the script binder turns
/// it into a Lua error, so it ends one piece of work and never the process.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : Error("Error", message) {}
    /// `type_name` is a literal.
    Error(const char* type_name, const std::string& message) : std::runtime_error(message), m_type_name(type_name) {}

    std::string_view TypeName() const { return m_type_name; }
    std::string Message() const { return what(); }

private:
    const char* m_type_name;
};

/// An object is absent or has been destroyed.
struct MissingObjectError : Error {
    explicit MissingObjectError(const std::string& message) : Error("MissingObjectError", message) {}
};

/// An index, key or number is outside what is allowed.
struct RangeError : Error {
    explicit RangeError(const std::string& message) : Error("RangeError", message) {}
};

/// Text or bytes do not have the expected form.
struct FormatError : Error {
    explicit FormatError(const std::string& message) : Error("FormatError", message) {}
};

/// A value is of another kind than was asked for.
struct TypeError : Error {
    explicit TypeError(const std::string& message) : Error("TypeError", message) {}
};

/// A content or settings file is broken. The message is one line that names the file and the place.
struct ContentError : Error {
    explicit ContentError(const std::string& message) : Error("ContentError", message) {}
};

/// The type name of an `Error`, and "Error" for any other exception.
std::string_view ErrorTypeName(const std::exception& error);

/// "<type name>: <message>".
std::string Describe(const std::exception& error);

[[noreturn]] void RaiseIndexOutOfRange(int64_t index, size_t size);

/// The element at `index`; raises `RangeError` when there is none.
template <class Container>
decltype(auto) At(Container& container, int64_t index) {
    if (index < 0 || static_cast<uint64_t>(index) >= std::size(container))
        RaiseIndexOutOfRange(index, std::size(container));
    return container[static_cast<size_t>(index)];
}

/// What a pointer or optional holds; raises `MissingObjectError`, naming `what`, when it holds nothing.
template <class Holder>
decltype(auto) Require(Holder&& holder, std::string_view what) {
    if (!holder)
        throw MissingObjectError(std::string(what) + " is missing");
    return *holder;
}

}  // namespace kavo
