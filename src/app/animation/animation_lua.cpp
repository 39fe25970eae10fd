/*
 * Makes the animation components known by name in two places: the engine's class registry and the
 * script module. The registry gets all the classes here, some with fields, while scripts get three
 * of them. Each string is the name used from outside, so renaming a C++ member leaves it alone,
 * but changing the string breaks whatever refers to it.
 */
#include "app/animation/animator_components.h"
#include "app/animation/node_components.h"
#include "app/animation/timeline_event_track.h"
#include "app/bindings.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"

namespace kavo {
namespace {

void RegisterClasses() {
    using engine::RegisterClass;
    RegisterClass<OptimizeAnimator>("OptimizeAnimator")
        .Field("UpdateIntervalFrame", &OptimizeAnimator::UpdateIntervalFrame);
    RegisterClass<AnimatorActionIgnoreTimeScale>("AnimatorActionIgnoreTimeScale")
        .Field("ApplyToAllAction", &AnimatorActionIgnoreTimeScale::ApplyToAllAction);
    RegisterClass<AnimatorTransLoopActive>("AnimatorTransLoopActive");
    RegisterClass<AnimationRandom>("AnimationRandom");
    RegisterClass<RotationController>("RotationController")
        .Field("speedX", &RotationController::speedX)
        .Field("speedY", &RotationController::speedY)
        .Field("speedZ", &RotationController::speedZ);
    RegisterClass<Follow>("Follow").Field("Target", &Follow::Target);
    // This class and the next register no fields; their callbacks are bound for scripts further
    // down.
    RegisterClass<BehaviourEventCallback>("BehaviourEventCallback");
    RegisterClass<ColliderTriggerListener>("ColliderTriggerListener");
    RegisterClass<TimelineEventTrack>("TimelineEventTrack").Field("clips", &TimelineEventTrack::m_clips);
}

}  // namespace

void RegisterAnimationComponents(script::Module& lua) {
    RegisterClasses();
    // The interval has the same name here as in the registry, and both point at one member, which
    // is read afresh in each update.
    lua.Class<OptimizeAnimator, engine::Component>("OptimizeAnimator")
        .Method("Init", &OptimizeAnimator::Init)
        .Method("Clear", &OptimizeAnimator::Clear)
        .Method("UpdateAnimator", &OptimizeAnimator::UpdateAnimator)
        .Field("UpdateIntervalFrame", &OptimizeAnimator::UpdateIntervalFrame);
    // The script name `OnDestroyCb` departs from the pattern of the other four, so it cannot be
    // derived from the member.
    lua.Class<BehaviourEventCallback, engine::Component>("BehaviourEventCallback")
        .Field("OnAwake", &BehaviourEventCallback::m_on_awake)
        .Field("OnStart", &BehaviourEventCallback::m_on_start)
        .Field("OnUpdate", &BehaviourEventCallback::m_on_update)
        .Field("OnLateUpdate", &BehaviourEventCallback::m_on_late_update)
        .Field("OnDestroyCb", &BehaviourEventCallback::m_on_destroy);
    lua.Class<ColliderTriggerListener, engine::Component>("ColliderTriggerListener")
        .Field("onEnter", &ColliderTriggerListener::onEnter)
        .Field("onExit", &ColliderTriggerListener::onExit);
}

}  // namespace kavo
