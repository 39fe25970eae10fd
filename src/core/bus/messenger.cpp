#include "core/bus/messenger.h"

#include <fmt/format.h>

#include "core/bus/msg_manager.h"
#include "core/log/debuger.h"

namespace kavo::Messenger {
namespace {

OrderedMap<std::string, std::any> eventTable;
std::vector<std::string> permanentMessages;
Route defaultRoute = nullptr;

std::string_view SignatureName(const std::any& listener) {
    if (listener.type() == typeid(Callback<>))
        return "Callback";
    if (listener.type() == typeid(Callback<Params>))
        return "Callback<Hashtable>";
    if (listener.type() == typeid(Callback2<Value>))
        return "Callback2<object>";
    if (listener.type() == typeid(Callback2<Value, Params>))
        return "Callback2<object,Hashtable>";
    return listener.type().name();
}

}  // namespace

void SetDefaultRoute(Route route) {
    defaultRoute = route;
}

Value DefaultRoute(std::string_view key, const Params& param) {
    return defaultRoute ? defaultRoute(key, param) : Value();
}

void Cleanup() {
    for (const std::string& key : eventTable.Keys())
        if (std::ranges::find(permanentMessages, key) == permanentMessages.end())
            eventTable.Remove(key);
}

void MarkAsPermanent(std::string_view key) {
    permanentMessages.emplace_back(key);
}

bool OnHasListener(std::string_view key) {
    return eventTable.Contains(key);
}

void PrintEventTable() {
    Debuger::Log("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [key, listeners] : eventTable)
        Debuger::Log(fmt::format("\t\t\t{}\t\t{}", key, SignatureName(listeners)));
    Debuger::Log("\n");
}

const std::any* detail::Find(std::string_view key) {
    return eventTable.Find(key);
}

std::any& detail::EntryForAdding(std::string_view key, const std::any& listener) {
    eventTable.TryAdd(key, listener);
    std::any& entry = eventTable.At(key);
    if (entry.type() != listener.type())
        throw ListenerException(
            fmt::format("Attempting to add listener with inconsistent signature for event type {0}. Current listeners "
                        "have type {1} "
                        "and listener being added has type {2}",
                        key, SignatureName(entry), SignatureName(listener)));
    return entry;
}

std::any* detail::EntryForRemoving(std::string_view key, const std::any& listener) {
    std::any* entry = eventTable.Find(key);
    if (!entry)
        Debuger::LogError(fmt::format(
            "Attempting to remove listener for type \"{}\" but Messenger doesn't know about this event type.", key));
    else if (entry->type() != listener.type())
        throw ListenerException(fmt::format(
            "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have type "
            "{1} and listener being removed has type {2}",
            key, SignatureName(*entry), SignatureName(listener)));
    return entry;
}

void detail::RaiseEmptyEntry(std::string_view key) {
    throw ListenerException(
        fmt::format("Attempting to remove listener with for event type \"{}\" but current listener is null.", key));
}

void detail::RemoveEntry(std::string_view key) {
    eventTable.Remove(key);
}

}  // namespace kavo::Messenger
