#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "base/ordered_map.h"
#include "fight/sync/singleton.h"
#include "platform/engine/maths.h"

namespace kavo {

/// The fight's cut-scenes and the timelines that scripts start. Registered by name at the fight's start-up; of its
/// work only the bookkeeping of the script-started timelines is built yet.
class TimelineManager final : public ServerSingleton<TimelineManager> {
public:
    /// Starts a timeline at a home-city local position and rotation; one already started is left as it is.
    void PlayTimeLineByLua(int32_t obj, Vector3 position, Vector3 rotation, std::function<void()> /*endCallback*/) {
        SLGTLPosition.TryAdd(obj, {position, rotation});
    }
    void CloseTimelineByLua(int32_t obj) { SLGTLPosition.Remove(obj); }
    bool IsLuaTimelinePlaying(int32_t obj) const { return SLGTLPosition.Contains(obj); }

private:
    OrderedMap<int32_t, std::pair<Vector3, Vector3>> SLGTLPosition;
};

}  // namespace kavo
