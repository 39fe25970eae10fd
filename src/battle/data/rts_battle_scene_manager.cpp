#include "battle/data/rts_battle_scene_manager.h"

#include "battle/controller/battle_scene_mgr.h"
#include "battle/controller/json_payload.h"
#include "battle/data/rts_battle_game_data.h"
#include "battle/data/rts_battle_util.h"
#include "core/bus/msg_manager.h"
#include "platform/engine/device.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/primitives.h"
#include "ui/facade/rivo/cameras.h"

namespace kavo::battle {

void RTSBattleSceneManager::OnStart() {
    Init();
}

void RTSBattleSceneManager::OnDestroy() {
    UninitListener();
}

void RTSBattleSceneManager::Init() {
    if (isInit)
        return;
    isInit = true;
    InitListener();
    const Ref<Node> node = GetNode();
    BlockRootTrans = node->Find("block_root");
    AtmosphereRootTrans = node->Find("atmosphere_root");
    TerrainRootTrans = node->Find("terrain_root");
    BattleRootTrans = node->Find("battle_root");
    DispatchAreaRootTrans = node->Find("dispatch_area_root");
    PatrolRootTrans = node->Find("patrol_root");
    if (const Ref<Node> camera = node->Find("UICamera"))
        BattleSceneCamera = camera->GetComponent<engine::Camera>();
    action_hellfire_missile_aim_end(nullptr);
}

void RTSBattleSceneManager::InitListener() {
    using Handler = void (RTSBattleSceneManager::*)(const Params&);
    static const std::pair<std::string_view, Handler> kHandlers[] = {
        {"action_load_scene", &RTSBattleSceneManager::action_load_scene},
        {"action_set_mode", &RTSBattleSceneManager::action_set_mode},
        {"action_end_battle", &RTSBattleSceneManager::action_end_battle},
        {"action_hellfire_missile_aim_end", &RTSBattleSceneManager::action_hellfire_missile_aim_end},
    };
    for (const auto& [action, handler] : kHandlers) {
        std::string key = MsgHelper::Action("RTSBattle", action);
        Delegate<void(Params)> listener(Ref<RTSBattleSceneManager>(this), handler);
        MsgManager::AddListenerOfEitherForm(key, listener);
        m_handlers.emplace_back(std::move(key), std::move(listener));
    }
}

void RTSBattleSceneManager::UninitListener() {
    for (const auto& [key, listener] : m_handlers)
        MsgManager::RemoveListener(key, listener);
    m_handlers.clear();
}

void RTSBattleSceneManager::action_load_scene(const Params& param) {
    LoadLevel(RTSBattleUtil::ReadBattleLevel(payload::IntOf(payload::Str(param), "level")));
}

void RTSBattleSceneManager::action_set_mode(const Params& param) {
    SceneMode = static_cast<EnumRTSBattleSceneMode>(payload::IntOf(payload::Str(param), "mode"));
    if (!BlockRootTrans)
        return;
    for (const Ref<RTSBattleSceneBuilding>& building :
         BlockRootTrans->GetComponentsInChildren<RTSBattleSceneBuilding>())
        building->SetMode(SceneMode);
}

void RTSBattleSceneManager::action_end_battle(const Params&) {
    EndBattle();
}

void RTSBattleSceneManager::action_hellfire_missile_aim_end(const Params&) {
    if (!BattleSceneCamera)
        return;
    const Vector3 centre{static_cast<float>(engine::Screen::Width()) / 2,
                         static_cast<float>(engine::Screen::Height()) / 2, 0};
    for (const engine::RaycastHit& hit : RIVO::GetRaycastHitList(BattleSceneCamera, centre)) {
        if (hit.m_collider && hit.m_collider->GetNode()->Name() == "base_collider") {
            const Vector3 target{hit.m_point.x, 0, hit.m_point.z};
            MsgManager::Broadcast("RTSBattle:action_hellfire_missile_fire",
                                  Params{{"target_position", Value::From(target)}});
            return;
        }
    }
}

void RTSBattleSceneManager::LoadLevel(std::shared_ptr<RTSBattleLevel> level) {
    NotifyMsg("", "LoadSceneEnd", Params{{"level", Value(std::move(level))}});
}

void RTSBattleSceneManager::NotifyMsg(std::string_view, std::string_view msg2, const Params& param) {
    if (msg2 != "LoadSceneEnd" || SceneMode == EnumRTSBattleSceneMode::Editor)
        return;
    if (const Ref<BattleSceneMgr> mgr = GetComponent<BattleSceneMgr>())
        mgr->OnSceneLoaded(param);
}

void RTSBattleSceneManager::SetDispatchAreaState(bool enable) {
    if (DispatchAreaRootTrans)
        DispatchAreaRootTrans->SetLocalScale(enable ? Vector3(1) : Vector3(0));
}

void RTSBattleSceneManager::UnLoadTerrain() {
    if (TerrainRootTrans)
        RTSBattleUtil::DestroyAllChild(TerrainRootTrans);
}
void RTSBattleSceneManager::UnLoadBattleBuildingList() {
    if (BlockRootTrans)
        RTSBattleUtil::DestroyAllChild(BlockRootTrans);
}
void RTSBattleSceneManager::UnLoadAtmosphere() {
    if (AtmosphereRootTrans)
        RTSBattleUtil::DestroyAllChild(AtmosphereRootTrans);
}
void RTSBattleSceneManager::UnLoadDispatchArea() {
    if (DispatchAreaRootTrans)
        RTSBattleUtil::DestroyAllChild(DispatchAreaRootTrans);
}

void RTSBattleSceneManager::EndBattle() {
    UnLoadTerrain();
    UnLoadBattleBuildingList();
    UnLoadAtmosphere();
    UnLoadDispatchArea();
    RTSBattleUtil::UnInitBattleLevelConfig();
}

std::shared_ptr<RTSBattleLevelConfig> RTSBattleSceneManager::ReadBattleLevelConfig() {
    return RTSBattleLevelConfig::CreateEditorInstance();
}

void RTSBattleSceneManager::FakeTest() {
    LoadLevel(RTSBattleUtil::ReadBattleLevel(1));
}

void RTSBattleSceneManager::FakeTestEnd() {
    StartRoutine(EndLater());
}

Routine RTSBattleSceneManager::EndLater() {
    co_await engine::Seconds(5);
    EndBattle();
}

void RTSBattleSceneManager::LoadTerrain(int32_t terrain_id) {
    UnLoadTerrain();
    RTSBattleUtil::LoadBattleScenePrefab("UI/Scene/RTSBattle/terrain_" + std::to_string(terrain_id), {},
                                         TerrainRootTrans, "");
}

void RTSBattleSceneManager::LoadBattleBuildingList(std::vector<RTSBattleBuilding>& list, int32_t terrain_id) {
    for (RTSBattleBuilding& building : list)
        LoadBattleBuilding(building, {}, terrain_id);
}

void RTSBattleSceneManager::LoadBattleBuilding(RTSBattleBuilding& battle_building,
                                               const std::function<void(Ref<Node>)>& callback, int32_t terrain_id) {
    RTSBattleBuilding* record = &battle_building;
    const Ref<RTSBattleSceneManager> self(this);
    RTSBattleUtil::LoadBattleScenePrefab(
        GetBlockItemPrefabName(),
        [self, record, callback, terrain_id](Ref<Node> node) {
            record->m_node = node;
            node->AddComponent<RTSBattleSceneBuilding>()->LoadBuilding(*record, self->SceneMode, terrain_id);
            if (callback)
                callback(node);
        },
        BlockRootTrans, "");
}

void RTSBattleSceneManager::LoadDispatchAreaList(std::vector<RTSDispatchArea>& list) {
    for (RTSDispatchArea& area : list)
        LoadDispatchArea(area, {});
    SetDispatchAreaState(IsScoutMode());
}

void RTSBattleSceneManager::LoadDispatchArea(RTSDispatchArea& dispatch_area,
                                             const std::function<void(Ref<Node>)>& callback) {
    RTSDispatchArea* record = &dispatch_area;
    RTSBattleUtil::LoadBattleScenePrefab(
        "UI/Scene/RTSBattle/battle_dispatch_area_" + std::to_string(record->id),
        [record, callback](Ref<Node> node) {
            record->m_node = node;
            node->SetPosition(record->GetCenterPosition());
            node->SetRotation(RTSBattleUtil::GetQuaternion(record->direction));
            if (callback)
                callback(node);
        },
        DispatchAreaRootTrans, "");
}

void RTSBattleSceneManager::LoadExtraItemList(const std::vector<RTSExtraItem>& list) {
    for (const RTSExtraItem& item : list)
        LoadExtraItem(item, {});
}

void RTSBattleSceneManager::LoadExtraItem(const RTSExtraItem& extra_item,
                                          const std::function<void(Ref<Node>)>& callback) {
    const RTSExtraItem item = extra_item;
    RTSBattleUtil::LoadBattleScenePrefab(
        "UI/Scene/RTSBattle/rts_battle_extra_" + std::to_string(item.id),
        [item, callback](Ref<Node> node) {
            node->SetPosition(RTSBattleUtil::GetPosition(item.posId));
            node->SetRotation(AngleAxis(item.angle, {0, 1, 0}));
            node->SetName("[" + std::to_string(item.id) + "][" + std::to_string(item.posId) + "]extra_item");
            if (callback)
                callback(node);
        },
        BlockRootTrans, "");
}

void RTSBattleSceneManager::LoadTroop(const RTSBattleTroop& battle_troop,
                                      const std::function<void(Ref<Node>)>& callback) {
    const RTSBattleTroop troop = battle_troop;
    RTSBattleUtil::LoadBattleScenePrefab(
        RTSBattleUtil::GetTroopPrefabName(troop.id),
        [troop, callback](Ref<Node> node) {
            node->SetPosition(RTSBattleUtil::GetPosition(troop.posId));
            node->AddComponent<RTSBattleTroopEditor>()->BattleTroop = troop;
            if (callback)
                callback(node);
        },
        BattleRootTrans, "");
}

Ref<Node> RTSBattleSceneManager::LoadPatrolRoutine(const RTSPatrolRoutine& routine,
                                                   const std::function<void(Ref<Node>)>& callback) {
    const Ref<Node> node = Node::Create("patrol_item", PatrolRootTrans);
    node->AddComponent<RTSBattleRTSPatrolRoutineEditor>()->Show(routine);
    if (callback)
        callback(node);
    return node;
}

void RTSBattleSceneManager::LoadAtmosphere() {
    RTSBattleUtil::LoadBattleScenePrefab(GetAtmospherePrefabName(), {}, AtmosphereRootTrans, "");
}

void RTSBattleSceneBuilding::LoadBuilding(const RTSBattleBuilding& battle_building, EnumRTSBattleSceneMode mode,
                                          int32_t terrain_id) {
    battleBuilding = battle_building;
    SetTransName(battleBuilding.id, battleBuilding.posId);
    SetDirection(battleBuilding.direction);
    const Ref<Node> node = GetNode();
    RTSBattleUtil::LoadBattleScenePrefab(RTSBattleUtil::GetBuildingPrefabName(battleBuilding), {},
                                         node->Find("main_root"), RTSBattleUtil::GetBuildingPrefabName(8, "1"));
    if (!RTSBattleGameData::IsBuildingBaseNeedHide(battleBuilding.id)) {
        const Vector3 scale = battleBuilding.GetScale();
        RTSBattleUtil::LoadBattleScenePrefab(
            RTSBattleUtil::GetBuildingBasePrefabName(battleBuilding.id, terrain_id),
            [scale](Ref<Node> base) { base->SetLocalScale(scale); }, node->Find("base_root"), "");
    }
    if (const Ref<Node> collider = node->Find("block_collider_root"))
        collider->SetLocalScale(battleBuilding.GetScale());
    SetMode(mode);
    if (mode == EnumRTSBattleSceneMode::Editor)
        node->AddComponent<RTSBattleBuildingEditor>()->BattleBuilding = battleBuilding;
}

void RTSBattleSceneBuilding::SetTransName(int32_t id, int32_t pos_id) {
    GetNode()->SetName("[" + std::to_string(id) + "][" + std::to_string(pos_id) + "]block_item");
}

void RTSBattleSceneBuilding::SetDirection(int32_t direction) {
    GetNode()->SetRotation(RTSBattleUtil::GetQuaternion(direction));
    GetNode()->SetPosition(battleBuilding.GetCenterPosition());
}

void RTSBattleSceneBuilding::SetMode(EnumRTSBattleSceneMode mode) {
    if (const Ref<Node> collider = GetNode()->Find("block_collider_root"))
        collider->SetActive(mode == EnumRTSBattleSceneMode::Scout && battleBuilding.IsClickInScoutMode());
}

void RTSBattleRTSPatrolRoutineEditor::Show(const RTSPatrolRoutine& routine) {
    PatrolRoutine = routine;
    for (const int32_t pos_id : routine.points)
        ShowPoint(pos_id);
}

Ref<Node> RTSBattleRTSPatrolRoutineEditor::ShowPoint(int32_t pos_id) {
    const Ref<Node> cube = engine::CreatePrimitive(engine::PrimitiveType::Cube);
    cube->SetLocalScale({0.99200004f, 1, 0.99200004f});
    cube->SetPosition(RTSBattleUtil::GetPosition(pos_id));
    cube->SetParent(GetNode());
    return cube;
}

std::vector<Ref<Node>> RTSBattleRTSPatrolRoutineEditor::PointTransList() const {
    return GetNode()->Children();
}

void RTSSimulator::OnEnable() {
    BattleSceneMgr::IsSimulator = true;
}

}  // namespace kavo::battle
