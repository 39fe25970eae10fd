/*
 * Bridges animation callbacks to FG_EventSystemMgr: the component's own eventType selects the
 * event, and the callback supplies just the number sent with it.
 */
#include "fight/view/entities/fg_animation_event.h"

#include "fight/core/debuger.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "platform/engine/value.h"

namespace kavo {

void FG_AnimationEvent::DispatchAnimatorEvent(int32_t type) {
    FG_EventSystemMgr::CreateInstance(true)->DispatchEvent(eventType, FGEventArg(type));
}

void FG_AnimationEvent::SelectStageId(int32_t /*stage*/) {
    KavoGame::Debuger::LogError("FG_AnimationEvent", "此代码已经删除");
}

}  // namespace kavo
