/*
 * Makes the battle classes known to the engine under string names, together with those of their
 * fields that can be reached by name. RegisterBattle is the single entry point: it registers the
 * scene, effect, button and movement classes itself, hands units and skills to their own
 * functions, and finally passes the Lua module to the two script bindings.
 */
#include "battle/register.h"

#include "battle/bindings.h"
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/blood_bar.h"
#include "battle/data/command_num.h"
#include "battle/data/rts_battle_scene_manager.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/movement/ai_lerp_custom.h"
#include "battle/movement/curve_movers.h"
#include "battle/movement/rts_battle_path.h"
#include "battle/movement/rts_transport.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/script/module.h"

namespace kavo {

// Class and field names are plain strings that the compiler does not compare with the C++
// identifiers. Renaming a member therefore leaves its registered name as it was, and a changed
// string breaks whatever looks it up, so odd spellings have to stay.
void RegisterBattle(script::Module& lua) {
    using namespace battle;
    engine::RegisterClass<BattleSceneMgr>("BattleSceneMgr")
        .Field("m_ui_root", &BattleSceneMgr::m_ui_root)
        .Field("m_troop_drop_down", &BattleSceneMgr::m_troop_drop_down)
        .Field("m_skill_drop_down", &BattleSceneMgr::m_skill_drop_down)
        .Field("m_troop_num_input", &BattleSceneMgr::m_troop_num_input)
        .Field("BloodBarMgr", &BattleSceneMgr::BloodBarMgr)
        .Field("CommandNumMgr", &BattleSceneMgr::CommandNumMgr);
    engine::RegisterClass<RTSBattleSceneManager>("RTSBattleSceneManager");
    engine::RegisterClass<RTSBattleSceneBuilding>("RTSBattleSceneBuilding");
    engine::RegisterClass<RTSBattleBuildingEditor>("RTSBattleBuildingEditor");
    engine::RegisterClass<RTSBattleTroopEditor>("RTSBattleTroopEditor");
    engine::RegisterClass<RTSBattleDispatchAreaEditor>("RTSBattleDispatchAreaEditor");
    engine::RegisterClass<RTSBattlExtraItemEditor>("RTSBattlExtraItemEditor");
    engine::RegisterClass<RTSBattleRTSPatrolRoutineEditor>("RTSBattleRTSPatrolRoutineEditor");
    engine::RegisterClass<RTSSimulator>("RTSSimulator");
    engine::RegisterClass<BloodBar>("BloodBar");
    // The registered name differs from the member: "blood_bar_prefab" stands for
    // m_blood_bar_prefab.
    engine::RegisterClass<BloodBarMgr>("BloodBarMgr").Field("blood_bar_prefab", &BloodBarMgr::m_blood_bar_prefab);
    engine::RegisterClass<CommandNum>("CommandNum");
    engine::RegisterClass<CommandNumMgr>("CommandNumMgr")
        .Field("command_num_prefab", &CommandNumMgr::command_num_prefab);
    engine::RegisterClass<CmdButton>("CmdButton")
        .Field("root", &CmdButton::root)
        .Field("target", &CmdButton::target)
        .Field("button", &CmdButton::button)
        .Field("troop_type", &CmdButton::troop_type)
        .Field("amount", &CmdButton::amount);
    engine::RegisterClass<SignalToGroundButton>("SignalToGroundButton")
        .Field("button", &SignalToGroundButton::button)
        .Field("root", &SignalToGroundButton::root)
        .Field("signal", &SignalToGroundButton::signal);
    engine::RegisterClass<ReTreatButton>("ReTreatButton")
        .Field("button", &ReTreatButton::button)
        .Field("root", &ReTreatButton::root);
    // Only the position is registered. State, stage, craft and animator belong to a running trip
    // and are filled in by the transport's own routines.
    engine::RegisterClass<RTSTransport>("RTSTransport").Field("pos", &RTSTransport::pos);
    engine::RegisterClass<RTSEffectMgr>("RTSEffectMgr");
    // "target" is bound to the member targetCompatibility; the other names here match their
    // members.
    engine::RegisterClass<AILerpCustom>("AILerpCustom")
        .Field("rotateWhileMove", &AILerpCustom::rotateWhileMove)
        .Field("endReachedDistance", &AILerpCustom::endReachedDistance)
        .Field("maxSpeed", &AILerpCustom::maxSpeed)
        .Field("rotationSpeed", &AILerpCustom::rotationSpeed)
        .Field("repathRate", &AILerpCustom::repathRate)
        .Field("canSearch", &AILerpCustom::canSearch)
        .Field("target", &AILerpCustom::targetCompatibility);
    engine::RegisterClass<AIDestinationSetter>("AIDestinationSetter");
    // The one registration here that names a second class, pathfinding::SteeringMover, beside the
    // registered one.
    engine::RegisterClass<AIPathCustom, pathfinding::SteeringMover>("AIPathCustom");
    // Neither curve component lists fields, since the curve and its settings come from Init; until
    // that is called their OnUpdate returns at once.
    engine::RegisterClass<RTSBattleCurveMgr>("RTSBattleCurveMgr");
    engine::RegisterClass<RTSBackCarCurveComponent>("RTSBackCarCurveComponent");
    // BindRTSBattlePath gives scripts these same three lists under the same names, so a change to
    // one of them has to be made in both places.
    engine::RegisterClass<RTSBattlePath>("RTSBattlePath")
        .Field("m_texture_list", &RTSBattlePath::m_texture_list)
        .Field("m_start_point_texture_list", &RTSBattlePath::m_start_point_texture_list)
        .Field("m_end_point_texture_list", &RTSBattlePath::m_end_point_texture_list);

    // Units and skills take no Lua module; only the two bindings after them receive it.
    RegisterBattleUnits();
    RegisterBattleSkills();
    BindRTSBattlePath(lua);
    BindBattleSceneMgr(lua);
}

}  // namespace kavo
