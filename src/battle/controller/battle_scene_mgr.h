#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/ordered_map.h"
#include "battle/data/battle_util.h"
#include "battle/movement/astar_map.h"
#include "battle/units/ai_character_base.h"
#include "platform/engine/component.h"
#include "platform/engine/placement_epoch.h"
#include "platform/engine/value.h"

namespace kavo::engine {
class Camera;
struct Curve;
}  // namespace kavo::engine

namespace kavo::battle {

class AISkillSignal;
class BloodBarMgr;
class CommandNumMgr;
class RTSBattleSceneManager;
class RTSTransport;
struct RTSBattleConfig;
struct RTSBattleCommanderInfo;
struct RTSSkillInfo;
struct RTSTroopInfo;
struct RTSBattleBuilding;
struct RTSBattleTroop;
struct RTSBattleLevel;

KAVO_ENUM(EnumSceneState, Detect = 0, SendTroop = 1, Normal = 2);
KAVO_ENUM(EnumBattleState, NotStart = 0, Start = 1, Win = 2, Lose = 3, Retreat = 4);

/// The one component that runs an island battle, on the root node of the battle scene. It owns the rosters of both
/// sides, the battle grid and the tombstone table, knows what a touch on the field means and whether the battle has
/// begun, is won, lost or retreating, and checks win and loss once per frame. The scripts steer it through the
/// "RTSBattle" messages; the units and skills ask it for targets and areas.
class BattleSceneMgr : public engine::Component {
public:
    static inline Ref<BattleSceneMgr> Instance;
    static inline bool IsSimulator = false;
    /// What a restart leaves of the statics: a fresh process's values.
    static void UnInitStatics() { IsSimulator = false; }
    static inline const std::string Commander3DPath = "UI/Scene/RTSBattle/commander3d/";

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    // Set-up and tear-down.
    void Init();
    void Uninit();
    void OnSceneLoaded(const Params& param);
    void InitScene(int32_t map_id);
    void InitAStarMap(int32_t map_id);
    void TestStart();

    // States.
    void SetSceneState(EnumSceneState state);
    EnumSceneState GetSceneState() const { return m_scene_state; }
    void SetBattleState(EnumBattleState state);
    EnumBattleState GetBattleState() const { return m_battle_state; }
    bool IsRTSBattleStartAndNotWin() const { return m_battle_state == EnumBattleState::Start; }
    /// The battle's tuning. Scripts may clear `BattleConfig`; the defaults serve until they set another.
    const RTSBattleConfig& Config() const;
    void PauseGame();
    void ResumeGame();
    void GameWin();
    void GameLose();
    void GameEnd(bool is_win);

    int32_t DelayHideEffect(Ref<Node> node, float delay_time);
    bool StopHideEffectCo(int32_t index);

    // Read access.
    const std::shared_ptr<AStarMap>& NavigateMap() const { return m_solider_astar_map; }
    Ref<Node> EffectRoot() const { return m_effect_root; }
    Ref<Node> BattleBulletRoot() const { return m_battle_bullet_effect; }
    AIList& GetMyAttackerTroop() { return m_attacker_troop_list; }
    AIList& GetDefendTroop() { return m_defender_troop_list; }
    AIList& GetTowerList() { return m_defender_tower_list; }
    AIList& GetBuildingList() { return m_defender_building_list; }
    AIList& GetWallList() { return m_defender_wall_list; }
    AIList& GetLandMine() { return m_defender_landmine_list; }
    int32_t GetCurCommandPoint() const { return m_command_point; }
    int32_t GetCurFloorId() const { return m_floor_id; }

    // The script protocol.
    void action_enter_detect(const Params& param);
    void action_enter_attack(const Params& param);
    void action_quit(const Params& param);
    void action_battle_start_countdown_end(const Params& param);
    void action_battle_end_countdown_end(const Params& param);
    void action_quit_scene(const Params& param);
    void action_pause_game(const Params& param);
    void action_resume_game(const Params& param);
    void SendConfirmDungeonRpgEnter();

    // Commanders and units.
    void action_parse_commander_info(const Params& param);
    void action_init_troop_pos(const Params& param);
    void action_create_commander(const Params& param);
    void action_delete_commander(const Params& param);
    void action_change_commander_pos_index(const Params& param);
    void action_battle_begin(const Params& param);
    void action_remove_preview_effect(const Params& param);
    void action_set_test(const Params& param);
    void action_send_troop_btn(const Params& param);
    Ref<Node> SendTroops(Vector3 pos, int32_t troop_id, int32_t troop_num, bool is_attacker, Vector3 meeting_point,
                         int32_t pos_index, const std::vector<GridPtr>& patrol_path = {},
                         const RTSBattleTroop* defence_troop_info = nullptr, Ref<RTSTransport> transport = {});
    Ref<Node> LoadTroop(Vector3 location, Vector3 retreat_pos, int32_t troop_id, bool is_attacker,
                        const std::vector<GridPtr>& patrol_path, Quaternion initial_dir, Vector3 meeting_point,
                        int32_t pos_index, const RTSBattleTroop* defence_troop_info, Ref<RTSTransport> transport);
    Ref<AICharacterBase> InitTroopAI(Ref<Node> node, int32_t troop_id, int32_t width, int32_t height, bool is_attacker,
                                     Vector3 initial, Vector3 meeting_point, int32_t pos_index,
                                     const std::vector<GridPtr>& patrol_path, const RTSBattleTroop* defence_troop_info,
                                     Ref<RTSTransport> transport);
    Ref<AICharacterBase> InitBuildingAI(Ref<Node> node, int32_t building_id, bool is_attacker,
                                        const RTSBattleBuilding& building_info);
    void DivideBuilding();
    /// Does nothing; the scripts and the test buttons still call it.
    void PlaySendTroopAnimation(Vector3, int32_t, int32_t, bool) {}
    Ref<Node> GetCommanderTransByPosIndex(int32_t pos_index) const;
    static int32_t GetCommanderAiID(int32_t pos_index, bool is_attacker) {
        return is_attacker ? pos_index : pos_index + 100;
    }
    int32_t GetAssignedID() { return m_ai_id++; }
    void AddBuff(Ref<AICharacterBase> unit);

    // Touches, dispatch and command points.
    void OnSceneClicked(const Params& param);
    void action_troop_clicked(const Params& param);
    void action_add_command_num(const Params& param);
    void action_guide_circle_effect(const Params& param);
    void action_click_send_troop_area_circle_effect(const Params& param);
    void action_destroy_send_troop_area_circle_effect(const Params& param);
    void action_investigate_close(const Params& param);
    void on_scale_start(const Params& param);
    void on_drag_start(const Params& param);
    void AddCommandPoint(int32_t command, Ref<Node> node);
    void CloseInvestigateEffect();
    void UpdateAttackerAliveNum(Ref<AICharacterBase> unit);
    std::shared_ptr<RTSTroopInfo> GetTroopInfo(int32_t troop_id) const;
    bool HasNotSentTroop() const;
    void ReplayCircleEffect();

    // Skills.
    void action_skill_clicked(const Params& param);
    Ref<Node> CreateSkillGameObject(EnumAISkillType kind, Vector3 point);
    void InitSkill(Ref<Node> node, EnumAISkillType kind, int32_t skill_id);
    std::shared_ptr<RTSSkillInfo> GetSkillInfo(int32_t skill_id) const;
    /// Pays for the chosen skill and casts it at a point: nothing when the points do not reach its price. Raises
    /// for a skill of no record, or one cast off the field, before anything is paid.
    void ReleaseSkill(Vector3 point);
    /// Every kind but the three attack-speed boosts is cast at a point on the ground.
    static bool IsSkillReleaseNeedClickGround(EnumAISkillType kind);

    // Queries of the field.
    Ref<AICharacterBase> FindTarget(Ref<AICharacterBase> attacker, const OrderedMap<int32_t, bool>* exclude = nullptr);
    void BuildingFindNearestTarget(Ref<AICharacterBase> attacker, int32_t attack_range, float& min_distance_sqr,
                                   Ref<AICharacterBase>& min_distance_ai,
                                   const OrderedMap<int32_t, bool>* exclude = nullptr);
    Ref<AICharacterBase> FindBushTarget(Ref<AICharacterBase> bush);
    Ref<AICharacterBase> FindEnemyBuilding(const GridPtr& centre, int32_t range);
    AIList FindRangeTargetList(Ref<AICharacterBase> target, int32_t range, Vector3 origin);
    AIList FindRangeTargetListLandMine(Ref<AICharacterBase> mine, int32_t range);
    OrderedMap<int32_t, AIList> FindMovingAttackMeEnemies(Ref<AICharacterBase> me);
    OrderedMap<int32_t, std::shared_ptr<AIList>>& FindOccupyingMyAtkPointEnemies(Ref<AICharacterBase> me);
    void RecycleOccupyingAtkPointEnemyList();
    GridPtr FindNearestPlaceTombGrid(Ref<AICharacterBase> unit);
    std::optional<Vector3> FindNonTombstoneGrid(int32_t x0, int32_t y0);
    bool IsGridCanPlaceTomb(const GridPtr& grid) const;
    void SetSoliderAStarMapWalkable(const std::vector<GridPtr>& grids);
    Ref<AISkillSignal> GetCurrentSignal() const { return m_current_signal; }
    void SetCurrentSignal(Ref<AISkillSignal> signal) { m_current_signal = signal; }
    void NotifySignalToGround(const GridPtr& grid, float range);
    void NotifySignalToGroundSingle(const GridPtr& grid, Ref<AICharacterBase> troop, float range);
    void NotifySignalToBuilding(Ref<AICharacterBase> building);
    void NotifySignalToBuildingSingle(Ref<AICharacterBase> building, Ref<AICharacterBase> troop);
    void NotifySignalEnd();
    void NotifyWarehouseStopDrop();
    void NotifyTreeShake(Vector3 location, float duration);
    void NotifyGeneralTower3Open();
    void NotifyGeneralTower3Close();

    Ref<Node> m_ui_root;
    Ref<Node> m_troop_drop_down;
    Ref<Node> m_skill_drop_down;
    Ref<Node> m_troop_num_input;
    Ref<BloodBarMgr> BloodBarMgr;
    Ref<CommandNumMgr> CommandNumMgr;
    Ref<engine::Camera> m_camera;
    int32_t m_camera_default_size = 0;
    int32_t m_camera_min_size = 0;
    float m_camera_last_size = 0;
    Ref<RTSBattleSceneManager> m_scene_mgr;
    std::shared_ptr<RTSBattleConfig> BattleConfig;
    AIList m_defend_building_list;
    AIList m_attacker_troop_list;
    AIList m_defender_troop_list;
    AIList m_defender_tower_list;
    AIList m_defender_building_list;
    AIList m_defender_wall_list;
    AIList m_defender_landmine_list;
    AIList m_defender_oildrum_list;
    AIList m_defender_bush_list;
    Ref<AICharacterBase> m_main_base_building;
    std::shared_ptr<AStarMap> m_solider_astar_map;
    /// 100 x 100 cells, [x - 1][y - 1] at (x - 1) * 100 + (y - 1); 1 where a tombstone stands. Empty between battles.
    std::vector<int32_t> m_tomb_data;
    EnumSceneState m_scene_state = EnumSceneState::Detect;
    EnumBattleState m_battle_state = EnumBattleState::NotStart;
    bool m_paused = false;
    int32_t m_select_troop_id = -1;
    int32_t m_select_skill_id = -1;
    int32_t m_command_point = 0;
    int32_t m_ai_id = 0;
    Ref<AISkillSignal> m_current_signal;
    std::vector<std::shared_ptr<RTSTroopInfo>> m_troop_info_list;
    std::vector<std::shared_ptr<RTSSkillInfo>> m_skill_info_list;
    /// Kept for the scripts' tools; the battle only clears it.
    std::shared_ptr<RTSBattleLevel> m_level_info;
    int32_t m_floor_id = 0;
    std::string m_battle_key;
    bool m_confirm_dungeon_rpg_enter = false;
    bool m_is_need_reset_request = false;
    bool m_has_send_troop_or_skill = false;
    bool m_has_send_troop = false;
    int32_t m_send_troop_effect_id = 0;
    Ref<Node> m_effect_root;
    Ref<Node> m_investigate_effect;
    /// Counts the openings and closings of the building information: a ring that arrives after a later one is stale.
    int32_t m_investigate_serial = 0;
    Ref<Node> m_battle_bullet_effect;
    Ref<Node> m_transport_root;
    std::shared_ptr<engine::Curve> m_tree_shake_vector;
    std::shared_ptr<engine::Curve> m_tree_shake_uspeed;
    std::set<EnumAICharacterType> m_selected_target_ai_type_set;
    std::vector<Ref<RTSTransport>> m_transport_list;
    bool IsHellFireMissleGoing = false;
    int32_t m_rocket_index = -1;
    bool m_is_sea_island_floor = false;
    int32_t m_sea_island_building_lv = 0;
    int32_t m_field_id = 0;
    std::vector<GridPtr> m_change_to_walkable_grid_list;
    Ref<Node> m_circle_effect;
    /// Counts the landing-area circles asked for and removed: one that arrives after a later one is stale.
    int32_t m_circle_serial = 0;
    bool m_has_notify_only_main_building_alive = false;
    std::vector<Vector3> m_self_pos_list;
    std::vector<Vector3> m_enemy_pos_list;
    std::vector<Quaternion> m_self_dir_list;
    std::vector<Quaternion> m_enemy_dir_list;
    std::vector<int32_t> m_enemy_id_list;
    std::optional<std::vector<std::shared_ptr<RTSBattleCommanderInfo>>> m_commander_info_list;
    std::vector<Ref<Node>> m_preview_effect_list;
    OrderedMap<int32_t, Ref<Node>> m_self_pos_index_commander_dict;
    OrderedMap<int32_t, RoutineHandle> m_delay_hide_effect_co_dic;
    int32_t m_delay_hide_effect_co_index = 1;
    OrderedMap<int32_t, std::shared_ptr<AIList>> m_occupying_atk_point_enemies;
    std::vector<std::shared_ptr<AIList>> m_ai_list_pool;
    bool m_ai_list_pool_live = false;
    std::string m_astar_asset_path;
    Ref<Node> m_astar_go;

private:
    Routine RetreatStep();
    Routine WinStep();
    Routine DelayHide(Ref<Node> node, float delay_time, int32_t index);
    void RegisterHandlers();
    void UnregisterHandlers();
    const AIList& EnemiesOf(const Ref<AICharacterBase>& unit) const;
    void ShowClickCircle(const std::string& name, Vector3 point);
    void RejectTouch(Vector3 point);
    void Dispatch(Vector3 point);
    void OpenBuildingInformation(Ref<Node> touched);
    Ref<AICharacterBase> AddUnitOfKind(Ref<Node> node, std::string_view class_name);
    Ref<Node> BattleRootChild(std::string_view name) const;
    void ReleaseAStarGraph();

    /// What searches ask of each unit of a list, as they last found it, so that the searches of one frame look at
    /// each unit once: where it stands, and its kind, state and size. It holds while no node anywhere has moved, no
    /// unit's state, kind or size has changed, and the list holds the same units.
    struct Whereabouts {
        struct Unit {
            Vector3 m_place{0};
            EnumAICharacterType m_type = EnumAICharacterType::Solider;
            bool m_dead = false;
            int32_t m_width = 0;
            int32_t m_height = 0;
        };

        uint64_t m_placement_epoch = 0;
        uint64_t m_state_epoch = 0;
        /// Changes whenever the list's units do.
        uint64_t m_generation = 0;
        AIList m_units;
        std::vector<Unit> m_looks;
        std::vector<uint8_t> m_known;

        /// Forgets what it knew unless `list` holds the units it knew of.
        void Follow(const AIList& list);
        /// `list[i]`, whose unit is `unit`.
        const Unit& Look(size_t i, const AICharacterBase& unit) {
            if (i < m_known.size() && m_known[i] && m_placement_epoch == engine::PlacementEpoch() &&
                m_state_epoch == AICharacterBase::StateEpoch())
                return m_looks[i];
            return LookAgain(i, unit);
        }
        const Unit& LookAgain(size_t i, const AICharacterBase& unit);

    private:
        Unit m_scratch;
    };
    Whereabouts& WhereaboutsOf(const AIList& list);

    /// What one unit's searches saw of each unit of a list, on the same terms as `Whereabouts`: the other's kind,
    /// whether it was dead, and the world distance between the two.
    struct Sightings {
        struct Sighting {
            float m_world = 0;
            EnumAICharacterType m_type = EnumAICharacterType::Solider;
            bool m_dead = false;
        };

        const Whereabouts* m_places = nullptr;
        uint64_t m_generation = 0;
        uint64_t m_placement_epoch = 0;
        uint64_t m_state_epoch = 0;
        std::vector<Sighting> m_seen;
        std::vector<uint8_t> m_known;
        /// The units that a search passing over the kinds `m_chain_kinds` looks at while every look moves its bar
        /// to the unit looked at: those nearer than each unit before them that it could take.
        std::vector<uint32_t> m_chain;
        bool m_chain_known = false;
        uint64_t m_chain_kinds = 0;

        bool IsCurrent() const {
            return m_placement_epoch == engine::PlacementEpoch() && m_state_epoch == AICharacterBase::StateEpoch();
        }

        /// `list[i]`, whose unit is `unit`, seen by the searcher that `distances` measure from.
        const Sighting& See(size_t i, const AICharacterBase& unit, Whereabouts& places,
                            BattleUtil::AttackerDistances& distances) {
            if (i < m_known.size() && m_known[i] && IsCurrent())
                return m_seen[i];
            return SeeAgain(i, unit, places, distances);
        }
        const Sighting& SeeAgain(size_t i, const AICharacterBase& unit, Whereabouts& places,
                                 BattleUtil::AttackerDistances& distances);

    private:
        Sighting m_scratch;
    };
    /// The sightings of `searcher` among the units that `places` follow.
    Sightings& SightingsOf(const Ref<AICharacterBase>& searcher, const Whereabouts& places);
    /// Walks the units of `list` that `searcher` could take, in order, passing over the kinds in `exclude`, and hands
    /// `look` (index, unit, world distance) each one nearer than the search's bar; `look` answers whether the bar now
    /// stands at that distance.
    template <class Look>
    void Search(const Ref<AICharacterBase>& searcher, const AIList& list, const OrderedMap<int32_t, bool>* exclude,
                Look look);

    std::vector<std::pair<std::string, Delegate<void(Params)>>> m_handlers;
    RoutineHandle m_retreat_routine;
    Whereabouts m_attacker_whereabouts;
    Whereabouts m_defender_whereabouts;
    // Never walked.
    std::unordered_map<uint64_t, Sightings> m_sightings;
};

}  // namespace kavo::battle
