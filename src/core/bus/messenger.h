#pragma once

#include <any>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "platform/engine/value.h"

/// The native side of the message bus: one typed delegate for each key, and the default route from a key to its
/// plugin. Callers use `MsgManager`.
namespace kavo::Messenger {

struct ListenerException : Error {
    explicit ListenerException(const std::string& message) : Error("ListenerException", message) {}
};

/// The route from a key to the plugin that it names, which the plugin registry sets when it records a plugin.
using Route = Value (*)(std::string_view key, const Params& param);
void SetDefaultRoute(Route route);
/// Calls the plugin that the key names, once a route is set. Gives what a system plugin's method returned.
Value DefaultRoute(std::string_view key, const Params& param);

/// Removes the listeners of every key that is not permanent.
void Cleanup();
void MarkAsPermanent(std::string_view key);
bool OnHasListener(std::string_view key);
void PrintEventTable();

namespace detail {
const std::any* Find(std::string_view key);
/// Both raise `ListenerException` when the key has listeners of another type than `listener`.
std::any& EntryForAdding(std::string_view key, const std::any& listener);
std::any* EntryForRemoving(std::string_view key, const std::any& listener);
void RemoveEntry(std::string_view key);
[[noreturn]] void RaiseEmptyEntry(std::string_view key);
}  // namespace detail

template <class Signature>
void AddListener(std::string_view key, const Delegate<Signature>& listener) {
    std::any_cast<Delegate<Signature>&>(detail::EntryForAdding(key, Delegate<Signature>())) += listener;
}

template <class Signature>
void RemoveListener(std::string_view key, const Delegate<Signature>& listener) {
    auto* listeners = std::any_cast<Delegate<Signature>>(detail::EntryForRemoving(key, listener));
    if (listeners && *listeners == nullptr)
        detail::RaiseEmptyEntry(key);
    if (listeners && !(*listeners -= listener))
        detail::RemoveEntry(key);
}

/// Calls the key's listeners if their signature is this one, and then always the default route, whose result counts.
template <class Result = void, class... Args>
Value Broadcast(std::string_view key, Args... args) {
    if (const auto* listeners = std::any_cast<Delegate<Result(Args...)>>(detail::Find(key)))
        (*listeners)(args...);
    if constexpr (std::is_same_v<void(Args...), void(Params)>)
        return DefaultRoute(key, args...);
    else
        return DefaultRoute(key, nullptr);
}

}  // namespace kavo::Messenger
