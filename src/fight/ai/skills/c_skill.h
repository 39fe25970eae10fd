#pragma once

#include <cstdint>

namespace kavo::KavoGame {

/// A skill id and the reading of its row. -1 is no skill.
class CSkillBase {
public:
    virtual ~CSkillBase() = default;
    virtual void Cleanup() {}

    int32_t mSkillId = -1;
};

/// A skill that a creature owns.
class CSkill : public CSkillBase {
public:
    CSkill() = default;
    CSkill(int32_t skillId, int32_t level) : mSkillLevel(level) { mSkillId = skillId; }

    /// 1-based; 0 when unset.
    int32_t mSkillLevel = 0;
    bool mActive = false;
};

/// A creature's record of one skill while it is cast.
class CSkillInfo : public CSkillBase {
public:
    /// The skill-data row in force; -1 none.
    int32_t m_instanceId = -1;
    int32_t m_Width = 0;
    int32_t m_cooldownTime = 0;
};

}  // namespace kavo::KavoGame
