#include <limits>

#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "platform/engine/node.h"

namespace kavo::battle {
namespace {

bool Excluded(const OrderedMap<int32_t, bool>* exclude, const AICharacterBase& unit) {
    return exclude && exclude->Find(static_cast<int32_t>(unit.GetCharacterType()));
}

}  // namespace

const AIList& BattleSceneMgr::EnemiesOf(const Ref<AICharacterBase>& unit) const {
    return unit->IsAttacker() ? m_defender_troop_list : m_attacker_troop_list;
}

Ref<AICharacterBase> BattleSceneMgr::FindTarget(Ref<AICharacterBase> attacker,
                                                const OrderedMap<int32_t, bool>* exclude) {
    const AIList enemies = EnemiesOf(attacker);
    float best = std::numeric_limits<float>::max();
    Ref<AICharacterBase> found;
    for (const Ref<AICharacterBase>& candidate : enemies) {
        if (!candidate || Excluded(exclude, *candidate) || candidate->IsDead())
            continue;
        const float distance = BattleUtil::GetSqrDistanceBetweenAttackerAndTarget(*attacker, *candidate);
        if (distance < best && candidate->HasAttackPoint(attacker)) {
            best = distance;
            found = candidate;
        }
    }
    return found;
}

}  // namespace kavo::battle

namespace kavo::battle {
namespace {

bool IgnoresOrders(const AICharacterBase& troop) {
    const EnumAICharacterState state = troop.GetCurState();
    return state == EnumAICharacterState::Retreat || state == EnumAICharacterState::Win ||
           state == EnumAICharacterState::Die;
}

}  // namespace

void BattleSceneMgr::BuildingFindNearestTarget(Ref<AICharacterBase> attacker, int32_t attack_range,
                                               float& min_distance_sqr, Ref<AICharacterBase>& min_distance_ai,
                                               const OrderedMap<int32_t, bool>* exclude) {
    const float reach = BattleUtil::GridLengthToSqrWorldLength(static_cast<float>(attack_range));
    for (const Ref<AICharacterBase>& troop : AIList(m_attacker_troop_list)) {
        if (!troop || Excluded(exclude, *troop) || troop->IsDead())
            continue;
        const float distance = BattleUtil::GetSqrDistanceBetweenAttackerAndTarget(*attacker, *troop);
        if (distance <= reach && distance < min_distance_sqr) {
            min_distance_sqr = distance;
            min_distance_ai = troop;
        }
    }
}

Ref<AICharacterBase> BattleSceneMgr::FindBushTarget(Ref<AICharacterBase> bush) {
    const GridPtr top_right = bush->GetTopRightGrid();
    const GridPtr bottom_left = bush->GetBottomLeftGrid();
    if (!top_right || !bottom_left)
        return {};
    const Vector3 a = top_right->GetTopRightPosition();
    const Vector3 b = bottom_left->GetBottomLeftPosition();
    for (const AIList* list : {&m_attacker_troop_list, &m_defender_troop_list}) {
        for (const Ref<AICharacterBase>& troop : AIList(*list)) {
            if (!troop || !BattleUtil::IsTank(troop->GetCharacterType()))
                continue;
            const Vector3 p = troop->GetNode()->Position();
            if (a.x <= p.x && p.x <= b.x && a.z <= p.z && p.z <= b.z)
                return troop;
        }
    }
    return {};
}

Ref<AICharacterBase> BattleSceneMgr::FindEnemyBuilding(const GridPtr& centre, int32_t range) {
    if (!centre)
        return {};
    float best = std::numeric_limits<float>::max();
    Ref<AICharacterBase> found;
    for (const Ref<AICharacterBase>& building : AIList(m_defend_building_list)) {
        if (!building || !building->CanBeAttackedTarget() || building->IsDead() ||
            !BattleUtil::IsCircleIntersectRect(centre->Pos, static_cast<float>(range), *building))
            continue;
        const float distance = BattleUtil::GetSqrDistance(building->GetNode()->Position(), centre->Pos);
        if (distance < best) {
            best = distance;
            found = building;
        }
    }
    return found;
}

AIList BattleSceneMgr::FindRangeTargetList(Ref<AICharacterBase> target, int32_t range, Vector3 origin) {
    const Vector3 centre = BattleUtil::IgnoreY(origin);
    const float radius = static_cast<float>(range);
    AIList found;
    if (target->IsAttacker()) {
        for (const Ref<AICharacterBase>& troop : AIList(m_attacker_troop_list))
            if (troop && !troop->IsDead() && BattleUtil::IsSameHeight(*troop, *target) &&
                BattleUtil::IsCircleIntersectRect(centre, radius, *troop))
                found.push_back(troop);
        return found;
    }
    for (const AIList* list : {&m_defend_building_list, &m_defender_troop_list})
        for (const Ref<AICharacterBase>& unit : AIList(*list))
            if (unit && BattleUtil::IsSameHeight(*unit, *target) &&
                BattleUtil::IsCircleIntersectRect(centre, radius, *unit))
                found.push_back(unit);
    return found;
}

AIList BattleSceneMgr::FindRangeTargetListLandMine(Ref<AICharacterBase> mine, int32_t range) {
    AIList found;
    const GridPtr centre = mine->GetCenterGrid();
    if (!centre)
        return found;
    for (const Ref<AICharacterBase>& troop : AIList(m_attacker_troop_list))
        if (troop && BattleUtil::IsSameHeight(*troop, *mine) &&
            BattleUtil::IsCircleIntersectRect(centre->Pos, static_cast<float>(range), *troop))
            found.push_back(troop);
    return found;
}

OrderedMap<int32_t, AIList> BattleSceneMgr::FindMovingAttackMeEnemies(Ref<AICharacterBase> me) {
    OrderedMap<int32_t, AIList> found;
    for (const Ref<AICharacterBase>& enemy : AIList(EnemiesOf(me)))
        // The unit itself, not its number: building and decoy numbers share the range of slot numbers.
        if (enemy && !enemy->IsDead() && enemy->GetAttackTarget() == me)
            found[static_cast<int32_t>(enemy->GetCharacterType())].push_back(enemy);
    return found;
}

OrderedMap<int32_t, std::shared_ptr<AIList>>& BattleSceneMgr::FindOccupyingMyAtkPointEnemies(Ref<AICharacterBase> me) {
    m_occupying_atk_point_enemies.Clear();
    for (const Ref<AICharacterBase>& enemy : AIList(EnemiesOf(me))) {
        if (!enemy || enemy->IsDead() || enemy->GetAttackTarget() != me || !enemy->m_occupied_attack_point)
            continue;
        std::shared_ptr<AIList>* list = m_occupying_atk_point_enemies.Find(enemy->GetAttackRange());
        if (!list) {
            std::shared_ptr<AIList> fresh;
            if (!m_ai_list_pool.empty()) {
                fresh = m_ai_list_pool.back();
                m_ai_list_pool.pop_back();
            } else {
                fresh = std::make_shared<AIList>();
            }
            list = &(m_occupying_atk_point_enemies[enemy->GetAttackRange()] = fresh);
        }
        (*list)->push_back(enemy);
    }
    return m_occupying_atk_point_enemies;
}

void BattleSceneMgr::RecycleOccupyingAtkPointEnemyList() {
    for (const auto& entry : m_occupying_atk_point_enemies) {
        entry.second->clear();
        if (m_ai_list_pool_live)
            m_ai_list_pool.push_back(entry.second);
    }
    m_occupying_atk_point_enemies.Clear();
}

bool BattleSceneMgr::IsGridCanPlaceTomb(const GridPtr& grid) const {
    if (!grid || m_tomb_data.empty())
        return false;
    return !grid->IsObstacle && !grid->IsBuildingRuin() &&
           m_tomb_data[static_cast<size_t>((grid->x - 1) * AStarMap::Height + (grid->y - 1))] == 0;
}

namespace {
/// The first cell that can take a tombstone, the centre first and then ring by ring up to 29.
template <class CanTake>
GridPtr NearestFree(const AStarMap& map, const GridPtr& centre, CanTake can_take) {
    if (!centre)
        return nullptr;
    if (can_take(centre))
        return centre;
    for (int32_t range = 1; range <= 29; ++range)
        for (const GridPtr& cell : BattleUtil::GenerateGridByRange(range, map, centre))
            if (can_take(cell))
                return cell;
    return nullptr;
}
}  // namespace

GridPtr BattleSceneMgr::FindNearestPlaceTombGrid(Ref<AICharacterBase> unit) {
    if (!m_solider_astar_map)
        return nullptr;
    const GridPtr centre = unit->GetCenterGrid();
    const GridPtr cell =
        NearestFree(*m_solider_astar_map, centre ? m_solider_astar_map->GetGrid(centre->x, centre->y) : nullptr,
                    [this](const GridPtr& grid) { return IsGridCanPlaceTomb(grid); });
    if (cell)
        m_tomb_data[static_cast<size_t>((cell->x - 1) * AStarMap::Height + (cell->y - 1))] = 1;
    return cell;
}

std::optional<Vector3> BattleSceneMgr::FindNonTombstoneGrid(int32_t x0, int32_t y0) {
    if (!m_solider_astar_map)
        return std::nullopt;
    const GridPtr cell = NearestFree(*m_solider_astar_map, m_solider_astar_map->GetGrid(x0, y0),
                                     [this](const GridPtr& grid) { return IsGridCanPlaceTomb(grid); });
    if (!cell)
        return std::nullopt;
    return cell->Pos;
}

void BattleSceneMgr::SetSoliderAStarMapWalkable(const std::vector<GridPtr>& grids) {
    m_change_to_walkable_grid_list.insert(m_change_to_walkable_grid_list.end(), grids.begin(), grids.end());
}

void BattleSceneMgr::NotifySignalToGroundSingle(const GridPtr& grid, Ref<AICharacterBase> troop, float range) {
    if (!troop || IgnoresOrders(*troop) || !grid)
        return;
    troop->PreForceChangeState();
    troop->SetCurState(EnumAICharacterState::Move);
    troop->m_move_to_pos = grid->Pos;
    troop->SetMoveDistance(range);
    troop->SetAttackTarget({});
    troop->PreMove();
    troop->IsInSignal = true;
}

void BattleSceneMgr::NotifySignalToGround(const GridPtr& grid, float range) {
    for (const Ref<AICharacterBase>& troop : AIList(m_attacker_troop_list))
        NotifySignalToGroundSingle(grid, troop, range);
}

void BattleSceneMgr::NotifySignalToBuildingSingle(Ref<AICharacterBase> building, Ref<AICharacterBase> troop) {
    if (!troop || IgnoresOrders(*troop))
        return;
    troop->PreForceChangeState();
    troop->SetCurState(EnumAICharacterState::Idle);
    troop->PreIdle();
    troop->m_move_to_pos = AICharacterBase::InvalidPos;
    troop->SetMoveDistance(0);
    troop->SetAttackTarget(building);
    troop->IsInSignal = true;
}

void BattleSceneMgr::NotifySignalToBuilding(Ref<AICharacterBase> building) {
    for (const Ref<AICharacterBase>& troop : AIList(m_attacker_troop_list))
        NotifySignalToBuildingSingle(building, troop);
}

void BattleSceneMgr::NotifySignalEnd() {
    for (const Ref<AICharacterBase>& troop : AIList(m_attacker_troop_list)) {
        if (!troop || IgnoresOrders(*troop))
            continue;
        if (!troop->GetAttackTarget()) {
            troop->PreForceChangeState();
            troop->SetCurState(EnumAICharacterState::Idle);
            troop->PreIdle();
            troop->m_move_to_pos = AICharacterBase::InvalidPos;
            troop->SetAttackTarget({});
        }
        troop->IsInSignal = false;
    }
}

void BattleSceneMgr::NotifyWarehouseStopDrop() {
    for (const Ref<AICharacterBase>& building : AIList(m_defender_building_list))
        if (building && building->IsWarehouse())
            building->WarehhouseStopDrop();
}

void BattleSceneMgr::NotifyTreeShake(Vector3 location, float duration) {
    for (const Ref<AICharacterBase>& bush : AIList(m_defender_bush_list))
        if (bush)
            bush->ExplodeShake(location, duration);
}

void BattleSceneMgr::NotifyGeneralTower3Open() {
    for (const Ref<AICharacterBase>& tower : AIList(m_defender_tower_list))
        if (tower)
            tower->GeneralTower3Open(BattleConfig->general_tower3_attack_open_close_speed);
}

void BattleSceneMgr::NotifyGeneralTower3Close() {
    for (const Ref<AICharacterBase>& tower : AIList(m_defender_tower_list))
        if (tower)
            tower->GeneralTower3Close(1.0f);
}

}  // namespace kavo::battle
