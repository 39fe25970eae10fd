#include "battle/controller/battle_scene_mgr.h"
#include "game.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"

namespace kavo {

void RegisterBattle(script::Module& /*lua*/) {
    using namespace battle;
    engine::RegisterClass<BattleSceneMgr>("BattleSceneMgr");
}

}  // namespace kavo
