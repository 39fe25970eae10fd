#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "fight/core/c_creature.h"
#include "fight/troops/slg_types.h"

namespace kavo {

class CTeam;
class NewEntity;

/// One soldier or hero of a troop team: a fight creature shown as a sprite, with a skill timing of its own, a walk to
/// its formation slot that follows its rendered figure, and a health hook that turns critical hits into damage to its
/// team. Troop battles are staged by this client alone, so their timings draw from the engine's random source.
class CSlgCreature : public CCreature {
public:
    /// The normal skill until the monster row names one.
    static constexpr int32_t kDefaultSkill = 140001;
    /// The monster row of a creature whose own row is missing.
    static constexpr int32_t kFallbackMonster = 600001;

    CSlgCreature(std::weak_ptr<CTeam> team, int64_t id, int32_t monsterID, SlgCreatureType type);

    bool IsSlgCreature() const override { return true; }
    /// False once the creature's team has left the registry: the scene then drops the creature.
    bool EnterFrame(int32_t frameIndex) override;
    bool CreateRenderInterface() override;
    /// Camp 2 is everybody's enemy, its own and itself included.
    bool isEnemy(const CCreature* other) const override;
    /// Only critical hits count, and they count against the team, at most a tenth of its hit points each.
    void HealthIncrement(int32_t increment, CCreature* sender, bool critical, bool isBuff, int32_t nSkillID,
                         bool headShot) override;

    SlgCreatureType GetCreatureType() const { return mType; }
    int32_t GetMonsterId() const { return mMonsterID; }
    std::shared_ptr<CTeam> GetTeam() const { return mTeam.lock(); }

    /// The first call schedules the first cast 0 to 29 frames ahead; a cast then waits out the cooldown and 0 to 29
    /// frames more.
    void CastSkill(const CSlgCreature& target, int32_t frameIndex, std::optional<int32_t> skillID = std::nullopt);
    /// Stops the creature and casts its hero skill; the cool time's whole seconds are counted as frames.
    void CastHeroSkill(const CSlgCreature& target, int32_t frameIndex, std::optional<int32_t> skillID = std::nullopt);
    /// One step of the walk to `targetPos` from where the figure is drawn; true on arrival with the team's facing.
    bool UpdateUniqueMov(int32_t frameIndex, Vector3 targetPos, float speed, float reachSqrDis);
    /// `Attack` is only recorded: the attack clip is the skill's.
    void PlayAnimation(SlgCreatureAnim anim);
    void SetSlgCreatureDir(Quaternion rot);
    /// Fades the alpha of every active sprite of the figure from `start` to `end`.
    void TweenAlpha(float start, float end, float time);

    /// The figure's entity, or null before it exists.
    std::shared_ptr<NewEntity> FirstEntity() const;
    bool CanMove() const { return m_canMove; }
    void CanMove(bool canMove) { m_canMove = canMove; }
    Quaternion GetRot() const { return mRot; }
    SlgCreatureAnim GetCurAnim() const { return mCurAnim; }
    int32_t GetSkillID() const { return mSkillID; }
    int32_t GetHeroSkillID() const { return mHeroSkillID; }
    int32_t GetSkillCdFrame() const { return mSkillCdFrame; }
    int32_t GetNextCanSkillFrame() const { return mNextCanSkillFrame; }

    int64_t mID = 0;

private:
    void CastAt(int32_t skillId, const CSlgCreature& target);

    std::weak_ptr<CTeam> mTeam;
    /// A lone creature never had a team; one whose team is gone leaves the scene.
    bool m_hasTeam = false;
    SlgCreatureType mType;
    int32_t mMonsterID;
    int32_t mSkillID = kDefaultSkill;
    int32_t mHeroSkillID = 0;
    int32_t mSkillCdFrame = 0;
    /// 0 until the first cast is scheduled.
    int32_t mNextCanSkillFrame = 0;
    SlgCreatureAnim mCurAnim{};
    bool m_canMove = false;
    Quaternion mRot{1, 0, 0, 0};
};

}  // namespace kavo
