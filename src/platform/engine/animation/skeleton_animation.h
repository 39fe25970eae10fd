#pragma once

#include <string>

#include "platform/engine/clock.h"
#include "platform/engine/component.h"

namespace kavo::engine {

/// Which animation a two-dimensional skeleton plays, and how far it is. Nothing is drawn for it.
class SkeletonAnimation final : public Component {
public:
    std::string AnimationName() const { return m_animation; }
    /// Starts that animation, unless it is the present one. It loops if `m_loop` is set now.
    void SetAnimationName(std::string name) {
        if (name == m_animation && m_loop == m_looping)
            return;
        m_animation = std::move(name);
        m_looping = m_loop;
        m_time = 0;
    }

    bool IsLooping() const { return m_looping; }
    /// Seconds since the animation started.
    float TrackTime() const { return m_time; }

    void OnUpdate() override {
        if (!m_animation.empty())
            m_time += Time::DeltaTime() * m_time_scale;
    }

    bool m_loop = false;
    float m_time_scale = 1;

private:
    std::string m_animation;
    bool m_looping = false;
    float m_time = 0;
};

}  // namespace kavo::engine
