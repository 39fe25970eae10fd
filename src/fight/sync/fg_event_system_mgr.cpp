/*
 * Keeps a duplicate-free list of listeners for each event key and calls them by index. Removal
 * moves the last listener into the gap, so registration order is not kept.
 */
#include "fight/sync/fg_event_system_mgr.h"

namespace kavo {

void FG_EventSystemMgr::AddListener(FG_GameEvent key, const FGEventDelegate& func) {
    auto& listeners = eventDics[key];
    if (std::ranges::find(listeners, func) == listeners.end())
        listeners.push_back(func);
}

void FG_EventSystemMgr::RemoveListener(FG_GameEvent key, const FGEventDelegate& func) {
    auto& listeners = eventDics[key];
    if (const auto found = std::ranges::find(listeners, func); found != listeners.end()) {
        *found = listeners.back();
        listeners.pop_back();
    }
}

void FG_EventSystemMgr::DispatchEvent(FG_GameEvent key, const FGEventArg& param) {
    const auto& listeners = eventDics[key];
    for (size_t i = 0; i < listeners.size(); ++i) {
        // Copied because the call may change the list and move its storage.
        const FGEventDelegate listener = listeners[i];
        listener(param);
    }
}

}  // namespace kavo
