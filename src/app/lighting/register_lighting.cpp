/*
 * Makes the lighting components known to the engine's class registry, each under a string name
 * with pointers to the members that go with it. `RegisterLighting` is the entry point and runs
 * `RegisterDayNight` for the day and night family before it registers the template components. The
 * compiler checks the member pointers but not the strings beside them, so a renamed member needs
 * its string looked at by hand.
 */
#include "app/bindings.h"
#include "app/lighting/day_night_controller.h"
#include "app/lighting/prefab_lighting.h"
#include "platform/engine/class_registry.h"

namespace kavo {
namespace {

using engine::RegisterClass;

void RegisterDayNight() {
    // The private `flag` is not registered, so the direction of the swing is no part of the named
    // fields; it starts at 1, towards day. `UpdateCycle` is registered as a method and can
    // therefore be asked for by name.
    RegisterClass<DayNightCycle>("DayNightCycle")
        .Field("updateDayRateInSeconds", &DayNightCycle::updateDayRateInSeconds)
        .Field("updateAllDayRateInSeconds", &DayNightCycle::updateAllDayRateInSeconds)
        .Field("updateNightRateInSeconds", &DayNightCycle::updateNightRateInSeconds)
        .Field("currentTimeOfDay", &DayNightCycle::currentTimeOfDay)
        .Field("ambientDayColor", &DayNightCycle::ambientDayColor)
        .Field("ambientNightColor", &DayNightCycle::ambientNightColor)
        .Field("fogDayColor", &DayNightCycle::fogDayColor)
        .Field("fogNightColor", &DayNightCycle::fogNightColor)
        .Field("goDayColor", &DayNightCycle::goDayColor)
        .Field("goNightColor", &DayNightCycle::goNightColor)
        .Method("UpdateCycle", &DayNightCycle::UpdateCycle);
    // The second template argument names the base, and just the members that this class adds are
    // listed here. A field added to `DayNightCycle` belongs in the registration above.
    RegisterClass<DayNightController, DayNightCycle>("DayNightController")
        .Field("sun", &DayNightController::sun)
        .Field("fillLight", &DayNightController::fillLight)
        .Field("dayColor", &DayNightController::dayColor)
        .Field("nightColor", &DayNightController::nightColor)
        .Field("fillDayColor", &DayNightController::fillDayColor)
        .Field("fillNightColor", &DayNightController::fillNightColor)
        .Field("maxIntensity", &DayNightController::maxIntensity)
        .Field("minIntensity", &DayNightController::minIntensity)
        .Field("maxFillIntensity", &DayNightController::maxFillIntensity)
        .Field("minFillIntensity", &DayNightController::minFillIntensity);
    // Adds no fields of its own; it differs from its base in `OnStart`.
    RegisterClass<DayNightControllerBakery, DayNightCycle>("DayNightControllerBakery");
}

}  // namespace

void RegisterLighting() {
    RegisterDayNight();
    // The elements of `m_RendererInfo` are not registered as a class: `RendererInfo` lists its own
    // members through its `Fields` template, and a new member must be added there.
    RegisterClass<PrefabLightmapData>("PrefabLightmapData")
        .Field("m_RendererInfo", &PrefabLightmapData::m_RendererInfo)
        .Field("m_Lightmaps", &PrefabLightmapData::m_Lightmaps);
    RegisterClass<PrefabSceneSettingsData>("PrefabSceneSettingsData")
        .Field("fog", &PrefabSceneSettingsData::fog)
        .Field("fogColor", &PrefabSceneSettingsData::fogColor)
        .Field("fogDensity", &PrefabSceneSettingsData::fogDensity)
        .Field("fogMode", &PrefabSceneSettingsData::fogMode)
        .Field("fogStartDistance", &PrefabSceneSettingsData::fogStartDistance)
        .Field("fogEndDistance", &PrefabSceneSettingsData::fogEndDistance);
    // `info` is one nested value, whose members `LightmapInfo::Fields` lists.
    RegisterClass<LightData>("LightData").Field("info", &LightData::info);
}

}  // namespace kavo
