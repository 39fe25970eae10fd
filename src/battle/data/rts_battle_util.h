#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/fwd.h"
#include "platform/engine/maths.h"
#include "platform/engine/record.h"
#include "platform/engine/ref.h"

namespace kavo::battle {

struct RTSBattleLevel;
struct RTSBattleLevelConfig;
struct RTSBattleBuilding;
struct RTSBattleTroop;

/// Position ids of the level data to world positions and back, facings, asset names of level objects, and the level
/// table. A position id is x * 1000 + y for the cell (x, y), both from 1 to 100.
namespace RTSBattleUtil {

inline constexpr int32_t X_LEN = 100;
inline constexpr int32_t Z_LEN = 100;
inline constexpr float GRID_LEN = 0.99200004f;
inline constexpr float halfGridLen = 0.49600002f;
inline constexpr std::string_view PrefabLoadPath = "UI/Scene/RTSBattle";
inline constexpr std::string_view BuildingPrefabLoadPath = "UI/Scene/RTSBattle/building";
inline constexpr std::string_view TroopPrefabLoadPath = "UI/Scene/RTSBattle/troop";

/// The centre of the cell; (0, 0, 0) for an id that names none.
Vector3 GetPosition(int32_t id);
Vector2 Id2Coord(int32_t id);
int32_t Coord2Id(Vector2 coord);
inline int32_t Coord2Id(int32_t x, int32_t y) {
    return x * 1000 + y;
}
/// The cell of a world position, 0 off the field. A cell x covers ((x - 1) * GRID_LEN, x * GRID_LEN].
int32_t GetPositionId(Vector3 position);
/// The cell (x, y) of a world position by the same rule, also beyond the field's edge; none when the position is
/// not finite or lies more than a field's width beyond it.
std::optional<std::pair<int32_t, int32_t>> GetPositionCoord(Vector3 position);
Vector3 GetBaseScale();
/// Forward 0, Backward 180, Left 90, Right -90 degrees about the vertical axis.
Quaternion GetQuaternion(int32_t direction);
bool IsTowerBuildingId(int32_t id);

std::string GetTroopPrefabName(int32_t id);
std::string GetBuildingPrefabName(int32_t id, std::string_view idx);
/// The level's model variant when the building folder's bundle is on the device, else variant "1"; asks for the
/// bundle's download when it is not.
std::string GetBuildingPrefabName(const RTSBattleBuilding& building);
std::string GetBuildingBasePrefabName(int32_t id, int32_t terrain_id);
RTSBattleBuilding GetTargetLevelBuilding(int32_t id, int32_t level);
void DestroyAllChild(Ref<Node> node);

/// A deep copy of a record through its data form, sharing nothing with the source; nothing for nothing.
template <class T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
    static_assert(engine::Record<T>, "The type must be serializable.");
    if (!source)
        return nullptr;
    auto copy = std::make_shared<T>();
    engine::ReadData(engine::WriteData(*source), *copy);
    return copy;
}

/// The level of that id, or level 10101 when there is none; raises when that is missing too.
std::shared_ptr<RTSBattleLevel> ReadBattleLevel(int32_t level_id);
void InitBattleLevelConfig();
void ReadBattleLevelConfig(const std::function<void(std::shared_ptr<RTSBattleLevelConfig>)>& action);
void UnInitBattleLevelConfig();
inline void UnloadLevelConfig() {
    UnInitBattleLevelConfig();
}

// The level tool's files.
std::string LevelConfigPath();
std::string LevelEditorConfigPath();
/// Each level as "level_<id>.json" in the tool folder, replacing an older file whole.
void WriteBattleLevelConfig(const RTSBattleLevelConfig& config);
void SaveLevelConfigToAssetRes(const std::function<void(std::string)>& action);

// The level tool's object loader, which loads nothing.
void LoadBattleScenePrefab(std::string_view prefab_name, const std::function<void(Ref<Node>)>& call_back,
                           Ref<Node> parent, std::string_view default_prefab_name);
void LoadBuildingPrefab(const RTSBattleBuilding& building, const std::function<void(Ref<Node>)>& call_back,
                        Ref<Node> parent);
void LoadTroopPrefab(const RTSBattleTroop& troop, const std::function<void(Ref<Node>)>& call_back, Ref<Node> parent);

}  // namespace RTSBattleUtil
}  // namespace kavo::battle
