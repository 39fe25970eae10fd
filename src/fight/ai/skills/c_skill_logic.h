#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/logic/vector2d.h"
#include "base/ordered_map.h"
#include "fight/config/tables/skill_tables.h"

namespace kavo {
class CCreature;
}

namespace kavo::KavoGame {

/// What a skill moves in its effect pass: the caster dashes, jumps or blinks, targets are pulled or knocked
/// away. One shared object per logic id; the logics keep nothing between calls.
class CSkillLogic {
public:
    using Targets = std::vector<std::shared_ptr<CCreature>>;

    /// The texts describing each logic's parameters.
    static const OrderedMap<int32_t, std::vector<std::string>>& DictSkillLogicParamDesc();

    virtual ~CSkillLogic() = default;
    virtual int32_t getLogicId() const { return -1; }
    virtual bool onServerActivateOnce(const SkillCsvInfo& /*skill*/, CCreature& /*me*/, const Targets& /*targets*/,
                                      Vector2d /*targetPos*/, const std::vector<bool>& /*listCriticalFlag*/) {
        return true;
    }
    virtual bool onServerActivateEachTick(const SkillCsvInfo& /*skill*/, CCreature& /*me*/, const Targets& /*targets*/,
                                          Vector2d /*targetPos*/, const std::vector<bool>& /*listCriticalFlag*/) {
        return true;
    }

    /// Parameter 0 or 1 of the skill row; 0 for any other index.
    static int32_t getParamByIndex(const SkillCsvInfo& skill, int32_t index);
};

/// Moves nothing.
class CSkill000 final : public CSkillLogic {
public:
    int32_t getLogicId() const override { return 0; }
};

/// The caster dashes to its first target.
class CSkill001 final : public CSkillLogic {
public:
    enum DataDescriptorIndex : int32_t { IdxSprintTime = 0, IdxSprintDist = 1 };
    int32_t getLogicId() const override { return 1; }
    /// False without a first target or a walkable spot near it; a dash time of 0 does not move.
    bool onServerActivateOnce(const SkillCsvInfo& skill, CCreature& me, const Targets& targets, Vector2d targetPos,
                              const std::vector<bool>& listCriticalFlag) override;
};

/// Every target is pulled to one unit in front of the caster.
class CSkill002 final : public CSkillLogic {
public:
    enum DataDescriptorIndex : int32_t { IdxPullSpeed = 0 };
    int32_t getLogicId() const override { return 2; }
    bool onServerActivateOnce(const SkillCsvInfo& skill, CCreature& me, const Targets& targets, Vector2d targetPos,
                              const std::vector<bool>& listCriticalFlag) override;
};

/// The caster jumps along the requested direction up to the first blocked step.
class CSkill003 final : public CSkillLogic {
public:
    enum DataDescriptorIndex : int32_t { IdxBackSprintDist = 0, IdxBackSprintTime = 1 };
    int32_t getLogicId() const override { return 3; }
    bool onServerActivateOnce(const SkillCsvInfo& skill, CCreature& me, const Targets& targets, Vector2d targetPos,
                              const std::vector<bool>& listCriticalFlag) override;
};

/// Every target but a boss is knocked away from the request's target position.
class CSkill004 final : public CSkillLogic {
public:
    enum DataDescriptorIndex : int32_t { IdxPushDist = 0, IdxPushSpeedTime = 1 };
    int32_t getLogicId() const override { return 4; }
    bool onServerActivateOnce(const SkillCsvInfo& skill, CCreature& me, const Targets& targets, Vector2d targetPos,
                              const std::vector<bool>& listCriticalFlag) override;
    bool onServerActivateEachTick(const SkillCsvInfo& skill, CCreature& me, const Targets& targets, Vector2d targetPos,
                                  const std::vector<bool>& listCriticalFlag) override {
        return onServerActivateOnce(skill, me, targets, targetPos, listCriticalFlag);
    }
};

/// The caster stops when a target stands where nobody can walk.
class CSkill005 final : public CSkillLogic {
public:
    enum DataDescriptorIndex : int32_t { IdxPushTime = 0 };
    int32_t getLogicId() const override { return 5; }
    bool onServerActivateOnce(const SkillCsvInfo& skill, CCreature& me, const Targets& targets, Vector2d targetPos,
                              const std::vector<bool>& listCriticalFlag) override;
    bool onServerActivateEachTick(const SkillCsvInfo& skill, CCreature& me, const Targets& targets, Vector2d targetPos,
                                  const std::vector<bool>& listCriticalFlag) override {
        return onServerActivateOnce(skill, me, targets, targetPos, listCriticalFlag);
    }
};

/// The caster blinks along the requested direction to the farthest walkable step; a distance of 0 or less does
/// not move it.
class CSkill006 final : public CSkillLogic {
public:
    enum DataDescriptorIndex : int32_t { IdxFlashSprintDist = 0 };
    int32_t getLogicId() const override { return 6; }
    bool onServerActivateOnce(const SkillCsvInfo& skill, CCreature& me, const Targets& targets, Vector2d targetPos,
                              const std::vector<bool>& listCriticalFlag) override;
};

}  // namespace kavo::KavoGame
