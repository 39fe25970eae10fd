#pragma once

#include <memory>

/// Script values that a shared object stores, kept where Lua's collector can see them.
///
/// A function held through the registry is a root: if it names the object that holds it, the object can never be
/// freed. So a class bound with `KeepsScriptValues` keeps every function and table that reaches it through its own
/// members (fields, methods, events, and the call that made it) in its proxy's user value instead. The object then
/// lives as long as a script can reach its proxy, and its values with it. A native owner that needs the object while
/// no script may hold it (a queue of requests in flight, a list of pending timers) holds the proxy through the
/// object's `ScriptValues` member.
namespace kavo::script {

namespace detail {
struct Anchor;
struct Keeper;
class Interpreter;
}  // namespace detail

class ScriptValues {
public:
    ScriptValues() = default;
    /// A copy is another object, with values of its own.
    ScriptValues(const ScriptValues&) {}
    ScriptValues& operator=(const ScriptValues&) { return *this; }
    ~ScriptValues();

    /// Keeps the proxy, and so the values, until `Release`; also a proxy that is made later. Main thread only.
    void Hold();
    /// May be called on any thread.
    void Release();
    bool IsHeld() const { return m_held; }

private:
    friend detail::Interpreter;
    void Attach(std::shared_ptr<detail::Keeper> keeper);
    void TakeHold();

    std::shared_ptr<detail::Keeper> m_keeper;
    std::shared_ptr<detail::Anchor> m_hold;
    bool m_held = false;
};

}  // namespace kavo::script
