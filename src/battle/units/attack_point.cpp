/*
 * Keeps the places round a unit where its attackers stand, one ring of slots for each attack
 * range. An attacker asks `HasAttackPoint` whether a ring has room and takes a slot with
 * `GetAttackPoint`; both generate the ring when there is none. Slots are drawn from a shared pool
 * and go back to it, blank, when a ring is cleared. `m_version` steps up with changes to slots,
 * holders and reservations, and a kept answer counts only while its version and the map's epochs
 * are still the current ones.
 */
#include "battle/units/attack_point.h"

#include <limits>
#include <optional>

#include "battle/data/rts_battle_util.h"
#include "battle/units/ai_character_base.h"
#include "platform/engine/node.h"
#include "platform/pathfinding/path_grid.h"

namespace kavo::battle {
namespace {

// The free slots of the battle; null between battles, when slots are made and dropped without a pool.
std::unique_ptr<std::vector<AttackPointPtr>> m_atk_point_pool;

std::unique_ptr<std::vector<AttackPointPtr>>& Pool() {
    return m_atk_point_pool;
}

// A unit that lacks a corner cell uses its centre for that corner.
Vector3 CornerOr(const GridPtr& cell, Vector3 (Grid::*corner)() const, Vector3 fallback) {
    return cell ? ((*cell).*corner)() : fallback;
}

}  // namespace

// Both the manager that loses the slot and the one that gains it must drop their kept answers.
void AttackPoint::SetMgr(AttackPointMgr* mgr) {
    if (m_mgr)
        m_mgr->NoteChange();
    m_mgr = mgr;
    if (m_mgr)
        m_mgr->NoteChange();
}

void AttackPoint::SetPos(Vector3 pos) {
    if (m_mgr)
        m_mgr->NoteChange();
    m_pos = pos;
    // The walkability checks look the cell up by this number, so it has to change together with
    // the position.
    m_position_id = RTSBattleUtil::GetPositionId(pos);
}

void AttackPoint::SetOccupied(Ref<AICharacterBase> character) {
    // Giving a slot to the character that already holds it changes nothing, so kept answers
    // survive.
    if (m_mgr && character != _mOccupyingCharacter)
        m_mgr->NoteChange();
    _mOccupyingCharacter = character;
}

void AttackPoint::Reset() {
    // Detaching first tells the old manager once; the steps after it then have no manager to tell.
    SetMgr(nullptr);
    SetPos(Vector3(0));
    m_normalized_dir = Vector3(0);
    _mOccupyingCharacter = {};
    m_linecast = false;
}

// Slots are shared and can outlive the manager in their holders' hands, so they must not keep a
// pointer to it. Those that now belong to another manager are left alone.
AttackPointMgr::~AttackPointMgr() {
    for (const auto& [range, ring] : m_atk_range_grid_dic)
        for (const AttackPointPtr& point : ring)
            if (point->Mgr() == this)
                point->SetMgr(nullptr);
}

void AttackPointMgr::InitPool() {
    Pool() = std::make_unique<std::vector<AttackPointPtr>>();
}

void AttackPointMgr::UnInitPool() {
    Pool().reset();
}

AttackPointPtr AttackPointMgr::Take() {
    auto& pool = Pool();
    if (!pool || pool->empty())
        return std::make_shared<AttackPoint>();
    AttackPointPtr point = std::move(pool->back());
    pool->pop_back();
    return point;
}

void AttackPointMgr::Recycle(const AttackPointPtr& point) {
    // Blanked before pooling, because `Take` hands slots out as they are.
    point->Reset();
    if (Pool())
        Pool()->push_back(point);
}

void AttackPointMgr::ReserveAttackPoint(int32_t range) {
    NoteChange();
    m_using_atk_point_count[range] += 1;
}

void AttackPointMgr::ReleaseAttackPoint(int32_t range) {
    // Releasing a range that was never reserved does nothing and makes no entry.
    if (int32_t* count = m_using_atk_point_count.Find(range)) {
        NoteChange();
        *count -= 1;
    }
}

int32_t AttackPointMgr::ReservedCount(int32_t range) const {
    return m_using_atk_point_count.Get(range, 0);
}

bool AttackPointMgr::IsSlotWalkable(const AttackPoint& point, const AICharacterBase& ai) const {
    return ai.m_astar_map &&
           ai.m_astar_map->IsGridWalkable(ai.m_astar_map->FindGridById(point.PositionId()), ai.TraversableTags());
}

// Compares everything a look depends on; `m_look` is its result and takes no part.
bool AttackPointMgr::Answer::SameTerms(const Answer& other) const {
    return m_version == other.m_version && m_range == other.m_range && m_tags == other.m_tags && m_map == other.m_map &&
           m_graph == other.m_graph && m_graph_width == other.m_graph_width && m_graph_depth == other.m_graph_depth &&
           m_walkability_epoch == other.m_walkability_epoch && m_cells_epoch == other.m_cells_epoch;
}

AttackPointMgr::Answer AttackPointMgr::TermsOf(const AICharacterBase& unit, int32_t range) const {
    Answer terms;
    terms.m_range = range;
    terms.m_tags = unit.TraversableTags();
    terms.m_map = unit.m_astar_map.get();
    if (terms.m_map) {
        if (const pathfinding::PathGrid* graph = terms.m_map->m_grid_graph.Get()) {
            terms.m_graph = graph;
            terms.m_graph_width = graph->Width();
            terms.m_graph_depth = graph->Depth();
        }
    }
    terms.m_version = m_version;
    terms.m_walkability_epoch = pathfinding::PathGrid::WalkabilityEpoch();
    terms.m_cells_epoch = AStarMap::CellsEpoch();
    return terms;
}

AttackPointMgr::RingLook AttackPointMgr::LookAt(const AICharacterBase& unit, int32_t range,
                                                const std::vector<AttackPointPtr>& ring) const {
    // Reservations are weighed before the slots: with 12 slots and 12 reservations the ring is
    // full even if nobody stands there yet, while with 11 the slots are searched.
    if (const int32_t* count = m_using_atk_point_count.Find(range);
        count && *count >= static_cast<int32_t>(ring.size()))
        return RingLook::Full;
    if (const AStarMap* map = unit.m_astar_map.get()) {
        // The slots are looked at in the unit's walking terms, which the look does not change.
        std::optional<uint32_t> tags;
        for (const AttackPointPtr& point : ring) {
            if (point->IsOccupied())
                continue;
            // The tags are fetched once, at the first unoccupied slot, so a fully occupied ring
            // never asks for them.
            if (!tags)
                tags = unit.TraversableTags();
            if (map->IsGridWalkable(map->FindGridById(point->PositionId()), *tags))
                return RingLook::Free;
        }
    }
    return RingLook::Taken;
}

AttackPointMgr::RingLook AttackPointMgr::LookAtRing(const AICharacterBase& unit, int32_t range) {
    const Answer terms = TermsOf(unit, range);
    for (const Answer& answer : m_answers) {
        // Only the other two answers are kept: an entry that says `Taken` holds none.
        if (answer.m_look == RingLook::Taken || !answer.SameTerms(terms))
            continue;
        if (m_audit) {
            ++m_audit->m_kept;
            // `At` finds the ring, since clearing it would have raised the version and the answer
            // would not have matched.
            m_audit->m_wrong += LookAt(unit, range, m_atk_range_grid_dic.At(range)) != answer.m_look ? 1 : 0;
        }
        return answer.m_look;
    }
    const std::vector<AttackPointPtr>* ring = m_atk_range_grid_dic.Find(range);
    if (!ring) {
        GenerateAttackPointByAttackRange(range, unit.m_attack_point_sparse);
        ring = &m_atk_range_grid_dic.At(range);
    }
    const RingLook look = LookAt(unit, range, *ring);
    // Taken slots come free unseen when their holders are destroyed, so only the other two answers are kept. The
    // terms are read after the look, which may have made the ring.
    if (look != RingLook::Taken) {
        // The entries are overwritten in turn, 0, 1, 2, 3 and then 0 again, so the oldest kept
        // answer goes first.
        Answer& kept = m_answers[m_next_answer];
        m_next_answer = static_cast<uint8_t>((m_next_answer + 1) % m_answers.size());
        kept = TermsOf(unit, range);
        kept.m_look = look;
    }
    return look;
}

bool AttackPointMgr::HasAttackPoint(Ref<AICharacterBase> ai) {
    const AICharacterBase& unit = *ai;
    const int32_t range = unit.GetAttackRange();
    switch (LookAtRing(unit, range)) {
        case RingLook::Full:
            return false;
        case RingLook::Free:
            return true;
        case RingLook::Taken:
            break;
    }
    if (m_attached_ai && m_attached_ai->IsNeedReGenerateAttackPoint(range)) {
        // The old ring must go first, because generating returns early while the range still has
        // one. Clearing also makes the holders of the old slots give them up.
        ClearAttackPoint(range);
        GenerateAttackPoint(ai);
        return true;
    }
    return false;
}

// Takes the nearest free slot that the unit can walk on. When all such slots are held, it copies
// the nearest held one and adds the copy to the ring, so two units share a place but each has its
// own slot. Null means that no slot of the ring is walkable for this unit.
AttackPointPtr AttackPointMgr::GetAttackPoint(Ref<AICharacterBase> ai) {
    GenerateAttackPoint(ai);
    std::vector<AttackPointPtr>& ring = m_atk_range_grid_dic.At(ai->GetAttackRange());
    const Vector3 from = ai->GetNode()->Position();
    auto nearest = [&](bool free_only) -> AttackPointPtr {
        AttackPointPtr best;
        float best_distance = std::numeric_limits<float>::max();
        for (const AttackPointPtr& point : ring) {
            if ((free_only && point->IsOccupied()) || !IsSlotWalkable(*point, *ai))
                continue;
            const Vector3 d = point->Pos() - from;
            // Squared distances order the slots just as well and save the root; on a tie the
            // earlier slot stays.
            const float distance = glm::dot(d, d);
            if (distance < best_distance) {
                best_distance = distance;
                best = point;
            }
        }
        return best;
    };
    AttackPointPtr chosen = nearest(true);
    if (!chosen) {
        const AttackPointPtr shared = nearest(false);
        if (!shared)
            return nullptr;
        chosen = CloneAttackPoint(shared);
        NoteChange();
        // The ring grows by one, which also raises the count at which `LookAt` calls it full.
        ring.push_back(chosen);
    }
    chosen->SetOccupied(ai);
    return chosen;
}

// Rings are keyed by range alone, so the first unit to ask sets the spacing for later units of the
// same range.
void AttackPointMgr::GenerateAttackPoint(Ref<AICharacterBase> ai) {
    if (m_atk_range_grid_dic.Contains(ai->GetAttackRange()))
        return;
    GenerateAttackPointByAttackRange(ai->GetAttackRange(), ai->m_attack_point_sparse);
}

void AttackPointMgr::GenerateAttackPointByAttackRange(int32_t range, float sparse) {
    if (m_atk_range_grid_dic.Contains(range))
        return;
    NoteChange();
    constexpr float u = AStarMap::GridUnit;
    // Ranges 0 and 1 give the same ring, one grid unit out.
    const float r = u * static_cast<float>(std::max(1, range));
    const float spacing = u * sparse;
    const AICharacterBase& owner = *m_attached_ai;
    const Vector3 centre = owner.GetNode()->Position();
    const Vector3 tl = CornerOr(owner.GetTopLeftGrid(), &Grid::GetTopLeftPosition, centre);
    const Vector3 tr = CornerOr(owner.GetTopRightGrid(), &Grid::GetTopRightPosition, centre);
    const Vector3 br = CornerOr(owner.GetBottomRightGrid(), &Grid::GetBottomRightPosition, centre);
    const Vector3 bl = CornerOr(owner.GetBottomLeftGrid(), &Grid::GetBottomLeftPosition, centre);
    // An outline of eight edges: the four sides pushed outwards, joined by slanted edges across
    // the corners. The ninth vertex repeats the first to close it.
    const Vector3 vertices[] = {tl + Vector3(0, 0, -r), tr + Vector3(0, 0, -r), tr + Vector3(-r, 0, 0),
                                br + Vector3(-r, 0, 0), br + Vector3(0, 0, r),  bl + Vector3(0, 0, r),
                                bl + Vector3(r, 0, 0),  tl + Vector3(r, 0, 0),  tl + Vector3(0, 0, -r)};
    std::vector<AttackPointPtr> ring;
    float carry = 0;
    // A spacing of 0 would never advance along an edge, so it yields an empty ring instead.
    for (int32_t i = 0; i < 8 && spacing > 0; ++i) {
        const Vector3 a = vertices[i], b = vertices[i + 1];
        const float length = glm::length(b - a);
        const Vector3 d = length > 0 ? (b - a) / length : Vector3(0);
        float distance = carry;
        for (; distance < length; distance += spacing) {
            const Vector3 position = a + d * distance;
            // Places off the field are skipped but still use up their spacing, which leaves a gap
            // there.
            if (RTSBattleUtil::GetPositionId(position) == 0)
                continue;
            AttackPointPtr point = Take();
            point->SetMgr(this);
            point->SetPos(position);
            point->SetNormalizedDir(d);
            ring.push_back(std::move(point));
        }
        // The rest of a step is carried round the corner to keep the spacing even. With spacing 2
        // and an edge of 5, slots fall at 0, 2 and 4, the next would be at 6, and the following
        // edge starts 1 in.
        carry = distance - length;
    }
    // Where the outline closes, the last slot may land almost on the first; it is dropped when
    // nearer than half a spacing.
    if (ring.size() >= 2 && glm::length(ring.back()->Pos() - ring.front()->Pos()) < spacing * 0.5f)
        Recycle(ring.back()), ring.pop_back();
    // An empty ring is stored too, so it is not generated again until it is cleared.
    m_atk_range_grid_dic.Set(range, std::move(ring));
    m_last_gen_point_pos_dict.Set(range, centre);
}

// The holder is not copied: the clone comes out free, for the caller to assign.
AttackPointPtr AttackPointMgr::CloneAttackPoint(const AttackPointPtr& point) {
    AttackPointPtr clone = Take();
    clone->SetMgr(point->Mgr());
    clone->SetPos(point->Pos());
    clone->SetNormalizedDir(point->NormalizedDir());
    clone->SetLinecast(point->Linecast());
    return clone;
}

void AttackPointMgr::FreeRing(std::vector<AttackPointPtr>& ring) {
    for (const AttackPointPtr& point : std::vector<AttackPointPtr>(ring)) {
        // The holder lets go before the slot is blanked, as `Recycle` erases who held it.
        if (const Ref<AICharacterBase> occupant = point->GetOccupyingCharacter())
            occupant->FreeAttackPoint();
        Recycle(point);
    }
}

void AttackPointMgr::ClearAttackPoint(int32_t range) {
    std::vector<AttackPointPtr>* ring = m_atk_range_grid_dic.Find(range);
    if (!ring)
        return;
    NoteChange();
    // The ring leaves the map before its holders are told, so whatever they do to this manager
    // meanwhile cannot disturb the list being walked. Reservation counts stay as they are.
    std::vector<AttackPointPtr> taken = std::move(*ring);
    m_atk_range_grid_dic.Remove(range);
    m_last_gen_point_pos_dict.Remove(range);
    FreeRing(taken);
}

void AttackPointMgr::ClearAllAttackPoint() {
    for (const int32_t range : m_atk_range_grid_dic.Keys())
        ClearAttackPoint(range);
    NoteChange();
    m_atk_range_grid_dic.Clear();
}

Vector3 AttackPointMgr::GetLastGenPointPos(int32_t range) const {
    // A range without a ring gives `InvalidPos`, which callers must tell apart from a real place.
    return m_last_gen_point_pos_dict.Get(range, AICharacterBase::InvalidPos);
}

}  // namespace kavo::battle
