/*
 * Answers the battle's questions about distance, overlap and unit class, and offers a few helpers
 * for scene nodes. Attack distances go through DistanceFor, which decides whose position is
 * measured against whose footprint; AttackerDistances makes the same choice but keeps the
 * attacker's side between calls. Grid positions and footprints are in world units while ranges are
 * in cells, so GridUnit converts between them before a comparison. Several checks compare squared
 * lengths, so both sides have to be squared.
 */
#include "battle/data/battle_util.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/data/rts_battle_game_data.h"
#include "battle/units/ai_character_base.h"
#include "core/log/debuger.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/object.h"
#include "platform/pathfinding/path_grid.h"

namespace kavo::battle::BattleUtil {
namespace {

constexpr float u = AStarMap::GridUnit;

/// The footprint's edges as its corner cells give them: x of the right and left sides, z of the top and bottom.
Footprint CornersOf(const AICharacterBase& ai) {
    // Which corner has the larger coordinate is not settled here, so xmin may exceed xmax;
    // IsCircleIntersectRect sorts each pair before using it.
    return {ai.GetTopRightPosition().x, ai.GetTopLeftPosition().x, ai.GetTopRightPosition().z,
            ai.GetBottomRightPosition().z};
}

// The measure is not symmetric. A troop is a point measured to the target's footprint; for other
// attackers the target is the point and the attacker's own footprint counts, so a large building
// reaches from its edge and not from its centre.
float DistanceFor(const AICharacterBase& attacker, const AICharacterBase& target) {
    return IsTroopType(attacker.GetCharacterType()) ? GetAttackPointGridDistance(attacker, target)
                                                    : GetAttackPointGridDistance(target, attacker);
}

}  // namespace

float GridLengthToSqrWorldLength(float grid_length) {
    const float length = u * grid_length;
    return length * length;
}

Footprint GetFootprint(const AICharacterBase& ai) {
    // The node stands at the centre, so a unit 3 cells wide extends 1.5 cells to each side.
    return FootprintAt(ai.GetNode()->Position(), ai.GetWidth(), ai.GetHeight());
}

float GetAttackPointGridDistance(const AICharacterBase& a1, const AICharacterBase& a2) {
    const Vector3 point = a1.GetNode()->Position();
    return GetAttackPointGridDistance(point, GetFootprint(a2));
}

float GetSqrDistanceBetweenAttackerAndTarget(const AICharacterBase& attacker, const AICharacterBase& target) {
    // Cells are turned back into world units before squaring. AttackerDistances::SqrDistance
    // repeats this division and multiplication so that its rounding matches.
    const float d = DistanceFor(attacker, target) * u;
    return d * d;
}

void AttackerDistances::MeasureAttacker() {
    // Runs at the first WorldDistanceTo and stores only the side that the attacker's type needs.
    // An attacker that moves afterwards is still measured from the stored place, so a new
    // AttackerDistances is needed then.
    const AICharacterBase& attacker = *m_attacker;
    m_from_attacker = IsTroopType(attacker.GetCharacterType());
    if (m_from_attacker)
        m_position = attacker.GetNode()->Position();
    else
        m_footprint = GetFootprint(attacker);
    m_measured = true;
}

bool IsTargetInRange(const AICharacterBase& attacker, const AICharacterBase& target, float attack_range) {
    return attack_range >= DistanceFor(attacker, target);
}

float FlatAngle(Vector3 a, Vector3 b) {
    a = IgnoreY(a);
    b = IgnoreY(b);
    const float lengths = glm::length(a) * glm::length(b);
    // A vertical or zero direction has no length once y is dropped, and dividing by it would give
    // no usable cosine.
    if (lengths <= 0)
        return 0;
    // Rounding can push the cosine of parallel directions slightly past 1, where acos gives NaN,
    // hence the clamp. The result has no sign and lies between 0 and 180.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float GetSqrDistance(Vector3 v1, Vector3 v2) {
    const Vector3 d = v1 - v2;
    return glm::dot(d, d);
}

float GetSqrDistanceBetweenGrids(const GridPtr& g1, const GridPtr& g2) {
    if (!g1 || !g2)
        return 10000;
    return GetSqrDistance(g1->Pos, g2->Pos);
}

bool IsGridInRange(const GridPtr& g1, const GridPtr& g2, float range) {
    if (!g1 || !g2)
        return false;
    // The range is in cells and Pos in world units, so the range is converted first; a cell
    // exactly at the range is inside.
    return GetSqrDistance(g1->Pos, g2->Pos) <= GridLengthToSqrWorldLength(range);
}

int32_t GetGridDistance(const GridPtr& grid, const AICharacterBase& building) {
    if (!grid)
        return 10000;
    const std::vector<GridPtr> ring = building.GetOuterGridList();
    // Without an outer ring there is nothing to measure to, and the largest integer makes this
    // building lose every comparison for the nearest. A ring of null cells ends with the same
    // value.
    if (ring.empty())
        return std::numeric_limits<int32_t>::max();
    int32_t best = std::numeric_limits<int32_t>::max();
    // Steps are counted along both axes: from (2, 3) to a ring cell at (5, 1) is 3 + 2 = 5.
    for (const GridPtr& cell : ring)
        if (cell)
            best = std::min(best, std::abs(cell->x - grid->x) + std::abs(cell->y - grid->y));
    return best;
}

std::vector<GridPtr> GenerateGridByRange(int32_t range, const AStarMap& astarmap, const GridPtr& center_grid) {
    std::vector<GridPtr> cells;
    if (range < 0 || !center_grid)
        return cells;
    const int32_t cx = center_grid->x, cy = center_grid->y;
    // Each of the four edges below includes both of its tips, so every tip is produced twice and
    // the search drops the repeat. Cells for which the map gives null are left out. For range 1
    // the order is (cx, cy-1), (cx-1, cy), (cx, cy+1), (cx+1, cy).
    const auto add = [&](int32_t x, int32_t y) {
        const GridPtr cell = astarmap.GetGrid(x, y);
        if (cell && std::find(cells.begin(), cells.end(), cell) == cells.end())
            cells.push_back(cell);
    };
    for (int32_t k = 0; k <= range; ++k)
        add(cx - k, cy - range + k);
    for (int32_t k = 0; k <= range; ++k)
        add(cx - range + k, cy + k);
    for (int32_t k = 0; k <= range; ++k)
        add(cx + k, cy + range - k);
    for (int32_t k = 0; k <= range; ++k)
        add(cx + range - k, cy - k);
    return cells;
}

std::vector<Vector2> GetBuildingGridPosList(int32_t top_right_grid_id, int32_t width, int32_t height) {
    std::vector<Vector2> cells;
    // The id packs a cell as x * 1000 + y, so 12034 is x 12, y 34. With width 2 and height 1 the
    // result is (12, 34) and (13, 34).
    const int32_t x0 = top_right_grid_id / 1000, y0 = top_right_grid_id % 1000;
    for (int32_t i = 0; i < height; ++i)
        for (int32_t j = 0; j < width; ++j)
            cells.emplace_back(static_cast<float>(x0 + j), static_cast<float>(y0 + i));
    return cells;
}

Vector3 ParabolaPointForTwoPoint(Vector3 from, Vector3 to, Vector3 right_vector, float radio) {
    const Vector3 m = (from + to) / 2.0f;
    // The offset is perpendicular to both the shot and right_vector, and reversing right_vector
    // bends the curve to the other side. A 10 unit shot with radio 0.5 moves the midpoint by 5.
    const Vector3 n = Normalized(glm::cross(to - from, right_vector));
    return m + n * radio * glm::length(to - from);
}

EnumTreeExplodeShakeDirection GetDiretion(Vector3 source, Vector3 tree) {
    // The quadrant of the tree as seen from the source picks the direction. Zero counts as
    // positive, so a tree exactly at the source gives Left.
    const float dx = tree.x - source.x, dz = tree.z - source.z;
    if (dx >= 0 && dz >= 0)
        return EnumTreeExplodeShakeDirection::Left;
    if (dx >= 0)
        return EnumTreeExplodeShakeDirection::Down;
    if (dz < 0)
        return EnumTreeExplodeShakeDirection::Right;
    return EnumTreeExplodeShakeDirection::Up;
}

bool PointInCircle(Vector3 point, Vector3 p, float r) {
    // Height counts here, unlike in IsCircleIntersectRect, and the rim is inside.
    return GetSqrDistance(point, p) <= r * r;
}

bool PointInRectangle(Vector3 p, Vector3 a, Vector3 b, Vector3, Vector3 d) {
    // When a, b and d coincide, every product below is 0 and any point would pass, so only a point
    // at a itself is let through.
    if (GetSqrDistance(a, b) < 1e-10f && GetSqrDistance(a, d) < 1e-10f && GetSqrDistance(p, a) >= 1e-10f)
        return false;
    // The corner a is the origin and b and d are its neighbours; the fourth corner is not needed.
    // With ab = (4, 0, 0), ad = (0, 0, 2) and ap = (1, 0, 1), the products are 4 within 0 to 16
    // and 2 within 0 to 4, so the point is inside.
    const Vector3 ap = p - a, ab = b - a, ad = d - a;
    const float apab = glm::dot(ap, ab), apad = glm::dot(ap, ad);
    return 0 <= apab && apab <= glm::dot(ab, ab) && 0 <= apad && apad <= glm::dot(ad, ad);
}

bool IntersectCircle(Vector3 circle_center, float radius, Vector3 line_point1, Vector3 line_point2) {
    const Vector3 v = circle_center - line_point1;
    const Vector3 s = line_point2 - line_point1;
    const Vector3 w = Project(v, s);
    // This is the distance to the endless line, by Pythagoras; max stops rounding from putting a
    // negative number under the root. A circle that misses the line also misses the segment.
    const float distance = std::sqrt(std::max(0.0f, glm::dot(v, v) - glm::dot(w, w)));
    if (radius < distance)
        return false;
    // The nearest point of the line lies on the segment when w points the same way as s and is no
    // longer than it. Otherwise only an end point can still be in the circle.
    if (s.x * w.x >= 0 && s.y * w.y >= 0 && s.z * w.z >= 0 && glm::dot(w, w) <= glm::dot(s, s))
        return true;
    return PointInCircle(line_point1, circle_center, radius) || PointInCircle(line_point2, circle_center, radius);
}

bool IsObstacleBlockedBetweenTwoPos(Vector3 pos1, Vector3 pos2) {
    const Ref<pathfinding::PathGrid> graph = pathfinding::PathGrid::Active();
    // With no active graph nothing counts as blocked.
    return graph && graph->Linecast(pos1, pos2);
}

bool IsCircleIntersectRect(Vector3 circle_center, float range, const AICharacterBase& ai) {
    // A circle of negative radius reaches nothing; squared, it would reach as far as the positive one.
    if (!(range >= 0))
        return false;
    const Footprint f = CornersOf(ai);
    // Clamping the centre to the rectangle gives its nearest point, which is the centre itself
    // when that lies inside. The min and max are needed because clamp requires ordered bounds.
    const float nearest_x = std::clamp(circle_center.x, std::min(f.xmin, f.xmax), std::max(f.xmin, f.xmax));
    const float nearest_z = std::clamp(circle_center.z, std::min(f.zmin, f.zmax), std::max(f.zmin, f.zmax));
    const float dx = nearest_x - circle_center.x, dz = nearest_z - circle_center.z;
    const float reach = range * u;
    return dx * dx + dz * dz <= reach * reach;
}

bool IsTroopType(EnumAICharacterType type) {
    // Accepts the values 1 to 6 with one comparison: 0 becomes -1, which wraps to a huge unsigned
    // number and fails.
    return static_cast<uint32_t>(static_cast<int32_t>(type) - 1) < 6u;
}

bool IsBuildingType(EnumAICharacterType type) {
    const int32_t value = static_cast<int32_t>(type);
    return value >= 8 && value <= 14;
}

bool IsTank(EnumAICharacterType type) {
    return type == EnumAICharacterType::Tank || type == EnumAICharacterType::ArmoredVehicle;
}

bool IsHuman(const AICharacterBase& ai) {
    return ai.GetCharacterType() == EnumAICharacterType::Solider ||
           ai.GetCharacterType() == EnumAICharacterType::Rocket;
}

bool IsSameHeight(const AICharacterBase& ai1, const AICharacterBase& ai2) {
    // True when both are planes or neither is.
    return (ai1.GetCharacterType() == EnumAICharacterType::Plane) ==
           (ai2.GetCharacterType() == EnumAICharacterType::Plane);
}

bool IsNeedSendTroopAnimation(EnumAICharacterType type) {
    return type != EnumAICharacterType::Plane;
}

bool IsBush(int32_t type) {
    return type == 19 || type == 22 || type == 28 || type == 31;
}

bool IsGeneralTower(int32_t tower_type) {
    return tower_type == 11 || tower_type == 25 || tower_type == 26;
}

int32_t GetSendTroopColumn(EnumAICharacterType type) {
    return type == EnumAICharacterType::Solider || type == EnumAICharacterType::Rocket ? 2 : 1;
}

EnumAICharacterType GetAICharacterTypeByBuildingType(int32_t building_type) {
    switch (building_type) {
        case 0:
            return EnumAICharacterType::Tower;
        case 1:
        case 4:
            return EnumAICharacterType::Building;
        case 2:
            return EnumAICharacterType::LandMine;
        case 3:
            return EnumAICharacterType::Barrier;
        case 5:
            return EnumAICharacterType::Wall;
        case 6:
            return EnumAICharacterType::OilDrum;
        case 7:
            return EnumAICharacterType::Bush;
        default:
            Debuger::LogError("erro building type: " + std::to_string(building_type));
            return EnumAICharacterType::Tower;
    }
}

std::string GetRTSTroopAssetName(int32_t troop_id, bool is_attacker) {
    // Troop 305 of type 3 on the attacking side gives "rts_troop_3_305_player".
    return "rts_troop_" + std::to_string(RTSBattleGameData::GetTroopTypeByTroopId(troop_id)) + "_" +
           std::to_string(troop_id) + "_" + (is_attacker ? "player" : "enemy");
}

void SetChildrenActive(bool active, Ref<Node> parent_trans) {
    // Only direct children are switched; the parent keeps its own state.
    for (const Ref<Node>& child : parent_trans->Children())
        child->SetActive(active);
}

void SetChildrenUnActiveAndDestroy(Ref<Node> parent) {
    for (const Ref<Node>& child : parent->Children()) {
        child->SetActive(false);
        engine::Destroy(child);
    }
}

bool IsAnimationPlaying(Ref<engine::Animator> at, std::string_view am_name) {
    return at && at->CurrentState().m_name == am_name;
}

}  // namespace kavo::battle::BattleUtil
