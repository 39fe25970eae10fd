#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "platform/script/function.h"

namespace kavo::script {

namespace detail {
class Interpreter;
}

/// Where `require`, `dofile` and `loadfile` find scripts. They look nowhere else.
class FileLoader {
public:
    virtual ~FileLoader() = default;

    /// `name` is a path with "/", with or without ".lua".
    virtual std::optional<Bytes> ReadFile(std::string_view name) = 0;
    /// What is appended to the error for a module that was not found.
    virtual std::string FindFileError(std::string_view name) = 0;
};

/// Where the script that the main thread runs now stands, as "file:line" of its innermost line; empty when no script
/// runs. For reports of native code that a script called.
std::string RunningScriptPlace();

/// One Lua interpreter with the standard libraries, pb, struct, lpeg, socket.core, mime.core and everything in
/// `Bindings()`. Destroying it closes it; that is safe from inside a script's call, which then runs to its end.
class State {
public:
    explicit State(std::shared_ptr<FileLoader> loader = {});
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State();

    /// Both give the chunk's results and raise `ScriptError`.
    std::vector<Value> DoString(std::string_view source, const std::string& chunk_name = "string");
    std::vector<Value> DoFile(std::string_view name);

    /// By dotted path; nil when any step is missing.
    Value GetGlobal(std::string_view path) const;
    void SetGlobal(std::string_view name, const Value& value);
    /// The same, but a missing one is logged as a warning.
    Function GetFunction(std::string_view path) const;
    Table GetTable(std::string_view path) const;
    Table NewTable();

    void CollectGarbage();
    size_t MemoryInUse() const;

private:
    std::shared_ptr<detail::Interpreter> m_interpreter;
};

}  // namespace kavo::script
