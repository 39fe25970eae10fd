#pragma once

#include <memory>
#include <vector>

#include "base/delegate.h"
#include "base/enum_names.h"
#include "platform/engine/maths.h"
#include "platform/engine/value.h"

/// Timed actions on a node, and their combinations. `Tween` in tween_runner.h plays them.
namespace kavo::QZTweenExtend {

KAVO_ENUM(SmoothType, None, Sin, Quart, Quadratic, Expo, Back);
KAVO_ENUM(PosType, World, Local, Rect);

class Motion;
using MotionPtr = std::shared_ptr<Motion>;

/// By itself, an action that takes no time and does nothing.
class Motion : public std::enable_shared_from_this<Motion> {
public:
    virtual ~Motion() = default;

    virtual float GetDuration() const { return 0; }
    virtual bool IsDone() const { return true; }
    /// May be called again, to run the action anew.
    virtual void Start(Ref<Node> /*target*/) {}
    virtual void Stop() {}
    virtual void Update(float /*dt*/) {}

    /// The smoothed share of `duration` that has passed. `Back` leaves 0..1 on the way.
    float ComputeProgress(float duration, float elapsed) const;
    /// Sets `smoothType` and gives the action back.
    MotionPtr Smoothness(SmoothType type);

    SmoothType smoothType = SmoothType::None;
};

/// An action with a target, a duration and an end.
class TimedMotion : public Motion {
public:
    float GetDuration() const override { return m_duration; }
    bool IsDone() const override { return m_completed; }
    void Start(Ref<Node> target) override;
    void Stop() override { m_completed = true; }

protected:
    Ref<Node> m_target;
    float m_duration = 0;
    bool m_completed = false;
};

/// An action that counts time. Its very first tick counts none, and it ends once its smoothed progress reaches 1.
class LeafMotion : public TimedMotion {
public:
    void Start(Ref<Node> target) override;
    void Update(float dt) final;

protected:
    void Reset(float duration);
    virtual void Apply(float progress) = 0;

private:
    float m_elapsed = 0;
    bool m_isFirstTick = true;
};

/// Calls a function, once, after a delay.
class CallFunc final : public LeafMotion {
public:
    using ArgCallback = Delegate<void(const Value&)>;

    static MotionPtr create(Action callback) { return create(0, std::move(callback)); }
    static MotionPtr create(float delay, Action callback);
    static MotionPtr create(Value arg, ArgCallback callback) { return create(0, std::move(arg), std::move(callback)); }
    static MotionPtr create(float delay, Value arg, ArgCallback callback);

    void Init(float duration, Action callback);
    void Init(float duration, ArgCallback callback, Value arg);

private:
    void Apply(float progress) override;

    Action m_callback;
};

/// Reports a value on its way from one number to another, in every tick.
class Progress final : public LeafMotion {
public:
    static MotionPtr Create(float duration, float from, float to, Delegate<void(float)> on_progress);
    void Init(float duration, float from, float to, Delegate<void(float)> on_progress);

private:
    void Apply(float progress) override { m_onProgress(LerpUnclamped(m_from, m_to, progress)); }

    float m_from = 0;
    float m_to = 0;
    Delegate<void(float)> m_onProgress;
};

/// Moves the target by an offset from where it is at the start.
class Move final : public LeafMotion {
public:
    static MotionPtr Create(float duration, Vector3 delta_position, PosType pos_type);
    void Init(float duration, Vector3 delta_position, PosType pos_type);

    void Start(Ref<Node> target) override;

private:
    void Apply(float progress) override;

    Vector3 m_deltaPos{0};
    Vector3 m_startPos{0};
    PosType m_posType = PosType::World;
};

/// An action made of several.
class MotionGroup : public TimedMotion {
public:
    void Init(float duration, std::vector<MotionPtr> nodes);

protected:
    std::vector<MotionPtr> m_nodes;
};

/// One action after another. What is left of a tick when one ends is not carried over.
class Sequence final : public MotionGroup {
public:
    static MotionPtr Create(MotionPtr node, std::vector<MotionPtr> others = {});

    void Start(Ref<Node> target) override;
    void Update(float dt) override;

private:
    void StartCurrent();

    size_t m_nodeIndex = 0;
};

/// All actions at once.
class Spawn final : public MotionGroup {
public:
    static MotionPtr Create(MotionPtr node, std::vector<MotionPtr> others = {});

    void Start(Ref<Node> target) override;
    void Update(float dt) override;
};

/// One action several times; fewer than once means without end.
class Repeat final : public TimedMotion {
public:
    static MotionPtr Create(MotionPtr node, int32_t times);
    void Init(MotionPtr node, int32_t times);

    void Start(Ref<Node> target) override;
    void Update(float dt) override;

private:
    MotionPtr m_innerNode;
    int32_t m_times = 0;
    int32_t m_count = 0;
};

}  // namespace kavo::QZTweenExtend
