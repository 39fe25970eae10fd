#pragma once

#include <string_view>

#include "platform/engine/component.h"

/// Components that feed the properties which all shaders see.
namespace kavo {

/// Blends "GlobalColor" by a camera's field of view.
class ShaderGlobalColorCtl final : public engine::Component {
public:
    /// The two ends of the blend, for all instances. A text that is no colour gives transparent black.
    static void InitGlobalColorConfig(float fov_min, float fov_max, std::string_view fov_min_color,
                                      std::string_view fov_max_color);

    void OnStart() override;
    void OnUpdate() override;

    Ref<engine::Camera> m_camera;

private:
    float m_last_fov = 0;
    float m_color_rate = 1;
};

/// Keeps "_RealTime" at (t / 20, t, 2t, 3t).
class ShaderSetGlobalVector final : public engine::Component {
public:
    static void SetGlobalRealTime();
    static void SetGlobalScaledTime();

    void OnStart() override { OnUpdate(); }
    void OnUpdate() override { use_real_time ? SetGlobalRealTime() : SetGlobalScaledTime(); }

    bool use_real_time = true;
};

}  // namespace kavo
