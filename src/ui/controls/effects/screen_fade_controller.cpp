/*
 * Darkens or clears the camera's picture through a material made on start, whose colour is worked
 * out anew each frame from the time since then. Removal is scheduled at the start, and the
 * material is destroyed along with the component.
 */
#include "ui/controls/effects/screen_fade_controller.h"

#include "base/console.h"
#include "platform/engine/clock.h"

namespace kavo {

void ScreenFadeController::OnStart() {
    constexpr float kLinger = 0.1f;
    // The default of -1 ends here, before a material exists.
    if (duration < 0)
        return DestroyNow(Ref(this));
    const Ref<engine::Shader> shader = engine::Shader::Find("ScreenDarken");
    if (!shader) {
        console::LogError("Play screen fade error: can't find shader!");
        return DestroyNow(Ref(this));
    }
    mMaterial = engine::Create<engine::Material>(shader);
    mMaterial->SetFloat("_Duration", duration);
    mMaterial->SetFloat("_StartTime", engine::Time::SinceSceneLoad());
    mMaterial->SetFloat("_FadeIn", fade_in ? 1 : 0);
    Destroy(Ref(this), duration + kLinger);
    OnUpdate();
}

// What the shader would work out from its three figures.
void ScreenFadeController::OnUpdate() {
    const float elapsed = engine::Time::SinceSceneLoad() - mMaterial->GetFloat("_StartTime");
    // A duration of 0 is never a divisor: no elapsed time is below it, so the share is 1.
    const float share = elapsed < duration ? elapsed / duration : 1;
    mMaterial->SetMainColor(kBlack.WithAlpha(fade_in ? 1 - share : share));
}

void ScreenFadeController::OnListedDisable() {
    Destroy(Ref(this));
}

void ScreenFadeController::OnDestroy() {
    DestroyNow(mMaterial);
}

}  // namespace kavo
