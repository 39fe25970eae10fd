#pragma once

namespace kavo::script {
class Module;
}

namespace kavo {

/// The troop map and its creatures, for the scripts; the fight core's classes come first.
void BindTroopBattle(script::Module& lua);

}  // namespace kavo
