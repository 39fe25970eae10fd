#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fight/core/fight_types.h"
#include "platform/engine/node.h"

namespace kavo {

class HeadModule;

/// The head bar of a creature on the presentation side: the head object on the head panel that follows the
/// creature, its HP bar that shows for a while after each change, its lock button and its floating texts.
class CThingHead {
public:
    /// Where a hidden head's bar and lock button wait.
    static inline const Vector2 s_headHidePos{0, -4000};
    /// Frames that the HP bar stays after a change of HP.
    static constexpr int32_t HpPreserveTime = 150;

    CThingHead(eShowHeadType type, int64_t creatureUid);

    void ShowHp(bool show);
    void UpdatePos(Vector3 worldPos);
    void SetHp(float cur, float max);
    void SetHeadShow(bool show);
    void SetLockBtn(bool show);
    void OnClickLockBtn() const;
    void SetLevel(int32_t level);
    void SetHud(const std::string& text, eHUDType type);
    void SetTeam(bool team);
    void SetHeadAlpha(float alpha);
    void RemoveHead();
    Ref<Node> GetHeadObjTran() const { return m_headObj; }
    void SetHeadEnable(bool enable);
    /// Through the main camera; zero without one.
    static Vector2 GetHeadNameScreenPos(Vector3 worldPos);
    void SetName(const std::string& /*name*/) {}

    std::shared_ptr<HeadModule> head;
    bool m_showHp = true;
    bool isShowHp = false;
    bool m_showHead = true;
    bool isShowLockBtn = false;
    eShowHeadType headType = eShowHeadType::None;
    int32_t lastUpdateFrame = -1;
    Ref<Node> m_headObj;
    Ref<Node> m_LockBtn;
    int64_t m_uid = 0;
    Vector2 m_namePos{0, 32};
    Vector2 m_levelPos{-73, -3};
    Vector2 m_hudPos{0, 90};

private:
    /// Where the bar stands on its head while the head is shown: the template's place.
    Vector3 m_barShownPos{0};
};

}  // namespace kavo
