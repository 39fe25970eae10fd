#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/movement/astar_map.h"
#include "battle/units/ai_enums.h"
#include "platform/engine/fwd.h"
#include "platform/engine/maths.h"
#include "platform/engine/ref.h"

namespace kavo::engine {
class Animator;
}

namespace kavo::battle {

class AICharacterBase;

KAVO_ENUM(EnumTreeExplodeShakeDirection, Up = 0, Left = 1, Down = 2, Right = 3);

/// The battle's geometry and classification questions, and its notices to the scripts. A footprint is a unit's
/// rectangle of cells; distances between a point and a footprint are in cells of `GridUnit`.
namespace BattleUtil {

inline const Vector3 CameraShakeDefaultStrength{15, 5, 0};

float GridLengthToSqrWorldLength(float grid_length);
/// From the position of `a1` to the footprint of `a2`, in cells; corners by the sum of the two distances.
float GetAttackPointGridDistance(const AICharacterBase& a1, const AICharacterBase& a2);
float GetSqrDistanceBetweenAttackerAndTarget(const AICharacterBase& attacker, const AICharacterBase& target);
bool IsTargetInRange(const AICharacterBase& attacker, const AICharacterBase& target, float attack_range);
float GetSqrDistance(Vector3 v1, Vector3 v2);
float GetSqrDistanceBetweenGrids(const GridPtr& g1, const GridPtr& g2);
bool IsGridInRange(const GridPtr& g1, const GridPtr& g2, float range);
int32_t GetGridDistance(const GridPtr& grid, const AICharacterBase& building);
/// The cells at a Manhattan distance of exactly `range` from the centre, from the one below it round through the
/// low-x, high-y and high-x tips; the centre alone for 0.
std::vector<GridPtr> GenerateGridByRange(int32_t range, const AStarMap& astarmap, const GridPtr& center_grid);
std::vector<Vector2> GetBuildingGridPosList(int32_t top_right_grid_id, int32_t width, int32_t height);
/// The middle control point of a curved shot, raised by `radio` times the shot's length.
Vector3 ParabolaPointForTwoPoint(Vector3 from, Vector3 to, Vector3 right_vector, float radio);
EnumTreeExplodeShakeDirection GetDiretion(Vector3 source, Vector3 tree);
inline Vector3 IgnoreY(Vector3 v) {
    return {v.x, 0, v.z};
}
/// The angle in degrees between two directions seen from above; 0 when either has no length there.
float FlatAngle(Vector3 a, Vector3 b);
bool PointInCircle(Vector3 point, Vector3 p, float r);
bool PointInRectangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c, Vector3 d);
bool IntersectCircle(Vector3 circle_center, float radius, Vector3 line_point1, Vector3 line_point2);
bool IsObstacleBlockedBetweenTwoPos(Vector3 pos1, Vector3 pos2);
/// Whether the circle of `range` cells round the centre reaches the unit's footprint, seen from above.
bool IsCircleIntersectRect(Vector3 circle_center, float range, const AICharacterBase& ai);

bool IsTroopType(EnumAICharacterType type);
bool IsBuildingType(EnumAICharacterType type);
bool IsTank(EnumAICharacterType type);
bool IsHuman(const AICharacterBase& ai);
bool IsSameHeight(const AICharacterBase& ai1, const AICharacterBase& ai2);
bool IsNeedSendTroopAnimation(EnumAICharacterType type);
bool IsBush(int32_t type);
bool IsGeneralTower(int32_t tower_type);
int32_t GetSendTroopColumn(EnumAICharacterType type);
inline int32_t GetEqualLevelSoliderIdByRocketId(int32_t rocket_id) {
    return rocket_id - 3;
}
inline int32_t GetEqualLevelRocketIdBySoliderId(int32_t solider_id) {
    return solider_id + 3;
}
/// Logs an unknown category and gives `Tower`.
EnumAICharacterType GetAICharacterTypeByBuildingType(int32_t building_type);
std::string GetRTSTroopAssetName(int32_t troop_id, bool is_attacker);

void SetChildrenActive(bool active, Ref<Node> parent_trans);
void SetChildrenUnActiveAndDestroy(Ref<Node> parent);
bool IsAnimationPlaying(Ref<engine::Animator> at, std::string_view am_name);

// Notices to the scripts, each a JSON text with its members in this order.
void NotifyAddCommandPoint(int32_t add_command_point, Vector3 screen_pos, float fly_time);
void NotifyAliveTroopNum(int32_t troop_id, int32_t alive_num);
void NotifyConfirmTroop(int32_t troop_id);
void NotifyConfirmSkill(int32_t skill_id);
void NotifyConfirmDungeonRpgEnter(int32_t floor_id, std::string_view battle_key);
void NotifyClickSendTroopArea();
void NotifyClickSendSkillArea();
void NotifyOnlyMainBuildingAlive();
void ShakeCamera(Vector3 strength, int32_t vibrato, float duration);
void NotifyOpenInvestigatePopView(Ref<Node> target, int32_t id, int32_t lv, int32_t hp, Ref<engine::Camera> camera,
                                  float atk);
void NotifyCloseInvestigatePopView();
void NotifyBattleEnd();
/// Builds the notice of a first chosen target; no screen takes it, so it is not sent.
std::string NotifyPlayFirstSelectTargetEffect(Ref<Node> target);
/// The names from below the scene root down to the node, joined by "/".
std::string FullPath(Ref<Node> node);

}  // namespace BattleUtil
}  // namespace kavo::battle
