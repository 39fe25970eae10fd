#pragma once

#include <cstdint>
#include <memory>

#include "base/ordered_map.h"
#include "fight/ui/frame/widget.h"

namespace kavo {

/// The view of the battle controls: sticks, skill buttons and the fight's own buttons.
class UIPanelBattleControl : public UIBase {};

/// The battle-control (joystick) panel's module. The logic reads whether the shooting button is held.
class BattleControlModule final : public KavoGame::ViewModule<UIPanelBattleControl> {
public:
    BattleControlModule() : ViewModule(LogicModuleIndex::eLM_PanelJoyStick) {}
    static std::shared_ptr<KavoGame::Widget> CreateLogicModule() { return std::make_shared<BattleControlModule>(); }

    /// The panel shows the cross-hair as the host's free-aim mode decides.
    void ShowCrossHair(bool isShow) { m_crossHair = isShow; }
    void SetSlience(int32_t slot, bool silent) { m_silentSlots.Set(slot, silent); }

    static inline bool isPressShooting = false;
    static inline bool isPressShootAndCollet = false;
    bool m_crossHair = false;
    OrderedMap<int32_t, bool> m_silentSlots;
};

}  // namespace kavo
