#include "battle/controller/battle_scene_mgr.h"

namespace kavo::battle {

void BattleSceneMgr::OnCreate() {
    Instance = Ref<BattleSceneMgr>(this);
}

void BattleSceneMgr::OnDestroy() {
    if (Instance == Ref<BattleSceneMgr>(this))
        Instance = {};
}

void BattleSceneMgr::OnUpdate() {}
void BattleSceneMgr::OnLateUpdate() {}

}  // namespace kavo::battle
