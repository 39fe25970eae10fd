/*
 * Stamps the logic frame of a health update, from which UpdatePos decides whether the HP bar
 * shows.
 */
#include "fight/ui/hud/c_thing_head.h"

#include "fight/view/views/c_view_object.h"

namespace kavo {

void CThingHead::SetHp(float cur, float max) {
    if (!m_showHp)
        return;
    m_hpRate = max > 0 ? cur / max : 0;
    lastUpdateFrame = CurrentLogicFrame();
}

void CThingHead::SetHud(std::string text, eHUDType type) {
    m_hudText = std::move(text);
    m_hudType = type;
}

void CThingHead::UpdatePos(Vector3 wPos) {
    if (!m_showHead)
        return;
    m_worldPos = wPos;
    // A change at frame 100 keeps the bar through frame 250.
    isShowHp = lastUpdateFrame >= 0 && HpPreserveTime >= CurrentLogicFrame() - lastUpdateFrame;
}

}  // namespace kavo
