/*
 * Registers the battle controller, its enumerations and the grid, config and unit types around it
 * with a script module, under the names scripts call them by. Where a C++ signature suits a
 * script, the member pointer is passed as it stands; small lambdas adapt the rest, such as a set
 * turned into numbers, a static function or a call with default arguments. Unit rosters go out as
 * live views of the controller's own lists, while selected target kinds and attack-point lists go
 * out as copies. KindsOf converts the exclusion argument of the two target searches into the map
 * they take by pointer.
 */
#include <cmath>
#include <limits>

#include "base/parse.h"
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/blood_bar.h"
#include "battle/data/command_num.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/movement/astar_map.h"
#include "battle/skills/ai_skill_signal.h"
#include "platform/script/function.h"
#include "platform/script/live.h"
#include "platform/script/module.h"

namespace kavo::battle {
namespace {

/// A script's table of excluded kinds: its keys, whatever their values.
OrderedMap<int32_t, bool> KindsOf(const Value& table) {
    // Three shapes of input end in the same map: a script table with keys of its own, a converted
    // table whose keys must be parsed, and a converted list whose positions serve as keys.
    OrderedMap<int32_t, bool> kinds;
    // The conversion to a script table is tried first; only when it yields nothing is the value's
    // own kind looked at.
    if (const script::Table script_table(table); script_table) {
        for (const auto& entry : script_table.Pairs()) {
            const Value& key = entry.first;
            // Only whole numbers within the int32_t range count, which keeps the cast below well
            // defined. A key of 3.0 becomes kind 3 and 2.5 is skipped. NaN fails the equality and
            // infinity fails the range test, so neither reaches the cast.
            if (key.IsNumber() && key.AsNumber() == std::trunc(key.AsNumber()) &&
                std::abs(key.AsNumber()) <= std::numeric_limits<int32_t>::max())
                kinds[static_cast<int32_t>(key.AsNumber())] = true;
        }
    } else if (table.GetKind() == Value::Kind::Table) {
        // Keys that do not parse as an integer are passed over without an error, so one stray
        // named entry does not spoil the rest of the table.
        for (const auto& entry : table.AsTable().Entries())
            if (const auto kind = TryParseInt(entry.first))
                kinds[*kind] = true;
    } else if (table.GetKind() == Value::Kind::List) {
        // Script arrays count from 1, hence the + 1 on each index. In a list of three whose second
        // item is nil, kinds 1 and 3 are excluded. An item that is false still excludes its
        // position, since only nil is treated as absent.
        const Value::List& list = table.AsList();
        for (size_t i = 0; i < list.size(); ++i)
            if (!list[i].IsNil())
                kinds[static_cast<int32_t>(i) + 1] = true;
    }
    // A value of any other kind leaves the map empty, which excludes nothing.
    return kinds;
}

/// A roster as scripts see it now: the list itself, read anew at each use, gone with its controller.
template <AIList& (BattleSceneMgr::*Roster)()>
script::Live<AIList> LiveRoster(BattleSceneMgr& mgr) {
    // What is returned is the address of the controller's member list, not a copy, so a script
    // that keeps the result sees units join and leave. The test of self gives null instead of a
    // dangling address once the controller is gone. This relies on the getter returning a
    // reference to a member.
    return {[self = Ref<BattleSceneMgr>(&mgr)]() -> const AIList* { return self ? &((*self).*Roster)() : nullptr; }};
}

}  // namespace

// The strings are the contract with the scripts: renaming a C++ member leaves scripts working as
// long as its string stays, while changing a string breaks the scripts that use it.
void BindBattleSceneMgr(script::Module& lua) {
    // These enumerations appear in the signatures bound further down, for example EnumSceneState
    // in SetSceneState and EnumAICharacterType in GetCharacterType.
    lua.Enum<EnumSceneState>("EnumSceneState");
    lua.Enum<EnumBattleState>("EnumBattleState");
    lua.Enum<EnumAICharacterType>("EnumAICharacterType");
    lua.Enum<EnumAICharacterState>("EnumAICharacterState");
    lua.Enum<EnumAISkillType>("EnumAISkillType");

    // A cell's id and coordinates are read-only to scripts, so a script cannot change which cell a
    // Grid claims to be. Its obstacle and oil drum marks and its position can be written.
    lua.Class<Grid>("Grid")
        .Static("New", &Grid::New)
        .ReadOnlyField("grid_id", &Grid::grid_id)
        .ReadOnlyField("x", &Grid::x)
        .ReadOnlyField("y", &Grid::y)
        .Field("IsObstacle", &Grid::IsObstacle)
        .Field("IsOilDrum", &Grid::IsOilDrum)
        .Field("Pos", &Grid::Pos);
    lua.Class<AStarMap>("AStarMap")
        .Method("GetGrid", &AStarMap::GetGrid)
        .Method("GetGridByPosition", &AStarMap::GetGridByPosition)
        .Method("IsWalkable", &AStarMap::IsWalkable);
    // Only these four settings are offered to scripts under this type. The object itself is
    // reached through the controller's BattleConfig field, which a script may also replace or
    // clear.
    lua.Class<RTSBattleConfig>("RTSBattleConfig")
        .Field("search_target_frame_interval", &RTSBattleConfig::search_target_frame_interval)
        .Field("signal_range", &RTSBattleConfig::signal_range)
        .Field("simulator_level_id", &RTSBattleConfig::simulator_level_id)
        .Field("command_num_fly_time", &RTSBattleConfig::command_num_fly_time);
    // Only getters are bound, so through this type a script can read a unit's health, state and
    // side but not set them.
    lua.Class<AICharacterBase, engine::Component>("AICharacterBase")
        .Method("GetID", &AICharacterBase::GetID)
        .Method("GetCurState", &AICharacterBase::GetCurState)
        .Method("GetCurrentHP", &AICharacterBase::GetCurrentHP)
        .Method("GetMaxHP", &AICharacterBase::GetMaxHP)
        .Method("IsAttacker", &AICharacterBase::IsAttacker)
        .Method("GetCharacterType", &AICharacterBase::GetCharacterType);
    // This class and the three after it add no members of their own. Registering them gives
    // scripts a type for the objects they receive and pass on, as with GetCurrentSignal,
    // SetCurrentSignal and the BloodBarMgr field. AISkillBase comes ahead of AISkillSignal, which
    // names it as its base.
    lua.Class<AISkillBase, engine::Component>("AISkillBase");
    lua.Class<AISkillSignal, AISkillBase>("AISkillSignal");
    lua.Class<BloodBarMgr, engine::Component>("BloodBarMgr");
    lua.Class<CommandNumMgr, engine::Component>("CommandNumMgr");

    // Instance has a setter as well as a getter, so scripts can install or clear the current
    // controller. NavigateMap, EffectRoot and BattleBulletRoot have a getter only and cannot be
    // replaced from a script. Methods without an entry here, such as GameWin, GameLose and
    // ReleaseSkill, are not callable through this binding.
    lua.Class<BattleSceneMgr, engine::Component>("BattleSceneMgr")
        .StaticProperty(
            "Instance", [] { return BattleSceneMgr::Instance; },
            [](Ref<BattleSceneMgr> mgr) { BattleSceneMgr::Instance = mgr; })
        .StaticField("IsSimulator", &BattleSceneMgr::IsSimulator)
        .Field("m_ui_root", &BattleSceneMgr::m_ui_root)
        .Field("m_troop_drop_down", &BattleSceneMgr::m_troop_drop_down)
        .Field("m_skill_drop_down", &BattleSceneMgr::m_skill_drop_down)
        .Field("m_troop_num_input", &BattleSceneMgr::m_troop_num_input)
        .Field("BloodBarMgr", &BattleSceneMgr::BloodBarMgr)
        .Field("CommandNumMgr", &BattleSceneMgr::CommandNumMgr)
        .Field("BattleConfig", &BattleSceneMgr::BattleConfig)
        .Property(
            "m_selected_target_ai_type_set",
            [](const BattleSceneMgr& mgr) {
                // Scripts get a new list of plain numbers at each read. Changing that list does
                // not touch the controller's set; a script has to assign the whole list back to
                // the property.
                std::vector<int32_t> kinds;
                for (const EnumAICharacterType kind : mgr.m_selected_target_ai_type_set)
                    kinds.push_back(static_cast<int32_t>(kind));
                // The numbers come out in ascending order without duplicates, because they were
                // read from a std::set.
                return kinds;
            },
            [](BattleSceneMgr& mgr, const std::vector<int32_t>& kinds) {
                // Clearing first makes the assignment replace the selection instead of adding to
                // it, and an empty list leaves no kind selected.
                mgr.m_selected_target_ai_type_set.clear();
                // Duplicates collapse in the set: assigning 3, 1, 3 reads back as 1, 3. The
                // numbers are cast as they come, with no check against the enumeration's members.
                for (const int32_t kind : kinds)
                    mgr.m_selected_target_ai_type_set.insert(static_cast<EnumAICharacterType>(kind));
            })
        .Field("IsHellFireMissleGoing", &BattleSceneMgr::IsHellFireMissleGoing)
        .Property("NavigateMap", [](const BattleSceneMgr& mgr) { return mgr.NavigateMap(); })
        .Property("EffectRoot", &BattleSceneMgr::EffectRoot)
        .Property("BattleBulletRoot", &BattleSceneMgr::BattleBulletRoot)
        .Method("Init", &BattleSceneMgr::Init)
        .Method("Uninit", &BattleSceneMgr::Uninit)
        .Method("OnSceneLoaded", &BattleSceneMgr::OnSceneLoaded)
        .Method("SetSceneState", &BattleSceneMgr::SetSceneState)
        .Method("GetSceneState", &BattleSceneMgr::GetSceneState)
        .Method("SetBattleState", &BattleSceneMgr::SetBattleState)
        .Method("GetBattleState", &BattleSceneMgr::GetBattleState)
        .Method("IsRTSBattleStartAndNotWin", &BattleSceneMgr::IsRTSBattleStartAndNotWin)
        .Method("GetCurFloorId", &BattleSceneMgr::GetCurFloorId)
        .Method("GetMyAttackerTroop", LiveRoster<&BattleSceneMgr::GetMyAttackerTroop>)
        .Method("GetDefendTroop", LiveRoster<&BattleSceneMgr::GetDefendTroop>)
        .Method("GetLandMine", LiveRoster<&BattleSceneMgr::GetLandMine>)
        .Method("GetTowerList", LiveRoster<&BattleSceneMgr::GetTowerList>)
        .Method("GetBuildingList", LiveRoster<&BattleSceneMgr::GetBuildingList>)
        .Method("GetWallList", LiveRoster<&BattleSceneMgr::GetWallList>)
        .Method("DelayHideEffect", &BattleSceneMgr::DelayHideEffect)
        .Method("StopHideEffectCo", &BattleSceneMgr::StopHideEffectCo)
        .Method("SendTroops",
                [](BattleSceneMgr& mgr, Vector3 pos, int32_t troop_id, int32_t troop_num, bool is_attacker,
                   Vector3 meeting_point, int32_t pos_index) {
                    // A member pointer does not carry default arguments, so the lambda makes the
                    // call itself. Troops sent by a script therefore have an empty patrol path, no
                    // defence troop info and no transport.
                    return mgr.SendTroops(pos, troop_id, troop_num, is_attacker, meeting_point, pos_index);
                })
        .Method("PlaySendTroopAnimation", &BattleSceneMgr::PlaySendTroopAnimation)
        .Method("GetCommanderTransByPosIndex", &BattleSceneMgr::GetCommanderTransByPosIndex)
        .Method("GetCommanderAiID",
                [](BattleSceneMgr&, int32_t pos_index, bool is_attacker) {
                    // The function is static, and the unused controller parameter lets scripts
                    // call it like the other methods. Position 3 gives 3 for the attacker and 103
                    // for the defender, so the ids of the two sides stay apart while positions lie
                    // between 0 and 99.
                    return BattleSceneMgr::GetCommanderAiID(pos_index, is_attacker);
                })
        .Method("GetAssignedID", &BattleSceneMgr::GetAssignedID)
        .Method("action_init_troop_pos", &BattleSceneMgr::action_init_troop_pos)
        .Method("action_send_troop_btn", &BattleSceneMgr::action_send_troop_btn)
        .Method("action_battle_begin", &BattleSceneMgr::action_battle_begin)
        .Method("action_remove_preview_effect", &BattleSceneMgr::action_remove_preview_effect)
        .Method("action_create_commander", &BattleSceneMgr::action_create_commander)
        .Method("action_delete_commander", &BattleSceneMgr::action_delete_commander)
        .Method("action_change_commander_pos_index", &BattleSceneMgr::action_change_commander_pos_index)
        .Method("action_set_test", &BattleSceneMgr::action_set_test)
        .Method("OnSceneClicked", &BattleSceneMgr::OnSceneClicked)
        .Method("AddCommandPoint", &BattleSceneMgr::AddCommandPoint)
        .Method("GetCurCommandPoint", &BattleSceneMgr::GetCurCommandPoint)
        .Method("CloseInvestigateEffect", &BattleSceneMgr::CloseInvestigateEffect)
        .Method("UpdateAttackerAliveNum", &BattleSceneMgr::UpdateAttackerAliveNum)
        .Method("action_troop_clicked", &BattleSceneMgr::action_troop_clicked)
        .Method("action_add_command_num", &BattleSceneMgr::action_add_command_num)
        .Method("action_guide_circle_effect", &BattleSceneMgr::action_guide_circle_effect)
        .Method("action_click_send_troop_area_circle_effect",
                &BattleSceneMgr::action_click_send_troop_area_circle_effect)
        .Method("action_destroy_send_troop_area_circle_effect",
                &BattleSceneMgr::action_destroy_send_troop_area_circle_effect)
        .Method("action_investigate_close", &BattleSceneMgr::action_investigate_close)
        .Method("on_scale_start", &BattleSceneMgr::on_scale_start)
        .Method("on_drag_start", &BattleSceneMgr::on_drag_start)
        .Method("InitSkill", &BattleSceneMgr::InitSkill)
        .Method("action_skill_clicked", &BattleSceneMgr::action_skill_clicked)
        .Method("FindTarget",
                [](BattleSceneMgr& mgr, Ref<AICharacterBase> attacker, std::optional<Value> exclude) {
                    // The search takes the map by pointer, so it is held in a local that lives
                    // until the call returns. An omitted argument passes an empty map, not a null
                    // pointer.
                    const OrderedMap<int32_t, bool> kinds = exclude ? KindsOf(*exclude) : OrderedMap<int32_t, bool>();
                    return mgr.FindTarget(attacker, &kinds);
                })
        .Method("BuildingFindNearestTarget",
                [](BattleSceneMgr& mgr, Ref<AICharacterBase> attacker, int32_t attack_range, float& min_distance_sqr,
                   Ref<AICharacterBase>& min_distance_ai, std::optional<Value> exclude) {
                    // The exclusion argument is treated as in FindTarget. The search itself
                    // returns nothing: its distance and unit come back through the two reference
                    // parameters, which is why the lambda takes them by non-const reference too.
                    const OrderedMap<int32_t, bool> kinds = exclude ? KindsOf(*exclude) : OrderedMap<int32_t, bool>();
                    mgr.BuildingFindNearestTarget(attacker, attack_range, min_distance_sqr, min_distance_ai, &kinds);
                })
        .Method("FindBushTarget", &BattleSceneMgr::FindBushTarget)
        .Method("FindEnemyBuilding", &BattleSceneMgr::FindEnemyBuilding)
        .Method("FindRangeTargetList", &BattleSceneMgr::FindRangeTargetList)
        .Method("FindRangeTargetListLandMine", &BattleSceneMgr::FindRangeTargetListLandMine)
        // Keyed as the controller keys them: by unit kind, and by attack range.
        .Method("FindMovingAttackMeEnemies", &BattleSceneMgr::FindMovingAttackMeEnemies)
        .Method("FindOccupyingMyAtkPointEnemies",
                [](BattleSceneMgr& mgr, Ref<AICharacterBase> me) {
                    // The controller returns a reference to its own map of shared lists, which it
                    // also recycles. Building a separate map of plain lists gives the script a
                    // snapshot that later changes to those lists do not alter, unlike the live
                    // rosters above.
                    OrderedMap<int32_t, AIList> lists;
                    // Dereferencing the shared pointer copies the list's contents, not the
                    // pointer. Each entry is expected to hold a list, which may be empty.
                    for (const auto& entry : mgr.FindOccupyingMyAtkPointEnemies(me))
                        lists[entry.first] = *entry.second;
                    return lists;
                })
        .Method("RecycleOccupyingAtkPointEnemyList", &BattleSceneMgr::RecycleOccupyingAtkPointEnemyList)
        .Method("FindNearestPlaceTombGrid", &BattleSceneMgr::FindNearestPlaceTombGrid)
        .Method("FindNonTombstoneGrid", &BattleSceneMgr::FindNonTombstoneGrid)
        .Method("SetSoliderAStarMapWalkable", &BattleSceneMgr::SetSoliderAStarMapWalkable)
        .Method("GetCurrentSignal", &BattleSceneMgr::GetCurrentSignal)
        .Method("SetCurrentSignal", &BattleSceneMgr::SetCurrentSignal)
        .Method("NotifySignalToGround", &BattleSceneMgr::NotifySignalToGround)
        .Method("NotifySignalToGroundSingle", &BattleSceneMgr::NotifySignalToGroundSingle)
        .Method("NotifySignalToBuilding", &BattleSceneMgr::NotifySignalToBuilding)
        .Method("NotifySignalToBuildingSingle", &BattleSceneMgr::NotifySignalToBuildingSingle)
        .Method("NotifySignalEnd", &BattleSceneMgr::NotifySignalEnd)
        .Method("NotifyWarehouseStopDrop", &BattleSceneMgr::NotifyWarehouseStopDrop)
        .Method("NotifyTreeShake", &BattleSceneMgr::NotifyTreeShake)
        .Method("NotifyGeneralTower3Open", &BattleSceneMgr::NotifyGeneralTower3Open)
        .Method("NotifyGeneralTower3Close", &BattleSceneMgr::NotifyGeneralTower3Close)
        .Method("action_enter_detect", &BattleSceneMgr::action_enter_detect)
        .Method("action_enter_attack", &BattleSceneMgr::action_enter_attack)
        .Method("action_quit", &BattleSceneMgr::action_quit)
        .Method("action_battle_start_countdown_end", &BattleSceneMgr::action_battle_start_countdown_end)
        .Method("action_battle_end_countdown_end", &BattleSceneMgr::action_battle_end_countdown_end)
        .Method("action_quit_scene", &BattleSceneMgr::action_quit_scene)
        .Method("action_pause_game", &BattleSceneMgr::action_pause_game)
        .Method("action_resume_game", &BattleSceneMgr::action_resume_game);
}

}  // namespace kavo::battle
