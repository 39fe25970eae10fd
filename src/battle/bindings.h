#pragma once

#include "platform/engine/fwd.h"

/// The script bindings of the island battle, each beside its subject.
namespace kavo::battle {

void BindRTSBattlePath(script::Module& lua);
void BindBattleSceneMgr(script::Module& lua);
/// The unit classes, by the names the controller adds them under.
void RegisterBattleUnits();
void RegisterBattleSkills();

}  // namespace kavo::battle
