#pragma once

#include "fight/core/c_object.h"

namespace kavo {

/// A skill's object in the scene: a bullet, a delayed shot, a reaching object or a barrier. Its caster is held
/// sideways: a caster that has gone leaves the object without owner.
class CSkillObjectBase : public CObject {
public:
    explicit CSkillObjectBase(int64_t uid) : CObject(EThingType::THINGCLASS_Skill, uid) {}

    CCreature* GetOwner() override { return m_owner.lock().get(); }

    virtual void CreateData() {}
    virtual void SkillCallBack() {}
    virtual void SetHit() {}
    /// Starts the object once its data is made.
    virtual void StartSkillObject() {}
    /// Shows the hit on a creature; it changes no logic state.
    virtual void BeHit(CCreature& /*receiver*/) {}

protected:
    std::weak_ptr<CCreature> m_owner;
};

class CSkillObjectFly : public CSkillObjectBase {
public:
    using CSkillObjectBase::CSkillObjectBase;
    bool IsFlySkill() const override { return true; }
};

class CSkillObjectFlyDelay : public CSkillObjectBase {
public:
    using CSkillObjectBase::CSkillObjectBase;
    bool IsDelaySkill() const override { return true; }
};

class CSkillObjectFlyReach : public CSkillObjectBase {
public:
    using CSkillObjectBase::CSkillObjectBase;
    bool IsFlyReach() const override { return true; }
};

class CSkillObjectBarrier : public CSkillObjectBase {
public:
    using CSkillObjectBase::CSkillObjectBase;
    bool IsBarrierSkill() const override { return true; }
};

}  // namespace kavo
