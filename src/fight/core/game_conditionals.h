#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fight/config/tables/event_tables.h"

/// The completion conditions of a stage's shots. All of them run inside the logic frame and read only logic state.
namespace kavo {

class IGameConditional {
public:
    virtual ~IGameConditional() = default;
    virtual void Init(int32_t shotId, int32_t conditionalId, const std::vector<std::string>& conditionalArgs) = 0;
    virtual bool IsMathConditional() = 0;
    virtual void DestoryConditional() = 0;
};

using GameConditionalPtr = std::shared_ptr<IGameConditional>;

class GameConditionalBase : public IGameConditional {
public:
    void Init(int32_t shotId, int32_t conditionalId, const std::vector<std::string>& conditionalArgs) override;
    void DestoryConditional() override {}

    int32_t ShotId = 0;
    int32_t TypeId = 0;
};

/// Always holds.
class DefaultContional final : public GameConditionalBase {
public:
    bool IsMathConditional() override { return true; }
};

/// A condition with a time limit that started at the logic frame of its creation.
class TimedConditional : public GameConditionalBase {
public:
    void Init(int32_t shotId, int32_t conditionalId, const std::vector<std::string>& conditionalArgs) override;

    /// Milliseconds of logic frames since `Init`.
    int32_t ElapsedMs() const;

    int32_t startTime = 0;
    int32_t conditionalDurationTime = 0;

protected:
    /// A limit below 1 means none.
    virtual bool LimitBelowOneIsNone() const { return false; }
};

class DurationTimeConditional final : public TimedConditional {
public:
    bool IsMathConditional() override { return conditionalDurationTime < ElapsedMs(); }
};

class NoMonsterConditional final : public GameConditionalBase {
public:
    bool IsMathConditional() override;
};

class NoMonsterOrDurationTimeConditional final : public TimedConditional {
public:
    bool IsMathConditional() override;

protected:
    bool LimitBelowOneIsNone() const override { return true; }
};

class NoMonsterAndLimitDuration final : public TimedConditional {
public:
    bool IsMathConditional() override;

protected:
    bool LimitBelowOneIsNone() const override { return true; }
};

class NoAreaObjConditional final : public GameConditionalBase {
public:
    bool IsMathConditional() override;
};

class NoOildDurn final : public GameConditionalBase {
public:
    bool IsMathConditional() override;
};

class NoTreasureChest final : public GameConditionalBase {
public:
    bool IsMathConditional() override;
};

/// Holds once the shot manager's wait flag, which its `Init` raises, is lowered again.
class WaitTriggerConditional final : public GameConditionalBase {
public:
    void Init(int32_t shotId, int32_t conditionalId, const std::vector<std::string>& conditionalArgs) override;
    bool IsMathConditional() override;
};

/// No monster group of the shot is still spawning and no killable monster is alive.
bool NoMonsterOfShot(int32_t shotId);

class IGameConditionalHelper {
public:
    virtual ~IGameConditionalHelper() = default;
    virtual GameConditionalPtr CreateCondtion(int32_t shotId, int32_t conditionalId,
                                              const std::vector<std::string>& conditionalArgs) = 0;
    virtual void DestroyCondition(const GameConditionalPtr& condtional) = 0;
};

class GameConditionalHelperBase : public IGameConditionalHelper {};

/// Makes the condition of a type; an unknown type always holds.
class DefaultContionalHelper final : public GameConditionalHelperBase {
public:
    GameConditionalPtr CreateCondtion(int32_t shotId, int32_t conditionalId,
                                      const std::vector<std::string>& conditionalArgs) override;
    void DestroyCondition(const GameConditionalPtr& condtional) override;
};

}  // namespace kavo
