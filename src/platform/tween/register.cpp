/*
 * Hooks the tween steps into the frame and the shutdown, and exposes tweens to scripts. Normal
 * tweens step in the animation phase and late ones before the GUI. Both steps get the scaled and
 * the unscaled frame time, from which Step picks one for each tween.
 */
#include "platform/tween/register.h"

#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/script/module.h"
#include "platform/tween/tween.h"

namespace kavo::tween {

void RegisterTween(script::Module& lua) {
    using engine::Application::Phase;
    const auto step = [](UpdateType phase) {
        // Only the phase is fixed at registration; the times are read anew on each call.
        return [phase] { Step(phase, engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()); };
    };
    engine::Application::EveryFrame(Phase::Animation, step(UpdateType::Normal));
    // After every late update and the destruction that is due.
    engine::Application::EveryFrame(Phase::BeforeGui, step(UpdateType::Late));
    engine::Application::AtShutdown([] {
        // KillAll only marks the tracks as ended. The step after it erases them, which releases
        // the callbacks they hold, and no completion callback runs.
        KillAll();
        Step(0);
    });

    lua.Enum<Ease>("Ease");
    lua.Enum<LoopType>("LoopType");
    lua.Enum<UpdateType>("UpdateType");
    // Default arguments are not part of a function pointer's type, so the trailing values restate
    // those of the C++ declarations. Lambdas pick one overload where a name has several.
    lua.Class<Tween>("Tween")
        .ByValue()
        .Method("IsActive", &Tween::IsActive)
        .Method("IsPlaying", &Tween::IsPlaying)
        .Method("Kill", &Tween::Kill, false)
        .Method("Pause", &Tween::Pause)
        .Method("Play", &Tween::Play)
        .Method("Goto", &Tween::Goto, false)
        .Method("SetRelative", &Tween::SetRelative, true)
        .Method("SetUpdate", [](const Tween& tween, bool unscaled) { return tween.SetUpdate(unscaled); })
        .Method(
            "SetUpdate",
            [](const Tween& tween, UpdateType type, bool unscaled) { return tween.SetUpdate(type, unscaled); }, false)
        .Method("SetEase", [](const Tween& tween, Ease ease) { return tween.SetEase(ease); })
        .Method("SetDelay", &Tween::SetDelay)
        .Method("SetLoops", &Tween::SetLoops, LoopType::Restart)
        .Method("SetTarget", &Tween::SetTarget)
        .Method("OnUpdate", &Tween::OnUpdate)
        .Method("OnComplete", &Tween::OnComplete)
        .Static("KillTarget", &Kill, false);
}

}  // namespace kavo::tween
