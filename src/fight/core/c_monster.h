#pragma once

#include <functional>
#include <optional>

#include "fight/config/tables/ai_tables.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/core/c_creature.h"
#include "fight/core/fight_types.h"

namespace kavo {

class CAiMonster;

/// A non-hero creature of a fight: enemies, bosses, pillars, vehicles, drums, chests and barriers. Its kind tests
/// answer by its monster row; it carries the spawn data it came with, a death countdown before the scene drops it,
/// and a boss's attack boost after a time. Uids count from 1 in every fight.
class CMonster : public CCreature {
public:
    using PatrolCallback = std::function<void(int32_t patrolId, int32_t index)>;
    using ViewLoadCallback = std::function<void(CMonster&)>;

    /// Without a row for `typeId` the monster has no kind, props or view.
    CMonster(int32_t typeId, int64_t uid);

    bool IsPilar() const override { return HasType(3); }
    bool IsMonster() const override { return true; }
    bool IsPoliceCar() const override { return HasType(4); }
    bool IsCanDestroyPoliceCar() const override { return HasType(5); }
    bool IsOilDrum() const override { return HasType(6); }
    bool IsTreasureChest() const override { return HasType(7); }
    bool IsNormalMonster() const override { return HasType(1); }
    bool IsBoss() const override { return m_monsterCsv && m_monsterCsv->IsBoss; }
    /// A boss with a row in the boss display table.
    bool IsRealBoss() const override;
    bool IsBarrier() const override { return m_monsterCsv && m_monsterCsv->bIsBarrier; }
    bool EnterFrame(int32_t frameIndex) override;
    void FoldState(KavoGame::StateFold& fold) const override;
    bool CreateRenderInterface() override;
    void EnterScene(CMap& scene) override;
    void LeaveScene(CMap& scene) override;
    void DoStop() override;
    bool DoMove(KavoGame::Fixed speed, int32_t skillId, KavoGame::Vector2d dir, KavoGame::Fixed addSpeedTime,
                bool isBarrier, bool isClentChangeDir, int32_t from, MoveEnum moveEnum) override;
    int32_t GetModelID() const override { return m_monsterCsv ? m_monsterCsv->nNpcModelID : 0; }
    void ApplyAttrs(int32_t propType, int32_t nNewValue, int32_t nOldValue) override;
    void OnDie(CCreature* killer) override;
    int32_t GetSkillLvBySkillId(int32_t /*skillId*/) const override { return 1; }

    /// Type 1, 5 or 6 with a camp other than 0: what keeps a wave or a group open.
    bool IsCanKill() const;
    /// The row's values as initial props; a field battle (map type above 100) scales them by its difficulty.
    void SetPublicPropList();
    /// Starts the countdown to removal and shows the death effect.
    void EnterDie();
    /// Shows or hides the lock button over the head; only for monsters that can be locked.
    void SetCanFocus(bool canFocus);
    /// Places the model of a barrier monster, in world units and degrees; nothing without a creature view.
    void SetBarrierData(float posX, float posY, float posZ, float dir, float scaleX, float scaleY, float scaleZ);
    void OnPatrolReachPoint(int32_t patrolId, int32_t index);
    void OnPatrolEnd(int32_t patrolId, int32_t index);

    int32_t GetMonsterID() const { return m_monsterCsv ? m_monsterCsv->ID : 0; }
    int32_t GetConfigId() const { return m_MonsterID; }
    const std::vector<int32_t>* GetSkills() const { return m_monsterCsv ? &m_monsterCsv->lSkill : nullptr; }
    int32_t GetFaintPercent() const { return m_monsterCsv ? m_monsterCsv->FaintPercent : 0; }
    int32_t GetMonsterType() const { return m_monsterCsv ? m_monsterCsv->Type : 0; }
    int32_t GetRageAttackID() const { return m_monsterCsv ? m_monsterCsv->RageAttackID : 0; }
    int32_t GetRageSkillId() const { return m_monsterCsv ? m_monsterCsv->RageSkillId : 0; }
    bool GetShowInMipMap() const { return m_monsterCsv && m_monsterCsv->ShowInMipMap; }
    const KavoGame::MonsterCSV* GetRow() const { return m_monsterCsv ? &*m_monsterCsv : nullptr; }
    const KavoGame::MonsterAICSV* GetAi() const { return m_MonsterAICSV ? &*m_MonsterAICSV : nullptr; }
    int32_t GetAiId() const { return m_monsterCsv ? m_monsterCsv->lai : 0; }
    KavoGame::Vector2d GetDefaultPos() const { return m_DefaultPos; }
    void SetDefaultPos(KavoGame::Vector2d pos) { m_DefaultPos = pos; }
    int32_t GetDefaultSpeed() const { return m_monsterCsv ? m_monsterCsv->lMoveSpeed : 0; }
    int32_t GetPatrolId() const { return m_PatrolId; }
    void SetPatrolId(int32_t id) { m_PatrolId = id; }
    void SetTeamTaunt(int64_t uid) { TeamTauntTargetId = uid; }
    void SetLastRandTime(int32_t frame) { LastRandMoveTime = frame; }
    void SetSpawnGroupId(int32_t id) { SpawnGroupId = id; }
    void SetShotId(int32_t id) { ShotId = id; }
    void SetTeamId(int32_t id) { TeamId = id; }
    void SetIsSummon(bool summon) { IsSummon = summon; }
    void SetPauseAi(bool pause) { PauseAi = pause; }
    void SetBornAnimId(int32_t id) { m_BornAnimId = id; }
    void SetViewLoadEvent(ViewLoadCallback callback) { onViewLoadEvent = std::move(callback); }
    void RegisterPatrolPosEvent(PatrolCallback callback) { PatrolPosEvent = std::move(callback); }
    void UnRegisterPatrolPosEvent() { PatrolPosEvent = nullptr; }
    void RegisterPatrolEndEvent(PatrolCallback callback) { PatrolEndEvent = std::move(callback); }
    void UnRegisterPatrolEndEvent() { PatrolEndEvent = nullptr; }
    /// The monster's brain, once it has entered a scene with an AI row; tests and the AI install it.
    const std::shared_ptr<CAiMonster>& GetAiMonster() const { return m_AiMonster; }
    void SetAiMonster(std::shared_ptr<CAiMonster> brain) { m_AiMonster = std::move(brain); }
    /// Whether the monster's brain is paused; false without a brain.
    bool IsAiPaused() const;
    int32_t GetBeginDieFrameIndex() const { return m_BeginDieFrameIndex; }
    int32_t GetCreateObjFrameIndex() const { return m_CreateObjFrameIndex; }
    /// The lock marker of the head, for monsters whose row lets them be locked.
    bool GetCanFocus() const { return CanFocus; }

    int32_t SpawnGroupId = 0;
    int32_t ShotId = 0;
    int32_t TeamId = 0;
    int32_t LastRandMoveTime = 0;
    int32_t PatrolType = 0;
    int64_t TeamTauntTargetId = -1;
    bool IsSummon = false;
    bool CanFocus = false;
    bool PauseAi = false;
    PatrolCallback PatrolPosEvent;
    PatrolCallback PatrolEndEvent;

private:
    bool HasType(int32_t type) const { return m_monsterCsv && m_monsterCsv->Type == type; }
    void SendMiniMap(int32_t eventType);
    void ReportDeath();

    float mCheckNearDis = -1;
    int32_t mDelayDieFrameMs = -1;
    int32_t mInteractBuildEffectHid = 0;
    std::shared_ptr<CAiMonster> m_AiMonster;
    int32_t m_LifeTime = 0;
    int32_t m_CreateObjFrameIndex = 0;
    /// Copies, so that a reload of the tables leaves the monster as it was made.
    std::optional<KavoGame::MonsterCSV> m_monsterCsv;
    std::optional<KavoGame::MonsterAICSV> m_MonsterAICSV;
    int32_t m_MonsterID = 0;
    int32_t m_BeginDieFrameIndex = 0;
    int32_t m_PatrolId = 0;
    KavoGame::Vector2d m_DefaultPos;
    bool _canAddAtkAfterSeconds = false;
    int32_t _addAtkAfterSeconds = 0;
    ViewLoadCallback onViewLoadEvent;
};

}  // namespace kavo
