#pragma once

#include <cstdint>

#include "fight/sync/fg_game_event.h"
#include "platform/engine/component.h"

namespace kavo {

/// Placed on animated objects of the assets: their animation events become fight events.
class FG_AnimationEvent final : public engine::Component {
public:
    /// Sends `eventType` on the fight's event bus with `type` as the payload.
    void DispatchAnimatorEvent(int32_t type);
    /// Retired; only logs.
    void SelectStageId(int32_t stage);

    FG_GameEvent eventType{};
};

}  // namespace kavo
