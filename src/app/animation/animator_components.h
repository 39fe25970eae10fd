#pragma once

#include <vector>

#include "platform/engine/component.h"

/// Small components that templates put on animated models.
namespace kavo {

/// Keeps the animators at and below its node disabled while no camera sees their renderers.
class OptimizeAnimator final : public engine::Component {
public:
    /// Gathers the animators of the active nodes; those added later are seen only after another call.
    void Init();
    void Clear() { m_nodes.clear(); }
    void UpdateAnimator();

    void OnCreate() override { Init(); }
    void OnUpdate() override;

    int32_t UpdateIntervalFrame = 1;

private:
    struct AnimationNode {
        Ref<engine::Animator> animator;
        std::vector<Ref<engine::Renderer>> renders;
    };

    std::vector<AnimationNode> m_nodes;
};

/// Lets the state "Idle" of its node's animator, or all states, run in real time.
class AnimatorActionIgnoreTimeScale final : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    bool ApplyToAllAction = false;

private:
    Ref<engine::Animator> ani;
};

/// Restarts its node in every frame when the animation was already over as the component started. It looks only that
/// once.
class AnimatorTransLoopActive final : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool m_was_over = false;
};

/// Gives each animator at and below its node a random "Offset", so that copies of a model do not move in step.
class AnimationRandom final : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace kavo
