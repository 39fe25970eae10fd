#pragma once

#include "fight/core/c_object.h"

namespace kavo {

class LogicView;

/// The kinds of skill object a skill's show data asks for.
enum class eSkillLogic : int32_t {
    SkillBase = 0,
    SkillFly = 1,
    SkillFlyDeley = 2,
    SkillBarrier = 3,
    skillReach = 4,
    skillLaser = 5,
    SkillCurve = 6
};

/// A skill's object in the scene: a bullet, a delayed shot, a reaching object or a barrier. Its caster is held
/// sideways: a caster that has gone leaves the object without owner. Times are milliseconds; its age is the frames
/// since its creation × 32.
class CSkillObjectBase : public CObject {
public:
    explicit CSkillObjectBase(int64_t uid) : CObject(EThingType::THINGCLASS_Skill, uid) {}

    CCreature* GetOwner() override { return m_owner.lock().get(); }
    std::shared_ptr<CCreature> GetOwnerPtr() const { return m_owner.lock(); }
    /// False once its lifetime is over; otherwise one movement step.
    bool EnterFrame(int32_t frameIndex) override;
    void FoldState(KavoGame::StateFold& fold) const override;

    void Init(const std::shared_ptr<LogicView>& mt, int32_t skillId, CCreature& me, KavoGame::Vector2d pos,
              KavoGame::Vector2d dir, int32_t moveSpeed, int32_t st, int32_t ed, int32_t ld, int32_t staytime,
              int32_t index);
    virtual void CreateData(CCreature& /*me*/) {}
    virtual void SkillCallBack() {}
    virtual void SetHit() {}
    virtual void Start() {}

    bool IsCanOver(int32_t frameIndex) const { return m_liveTime < Age(frameIndex); }
    int32_t Age(int32_t frameIndex) const;
    EThingType GetOwnTypeId() const { return m_ownerType; }
    int64_t GetOwnId() const { return m_ownerId; }
    int32_t GetSkillId() const { return m_skillId; }
    int32_t GetIndex() const { return m_index; }
    /// The hit shown on a creature; it changes no logic state.
    void BeHit(CCreature& receiver);
    /// The hit shown on the ground.
    void BeHit(KavoGame::Vector2d pos, bool isBlock);

    int32_t m_skillId = 0;
    EThingType m_ownerType = EThingType::THINGCLASS_NONE;
    int64_t m_ownerId = 0;
    int32_t m_beginFlyTime = 0;
    int32_t m_endFlyTime = 0;
    int32_t m_beginFrameIndex = 0;
    int32_t m_stayTime = 0;
    int32_t m_liveTime = 0;
    bool m_isCreate = false;
    bool m_isBlock = false;
    bool m_normalSkill = false;
    bool m_curve = false;

protected:
    /// Tells the view once that the object starts, after its start delay.
    void SendStart(bool withPos);
    /// Whether the start delay is over; the first frame after it tells the view, when `announce`.
    bool StartDelayOver(int32_t frameIndex, bool announce, bool withPos);

    std::weak_ptr<CCreature> m_owner;
};

/// A bullet: flies straight and hits the one enemy its scan touches.
class CSkillObjectFly : public CSkillObjectBase {
public:
    using CSkillObjectBase::CSkillObjectBase;
    bool IsFlySkill() const override { return true; }
    bool EnterFrame(int32_t frameIndex) override;
    void FoldState(KavoGame::StateFold& fold) const override;
    void CreateData(CCreature& me) override;
    void SetHit() override { m_hit = true; }
    bool IsHit() const { return m_hit; }
    bool IsCanFly(int32_t frameIndex);
    bool IsOverFly(int32_t frameIndex);
    bool IsFlyHit();

    bool m_hit = false;
    bool m_FlyEnd = false;
    KavoGame::Vector2d m_startPos;
};

/// A shot that goes off where it stands after a delay, or again and again while its caster channels.
class CSkillObjectFlyDelay : public CSkillObjectBase {
public:
    using CSkillObjectBase::CSkillObjectBase;
    bool IsDelaySkill() const override { return true; }
    bool EnterFrame(int32_t frameIndex) override;
    void FoldState(KavoGame::StateFold& fold) const override;
    void CreateData(CCreature& me) override;
    bool IsCanFly(int32_t frameIndex);
    /// Whether a shot is due by the countdown, without counting.
    bool IsDelayEnd(int32_t frameIndex) const;

    bool m_isContinue = true;
    int32_t m_delayTime = 0;
    int32_t m_intervalTime = 0;
    int32_t m_channelTime = 0;
    bool m_doubleJump = false;
    bool m_iSdoubleJump = false;
    bool m_isCriticalFlag = false;
};

/// A shot that homes in on one creature and hits it within 3 units.
class CSkillObjectFlyReach : public CSkillObjectBase {
public:
    using CSkillObjectBase::CSkillObjectBase;
    bool IsFlyReach() const override { return true; }
    bool EnterFrame(int32_t frameIndex) override;
    void FoldState(KavoGame::StateFold& fold) const override;
    void CreateData(CCreature& me) override;
    bool IsCanFly(int32_t frameIndex);
    bool IsOverFly(int32_t frameIndex);
    bool IsFlyHit();
    void MoveToPos(int32_t from);
    void SetTarget(const std::shared_ptr<CCreature>& creature) { m_target = creature; }

    std::weak_ptr<CCreature> m_target;
    bool m_hit = false;
};

/// A rectangle on the ground that blocks walking, strikes what stands in it once and lasts until its end time.
class CSkillObjectBarrier : public CSkillObjectBase {
public:
    using CSkillObjectBase::CSkillObjectBase;
    bool IsBarrierSkill() const override { return true; }
    bool EnterFrame(int32_t frameIndex) override;
    void FoldState(KavoGame::StateFold& fold) const override;
    bool CreateBarrier();
    bool CreateBarrierEnd();
    bool IsCanFly(int32_t frameIndex) const;
    bool IsOverFly(int32_t frameIndex) const;

    bool m_isCreateBarrier = false;
    float m_radius = 0;
};

}  // namespace kavo
