#pragma once

#include <cstdint>
#include <string>

#include "fight/core/fight_types.h"
#include "platform/engine/maths.h"

namespace kavo {

/// The head of a creature over the fight: name, level, HP bar, floating texts, team mark and lock button, as the
/// creature's view sets them. It keeps what it shows; the head panel draws it.
class CThingHead {
public:
    /// Frames that the HP bar stays after a change of health.
    static constexpr int32_t HpPreserveTime = 150;

    CThingHead(eShowHeadType type, int64_t creatureUid) : headType(type), m_uid(creatureUid) {}

    void SetHp(float cur, float max);
    void SetLevel(int32_t level) { m_level = level; }
    void SetHud(std::string text, eHUDType type);
    void SetTeam(bool bTeam) { m_team = bTeam; }
    void SetHeadAlpha(float val) { m_alpha = val; }
    /// Hiding parks the bar and the lock button; showing lets the next position update bring them back.
    void SetHeadShow(bool bShow) { m_showHead = bShow; }
    void SetLockBtn(bool toShow) { isShowLockBtn = toShow; }
    /// Follows a world position while the head is shown; the HP bar shows for a while after each change.
    void UpdatePos(Vector3 wPos);
    void RemoveHead() { m_removed = true; }

    eShowHeadType headType;
    int64_t m_uid;
    bool m_showHp = true;
    bool isShowHp = false;
    bool m_showHead = true;
    bool isShowLockBtn = false;
    /// The logic frame of the last change of health; -1 before the first.
    int32_t lastUpdateFrame = -1;
    float m_hpRate = 1;
    int32_t m_level = 0;
    std::string m_hudText;
    eHUDType m_hudType = eHUDType::NONE;
    bool m_team = false;
    float m_alpha = 1;
    Vector3 m_worldPos{0};
    bool m_removed = false;
};

}  // namespace kavo
