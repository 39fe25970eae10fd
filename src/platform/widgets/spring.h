#pragma once

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"

/// Movers that glide a node to a target. A node has one of each kind, which every `Begin` reuses.
namespace kavo::widgets {

inline constexpr float kSpringStrength = 13;

/// Closes 1 - e^(-strength * dt) of the gap each frame. On arrival it disables itself and runs `m_on_finished` once;
/// disabling it earlier stops it without that.
class Spring : public engine::Component {
public:
    void OnUpdate() override;

    Vector3 m_target{0};
    float m_strength = kSpringStrength;
    bool m_ignore_time_scale = true;
    Action m_on_finished;

protected:
    void Launch(Vector3 target, float strength);
    virtual Vector3 LocalTarget() const { return m_target; }
    virtual void MoveTo(Vector3 local_position) = 0;
};

class SpringPosition final : public Spring {
public:
    /// Forgets the earlier finish callback.
    static Ref<SpringPosition> Begin(Ref<Node> node, Vector3 target, float strength = kSpringStrength,
                                     bool world_space = false);

    bool m_world_space = false;

private:
    Vector3 LocalTarget() const override;
    void MoveTo(Vector3 local_position) override { GetNode()->SetLocalPosition(local_position); }
};

/// Moves a panel's content to a local position while its clip rectangle stays.
class SpringPanel final : public Spring {
public:
    /// Forgets the earlier finish callback.
    static Ref<SpringPanel> Begin(Ref<Node> node, Vector3 target, float strength = kSpringStrength);

private:
    void MoveTo(Vector3 local_position) override;
};

/// Stops the node's springs where they are.
void StopSprings(Ref<Node> node);

}  // namespace kavo::widgets
