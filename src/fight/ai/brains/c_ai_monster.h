#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/logic/vector2d.h"
#include "fight/ai/brains/c_ai_creature.h"
#include "fight/core/c_thing.h"

namespace kavo {

class CMonster;

/// The brain of a monster with an AI row: it walks its patrol route, scans for enemies at its interval and shares
/// them with its team, runs at an enemy until a skill reaches, casts by distance, by rage or from a boss sequence,
/// walks home when lured past its leash and wanders round its spawn point while idle. Times are milliseconds at 32
/// a frame; distances are whole units of the fight's fixed point.
class CAiMonster : public CAiCreature {
public:
    /// Beyond this many units the brain drops its enemy.
    static constexpr int32_t s_ResetApproachDis = 100;
    /// Milliseconds between two re-plans while running.
    static constexpr int32_t s_RePlanInterval = 1000;

    CAiMonster();

    void Init() override;
    void FoldState(KavoGame::StateFold& fold) const override;
    void AiLogicIdle(int32_t frameId) override;
    void AiLogicCombat(int32_t frameId) override;
    void AiLogicPatrol(int32_t frameId) override;
    void AiLogicApproach(int32_t frameId) override;

    bool ToIdle() override;
    bool ToApproachtar();
    SystemMessageKey ToSkill(CCreature& obj);
    int32_t SelectSkill(CCreature& obj);
    /// -1 without skills, or when a skill of the list has no row.
    int32_t ChangeSkillFromDistance(const CCreature& obj) const;
    int32_t GetSkillFromFixedSkillSeq();
    bool GetBestPos(KavoGame::Vector2d& tar);
    bool ScanEnemy(int32_t frameId);
    bool HasEnemy() const;
    /// A living enemy only.
    void SetCurEnemy(const CCreature* enemy);
    /// Also ends the team's taunt on it.
    void DelEnemy() override;
    /// The player with the highest taunt ratio becomes the enemy of the owner and its team.
    void InitTarget();
    void InitFixedSkillSequence();
    bool StartPatrol();
    void PatrolEnd();
    std::vector<int32_t> GetSkills() const;
    std::vector<int32_t> GetSkillId() const { return GetSkills(); }
    int32_t GetPatrolMoveTo() const { return mIndexOfMoveTo + 1; }
    /// The resets that `Init` starts with.
    void CleanUp();

    KavoGame::Fixed GetSkillMaxRange() const { return mSkillMaxRange; }

    /// Set once the monster has cast its rage skill.
    bool _triggerRage = false;
    /// The boss's skill sequence; none when it has none, and never an empty one.
    std::optional<std::vector<int32_t>> _fixedSkillSeq;
    /// The next entry of the sequence; wraps to 0.
    int32_t _skillSeqIndex = 0;

private:
    CMonster* Owner() const;
    /// The sequence's next entry, without advancing it; 0 without a sequence.
    int32_t PlannedSequenceSkill();
    /// The taunting creature when the enemy is gone; false when it names none.
    bool TakeTaunter(std::shared_ptr<CCreature>& enemy);
    void SetTeamTaunt(int64_t uid) const;

    int32_t mScanTimer = -1;
    bool mPatrolEnd = false;
    int32_t mIndexOfPassed = 1;
    int32_t mIndexOfMoveTo = 1;
    KavoGame::Vector2d m_CurApproachPos;
    KavoGame::Fixed mSkillMaxRange;
    int32_t mRePlanTime = -1;
};

}  // namespace kavo
