/*
 * Registers the effect components under the string names by which they can be found, together with
 * the members that are exposed by name.
 */
#include "app/bindings.h"
#include "app/effects/particle_mask.h"
#include "app/effects/particle_time.h"
#include "platform/engine/class_registry.h"
#include "ui/controls/effects/particle_scale.h"
#include "ui/controls/effects/screen_fade_controller.h"

namespace kavo {

void RegisterEffects() {
    using engine::RegisterClass;
    using Unscaled = ParticleSystemUnscaledTime;
    // Speed and UseUnscaledTime are properties rather than fields, so that a write goes through
    // the setter and its Refresh; a plain field would change without reaching the particle systems
    // and animators.
    RegisterClass<Unscaled>("ParticleSystemUnscaledTime")
        .Property("Speed", &Unscaled::Speed, &Unscaled::SetSpeed)
        .Property("UseUnscaledTime", &Unscaled::UseUnscaledTime, &Unscaled::SetUseUnscaledTime)
        .Method("OnAttachmentCreated", &Unscaled::OnAttachmentCreated);
    RegisterClass<ParticleIgnoreTimeScale>("ParticleIgnoreTimeScale");
    RegisterClass<ParticleMask>("ParticleMask");
    RegisterClass<ScaleParticles>("ScaleParticles");
    RegisterClass<ScaleController>("ScaleController")
        .Field("Scale", &ScaleController::Scale)
        .Method("SetScale", &ScaleController::SetScale);
    RegisterClass<ScreenFadeController>("ScreenFadeController")
        .Field("duration", &ScreenFadeController::duration)
        .Field("fade_in", &ScreenFadeController::fade_in);
}

}  // namespace kavo
