#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "platform/engine/value.h"

namespace kavo {

template <class... Args>
using Callback = Delegate<void(Args...)>;
template <class Result, class... Args>
using Callback2 = Delegate<Result(Args...)>;

/// What a script handler returns: handled, cut, value.
struct LuaReturn {
    /// Later handlers of the key are skipped.
    bool m_is_handled = false;
    /// The native listeners and the default route of the key are skipped.
    bool m_is_cut = false;
    Value m_ret;
};

namespace MsgHelper {
/// The key "<plugin>:<action>".
std::string Action(std::string_view plugin, std::string_view action);
}  // namespace MsgHelper

/// The message bus. A message goes to the script handlers of its key (or else of "<key>:DEFAULT"), then to the keys
/// that it is forwarded to, and then, unless a handler cut it, to the native listeners and its plugin. An error in any
/// of them reaches the broadcaster. Main thread only; a restart drops every registration, but not the force flags.
namespace MsgManager {

void UnInit();

/// True when a handler cut the message.
bool Broadcast(std::string_view key, const Params& param = nullptr);
LuaReturn BroadcastWithReturn(std::string_view key, const Params& param = nullptr);
/// `table` is a script table or nil; the text "#null#" in it stands for nil.
LuaReturn LuaBroadcast(std::string_view key, const Value& table);

/// The one callback through which native code notifies the scripts. Its errors are dropped.
void SetMsgToLuaCbk(Callback<std::string, std::string> callback);
void BroadcastToLua(std::string_view key, std::string_view text);

/// A native listener hears only the broadcasts of its own form: without a table, or with one.
void AddListener(std::string_view key, const Callback<>& listener);
void AddListener(std::string_view key, const Callback<Params>& listener);
void AddListenerWithReturn(std::string_view key, const Callback2<Value>& listener);
void AddListenerWithReturn(std::string_view key, const Callback2<Value, Params>& listener);
/// A table-taking listener for a message that scripts send in either form: from then on, while the key has listeners,
/// its broadcasts without a table reach its table-taking listeners with a null table.
void AddListenerOfEitherForm(std::string_view key, const Callback<Params>& listener);
void RemoveListener(std::string_view key, const Callback<>& listener);
/// Also removes a listener of either form.
void RemoveListener(std::string_view key, const Callback<Params>& listener);
void RemoveListener2(std::string_view key, const Callback2<Value>& listener);
void RemoveListener2(std::string_view key, const Callback2<Value, Params>& listener);

/// Script handlers.
void AddListener(std::string_view key, const Value& function);
void LuaRemoveListener(std::string_view key, const Value& function);

/// Forwards. `force_get` says whether `target` may create or show its window.
void AddListener(std::string_view key, std::string_view target, bool force_get);
void RemoveListener(std::string_view key, std::string_view target);
bool ForceGetController(std::string_view key);

/// Whether every key has the form "<name>:<type of its value>".
bool CheckParam(const Params& param);

}  // namespace MsgManager
}  // namespace kavo
