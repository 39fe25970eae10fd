#pragma once

#include "base/console.h"
#include "platform/script/convert.h"

/// What the loaders need to know about callbacks that may be script functions.
namespace kavo::ResMgr {

/// Null for a native callback.
template <class... Args>
const script::Function* ScriptFunctionOf(const Delegate<void(Args...)>& call_back) {
    const auto* callback = call_back.template Target<script::ScriptCallback<void, Args...>>();
    return callback ? &callback->m_function : nullptr;
}

/// Whether there is something to call. Logs a function that was lost in a restart of the scripts.
template <class... Args>
bool CheckCallback(const Delegate<void(Args...)>& call_back) {
    if (const script::Function* function = ScriptFunctionOf(call_back); function && function->IsStale())
        console::LogError("func has been disposed");
    return static_cast<bool>(call_back);
}

}  // namespace kavo::ResMgr
