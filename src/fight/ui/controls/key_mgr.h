#pragma once

#include <cstdint>

#include "base/singleton.h"
#include "platform/engine/maths.h"

namespace kavo {

/// Keyboard and mouse play on the desktops: the arrows or "wasd" steer, the keys 1 to 7 press and release the skill
/// slots with an aim taken from the mouse, and Space pauses and resumes the fight. It feeds the battle controls as
/// their sticks and buttons would, and does nothing on the phones.
class KeyMgr final : public ServerSingleton<KeyMgr> {
public:
    static constexpr int32_t kSkillKeys = 7;
    /// Just inside the skill's reach, so that an aim beyond it still counts as within.
    static constexpr float kReachMargin = 0.1f;

    void Update(float fTime, float fDTime) override;
    /// The aim into `m_newDir` and `m_skillId`: the ground direction from the master to the point under the mouse,
    /// in stick units, where the skill's reach is length 1.
    void GetDir();
    void EnableKey(bool enable);

    bool isKeyEnabled = true;
    bool isMove = false;
    int32_t m_curIndex = 0;
    bool m_bDown = false;
    int32_t m_skillId = 0;
    Vector3 m_newDir{0};
    /// The next Space pauses; false while a pause that Space made holds the fight.
    bool m_pause = true;

private:
    void SpacePressed();
    /// False when the frame's keyboard handling ends.
    bool ReadSkillKeys();
};

}  // namespace kavo
