#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/enum_names.h"
#include "battle/data/rts_battle_level.h"
#include "platform/engine/component.h"
#include "platform/engine/value.h"

namespace kavo::engine {
class Camera;
}

namespace kavo::battle {

KAVO_ENUM(EnumRTSBattleSceneMode, Battle = 0, Scout = 1, Editor = 2);

/// Beside the battle controller on the battle scene's root: the scene's roots, its mode, the level load that it
/// hands to the controller, the end of a level's objects, and the aim point of the guided missile. It also places a
/// level's objects for the level tool, through the tool's object loader.
class RTSBattleSceneManager : public engine::Component {
public:
    void OnStart() override;
    void OnDestroy() override;

    void Init();
    void InitListener();
    void UninitListener();
    void action_load_scene(const Params& param);
    void action_set_mode(const Params& param);
    void action_end_battle(const Params& param);
    void action_hellfire_missile_aim_end(const Params& param);

    void LoadLevel(std::shared_ptr<RTSBattleLevel> level);
    void NotifyMsg(std::string_view msg1, std::string_view msg2, const Params& param);
    void SetMode(EnumRTSBattleSceneMode mode) { SceneMode = mode; }
    bool IsScoutMode() const { return SceneMode == EnumRTSBattleSceneMode::Scout; }
    bool IsEditorMode() const { return false; }
    void SetDispatchAreaState(bool enable);
    void EndBattle();
    void UnLoadTerrain();
    void UnLoadBattleBuildingList();
    void UnLoadAtmosphere();
    void UnLoadDispatchArea();
    std::shared_ptr<RTSBattleLevelConfig> ReadBattleLevelConfig();
    void FakeTest();
    void FakeTestEnd();

    // The level tool's placement.
    void LoadTerrain(int32_t terrain_id);
    void LoadBattleBuildingList(std::vector<RTSBattleBuilding>& list, int32_t terrain_id);
    void LoadBattleBuilding(RTSBattleBuilding& battle_building, const std::function<void(Ref<Node>)>& callback,
                            int32_t terrain_id);
    void LoadDispatchAreaList(std::vector<RTSDispatchArea>& list);
    void LoadDispatchArea(RTSDispatchArea& dispatch_area, const std::function<void(Ref<Node>)>& callback);
    void LoadExtraItemList(const std::vector<RTSExtraItem>& list);
    void LoadExtraItem(const RTSExtraItem& extra_item, const std::function<void(Ref<Node>)>& callback);
    void LoadTroopList(const std::vector<RTSBattleTroop>&) {}
    void LoadTroop(const RTSBattleTroop& battle_troop, const std::function<void(Ref<Node>)>& callback);
    void LoadPatrolRoutines(const std::vector<RTSPatrolRoutine>&) {}
    Ref<Node> LoadPatrolRoutine(const RTSPatrolRoutine& routine, const std::function<void(Ref<Node>)>& callback = {});
    void LoadAtmosphere();
    static std::string GetBlockItemPrefabName() { return "UI/Scene/RTSBattle/block_item"; }
    static std::string GetAtmospherePrefabName() { return "UI/Scene/RTSBattle/rts_battle_bird_atmosphere"; }

    bool isInit = false;
    Ref<Node> BlockRootTrans;
    Ref<Node> AtmosphereRootTrans;
    Ref<Node> TerrainRootTrans;
    Ref<Node> BattleRootTrans;
    Ref<Node> DispatchAreaRootTrans;
    Ref<Node> PatrolRootTrans;
    Ref<engine::Camera> BattleSceneCamera;
    EnumRTSBattleSceneMode SceneMode = EnumRTSBattleSceneMode::Battle;

private:
    Routine EndLater();
    std::vector<std::pair<std::string, Delegate<void(Params)>>> m_handlers;
};

/// One building node of a level: its level record, and its click collider by the scene mode.
class RTSBattleSceneBuilding : public engine::Component {
public:
    void LoadBuilding(const RTSBattleBuilding& battle_building, EnumRTSBattleSceneMode mode, int32_t terrain_id);
    void SetTransName(int32_t id, int32_t pos_id);
    void SetDirection(int32_t direction);
    void SetMode(EnumRTSBattleSceneMode mode);
    // Nothing in the battle needs these yet.
    void SetDirection() {}
    void Unload() {}
    void ShowSmoke() {}
    void ShowRuins() {}

    RTSBattleBuilding battleBuilding;
};

// The level tool's records on their nodes.
class RTSBattleBuildingEditor : public engine::Component {
public:
    RTSBattleBuilding BattleBuilding;
};
class RTSBattleTroopEditor : public engine::Component {
public:
    RTSBattleTroop BattleTroop;
};
class RTSBattleDispatchAreaEditor : public engine::Component {
public:
    RTSDispatchArea DispatchArea;
};
class RTSBattlExtraItemEditor : public engine::Component {
public:
    RTSExtraItem ExtraItem;
};

/// Shows a patrol route as one flat cube on each of its cells.
class RTSBattleRTSPatrolRoutineEditor : public engine::Component {
public:
    void Show(const RTSPatrolRoutine& routine);
    Ref<Node> ShowPoint(int32_t pos_id);
    std::vector<Ref<Node>> PointTransList() const;

    RTSPatrolRoutine PatrolRoutine;
};

/// Puts the battle into its development simulator mode when enabled.
class RTSSimulator : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace kavo::battle
