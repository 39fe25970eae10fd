#include "core/bus/msg_manager.h"

#include <fmt/format.h>

#include "base/immortal.h"
#include "base/restart_state.h"
#include "base/text.h"
#include "core/bus/messenger.h"
#include "core/log/debuger.h"
#include "platform/script/function.h"

namespace kavo {

std::string MsgHelper::Action(std::string_view plugin, std::string_view action) {
    if (action.empty())
        Debuger::LogError("MsgHelper.Event action null.");
    return fmt::format("{}:{}", plugin, action);
}

namespace MsgManager {
namespace {

/// The bus's registrations: its stop ends them.
struct Bus {
    TextMap<std::vector<script::Function>> m_handle_func;
    TextMap<std::vector<std::string>> m_handle_action;
    /// Keys whose table-taking listeners also hear the broadcasts without a table.
    TextMap<bool> m_either_form;
    Callback<std::string, std::string> m_broadcast_msg_to_luacbk;
};
RestartState<Bus> s_bus;

/// The force flag of each forward target. It outlives the stop: it describes the target, not a registration, and the
/// next registration of the same target replaces it.
TextMap<bool>& ForceFlags() {
    static Immortal<TextMap<bool>> m_force_get_controller;
    return *m_force_get_controller;
}

/// The keys through which a message has been forwarded, latest first.
struct Trail {
    bool Holds(std::string_view key) const { return m_key == key || (m_previous && m_previous->Holds(key)); }

    std::string_view m_key;
    const Trail* m_previous = nullptr;
};

/// Handlers may edit the list or empty the whole table, so the entry is looked up anew for each step.
template <class Entry>
std::optional<Entry> EntryAt(const TextMap<std::vector<Entry>>& table, std::string_view key, size_t index) {
    const auto found = table.find(key);
    return found != table.end() && index < found->second.size() ? std::optional(found->second[index]) : std::nullopt;
}

LuaReturn CallHandler(const script::Function& handler, const Params& param) {
    std::vector<Value> results = param ? handler.Call(param) : handler.Call();
    results.resize(3);
    return {results[0] == Value(true), results[1] == Value(true), results[2]};
}

LuaReturn RunHandlersOf(std::string_view key, const Params& param) {
    LuaReturn result;
    for (size_t i = 0; const auto handler = result.m_is_handled ? std::nullopt : EntryAt(s_bus->m_handle_func, key, i);
         ++i)
        result = CallHandler(*handler, param);
    return result;
}

LuaReturn RunHandlers(std::string_view key, const Params& param) {
    const LuaReturn result = RunHandlersOf(key, param);
    return result.m_is_handled ? result : RunHandlersOf(std::string(key) + ":DEFAULT", param);
}

template <class Deliver>
void Forward(const Trail& trail, Deliver deliver) {
    for (size_t i = 0; const auto target = EntryAt(s_bus->m_handle_action, trail.m_key, i); ++i) {
        if (trail.Holds(*target))
            Debuger::LogError(fmt::format("[MsgManager] The forwards of {} lead back to it.", *target));
        else
            deliver(Trail{*target, &trail});
    }
}

template <class Result>
Value RunNativeStep(std::string_view key, const Params& param) {
    // Both forms run the same default route: a null table is what a broadcast without one hands it.
    if (param || s_bus->m_either_form.contains(key))
        return Messenger::Broadcast<Result>(key, param);
    return Messenger::Broadcast<Result>(key);
}

bool Deliver(const Trail& trail, const Params& param) {
    const bool is_cut = RunHandlers(trail.m_key, param).m_is_cut;
    Forward(trail, [&](const Trail& next) { Deliver(next, param); });
    if (!is_cut)
        RunNativeStep<void>(trail.m_key, param);
    return is_cut;
}

LuaReturn DeliverWithReturn(const Trail& trail, const Params& param) {
    LuaReturn result = RunHandlers(trail.m_key, param);
    if (!result.m_is_cut)
        Forward(trail, [&](const Trail& next) { result = DeliverWithReturn(next, param); });
    if (result.m_is_cut)
        return result;
    const std::shared_ptr<LuaReturn> routed = RunNativeStep<Value>(trail.m_key, param).Unbox<LuaReturn>();
    return routed ? *routed : LuaReturn();
}

template <class Entry>
void RemoveFirst(TextMap<std::vector<Entry>>& table, std::string_view key, const Entry& entry,
                 std::string_view no_key_error, std::string_view no_entry_error) {
    const auto list = table.find(key);
    if (list == table.end())
        return Debuger::LogError(fmt::format("{}{}", no_key_error, key));
    const auto found = std::ranges::find(list->second, entry);
    if (found == list->second.end())
        return Debuger::LogError(fmt::format("{}{}", no_entry_error, key));
    list->second.erase(found);
}

std::string_view ParamTypeName(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Bool:
            return "System.Boolean";
        case Value::Kind::Integer:
            return std::in_range<int32_t>(value.AsInteger()) ? "System.Int32" : "System.Int64";
        case Value::Kind::Number:
            return "System.Double";
        case Value::Kind::Text:
            return "System.String";
        default:
            return "System.Object";
    }
}

}  // namespace

void UnInit() {
    Messenger::Cleanup();
    s_bus.Reset();
}

// The key is copied, since a handler may destroy whatever it is a view of.
bool Broadcast(std::string_view key, const Params& param) {
    return Deliver({std::string(key)}, Params(param));
}

LuaReturn BroadcastWithReturn(std::string_view key, const Params& param) {
    return DeliverWithReturn({std::string(key)}, Params(param));
}

LuaReturn LuaBroadcast(std::string_view key, const Value& table) {
    if (table.IsNil())
        return BroadcastWithReturn(key);
    if (!script::Table(table))
        throw TypeError(fmt::format("expected table, got {}", script::TypeName(table)));
    const Params param = Params::New();
    for (const auto& [name, value] : script::Table(table).Pairs()) {
        const bool is_null = value == Value("#null#");
        param.Set(name.ToString(), is_null ? Value() : value);
        Debuger::LogError(fmt::format("{}: {}", name.ToString(), is_null ? "null" : value.ToString()));
    }
    return BroadcastWithReturn(key, param);
}

void SetMsgToLuaCbk(Callback<std::string, std::string> callback) {
    s_bus->m_broadcast_msg_to_luacbk = std::move(callback);
}

void BroadcastToLua(std::string_view key, std::string_view text) {
    try {
        s_bus->m_broadcast_msg_to_luacbk(std::string(key), std::string(text));
    } catch (const Error&) {
        // A script's fault must not end the native work that notified it.
    }
}

void AddListener(std::string_view key, const Callback<>& listener) {
    Messenger::AddListener(key, listener);
}

void AddListener(std::string_view key, const Callback<Params>& listener) {
    Messenger::AddListener(key, listener);
}

void AddListenerWithReturn(std::string_view key, const Callback2<Value>& listener) {
    Messenger::AddListener(key, listener);
}

void AddListenerWithReturn(std::string_view key, const Callback2<Value, Params>& listener) {
    Messenger::AddListener(key, listener);
}

void RemoveListener(std::string_view key, const Callback<>& listener) {
    Messenger::RemoveListener(key, listener);
}

void AddListenerOfEitherForm(std::string_view key, const Callback<Params>& listener) {
    Messenger::AddListener(key, listener);
    s_bus->m_either_form.insert_or_assign(std::string(key), true);
}

void RemoveListener(std::string_view key, const Callback<Params>& listener) {
    Messenger::RemoveListener(key, listener);
    if (!Messenger::OnHasListener(key))
        if (const auto found = s_bus->m_either_form.find(key); found != s_bus->m_either_form.end())
            s_bus->m_either_form.erase(found);
}

void RemoveListener2(std::string_view key, const Callback2<Value>& listener) {
    Messenger::RemoveListener(key, listener);
}

void RemoveListener2(std::string_view key, const Callback2<Value, Params>& listener) {
    Messenger::RemoveListener(key, listener);
}

void AddListener(std::string_view key, const Value& function) {
    if (key.empty())
        return;
    if (function.IsNil())
        return Debuger::LogError(fmt::format("## Register LuaFunction null. ## key = {}", key));
    if (!script::Function(function))
        return Debuger::LogError(
            fmt::format("[Register LuaFunction type error.] key = {}  type = {}", key, script::TypeName(function)));
    s_bus->m_handle_func[std::string(key)].emplace_back(function);
}

void LuaRemoveListener(std::string_view key, const Value& function) {
    if (key.empty() || function.IsNil())
        return Debuger::LogError("RemoveListener param error. ");
    RemoveFirst(s_bus->m_handle_func, key, script::Function(function),
                "RemoveListener key not exist: ", "RemoveListener LuaFunction not exist: ");
}

void AddListener(std::string_view key, std::string_view target, bool force_get) {
    if (key.empty())
        return;
    if (target.empty())
        return Debuger::LogError(fmt::format("[Register Plugin:Action null.] key = {}", key));
    ForceFlags()[std::string(target)] = force_get;
    s_bus->m_handle_action[std::string(key)].emplace_back(target);
}

void RemoveListener(std::string_view key, std::string_view target) {
    if (key.empty() || target.empty())
        return Debuger::LogError("RemoveListener param error. ");
    RemoveFirst(s_bus->m_handle_action, key, std::string(target),
                "[RemoveListener key not exist]: ", "[RemoveListener Plugin:Action not exist]: ");
}

bool ForceGetController(std::string_view key) {
    const auto found = ForceFlags().find(key);
    return found == ForceFlags().end() || found->second;
}

bool CheckParam(const Params& param) {
    for (const auto& [name, value] : param.Entries()) {
        const std::vector<std::string> parts = Split(name, ':');
        if (parts.size() < 2 || parts[1] != ParamTypeName(value)) {
            Debuger::LogError(parts.size() < 2 ? "[CheckParam]: param name err." : "[CheckParam]: param value err.");
            return false;
        }
    }
    return true;
}

}  // namespace MsgManager
}  // namespace kavo
