#pragma once

#include <memory>

#include "fight/ui/frame/widget.h"

namespace kavo {

/// The view of the battle controls: sticks, skill buttons and the fight's own buttons.
class UIPanelBattleControl : public UIBase {
public:
    /// The auto-play switch.
    bool isAutoPlay = false;
};

/// The battle-control (joystick) panel's module. The logic reads whether the shooting button is held.
class BattleControlModule final : public KavoGame::ViewModule<UIPanelBattleControl> {
public:
    BattleControlModule() : ViewModule(LogicModuleIndex::eLM_PanelJoyStick) {}
    static std::shared_ptr<KavoGame::Widget> CreateLogicModule() { return std::make_shared<BattleControlModule>(); }

    /// The auto-fire step of the user's hero while auto-play holds it.
    void UpdateMasterBattle(bool /*isAuto*/) {}

    static inline bool isPressShooting = false;
    static inline bool isPressShootAndCollet = false;
};

}  // namespace kavo
