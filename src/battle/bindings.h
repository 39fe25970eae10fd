#pragma once

#include "platform/engine/fwd.h"

/// The script bindings of the island battle, each beside its subject.
namespace kavo::battle {

void BindRTSBattlePath(script::Module& lua);
void BindBattleSceneMgr(script::Module& lua);

}  // namespace kavo::battle
