#include "platform/tween/register.h"

#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/script/module.h"
#include "platform/tween/tween.h"

namespace kavo::tween {

void RegisterTween(script::Module& lua) {
    engine::Application::EveryFrame(engine::Application::Phase::Animation, [] { Step(engine::Time::DeltaTime()); });
    engine::Application::AtShutdown([] {
        KillAll();
        Step(0);
    });

    lua.Enum<Ease>("Ease");
    lua.Enum<LoopType>("LoopType");
    lua.Class<Tween>("Tween")
        .ByValue()
        .Method("IsActive", &Tween::IsActive)
        .Method("IsPlaying", &Tween::IsActive)
        .Method("Kill", &Tween::Kill)
        .Method("SetEase", [](const Tween& tween, Ease ease) { return tween.SetEase(ease); })
        .Method("SetDelay", &Tween::SetDelay)
        .Method("SetLoops", &Tween::SetLoops, LoopType::Restart)
        .Method("SetTarget", &Tween::SetTarget)
        .Method("OnUpdate", &Tween::OnUpdate)
        .Method("OnComplete", &Tween::OnComplete)
        .Static("KillTarget", &Kill);
}

}  // namespace kavo::tween
