#pragma once

#include <map>
#include <vector>

#include "base/delegate.h"
#include "base/singleton.h"
#include "fight/sync/fg_event_arg.h"
#include "fight/sync/fg_game_event.h"

namespace kavo {

using FGEventDelegate = Delegate<void(const FGEventArg&)>;

/// The fight mode's event bus. A raise calls the listeners before it returns, and an error in one of them ends it and
/// reaches the raiser. Main thread only.
class FG_EventSystemMgr final : public ServerSingleton<FG_EventSystemMgr> {
public:
    /// The bus exists from its first use: the fight host subscribes before the registries are up.
    static FG_EventSystemMgr* Instance() { return CreateInstance(true); }

    /// A listener that is already there is not added again. One added during a raise hears that raise.
    void AddListener(FG_GameEvent key, const FGEventDelegate& func);
    /// The last listener takes the place of the removed one; so it misses a raise that has passed that place.
    void RemoveListener(FG_GameEvent key, const FGEventDelegate& func);
    void DispatchEvent(FG_GameEvent key, const FGEventArg& param = {});

private:
    /// A list stays where it is while others are added, which a raise relies on.
    std::map<FG_GameEvent, std::vector<FGEventDelegate>> eventDics;
};

}  // namespace kavo
