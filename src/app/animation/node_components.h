#pragma once

#include "platform/engine/component.h"

/// Small components that move their node, or hand what happens to it to script functions.
namespace kavo {

/// Spins its node about the node's own axes, in degrees a scaled second.
class RotationController final : public engine::Component {
public:
    void OnUpdate() override;

    float speedX = 20;
    float speedY = 30;
    float speedZ = 40;
};

/// Keeps its node at the target's world position.
class Follow final : public engine::Component {
public:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;

    Ref<Node> Target;
};

/// Hands its life cycle to callbacks.
class BehaviourEventCallback final : public engine::Component {
public:
    void OnCreate() override { m_on_awake(); }
    void OnStart() override { m_on_start(); }
    void OnUpdate() override { m_on_update(); }
    void OnLateUpdate() override { m_on_late_update(); }
    void OnDestroy() override { m_on_destroy(); }

    Action m_on_awake;
    Action m_on_start;
    Action m_on_update;
    Action m_on_late_update;
    Action m_on_destroy;
};

/// Tells of the nodes whose colliders enter and leave the triggers of its own node.
class ColliderTriggerListener final : public engine::Component {
public:
    void OnStart() override;

    Delegate<void(Ref<Node>)> onEnter;
    Delegate<void(Ref<Node>)> onExit;
};

}  // namespace kavo
