/*
 * Runs one battle scene from loading to teardown: it listens for plugin messages, builds the path
 * grid and the enemy troops, watches for the outcome and reports the result to the scripts.
 * Message listeners live from OnCreate to OnDestroy, while battle data lives from Init to Uninit.
 * Once the battle state is Start, OnUpdate checks the unit lists each frame until one side is
 * beaten, and SetBattleState then runs the ending that fits. Win and retreat finish in routines
 * which Uninit has to stop. The simulator flag switches to a shorter setup with its own camera
 * limits and an outcome label.
 */
#include "battle/controller/battle_scene_mgr.h"

#include "base/error.h"
#include "battle/controller/json_payload.h"
#include "battle/data/battle_util.h"
#include "battle/data/blood_bar.h"
#include "battle/data/command_num.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_battle_level.h"
#include "battle/data/rts_battle_scene_manager.h"
#include "battle/data/rts_battle_sound_mgr.h"
#include "battle/data/rts_battle_util.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/movement/rts_transport.h"
#include "battle/skills/ai_skill_signal.h"
#include "battle/units/attack_point.h"
#include "core/bus/msg_manager.h"
#include "core/log/debuger.h"
#include "core/manager/manager_base.h"
#include "platform/engine/clock.h"
#include "platform/engine/curve.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/render/camera.h"
#include "platform/script/state.h"
#include "platform/widgets/label.h"
#include "platform/widgets/tweener.h"
#include "resources/audio/sound_manager.h"
#include "resources/facade/res_mgr.h"
#include "resources/facade/res_mgr_loaders.h"
#include "resources/script/lua_manager.h"
#include "resources/update/asset_update_manager.h"
#include "ui/facade/rivo/core.h"

namespace kavo::battle {
namespace {

constexpr std::string_view kPlugin = "RTSBattle";

// A null reference counts as not alive, so lists with empty entries can be tested directly and
// callers may use the unit without a further null check.
bool Alive(const Ref<AICharacterBase>& unit) {
    return unit && !unit->IsDead();
}

// Runs the unit's own preparation before the state changes. Callers follow up with the matching
// step, such as PreStop, PreWin or PreRetreat, which this helper does not call. The unit must not
// be null.
void ForceState(const Ref<AICharacterBase>& unit, EnumAICharacterState state) {
    unit->PreForceChangeState();
    unit->SetCurState(state);
}

/// Stops every living unit of the lists, in their order.
void StopAll(std::initializer_list<const AIList*> lists) {
    // Works on a joined copy, so a unit that leaves its list while being stopped cannot upset the
    // loop. Life is tested when a unit's turn comes, not when the copy is made.
    AIList stopped;
    for (const auto* list : lists)
        stopped.insert(stopped.end(), list->begin(), list->end());
    for (const Ref<AICharacterBase>& unit : stopped) {
        if (Alive(unit)) {
            ForceState(unit, EnumAICharacterState::Stop);
            unit->PreStop();
        }
    }
}

/// The level tool shows the outcome on its own label.
void ShowSimulatorOutcome(const std::string& text) {
    if (const Ref<Node> label = Node::FindInScene("UIRoot/Canvas/win_lb"))
        if (const auto shown = label->GetComponent<widgets::Label>())
            shown->SetText(text);
}

}  // namespace

// Binds each action name to its method. Most names match, but a few differ: action_click leads to
// OnSceneClicked, and action_guide_circle_clicked to action_guide_circle_effect. Renaming a method
// therefore must not change the string beside it, which is what senders use.
void BattleSceneMgr::RegisterHandlers() {
    using Handler = void (BattleSceneMgr::*)(const Params&);
    static const std::pair<std::string_view, Handler> kHandlers[] = {
        {"action_on_scene_loaded", &BattleSceneMgr::OnSceneLoaded},
        {"action_click", &BattleSceneMgr::OnSceneClicked},
        {"action_enter_detect", &BattleSceneMgr::action_enter_detect},
        {"action_enter_attack", &BattleSceneMgr::action_enter_attack},
        {"action_troop_clicked", &BattleSceneMgr::action_troop_clicked},
        {"action_skill_clicked", &BattleSceneMgr::action_skill_clicked},
        {"action_quit", &BattleSceneMgr::action_quit},
        {"action_battle_start_countdown_end", &BattleSceneMgr::action_battle_start_countdown_end},
        {"action_battle_end_countdown_end", &BattleSceneMgr::action_battle_end_countdown_end},
        {"action_add_command_num", &BattleSceneMgr::action_add_command_num},
        {"on_scale_start", &BattleSceneMgr::on_scale_start},
        {"on_drag_start", &BattleSceneMgr::on_drag_start},
        {"action_investigate_close", &BattleSceneMgr::action_investigate_close},
        {"action_pause_game", &BattleSceneMgr::action_pause_game},
        {"action_resume_game", &BattleSceneMgr::action_resume_game},
        {"action_guide_circle_clicked", &BattleSceneMgr::action_guide_circle_effect},
        {"action_click_send_troop_area_circle_effect", &BattleSceneMgr::action_click_send_troop_area_circle_effect},
        {"action_destroy_send_troop_area_circle_effect", &BattleSceneMgr::action_destroy_send_troop_area_circle_effect},
        {"action_init_troop_pos", &BattleSceneMgr::action_init_troop_pos},
        {"action_send_troop_btn", &BattleSceneMgr::action_send_troop_btn},
        {"action_quit_scene", &BattleSceneMgr::action_quit_scene},
        {"action_parse_commander_info", &BattleSceneMgr::action_parse_commander_info},
        {"action_create_commander", &BattleSceneMgr::action_create_commander},
        {"action_battle_begin", &BattleSceneMgr::action_battle_begin},
        {"action_remove_preview_effect", &BattleSceneMgr::action_remove_preview_effect},
        {"action_delete_commander", &BattleSceneMgr::action_delete_commander},
        {"action_change_commander_pos_index", &BattleSceneMgr::action_change_commander_pos_index},
        {"action_set_test", &BattleSceneMgr::action_set_test},
    };
    for (const auto& [action, handler] : kHandlers) {
        std::string key = MsgHelper::Action(kPlugin, action);
        Delegate<void(Params)> listener(Ref<BattleSceneMgr>(this), handler);
        MsgManager::AddListenerOfEitherForm(key, listener);
        // Key and listener are kept together because UnregisterHandlers has to hand the same pair
        // back to remove it.
        m_handlers.emplace_back(std::move(key), std::move(listener));
    }
}

void BattleSceneMgr::UnregisterHandlers() {
    for (const auto& [key, listener] : m_handlers)
        MsgManager::RemoveListener(key, listener);
    m_handlers.clear();
}

const RTSBattleConfig& BattleSceneMgr::Config() const {
    // Falls back to the playable defaults while no configuration is set, so callers always get a
    // usable reference.
    return BattleConfig ? *BattleConfig : RTSBattleConfig::PlayableDefaults();
}

void BattleSceneMgr::OnCreate() {
    RegisterHandlers();
    Instance = Ref<BattleSceneMgr>(this);
    BattleConfig = RTSBattleConfig::NewRTSBattleConfig();
    // The delay lets the rest of this method look up its nodes and components before the test
    // battle asks for a scene.
    if (IsSimulator)
        Invoke("TestStart", 0.1f, [this] { TestStart(); });
    const Ref<Node> node = GetNode();
    m_effect_root = RIVO::FindTrans(node, "effect_root", true);
    m_battle_bullet_effect = RIVO::FindTrans(node, "bullet_root", true);
    m_transport_root = node->Find("battle_root/transport_root");
    m_scene_mgr = GetComponent<RTSBattleSceneManager>();
    if (const Ref<Node> camera = node->Find("UICamera"))
        m_camera = camera->GetComponent<engine::Camera>();
}

void BattleSceneMgr::OnDestroy() {
    UnregisterHandlers();
    // Clears the shared instance only if it still points here, so a manager created in the
    // meantime keeps its place.
    if (Instance == Ref<BattleSceneMgr>(this))
        Instance = {};
}

Ref<Node> BattleSceneMgr::BattleRootChild(std::string_view name) const {
    return GetNode()->Find("battle_root/" + std::string(name));
}

void BattleSceneMgr::Init() {
    // Scripts are asked for the commander list only when none is held yet. Uninit does not reset
    // that list, so one kept from an earlier battle is not requested again.
    if (!m_commander_info_list)
        MsgManager::BroadcastToLua("RTSBattle:action_get_commander_info", "");
    if (IsSimulator) {
        // The level tool runs without the managers: its scene carries the node that the sound service stands on.
        if (const Ref<Node> helper = Node::FindInScene("SoundHelper"))
            ManagerBase::SetManagerObj(helper);
        if (ManagerBase::GetManagerObj())
            SoundManager::Init();
    }
    RTSBattleSoundMgr::Init();
    // Effects may not be removed while the battle runs. Uninit lifts this again just before it
    // clears the effect list.
    ResMgr::SetEffectCanRemove(false);
    m_solider_astar_map = std::make_shared<AStarMap>();
    m_tomb_data.assign(static_cast<size_t>(AStarMap::Width * AStarMap::Height), 0);
    const Ref<BattleSceneMgr> self(this);
    for (const bool vector : {true, false}) {
        const std::string path = vector ? "RTSBattle/curve_shake_vector" : "RTSBattle/curve_shake_uspeed";
        ResMgr::SetWhiteList("Effect", path, true);
        ResMgr::LoadEffect(
            path,
            [self, vector](Value, Ref<Node> loaded) {
                // The load can finish after this manager is gone, hence the test of self as well
                // as of the loaded node.
                if (!self || !loaded)
                    return;
                // The node serves only as a carrier: its curve is copied into a member, and the
                // node is destroyed right after.
                if (const Ref<widgets::TweenPosition> tween = loaded->GetComponent<widgets::TweenPosition>())
                    (vector ? self->m_tree_shake_vector : self->m_tree_shake_uspeed) =
                        std::make_shared<engine::Curve>(tween->m_curve);
                engine::Destroy(loaded);
            },
            Value(), GetNode());
    }
    if (IsSimulator) {
        m_camera_default_size = 140;
        m_camera_min_size = 68;
    } else if (const auto lua = LuaManager::GameLua(); lua && !lua->GetGlobal("SceneRTSBattle").IsNil()) {
        // The scripts' scene table gives the limits; without it the last ones stay.
        const Value high = lua->GetGlobal("SceneRTSBattle.m_camera_size_default_max");
        const Value low = lua->GetGlobal("SceneRTSBattle.m_camera_size_default_min");
        if (!high.IsNil())
            m_camera_default_size = payload::Int(high);
        if (!low.IsNil())
            m_camera_min_size = payload::Int(low);
    }
    AttackPointMgr::Init();
    m_occupying_atk_point_enemies.Clear();
    m_ai_list_pool.clear();
    m_ai_list_pool_live = true;
    // Assigned directly, since SetBattleState is meant for transitions with follow-up work and a
    // fresh battle has none.
    m_battle_state = EnumBattleState::NotStart;
}

void BattleSceneMgr::OnSceneLoaded(const Params& param) {
    int32_t map_id = 0;
    // A message with "str" carries JSON text holding map_id, while one without it must hold a
    // level record under "level".
    if (param.Contains("str")) {
        map_id = payload::IntOf(payload::Str(param), "map_id");
    } else {
        // The level scene's own load hands over the level record alone; its id names the map.
        const Value level = param.Get("level");
        map_id = Require(level.To<std::shared_ptr<RTSBattleLevel>>(), "the level record").levelId;
    }
    InitScene(map_id);
    // The simulator goes straight to sending troops once the scene is built.
    if (IsSimulator)
        SetSceneState(EnumSceneState::SendTroop);
}

void BattleSceneMgr::InitScene(int32_t map_id) {
    // Init has to come first because it creates the grid map that InitAStarMap fills.
    Init();
    InitAStarMap(map_id);
    // Entry 0 is skipped, and the index itself is passed on as the last argument. The position
    // list must be at least as long as the id list, or at() throws: with four ids, the calls are
    // made for 1, 2 and 3.
    for (size_t i = 1; i < m_enemy_id_list.size(); ++i)
        SendTroops(m_enemy_pos_list.at(i), m_enemy_id_list[i], 0, false, {0, 0, 0}, static_cast<int32_t>(i));
}

void BattleSceneMgr::InitAStarMap(int32_t map_id) {
    // A scene reported loaded again replaces its graph rather than leaving the first one behind.
    ReleaseAStarGraph();
    std::string path = "UI/Scene/RTSBattle/astar_path_" + std::to_string(map_id);
    // The download check wants the bundle's file name, not the asset path. For map 5 the path
    // UI/Scene/RTSBattle/astar_path_5 becomes ui%scene%rtsbattle%astar_path_5.assetbundle. If that
    // bundle is not there, the path of map 20001 is used instead.
    const std::string bundle = ResMgr::ReplaceString(ResMgr::StringToLower(path), "/", "%") + ".assetbundle";
    if (!AssetUpdateManager::IsAssetDownloaded("ui", bundle, false, 10))
        path = "UI/Scene/RTSBattle/astar_path_20001";
    // Remembers the path really used, fallback included, because ReleaseAStarGraph must unload
    // that same asset.
    m_astar_asset_path = path;
    const Ref<BattleSceneMgr> self(this);
    ResMgr::LoadPrefab(
        path,
        [self](Value, Ref<Node> loaded) {
            if (self)
                self->m_astar_go = loaded;
        },
        Value(), GetNode()->Find("battle_root"));
    std::vector<GridPtr> cells;
    cells.reserve(static_cast<size_t>(AStarMap::Width * AStarMap::Height));
    // Coordinates start at 1 and run up to and including Width and Height. Cells are added column
    // by column, with y changing fastest.
    for (int32_t x = 1; x <= AStarMap::Width; ++x) {
        for (int32_t y = 1; y <= AStarMap::Height; ++y) {
            const int32_t id = RTSBattleUtil::Coord2Id(x, y);
            cells.push_back(Grid::New(id, x, y, RTSBattleUtil::GetPosition(id)));
        }
    }
    m_solider_astar_map->Init(std::move(cells), AStarMap::SoliderGridGraphId,
                              Config().GetAstarmapErode(EnumAICharacterType::Solider));
}

void BattleSceneMgr::OnUpdate() {
    // Blood bars follow the camera zoom even when the battle is paused or not started, which is
    // why this stands ahead of the early return. Work is done only when the camera size has
    // changed.
    if (m_scene_state != EnumSceneState::Detect && m_camera && BloodBarMgr) {
        const float size = m_camera->m_orthographic_size;
        if (size != m_camera_last_size) {
            m_camera_last_size = size;
            const float high = static_cast<float>(m_camera_default_size);
            const float low = static_cast<float>(m_camera_min_size);
            // Maps the camera size to a share between 0 at the far limit and 1 at the near one.
            // With limits 140 and 68, a size of 104 gives 36 / 72 = 0.5 and a bar scale of 1.5.
            // Equal limits would divide by zero, so they give share 0 and scale 1.
            const float share = high != low ? Clamp01((high - size) / (high - low)) : 0.0f;
            BloodBarMgr->SetScale(Lerp(1.0f, 2.0f, share));
        }
    }
    if (m_paused || m_battle_state != EnumBattleState::Start)
        return;
    const AIList defenders = m_defender_troop_list;
    // Victory is tested before defeat, so if both sides lose their last troops in the same frame
    // the attacker wins. An empty defender list also counts as beaten.
    if (std::none_of(defenders.begin(), defenders.end(), Alive)) {
        SetBattleState(EnumBattleState::Win);
        return;
    }
    // Only living towers and buildings of this list count; other kinds of unit in it do not keep
    // the figure up.
    int32_t standing = 0;
    for (const Ref<AICharacterBase>& unit : AIList(m_defend_building_list))
        if (Alive(unit) && (unit->GetCharacterType() == EnumAICharacterType::Tower ||
                            unit->GetCharacterType() == EnumAICharacterType::Building))
            ++standing;
    // With one structure standing and the main base alive, the notice goes out once. The flag
    // stops it from repeating each frame and is cleared by Uninit.
    if (standing == 1 && Alive(m_main_base_building) && !m_has_notify_only_main_building_alive) {
        m_has_notify_only_main_building_alive = true;
        BattleUtil::NotifyOnlyMainBuildingAlive();
    }
    const AIList attackers = m_attacker_troop_list;
    // An empty attacker list counts as defeat here, so attackers must be listed by the time the
    // state becomes Start. The simulator skips this test and never loses this way.
    if (!IsSimulator && std::none_of(attackers.begin(), attackers.end(), Alive))
        SetBattleState(EnumBattleState::Lose);
}

void BattleSceneMgr::OnLateUpdate() {
    if (m_change_to_walkable_grid_list.empty() || !m_solider_astar_map)
        return;
    // The list is taken over and emptied before the map is updated, so all cells queued during a
    // frame are handled in one call and any queued meanwhile wait for the next frame.
    const std::vector<GridPtr> cells = std::move(m_change_to_walkable_grid_list);
    m_change_to_walkable_grid_list.clear();
    m_solider_astar_map->SetGridWalkable(cells);
}

void BattleSceneMgr::SetSceneState(EnumSceneState state) {
    if (state == EnumSceneState::SendTroop || state == EnumSceneState::Normal)
        NotifyWarehouseStopDrop();
    if (state == EnumSceneState::SendTroop && m_scene_mgr)
        m_scene_mgr->SetDispatchAreaState(true);
    // Stored last, so the calls above still see the previous scene state.
    m_scene_state = state;
}

void BattleSceneMgr::SetBattleState(EnumBattleState state) {
    // Asking for the current state again does nothing, which keeps an ending from being played or
    // reported twice.
    if (state == m_battle_state)
        return;
    // Set before the ending runs, so OnUpdate stops looking for an outcome as soon as the state is
    // no longer Start.
    m_battle_state = state;
    switch (state) {
        // The three endings report at different times: a win after one second, a defeat at once,
        // and a retreat when RetreatStep finds nobody left on the way.
        case EnumBattleState::Win:
            GameWin();
            StartRoutine(WinStep(), "win");
            break;
        case EnumBattleState::Lose:
            GameLose();
            GameEnd(false);
            break;
        case EnumBattleState::Retreat:
            GameLose();
            m_retreat_routine = StartRoutine(RetreatStep(), "retreat");
            break;
        default:
            break;
    }
}

Routine BattleSceneMgr::WinStep() {
    co_await engine::Seconds(1.0f);
    GameEnd(true);
}

void BattleSceneMgr::GameWin() {
    // Living attackers switch to their winning state, while the defenders' troops and towers are
    // only stopped. The loop runs over a copy because these calls may change the list.
    for (const Ref<AICharacterBase>& unit : AIList(m_attacker_troop_list)) {
        if (Alive(unit)) {
            ForceState(unit, EnumAICharacterState::Win);
            unit->PreWin();
        }
    }
    StopAll({&m_defender_troop_list, &m_defender_tower_list});
    if (IsSimulator)
        ShowSimulatorOutcome("WIN!");
    RTSBattleSoundMgr::Play("congratulation", false, false, 0);
}

void BattleSceneMgr::GameLose() {
    StopAll({&m_attacker_troop_list, &m_defender_troop_list, &m_defender_tower_list});
    if (IsSimulator)
        ShowSimulatorOutcome("LOSE!");
}

void BattleSceneMgr::GameEnd(bool is_win) {
    MsgManager::BroadcastToLua(is_win ? "RTSBattle:action_battle_success" : "RTSBattle:action_battle_lose", "");
}

Routine BattleSceneMgr::RetreatStep() {
    // Collects each kind of living attacker once, so the retreat sound is picked evenly among
    // kinds and not by head count. Ten soldiers and one tank give two entries, each as likely as
    // the other.
    std::vector<EnumAICharacterType> kinds;
    for (const Ref<AICharacterBase>& unit : AIList(m_attacker_troop_list)) {
        if (!Alive(unit))
            continue;
        // GameLose has already stopped these units, so this second forced change is what sets them
        // moving again. The old target is dropped and the move distance set to 0 so that they head
        // for the retreat location.
        ForceState(unit, EnumAICharacterState::Retreat);
        unit->m_move_to_pos = unit->GetRetreatLocation();
        unit->SetMoveDistance(0);
        unit->SetAttackTarget({});
        unit->PreRetreat();
        if (std::find(kinds.begin(), kinds.end(), unit->GetCharacterType()) == kinds.end())
            kinds.push_back(unit->GetCharacterType());
    }
    if (!kinds.empty()) {
        const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(kinds.size()));
        RTSBattleSoundMgr::PlayTroopRetreatSound(kinds[static_cast<size_t>(pick)]);
    }
    for (const Ref<RTSTransport>& craft : std::vector<Ref<RTSTransport>>(m_transport_list)) {
        if (!craft)
            continue;
        // Empty craft leave as well, but a craft whose units are all dead is not sent off.
        if (craft->ai_list.empty() || std::any_of(craft->ai_list.begin(), craft->ai_list.end(), Alive))
            craft->Retreat();
    }
    while (true) {
        // The check runs on every tenth frame number; on other frames the routine just waits for
        // the end of the frame.
        if (engine::Time::FrameCount() % 10 == 0) {
            if (m_transport_list.empty())
                break;
            bool on_the_way = false;
            for (const Ref<RTSTransport>& craft : std::vector<Ref<RTSTransport>>(m_transport_list)) {
                // Empty craft do not hold up the ending. For the others, one unit still in the
                // Retreat state without RetreatSuccess is enough to keep waiting; a craft with no
                // such unit is marked RetreatOver even while others are still under way.
                if (!craft || craft->ai_list.empty())
                    continue;
                const bool any = std::any_of(craft->ai_list.begin(), craft->ai_list.end(), [](const auto& unit) {
                    return unit && unit->GetCurState() == EnumAICharacterState::Retreat && !unit->RetreatSuccess;
                });
                if (any)
                    on_the_way = true;
                else
                    craft->RetreatOver = true;
            }
            if (!on_the_way)
                break;
        }
        co_await engine::EndOfFrame();
    }
    // A retreat is reported to the scripts as a defeat.
    GameEnd(false);
}

void BattleSceneMgr::ReleaseAStarGraph() {
    // The asset is unloaded only if its node has arrived. The path is cleared last because the
    // unload needs it.
    if (m_astar_go) {
        m_astar_go->SetActive(false);
        engine::Destroy(m_astar_go);
        ResMgr::UnLoad("Prefab", ResMgr::StringToLower(m_astar_asset_path));
    }
    m_astar_go = {};
    m_astar_asset_path.clear();
}

void BattleSceneMgr::Uninit() {
    // The effects go back to their pool last, so without that pool the battle is not torn down at all.
    if (!ResMgr::State().m_pool_dic.Contains("Effect"))
        throw Error("the effects' pool is missing: the resource manager has not started");
    ReleaseAStarGraph();
    action_destroy_send_troop_area_circle_effect(nullptr);
    RTSBattleSoundMgr::UnInit();
    AttackPointMgr::UnInit();
    // Both ending routines are stopped early in the teardown, so neither can report a result or
    // touch the lists emptied below.
    StopRoutine("win");
    if (m_retreat_routine.IsRunning())
        m_retreat_routine.Stop();
    m_ai_list_pool.clear();
    m_ai_list_pool_live = false;
    for (AIList* list : {&m_defend_building_list, &m_attacker_troop_list, &m_defender_troop_list,
                         &m_defender_tower_list, &m_defender_building_list, &m_defender_wall_list,
                         &m_defender_landmine_list, &m_defender_oildrum_list, &m_defender_bush_list})
        list->clear();
    m_main_base_building = {};
    m_solider_astar_map.reset();
    m_tomb_data.clear();
    m_current_signal = {};
    m_select_skill_id = -1;
    m_troop_info_list.clear();
    m_skill_info_list.clear();
    m_level_info.reset();
    m_confirm_dungeon_rpg_enter = false;
    m_is_need_reset_request = false;
    m_has_send_troop_or_skill = false;
    m_has_send_troop = false;
    m_send_troop_effect_id = 0;
    m_scene_state = EnumSceneState::Detect;
    m_battle_state = EnumBattleState::NotStart;
    m_selected_target_ai_type_set.clear();
    IsHellFireMissleGoing = false;
    // Walks backwards by index, so a craft that drops out of the list while its node is destroyed
    // does not shift the ones still to be visited.
    for (size_t i = m_transport_list.size(); i-- > 0;)
        if (m_transport_list[i])
            engine::Destroy(m_transport_list[i]->GetNode());
    m_transport_list.clear();
    m_change_to_walkable_grid_list.clear();
    m_circle_effect = {};
    // The skill nodes go with the scene without ending their skills, so no boost takes its bonus back.
    AISkillSoliderAddAtkSpeed::Current = {};
    AISkillTankAddAtkSpeed::Current = {};
    AISkillPlaneAddAtkSpeed::Current = {};
    m_has_notify_only_main_building_alive = false;
    for (const std::string_view root :
         {"ai_root", "tombstone_root", "damage_root", "skill_root", "effect_root", "bullet_root", "transport_root"})
        if (const Ref<Node> node = BattleRootChild(root))
            BattleUtil::SetChildrenUnActiveAndDestroy(node);
    m_self_pos_list.clear();
    m_enemy_pos_list.clear();
    m_self_dir_list.clear();
    m_enemy_dir_list.clear();
    m_enemy_id_list.clear();
    m_preview_effect_list.clear();
    m_self_pos_index_commander_dict.Clear();
    m_occupying_atk_point_enemies.Clear();
    m_attacker_whereabouts = {};
    m_defender_whereabouts = {};
    m_sightings.clear();
    m_delay_hide_effect_co_index = 1;
    // Pending hides are stopped before their handles are dropped; otherwise they would run on with
    // no way left to reach them.
    for (const auto& entry : m_delay_hide_effect_co_dic)
        entry.second.Stop();
    m_delay_hide_effect_co_dic.Clear();
    if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
        effects->ClearEffects();
    if (BloodBarMgr)
        BloodBarMgr->Clear();
    ResMgr::SetEffectCanRemove(true);
    ResMgr::ClearEffectObjList();
}

void BattleSceneMgr::TestStart() {
    const std::string text = "{\"level\": " + std::to_string(Config().simulator_level_id) + ", \"mode\": 0}";
    MsgManager::Broadcast("RTSBattle:action_load_scene", Params{{"str", Value(text)}});
    // The battle starts only if handling the load message has not already moved the state on.
    if (m_battle_state == EnumBattleState::NotStart)
        SetBattleState(EnumBattleState::Start);
}

void BattleSceneMgr::PauseGame() {
    // The flag keeps OnUpdate from deciding an outcome during the pause, in addition to the time
    // scale of 0. ResumeGame must undo both and visit the same three lists, or some units would
    // stay paused.
    m_paused = true;
    engine::Time::SetTimeScale(0);
    for (const AIList* list : {&m_defend_building_list, &m_attacker_troop_list, &m_defender_troop_list})
        for (const Ref<AICharacterBase>& unit : AIList(*list))
            if (unit)
                unit->OnPaused();
}

void BattleSceneMgr::ResumeGame() {
    m_paused = false;
    engine::Time::SetTimeScale(1);
    for (const AIList* list : {&m_defend_building_list, &m_attacker_troop_list, &m_defender_troop_list})
        for (const Ref<AICharacterBase>& unit : AIList(*list))
            if (unit)
                unit->OnResume();
}

// Hides the node after the delay and returns a number that StopHideEffectCo accepts to cancel it.
// Numbers rise by one per call and begin again at 1 after Uninit, so one kept from an earlier
// battle must not be reused.
int32_t BattleSceneMgr::DelayHideEffect(Ref<Node> node, float delay_time) {
    const int32_t index = m_delay_hide_effect_co_index++;
    m_delay_hide_effect_co_dic[index] = RoutineHandle();
    m_delay_hide_effect_co_dic[index] = StartRoutine(DelayHide(node, delay_time, index));
    return index;
}

Routine BattleSceneMgr::DelayHide(Ref<Node> node, float delay_time, int32_t index) {
    co_await engine::Seconds(delay_time);
    // The node may have been destroyed during the wait. The entry is removed either way, so
    // finished hides do not pile up.
    if (node)
        node->SetActive(false);
    m_delay_hide_effect_co_dic.Remove(index);
}

// Returns false if the hide has already run, was cancelled before or never existed. On success the
// node keeps its current visibility, and hiding it is left to the caller.
bool BattleSceneMgr::StopHideEffectCo(int32_t index) {
    const RoutineHandle* pending = m_delay_hide_effect_co_dic.Find(index);
    if (!pending)
        return false;
    pending->Stop();
    m_delay_hide_effect_co_dic.Remove(index);
    return true;
}

}  // namespace kavo::battle
