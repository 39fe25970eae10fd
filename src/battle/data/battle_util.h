#pragma once

#include <algorithm>
#include <cmath>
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
/// The edges of a unit's footprint, as its node and size give them at one moment.
struct Footprint {
    float xmin, xmax, zmin, zmax;
};
Footprint GetFootprint(const AICharacterBase& ai);
/// The footprint of `width` by `height` cells round `centre`.
inline Footprint FootprintAt(Vector3 centre, int32_t width, int32_t height) {
    constexpr float u = AStarMap::GridUnit;
    const float half_w = static_cast<float>(width) / 2 * u, half_h = static_cast<float>(height) / 2 * u;
    return {centre.x + -half_w, centre.x + half_w, centre.z + -half_h, centre.z + half_h};
}
/// From a point to a footprint in world units, corners by the sum of the two distances.
inline float GetAttackPointWorldDistance(Vector3 point, const Footprint& footprint) {
    const float x = point.x, z = point.z;
    const auto [xmin, xmax, zmin, zmax] = footprint;
    const bool in_x = xmin <= x && x <= xmax;
    const bool in_z = zmin <= z && z <= zmax;
    if (in_x && in_z)
        return 0;
    if (in_x)
        return std::min(std::abs(z - zmin), std::abs(z - zmax));
    if (in_z)
        return std::min(std::abs(x - xmin), std::abs(x - xmax));
    if (x < xmin && z < zmin)
        return (xmin - x) + (zmin - z);
    if (x < xmin && z > zmax)
        return (xmin - x) + (z - zmax);
    if (x > xmax && z > zmax)
        return (x - xmax) + (z - zmax);
    if (x > xmax && z < zmin)
        return (x - xmax) + (zmin - z);
    return 0;
}
/// The same in cells.
inline float GetAttackPointGridDistance(Vector3 point, const Footprint& footprint) {
    return GetAttackPointWorldDistance(point, footprint) / AStarMap::GridUnit;
}
/// From the position of `a1` to the footprint of `a2`.
float GetAttackPointGridDistance(const AICharacterBase& a1, const AICharacterBase& a2);
float GetSqrDistanceBetweenAttackerAndTarget(const AICharacterBase& attacker, const AICharacterBase& target);

/// `GetSqrDistanceBetweenAttackerAndTarget` from one attacker to many targets, for an attacker that stays put
/// meanwhile: its side of the measure is taken once, at the first target. The measure comes in two steps, so that a
/// search can pass over a target that cannot come out nearer without finishing it: `SqrDistance` never gives less for
/// a larger world distance.
class AttackerDistances {
public:
    explicit AttackerDistances(Ref<AICharacterBase> attacker) : m_attacker(attacker) {}
    /// To a target whose node stands at `place`, of `width` by `height` cells, in world units, corners by the sum of
    /// the two distances.
    float WorldDistanceTo(Vector3 place, int32_t width, int32_t height) {
        if (!m_measured)
            MeasureAttacker();
        return m_from_attacker ? GetAttackPointWorldDistance(m_position, FootprintAt(place, width, height))
                               : GetAttackPointWorldDistance(place, m_footprint);
    }
    static float SqrDistance(float world_distance) {
        const float d = world_distance / AStarMap::GridUnit * AStarMap::GridUnit;
        return d * d;
    }

private:
    void MeasureAttacker();

    Ref<AICharacterBase> m_attacker;
    bool m_measured = false;
    /// Troops measure from their position to the target's footprint, everything else the other way round.
    bool m_from_attacker = false;
    Vector3 m_position{0};
    Footprint m_footprint{};
};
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
/// Whether the circle of `range` cells round the centre reaches the unit's footprint, seen from above; a negative range
/// reaches nothing.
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
