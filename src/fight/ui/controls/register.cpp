/*
 * Enters MoveJoyStick and UIHUD in the engine's class registry under their names and binds the
 * stick's four settings to keys, so templates can set them.
 */
#include "fight/ui/controls/register.h"

#include "fight/ui/controls/move_joy_stick.h"
#include "fight/ui/hud/ui_hud.h"
#include "platform/engine/class_registry.h"

namespace kavo {

void RegisterBattleUi() {
    engine::RegisterClass<MoveJoyStick>("MoveJoyStick")
        .Field("is_dynamic_pos", &MoveJoyStick::isDynamicPos)
        .Field("max_min_start_pos", &MoveJoyStick::m_maxMinStartPos)
        .Field("move_radius", &MoveJoyStick::m_moveRadius)
        .Field("touch_scale", &MoveJoyStick::m_touchScale);
    engine::RegisterClass<UIHUD>("UIHUD");
}

}  // namespace kavo
