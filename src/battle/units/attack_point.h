#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "platform/engine/maths.h"
#include "platform/engine/ref.h"

namespace kavo::battle {

class AICharacterBase;
class AttackPointMgr;
class BattleSceneMgr;

/// One place on the ring round a target where one attacker stands. Slots come from a pool shared by the battle.
class AttackPoint {
public:
    AttackPointMgr* Mgr() const { return m_mgr; }
    void SetMgr(AttackPointMgr* mgr) { m_mgr = mgr; }
    Vector3 Pos() const { return m_pos; }
    void SetPos(Vector3 pos);
    /// The number of the cell under the position, 0 off the field.
    int32_t PositionId() const { return m_position_id; }
    Vector3 NormalizedDir() const { return m_normalized_dir; }
    void SetNormalizedDir(Vector3 dir) { m_normalized_dir = dir; }
    bool Linecast() const { return m_linecast; }
    void SetLinecast(bool linecast) { m_linecast = linecast; }

    void SetOccupied(Ref<AICharacterBase> character) { _mOccupyingCharacter = character; }
    bool IsOccupied() const { return static_cast<bool>(_mOccupyingCharacter); }
    Ref<AICharacterBase> GetOccupyingCharacter() const { return _mOccupyingCharacter; }
    void Reset();

private:
    // The owning manager lives as long as its unit; a slot never outlives the ring that holds it.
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
class AttackPointMgr {
public:
    static void Init() { InitPool(); }
    static void UnInit() { UnInitPool(); }
    static void InitPool();
    static void UnInitPool();

    void SetAttachedAI(Ref<AICharacterBase> ai) { m_attached_ai = ai; }
    OrderedMap<int32_t, std::vector<AttackPointPtr>>& GetAttackPointDic() { return m_atk_range_grid_dic; }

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
    OrderedMap<int32_t, std::vector<AttackPointPtr>> m_atk_range_grid_dic;
    OrderedMap<int32_t, int32_t> m_using_atk_point_count;
    OrderedMap<int32_t, Vector3> m_last_gen_point_pos_dict;

private:
    static AttackPointPtr Take();
    static void Recycle(const AttackPointPtr& point);
    void FreeRing(std::vector<AttackPointPtr>& ring);
    bool IsSlotWalkable(const AttackPoint& point, const AICharacterBase& ai) const;
};

}  // namespace kavo::battle
