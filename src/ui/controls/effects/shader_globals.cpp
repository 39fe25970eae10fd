/*
 * Writes two properties that shaders share: a colour that follows a camera's field of view, and a
 * vector of times. The ends of the colour blend are held once for all instances, while each
 * instance remembers its own last field of view and rate, so that the colour is written only on a
 * change.
 */
#include "ui/controls/effects/shader_globals.h"

#include "platform/engine/clock.h"
#include "platform/engine/html_color.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/property_block.h"

namespace kavo {
namespace {

constexpr std::string_view kGlobalColor = "GlobalColor";

float m_fov_min = 2;
float m_fov_max = 6;
Color m_fov_min_color{0.8f, 0.8f, 0.8f, 1};
Color m_fov_max_color = kWhite;

void SetShaderTime(float seconds) {
    engine::ShaderGlobals().SetVector("_RealTime", {seconds / 20, seconds, seconds * 2, seconds * 3});
}

}  // namespace

void ShaderGlobalColorCtl::InitGlobalColorConfig(float fov_min, float fov_max, std::string_view fov_min_color,
                                                 std::string_view fov_max_color) {
    m_fov_min = fov_min;
    m_fov_max = fov_max;
    m_fov_min_color = ParseHtmlColor(fov_min_color).value_or(kClear);
    m_fov_max_color = ParseHtmlColor(fov_max_color).value_or(kClear);
}

void ShaderGlobalColorCtl::OnStart() {
    engine::ShaderGlobals().SetColor(kGlobalColor, kWhite);
}

void ShaderGlobalColorCtl::OnUpdate() {
    const float fov = m_camera->m_field_of_view;
    if (std::exchange(m_last_fov, fov) == fov)
        return;
    // With the ends 2 and 6, a field of view of 3 gives 0.25, and the default colours then blend
    // to a grey of 0.85.
    const float rate = InverseLerp(m_fov_min, m_fov_max, fov);
    if (std::exchange(m_color_rate, rate) != rate)
        engine::ShaderGlobals().SetColor(kGlobalColor, Lerp(m_fov_min_color, m_fov_max_color, rate));
}

void ShaderSetGlobalVector::SetGlobalRealTime() {
    SetShaderTime(engine::Time::RealTime());
}

void ShaderSetGlobalVector::SetGlobalScaledTime() {
    SetShaderTime(engine::Time::GameTime());
}

}  // namespace kavo
