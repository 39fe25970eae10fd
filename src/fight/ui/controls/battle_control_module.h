#pragma once

namespace kavo {

/// The battle-control (joystick) panel's module. The logic reads whether the shooting button is held.
class BattleControlModule {
public:
    static inline bool isPressShooting = false;
    static inline bool isPressShootAndCollet = false;
};

}  // namespace kavo
