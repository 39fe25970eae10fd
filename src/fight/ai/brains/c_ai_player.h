#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/logic/vector2d.h"
#include "base/vector_types.h"
#include "fight/ai/brains/c_ai_creature.h"
#include "fight/core/c_thing.h"
#include "fight/sync/fg_event_arg.h"

namespace kavo {

class CMasterPlayer;
class CPlayer;

/// The brain of a companion hero: it keeps a follow slot beside the user's hero and turns as that hero faces, leaves
/// the slot for enemies within its scan distance, runs at them until a skill reaches, casts by distance and
/// cooldown, and goes back whenever it has drifted too far. It waits while the user's hero makes its first walk.
class CAiPlayer : public CAiCreature {
public:
    /// Milliseconds between two approach plans while running, and between two follow moves.
    static constexpr int32_t s_RePlanInterval = 1000;

    CAiPlayer();

    void Init() override;
    void FoldState(KavoGame::StateFold& fold) const override;
    void UnInit() override;
    void AiLogicIdle(int32_t frameId) override;
    void AiLogicCombat(int32_t frameId) override;
    void AiLogicApproach(int32_t frameId) override;
    void AiLogicFollow(int32_t frameId) override;

    bool ToFollow(int32_t frameId);
    bool ToApproachtar();
    SystemMessageKey ToSkill(CCreature& target, int32_t skillId, bool isPassiveSkill);
    /// -1 when the companion may not act or no skill reaches; also sets the approach distance.
    int32_t ChangeSkillFromDistance(const CCreature& obj, bool& isPassiveSkill);
    bool GetBestPos(KavoGame::Vector2d& tar);
    bool CheckNeedFollow(int32_t frameId);
    bool ScanEnemy(int32_t frameId);
    /// Where the follow slot lies now; zero without a living hero to follow.
    KavoGame::Vector2d GetFollowPos() const;
    void FindFollowTarget();
    void InitFollowPosAndSkillIdList();
    /// Takes the slot of the other follow row; the direction is not used.
    void ChangeFollowPos(KavoGame::Vector2d dir);
    /// The monster the user has locked, as a boxed uid, becomes the enemy.
    void ForceChangeEnemy(const FGEventArg& obj);
    SystemMessageKey ToUltimateSkill();

    const std::vector<int32_t>& GetSkillIdList() const { return mSkillIdList; }
    int32_t GetUltimateSkillId() const { return mUltimateSkillId; }
    KavoGame::Fixed GetSkillMaxRange() const { return mSkillMaxRange; }
    float GetMaxToFollowDis() const { return maxToFollowDis; }
    std::shared_ptr<CMasterPlayer> GetFollowTarget() const { return mFollowTarget.lock(); }
    bool IsFollowMode() const { return mIsFollowMode; }

private:
    CPlayer* Owner() const;
    /// Whether the user's hero is still on the walk that opens the stage.
    bool MasterOnFirstWalk() const;
    /// The checks that open the combat and approach steps: true when they end the step, without a hero to follow,
    /// with a dead owner, or after sending the owner back to its slot.
    bool LeavesFight(int32_t frameId);

    std::weak_ptr<CMasterPlayer> mFollowTarget;
    bool mIsFollowMode = false;
    int32_t mLastCheckToFollowFrame = 0;
    int32_t s_CheckToFollowInterval = 300;
    float maxScanDis = -1;
    float maxToFollowDis = -1;
    std::vector<int32_t> mSkillIdList;
    KavoGame::Fixed mSkillMaxRange;
    int32_t mUltimateSkillId = 0;
    KavoGame::Fixed mUltiMateSkillRange;
    KavoGame::Vector2d mCurApproachPos;
    int32_t mLastApproachPlanTime = -1;
    Vector3 mFollowPos{0};
    float mFollowDis = 0;
    bool m_listening = false;
};

}  // namespace kavo
