/*
 * Moves a time of day back and forth between 0 and 1 and turns it into light. Each tick derives a
 * blend and two intensity factors from the current time, applies them to the ambient light, the
 * fog, a global shader colour and, in the controller, two lights, and then advances the time.
 */
#include "app/lighting/day_night_controller.h"

#include "core/config/const.h"
#include "platform/engine/render/property_block.h"

namespace kavo {
namespace {

constexpr std::string_view kDayNightColor = "_DayNightColor";

Color OpaqueBlend(Color night, Color day, float blend) {
    return Lerp(night, day, blend).WithAlpha(255);
}

}  // namespace

void DayNightCycle::OnStart() {
    UpdateCycle();
    // The call above covers the first second; from then on the cycle ticks once per second.
    InvokeRepeating("UpdateCycle", 1, 1, [this] { UpdateCycle(); });
}

float DayNightCycle::SecondsInFullDay() const {
    return updateDayRateInSeconds + updateNightRateInSeconds + updateAllDayRateInSeconds;
}

void DayNightCycle::UpdateCycle() {
    UpdateFX();
    // With durations adding up to 600 seconds a tick moves the time by 1/600. At either end the
    // sign flips, so the time runs backwards instead of jumping to 0.
    currentTimeOfDay += flag / SecondsInFullDay();
    if (currentTimeOfDay >= 1)
        flag = -1;
    else if (currentTimeOfDay <= 0)
        flag = 1;
}

DayNightCycle::Daylight DayNightCycle::CurrentDaylight() const {
    constexpr float kLastStretch = 5;
    const float time = currentTimeOfDay;
    // The durations become fractions of the full day. With 200 of 600 seconds for night and 300
    // for day, time 0.25 blends to 4/3 * 0.25 = 0.33, and time 0.6 to 1.5 * 0.6 = 0.9.
    const float night = updateNightRateInSeconds / SecondsInFullDay();
    const float day = updateDayRateInSeconds / SecondsInFullDay();
    if (time <= night)
        return {.m_blend = Clamp01((night + 1) * time), .m_greatest_factor = night + 1};
    if (time <= night + day)
        return {.m_blend = Clamp01((day + 1) * time), .m_least_factor = night + 1};
    if (time <= night + day + kLastStretch)
        return {.m_blend = Clamp01((night + day + 1) * time), .m_least_factor = night + 1};
    return {};
}

void DayNightCycle::UpdateFX() {
    const float blend = CurrentDaylight().m_blend;
    engine::RenderSettings& scene = engine::RenderSettings::Current();
    scene.m_ambient_light = OpaqueBlend(ambientNightColor, ambientDayColor, blend);
    scene.m_fog_color = OpaqueBlend(fogNightColor, fogDayColor, blend);
    engine::ShaderGlobals().SetColor(kDayNightColor, Lerp(goNightColor, goDayColor, blend));
}

void DayNightController::UpdateFX() {
    // Captures one daylight value, so both lights use the same blend and factors.
    const auto light_up = [now = CurrentDaylight()](Ref<engine::Light> light, float least, float greatest, Color night,
                                                    Color day) {
        light->m_intensity = Lerp(now.m_least_factor * least, now.m_greatest_factor * greatest, now.m_blend);
        light->m_color = OpaqueBlend(night, day, now.m_blend);
    };
    light_up(sun, minIntensity, maxIntensity, nightColor, dayColor);
    light_up(fillLight, minFillIntensity, maxFillIntensity, fillNightColor, fillDayColor);
    DayNightCycle::UpdateFX();
}

void DayNightControllerBakery::OnStart() {
    // Without the day and night cycle no timer is started, and the global colour is set to white
    // once.
    if (Const::State().NEED_DAYNIGHT)
        DayNightCycle::OnStart();
    else
        engine::ShaderGlobals().SetColor(kDayNightColor, kWhite);
}

}  // namespace kavo
