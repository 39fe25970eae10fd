#include "battle/bindings.h"
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/movement/ai_lerp_custom.h"
#include "battle/movement/curve_movers.h"
#include "battle/movement/rts_battle_path.h"
#include "game.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/script/module.h"

namespace kavo {

void RegisterBattle(script::Module& lua) {
    using namespace battle;
    engine::RegisterClass<BattleSceneMgr>("BattleSceneMgr")
        .Field("m_ui_root", &BattleSceneMgr::m_ui_root)
        .Field("m_troop_drop_down", &BattleSceneMgr::m_troop_drop_down)
        .Field("m_skill_drop_down", &BattleSceneMgr::m_skill_drop_down)
        .Field("m_troop_num_input", &BattleSceneMgr::m_troop_num_input);
    engine::RegisterClass<RTSEffectMgr>("RTSEffectMgr");
    engine::RegisterClass<AILerpCustom>("AILerpCustom")
        .Field("rotateWhileMove", &AILerpCustom::rotateWhileMove)
        .Field("endReachedDistance", &AILerpCustom::endReachedDistance)
        .Field("maxSpeed", &AILerpCustom::maxSpeed)
        .Field("rotationSpeed", &AILerpCustom::rotationSpeed)
        .Field("repathRate", &AILerpCustom::repathRate)
        .Field("canSearch", &AILerpCustom::canSearch);
    engine::RegisterClass<AIPathCustom, pathfinding::SteeringMover>("AIPathCustom");
    engine::RegisterClass<RTSBattleCurveMgr>("RTSBattleCurveMgr");
    engine::RegisterClass<RTSBackCarCurveComponent>("RTSBackCarCurveComponent");
    engine::RegisterClass<RTSBattlePath>("RTSBattlePath")
        .Field("m_texture_list", &RTSBattlePath::m_texture_list)
        .Field("m_start_point_texture_list", &RTSBattlePath::m_start_point_texture_list)
        .Field("m_end_point_texture_list", &RTSBattlePath::m_end_point_texture_list);

    BindRTSBattlePath(lua);
}

}  // namespace kavo
