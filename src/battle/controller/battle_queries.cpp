/*
 * Answers the battle's searches for targets, units in range, attackers of a unit and free tomb
 * cells, and hands orders to troops, towers, bushes and warehouses. FindTarget and
 * BuildingFindNearestTarget share Search, which avoids repeated work through two caches:
 * Whereabouts holds what was read of the units of one troop list, and Sightings holds the
 * distances from one searcher to them. Both rest on list positions and on the placement and state
 * epochs, so a changed list or a moved epoch makes them start afresh. The other walks go over
 * copies of the lists, so calls made on the way may change the originals.
 */
#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "platform/engine/node.h"
#include "platform/engine/placement_epoch.h"

namespace kavo::battle {
namespace {

/// The kinds that a search passes over: kinds from 0 to 63 as bits of a mask, the rest by the map.
class Exclusions {
public:
    // Sets one bit per kind, so kind 5 adds the value 32. A single kind outside 0 to 63 makes the
    // whole object fall back to the map, whose pointer is kept, so the map must outlive this
    // object. Being a key is what excludes a kind; the bool stored with it is not read.
    explicit Exclusions(const OrderedMap<int32_t, bool>* exclude) {
        if (!exclude)
            return;
        for (const auto& entry : *exclude) {
            if (entry.first < 0 || entry.first >= 64) {
                m_map = exclude;
                return;
            }
            m_kinds |= uint64_t{1} << entry.first;
        }
    }

    bool Contains(EnumAICharacterType type) const {
        const auto kind = static_cast<int32_t>(type);
        if (m_map)
            return m_map->Find(kind);
        // The range check comes first because shifting a 64-bit value by 64 or more, or by a
        // negative number, is undefined. The shift binds tighter than the &, so the expression
        // picks out the single bit of this kind.
        return kind >= 0 && kind < 64 && (m_kinds >> kind & 1) != 0;
    }

    /// Whether the kinds are all in the mask, which then tells them.
    bool IsMask() const { return !m_map; }
    uint64_t Mask() const { return m_kinds; }

private:
    const OrderedMap<int32_t, bool>* m_map = nullptr;
    uint64_t m_kinds = 0;
};

}  // namespace

// Gives the live list itself, not a copy. FindTarget walks it directly; callers whose loop might
// change the list copy it first. Only the two troop lists take part, not the building lists.
const AIList& BattleSceneMgr::EnemiesOf(const Ref<AICharacterBase>& unit) const {
    return unit->IsAttacker() ? m_defender_troop_list : m_attacker_troop_list;
}

void BattleSceneMgr::Whereabouts::Follow(const AIList& list) {
    // A handle is its slot and generation and nothing else, so equal bytes are equal handles.
    static_assert(std::has_unique_object_representations_v<Ref<AICharacterBase>>);
    // What was read is stored by position in the list, so one unit added, removed or moved makes
    // all of it useless. Comparing the raw handles finds any such change cheaply, and the test for
    // an empty list keeps memcmp away from null data pointers.
    if (m_units.size() == list.size() &&
        (list.empty() || std::memcmp(m_units.data(), list.data(), list.size() * sizeof(Ref<AICharacterBase>)) == 0))
        return;
    // Sightings remember this number, so raising it tells each searcher that its distances belong
    // to an older list.
    ++m_generation;
    m_units = list;
    m_looks.resize(list.size());
    // Only the marks are cleared. The entries in m_looks may still hold old values and count only
    // where m_known is set.
    m_known.assign(list.size(), 0);
}

const BattleSceneMgr::Whereabouts::Unit& BattleSceneMgr::Whereabouts::LookAgain(size_t i, const AICharacterBase& unit) {
    // A position beyond the remembered list uses the one scratch entry, which the next such look
    // overwrites, so the returned reference is only good until then.
    Unit& look = i < m_known.size() ? m_looks[i] : m_scratch;
    if (i < m_known.size()) {
        // When either epoch has moved, all marks are dropped and the new epochs noted, but only
        // the unit asked for is read again. The rest are read when they are next needed.
        if (m_placement_epoch != engine::PlacementEpoch() || m_state_epoch != AICharacterBase::StateEpoch()) {
            std::fill(m_known.begin(), m_known.end(), uint8_t{0});
            m_placement_epoch = engine::PlacementEpoch();
            m_state_epoch = AICharacterBase::StateEpoch();
        }
        m_known[i] = 1;
    }
    look = {unit.GetNode()->Position(), unit.GetCharacterType(), unit.IsDead(), unit.GetWidth(), unit.GetHeight()};
    return look;
}

BattleSceneMgr::Whereabouts& BattleSceneMgr::WhereaboutsOf(const AIList& list) {
    // The list is recognised by its address, and anything but the attacker list is taken for the
    // defender one. Pass the member lists themselves: a copy of the attackers would land in the
    // defenders' cache.
    Whereabouts& whereabouts = &list == &m_attacker_troop_list ? m_attacker_whereabouts : m_defender_whereabouts;
    whereabouts.Follow(list);
    return whereabouts;
}

const BattleSceneMgr::Sightings::Sighting& BattleSceneMgr::Sightings::SeeAgain(
    size_t i, const AICharacterBase& unit, Whereabouts& places, BattleUtil::AttackerDistances& distances) {
    Sighting& seen = i < m_known.size() ? m_seen[i] : m_scratch;
    if (i < m_known.size()) {
        if (!IsCurrent()) {
            std::fill(m_known.begin(), m_known.end(), uint8_t{0});
            // The chain is built from these distances and goes with them; kept, it would steer
            // Search by outdated places.
            m_chain_known = false;
            m_placement_epoch = engine::PlacementEpoch();
            m_state_epoch = AICharacterBase::StateEpoch();
        }
        m_known[i] = 1;
    }
    const Whereabouts::Unit& look = places.Look(i, unit);
    seen = {distances.WorldDistanceTo(look.m_place, look.m_width, look.m_height), look.m_type, look.m_dead};
    return seen;
}

BattleSceneMgr::Sightings& BattleSceneMgr::SightingsOf(const Ref<AICharacterBase>& searcher,
                                                       const Whereabouts& places) {
    Sightings& sightings = m_sightings[searcher.Id()];
    // The entry is kept per searcher id, and one searcher may look at different lists over time.
    // Another list, generation or size means that the positions no longer name the same units, so
    // marks and chain are both dropped. The epochs are checked later, when a unit is seen.
    if (sightings.m_places != &places || sightings.m_generation != places.m_generation ||
        sightings.m_known.size() != places.m_units.size()) {
        sightings.m_places = &places;
        sightings.m_generation = places.m_generation;
        sightings.m_seen.resize(places.m_units.size());
        sightings.m_known.assign(places.m_units.size(), 0);
        sightings.m_chain_known = false;
    }
    return sightings;
}

// While every look moves the bar, the bar stands at the nearest unit looked at so far, so the units looked at are
// those nearer than every unit before them: the chain, which holds while the sightings do. A unit that has gone since
// only matters when it is in the chain, and a look that leaves the bar goes on unit by unit.
template <class Look>
void BattleSceneMgr::Search(const Ref<AICharacterBase>& searcher, const AIList& list,
                            const OrderedMap<int32_t, bool>* exclude, Look look) {
    // Calls look for living, allowed units that are nearer than the bar. If look returns true the
    // bar moves to that unit and only nearer ones follow; if it returns false the bar stays, and
    // farther units still get their turn.
    Whereabouts& places = WhereaboutsOf(list);
    Sightings& sightings = SightingsOf(searcher, places);
    BattleUtil::AttackerDistances distances(searcher);
    const Exclusions exclusions(exclude);
    float bar = std::numeric_limits<float>::infinity();
    size_t from = 0;
    // The chain is reused only for the same excluded kinds and unmoved epochs. Exclusions held as
    // a map have no mask to compare, so such searches walk the list in full.
    if (sightings.m_chain_known && exclusions.IsMask() && sightings.m_chain_kinds == exclusions.Mask() &&
        sightings.IsCurrent()) {
        // If the chain runs to its end nothing is left to look at, and the loop further down is
        // skipped.
        from = list.size();
        for (const uint32_t i : sightings.m_chain) {
            const AICharacterBase* unit = list[i].Get();
            if (!unit) {
                // The walk resumes at the gone unit itself. Units before it need no second look,
                // as none was nearer than the bar.
                from = i;
                break;
            }
            const float world = sightings.m_seen[i].m_world;
            if (!(world < bar))
                continue;
            // With distances 9, 5, 7, 3 the chain holds positions 0, 1 and 3. If look refuses the
            // 5, the bar stays at 9 and the 7 at position 2 must be offered too, though it is not
            // in the chain, so the walk goes on from there.
            if (!look(i, *unit, world)) {
                from = i + 1;
                break;
            }
            bar = world;
            // The look runs the caller's code, which may have moved an epoch. The stored distances
            // are then out of date, and the remaining units are seen again one by one.
            if (!sightings.IsCurrent()) {
                from = i + 1;
                break;
            }
        }
    }
    // A chain must cover the list from its start, so a walk that begins partway does not build
    // one.
    const bool chaining = from == 0 && exclusions.IsMask();
    const uint64_t placement_epoch = engine::PlacementEpoch(), state_epoch = AICharacterBase::StateEpoch();
    std::vector<uint32_t> chain;
    float chain_bar = std::numeric_limits<float>::infinity();
    for (size_t i = from; i < list.size(); ++i) {
        const AICharacterBase* unit = list[i].Get();
        if (!unit)
            continue;
        const Sightings::Sighting& seen = sightings.See(i, *unit, places, distances);
        if (exclusions.Contains(seen.m_type) || seen.m_dead)
            continue;
        const float world = seen.m_world;
        // chain_bar follows distance alone and ignores what look answers, so the finished chain
        // serves any later search by this searcher, whatever its look decides.
        if (chaining && world < chain_bar) {
            chain.push_back(static_cast<uint32_t>(i));
            chain_bar = world;
        }
        if (world < bar && look(i, *unit, world))
            bar = world;
    }
    // The chain is kept only if both epochs are the same as before the walk and the sightings were
    // taken in them. Otherwise it could mix distances from before and after a move.
    if (chaining && sightings.IsCurrent() && placement_epoch == engine::PlacementEpoch() &&
        state_epoch == AICharacterBase::StateEpoch() && sightings.m_placement_epoch == placement_epoch &&
        sightings.m_state_epoch == state_epoch) {
        sightings.m_chain = std::move(chain);
        sightings.m_chain_kinds = exclusions.Mask();
        sightings.m_chain_known = true;
    }
}

Ref<AICharacterBase> BattleSceneMgr::FindTarget(Ref<AICharacterBase> attacker,
                                                const OrderedMap<int32_t, bool>* exclude) {
    // Asking for an attack point moves nobody and changes no list, so the live list is walked and what the search
    // saw of each unit holds for the next.
    const AIList& enemies = EnemiesOf(attacker);
    float best = std::numeric_limits<float>::max();
    Ref<AICharacterBase> found;
    Search(attacker, enemies, exclude, [&](size_t i, const AICharacterBase& candidate, float world) {
        const float distance = BattleUtil::AttackerDistances::SqrDistance(world);
        if (!(distance < best))
            return true;
        // Asked last, and only of a unit that would become the best. Returning false leaves the
        // bar where it is, so if the nearest enemy has no attack point for this attacker, a
        // farther one that has can still be found.
        if (!candidate.HasAttackPoint(attacker))
            return false;
        best = distance;
        found = enemies[i];
        return true;
    });
    return found;
}

}  // namespace kavo::battle

namespace kavo::battle {
namespace {

// Troops in these states are passed over by the signal orders, which would otherwise force them
// back to moving or idling.
bool IgnoresOrders(const AICharacterBase& troop) {
    const EnumAICharacterState state = troop.GetCurState();
    return state == EnumAICharacterState::Retreat || state == EnumAICharacterState::Win ||
           state == EnumAICharacterState::Die;
}

}  // namespace

void BattleSceneMgr::BuildingFindNearestTarget(Ref<AICharacterBase> attacker, int32_t attack_range,
                                               float& min_distance_sqr, Ref<AICharacterBase>& min_distance_ai,
                                               const OrderedMap<int32_t, bool>* exclude) {
    // The range is given in grid cells and turned once into a squared world length, so each unit
    // is compared without a square root.
    const float reach = BattleUtil::GridLengthToSqrWorldLength(static_cast<float>(attack_range));
    Search(attacker, m_attacker_troop_list, exclude, [&](size_t i, const AICharacterBase& /*troop*/, float world) {
        const float distance = BattleUtil::AttackerDistances::SqrDistance(world);
        // The two reference parameters are read as well as written: a unit must beat the distance
        // the caller brings in, and if none does both stay untouched. A caller can thus carry one
        // best result through several calls.
        if (distance <= reach && distance < min_distance_sqr) {
            min_distance_sqr = distance;
            min_distance_ai = m_attacker_troop_list[i];
        }
        // The bar may move even for a unit out of reach, since anything farther away would be out
        // of reach too.
        return true;
    });
}

Ref<AICharacterBase> BattleSceneMgr::FindBushTarget(Ref<AICharacterBase> bush) {
    const GridPtr top_right = bush->GetTopRightGrid();
    const GridPtr bottom_left = bush->GetBottomLeftGrid();
    if (!top_right || !bottom_left)
        return {};
    const Vector3 a = top_right->GetTopRightPosition();
    const Vector3 b = bottom_left->GetBottomLeftPosition();
    // The first tank that fits is returned, not the nearest, and attackers are tried before
    // defenders.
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
        // A building qualifies as soon as the circle touches its rectangle, but the ranking below
        // uses the distance to its position. A large building touched at its edge can therefore
        // lose to a smaller one whose position is closer.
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

// Collects units from the target's own side: attacker troops for an attacker, otherwise buildings
// first and then defender troops. Only units at the target's height count, and the height of the
// origin is ignored.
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
    // The circle is centred on the mine's cell. A mine without a cell finds nobody.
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

// Groups the enemies that aim at this unit and hold an attack point by their attack range. The
// result is a member that the next call clears, so use it before calling again, and hand its lists
// back with RecycleOccupyingAtkPointEnemyList so that they can be reused.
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
        // Lists are emptied before they enter the pool, because the next user appends without
        // clearing. Once m_ai_list_pool_live is false they are not pooled, and the map simply lets
        // go of them.
        entry.second->clear();
        if (m_ai_list_pool_live)
            m_ai_list_pool.push_back(entry.second);
    }
    m_occupying_atk_point_enemies.Clear();
}

bool BattleSceneMgr::IsGridCanPlaceTomb(const GridPtr& grid) const {
    if (!grid || m_tomb_data.empty())
        return false;
    // Cells count from 1 and are stored column by column: (1, 1) is entry 0, (1, 2) is entry 1 and
    // (2, 1) is entry AStarMap::Height. A zero marks a cell without a tomb.
    // FindNearestPlaceTombGrid writes with the same formula, so the two must stay alike.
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
    // The unit's cell is looked up again by its coordinates, so that the search starts from a cell
    // of m_solider_astar_map.
    const GridPtr cell =
        NearestFree(*m_solider_astar_map, centre ? m_solider_astar_map->GetGrid(centre->x, centre->y) : nullptr,
                    [this](const GridPtr& grid) { return IsGridCanPlaceTomb(grid); });
    // The cell is claimed at once, so the next unit to ask gets a different one.
    if (cell)
        m_tomb_data[static_cast<size_t>((cell->x - 1) * AStarMap::Height + (cell->y - 1))] = 1;
    return cell;
}

std::optional<Vector3> BattleSceneMgr::FindNonTombstoneGrid(int32_t x0, int32_t y0) {
    if (!m_solider_astar_map)
        return std::nullopt;
    // Uses the same search as FindNearestPlaceTombGrid but claims nothing, so asking again without
    // a change gives the same cell.
    const GridPtr cell = NearestFree(*m_solider_astar_map, m_solider_astar_map->GetGrid(x0, y0),
                                     [this](const GridPtr& grid) { return IsGridCanPlaceTomb(grid); });
    if (!cell)
        return std::nullopt;
    return cell->Pos;
}

// Only gathers the cells; the map itself is not touched here, and a cell passed twice is listed
// twice.
void BattleSceneMgr::SetSoliderAStarMapWalkable(const std::vector<GridPtr>& grids) {
    m_change_to_walkable_grid_list.insert(m_change_to_walkable_grid_list.end(), grids.begin(), grids.end());
}

void BattleSceneMgr::NotifySignalToGroundSingle(const GridPtr& grid, Ref<AICharacterBase> troop, float range) {
    if (!troop || IgnoresOrders(*troop) || !grid)
        return;
    // The order matters: the old state is left before the new one is set, and the destination,
    // distance and cleared target are in place before PreMove runs, so that it works from the new
    // order.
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
    // Destination, distance and target are set after PreIdle, so these are the values that stand
    // when the order is complete.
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
        // A troop that still has a target keeps its state and goes on with it. Only one without a
        // target is sent back to idle, but the signal flag is cleared for both.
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
    // Every bush gets the place and duration of the shake; how it responds is left to its
    // ExplodeShake.
    for (const Ref<AICharacterBase>& bush : AIList(m_defender_bush_list))
        if (bush)
            bush->ExplodeShake(location, duration);
}

// Dispatch calls this once, when the first troop is sent. The opening speed comes from the
// configuration, while closing passes a fixed 1.0.
void BattleSceneMgr::NotifyGeneralTower3Open() {
    for (const Ref<AICharacterBase>& tower : AIList(m_defender_tower_list))
        if (tower)
            tower->GeneralTower3Open(Config().general_tower3_attack_open_close_speed);
}

void BattleSceneMgr::NotifyGeneralTower3Close() {
    for (const Ref<AICharacterBase>& tower : AIList(m_defender_tower_list))
        if (tower)
            tower->GeneralTower3Close(1.0f);
}

}  // namespace kavo::battle
