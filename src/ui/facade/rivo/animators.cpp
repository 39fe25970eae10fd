/*
 * Controls animators and skeleton animations on a node found from a starting node and an optional
 * path. Each call first locates the node, then its component, and does nothing further when either
 * is missing. Names are compared without the white space around authored ones, and a state's speed
 * comes from a parameter named after it.
 */
#include "ui/facade/rivo/animators.h"

#include <fmt/format.h>

#include "base/text.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/skeleton_animation.h"
#include "resources/facade/res_mgr_loaders.h"
#include "ui/facade/rivo/guard.h"

namespace kavo::RIVO {
namespace {

using engine::Animator;

constexpr std::string_view kNoAnimator = "Get Animator Component Null";

// An animator without a controller counts as missing, so callers may use the controller of the
// result unchecked.
Ref<Animator> WorkingAnimator(const Node& node) {
    const auto animator = node.GetComponent<Animator>();
    return animator && animator->Controller() ? animator : nullptr;
}

/// Authored names may have white space around them.
const engine::AnimatorParameter* FindParameter(const Animator& animator, std::string_view name) {
    for (const engine::AnimatorParameter& parameter : animator.Parameters())
        if (TrimView(parameter.m_name) == name)
            return &parameter;
    return nullptr;
}

// A clip of 3 seconds whose state has a speed of 2 plays for 1.5 seconds. A speed of 0 gives the
// plain length and avoids the division, and a state without a clip of the same name gives 0.
float PlayingTime(Ref<Animator> animator, std::string_view state) {
    for (const auto clip : animator->Controller()->Clips()) {
        if (TrimView(clip->Name()) == state) {
            const float speed = GetAnimatorStateSpeed(animator, state);
            return speed == 0 ? clip->m_length : clip->m_length / speed;
        }
    }
    return 0;
}

// Playing the current state by its own name makes it jump to the given time, where 0.5 is halfway
// through.
void Replay(Animator& animator, float normalized_time) {
    animator.Play(animator.CurrentState().m_name, normalized_time);
}

}  // namespace

void SetAnimator(const std::string& ctl_path, Ref<Node> trans, Path path) {
    if (const Ref<Node> node = Locate(trans, path, "GetTrans trans null"))
        node->GetOrAddComponent<Animator>()->SetController(
            ResMgr::GetController(ctl_path, node).As<engine::AnimatorController>());
}

float SetAnimatorTrigger(std::string_view param_name, Ref<Node> trans, Path path) {
    const Ref<Node> node = Locate(trans, path, "GetTrans trans null");
    // The check on the node comes first because the message reads its name.
    const auto animator =
        node ? Reported(WorkingAnimator(*node), "GetComponent Animator null" + node->Name()) : nullptr;
    if (!animator)
        return 0;
    const std::string_view name = TrimView(param_name);
    if (const engine::AnimatorParameter* trigger = FindParameter(*animator, name)) {
        // The authored name is passed, not the trimmed one, since the animator knows the parameter
        // with its white space.
        animator->SetTrigger(trigger->m_name);
        return 0;
    }
    // Without such a parameter the name is taken as a state and played from its start. Only this
    // case gives a duration; setting a trigger gives 0.
    animator->Play(name, 0.0f);
    return PlayingTime(animator, name);
}

// For the state "open" this reads the parameter "open_speed"; without one the speed is 1. The
// animator must not be null.
float GetAnimatorStateSpeed(Ref<Animator> anim, std::string_view state_name) {
    const engine::AnimatorParameter* speed = FindParameter(*anim, fmt::format("{}_speed", state_name));
    return speed ? anim->GetFloat(speed->m_name) : 1;
}

bool GetAnimatorStateInfo(Ref<Node> trans, Path path, std::string_view state) {
    const Ref<Node> node = Locate(trans, path, "GetTrans trans null");
    const auto animator = node ? Reported(WorkingAnimator(*node), "GetComponent Animator null") : nullptr;
    return animator && animator->CurrentState().IsName(state);
}

void SetAnimationProgress(float progress, bool include_children, Ref<Node> trans, Path path) {
    const Ref<Node> node = Locate(trans, path, "setProgress trans null");
    if (!node)
        return;
    const auto animators = OwnOrAll<Animator>(*node, include_children);
    // Finding nothing is reported only when the node itself was meant; a subtree without animators
    // is accepted silently.
    if (animators.empty() && !include_children)
        ReportError("SetAnimationProgress Animator null");
    for (const auto animator : animators)
        Replay(*animator, progress);
}

void SetAnimatorUpdateMode(int32_t update_mode, Ref<Node> trans, Path path) {
    if (const auto animator = Reported(GetComponent("Animator", trans, path).As<Animator>(), kNoAnimator))
        animator->m_update_mode = static_cast<engine::AnimatorUpdateMode>(update_mode);
}

void SetAnimatorNormalizedTime(float normalized_time, Ref<Node> trans, Path path) {
    const Ref<Node> node = Locate(trans, path, "Get Trans Null");
    if (!node)
        return;
    // The animator may sit on a node below the located one.
    if (const auto animator = node->GetComponentInChildren<Animator>())
        Replay(*animator, normalized_time);
    else
        ReportError(fmt::format("{}{}/{}", kNoAnimator, node->Name(), path.value_or("")));
}

void SetAnimatorUpdate(float delta_time, Ref<Node> trans, Path path) {
    const Ref<Node> node = Locate(trans, path, "Get Trans Null");
    if (const auto animator = node ? Reported(node->GetComponentInChildren<Animator>(), kNoAnimator) : nullptr)
        animator->Update(delta_time);
}

void SetSkeletonAnimationByAnimationName(std::string animation_name, bool is_loop, Ref<Node> trans, Path path) {
    if (const auto skeleton =
            Locate<engine::SkeletonAnimation>(trans, path, "trans null", "SkeletonAnimation component is null")) {
        // Setting the name starts the animation, which reads the flag.
        skeleton->m_loop = is_loop;
        skeleton->SetAnimationName(std::move(animation_name));
    }
}

}  // namespace kavo::RIVO
