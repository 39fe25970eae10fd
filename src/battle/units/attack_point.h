#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "platform/engine/maths.h"
#include "platform/engine/ref.h"

namespace kavo::pathfinding {
class PathGrid;
}

namespace kavo::battle {

class AICharacterBase;
class AStarMap;
class AttackPointMgr;
class BattleSceneMgr;

/// One place on the ring round a target where one attacker stands. Slots come from a pool shared by the battle.
/// Each change of a slot is a change of its manager's slots.
class AttackPoint {
public:
    AttackPointMgr* Mgr() const { return m_mgr; }
    void SetMgr(AttackPointMgr* mgr);
    Vector3 Pos() const { return m_pos; }
    void SetPos(Vector3 pos);
    /// The number of the cell under the position, 0 off the field.
    int32_t PositionId() const { return m_position_id; }
    Vector3 NormalizedDir() const { return m_normalized_dir; }
    void SetNormalizedDir(Vector3 dir) { m_normalized_dir = dir; }
    bool Linecast() const { return m_linecast; }
    void SetLinecast(bool linecast) { m_linecast = linecast; }

    void SetOccupied(Ref<AICharacterBase> character);
    bool IsOccupied() const { return static_cast<bool>(_mOccupyingCharacter); }
    Ref<AICharacterBase> GetOccupyingCharacter() const { return _mOccupyingCharacter; }
    void Reset();

private:
    // The owning manager lives as long as its unit, and forgets the slots that its holders keep longer.
    AttackPointMgr* m_mgr = nullptr;
    Vector3 m_pos{0};
    int32_t m_position_id = 0;
    Vector3 m_normalized_dir{0};
    Ref<AICharacterBase> _mOccupyingCharacter;
    bool m_linecast = false;
};

using AttackPointPtr = std::shared_ptr<AttackPoint>;

/// The attack slots round one unit: a ring per attack range of the units that come for it, rebuilt when the unit
/// has moved, and a count of reservations per range.
///
/// What `HasAttackPoint` finds of a ring, free slots or a full count, holds until the slots, their holders or the
/// reservations change, or the cells that the slots stand on: so it is kept for the next question on the same terms,
/// which then reads neither the slots nor the cells. A slot that is taken can come free without a change here, when
/// its holder is destroyed, so an answer that found none free is never kept.
class AttackPointMgr {
public:
    AttackPointMgr() = default;
    AttackPointMgr(const AttackPointMgr&) = delete;
    AttackPointMgr& operator=(const AttackPointMgr&) = delete;
    ~AttackPointMgr();

    static void Init() { InitPool(); }
    static void UnInit() { UnInitPool(); }
    static void InitPool();
    static void UnInitPool();

    void SetAttachedAI(Ref<AICharacterBase> ai) { m_attached_ai = ai; }
    /// The rings, to be changed by the caller.
    OrderedMap<int32_t, std::vector<AttackPointPtr>>& GetAttackPointDic() {
        NoteChange();
        return m_atk_range_grid_dic;
    }
    /// Forgets what the slots were found to be: they, their holders or the reservations have changed.
    void NoteChange() { ++m_version; }

    void ReserveAttackPoint(int32_t range);
    void ReleaseAttackPoint(int32_t range);
    int32_t ReservedCount(int32_t range) const;
    bool HasAttackPoint(Ref<AICharacterBase> ai);
    /// The slot given to `ai`, already occupied by it, or null.
    AttackPointPtr GetAttackPoint(Ref<AICharacterBase> ai);
    void GenerateAttackPoint(Ref<AICharacterBase> ai);
    void GenerateAttackPointByAttackRange(int32_t range, float sparse);
    AttackPointPtr CloneAttackPoint(const AttackPointPtr& point);
    void ClearAttackPoint(int32_t range);
    void ClearAllAttackPoint();
    Vector3 GetLastGenPointPos(int32_t range) const;

    Ref<BattleSceneMgr> BattleMgr;
    Ref<AICharacterBase> m_attached_ai;
    // The rings and the reservations change through the methods, which keep what was found of them.
    OrderedMap<int32_t, std::vector<AttackPointPtr>> m_atk_range_grid_dic;
    OrderedMap<int32_t, int32_t> m_using_atk_point_count;
    OrderedMap<int32_t, Vector3> m_last_gen_point_pos_dict;
    /// Counts of kept answers given, each also checked against a fresh look, and of those that the look denied.
    struct AnswerAudit {
        int64_t m_kept = 0;
        int64_t m_wrong = 0;
    };
    /// When set, every kept answer is checked and counted here.
    AnswerAudit* m_audit = nullptr;

private:
    /// What a look at the ring of one range found: a full count, a free slot that the asker may enter, or none.
    enum class RingLook : uint8_t { Full, Free, Taken };
    /// The terms of a look, and when it was taken: it holds for the same terms while the slots and every cell stand.
    struct Answer {
        int32_t m_range = 0;
        uint32_t m_tags = 0;
        const AStarMap* m_map = nullptr;
        const pathfinding::PathGrid* m_graph = nullptr;
        int32_t m_graph_width = 0;
        int32_t m_graph_depth = 0;
        uint64_t m_version = 0;
        uint64_t m_walkability_epoch = 0;
        uint64_t m_cells_epoch = 0;
        RingLook m_look = RingLook::Taken;

        bool SameTerms(const Answer& other) const;
    };
    /// Looks at the ring of `range` as `unit` would use it, generating the ring when there is none.
    RingLook LookAtRing(const AICharacterBase& unit, int32_t range);
    RingLook LookAt(const AICharacterBase& unit, int32_t range, const std::vector<AttackPointPtr>& ring) const;
    Answer TermsOf(const AICharacterBase& unit, int32_t range) const;

    static AttackPointPtr Take();
    static void Recycle(const AttackPointPtr& point);
    void FreeRing(std::vector<AttackPointPtr>& ring);
    bool IsSlotWalkable(const AttackPoint& point, const AICharacterBase& ai) const;

    uint64_t m_version = 0;
    std::array<Answer, 4> m_answers;
    uint8_t m_next_answer = 0;
};

}  // namespace kavo::battle
