#pragma once

#include <string>

#include "ui/facade/rivo/core.h"

/// The facade's functions over animators and skeletal animations.
namespace kavo::RIVO {

/// Adds the animator when the node has none. A controller that does not load clears the present one.
void SetAnimator(const std::string& ctl_path, Ref<Node> trans, Path path = {});
/// Fires the trigger of that name and gives 0, or else plays the state and gives the seconds that it takes.
float SetAnimatorTrigger(std::string_view param_name, Ref<Node> trans, Path path = {});
/// The parameter "<state>_speed", or 1.
float GetAnimatorStateSpeed(Ref<engine::Animator> anim, std::string_view state_name);
/// Whether the animator is in that state.
bool GetAnimatorStateInfo(Ref<Node> trans, Path path, std::string_view state);
/// Plays the current state on from that fraction of a cycle.
void SetAnimationProgress(float progress, bool include_children, Ref<Node> trans, Path path = {});
void SetAnimatorUpdateMode(int32_t update_mode, Ref<Node> trans, Path path = {});
/// These two act on the first animator at or below the node.
void SetAnimatorNormalizedTime(float normalized_time, Ref<Node> trans, Path path = {});
void SetAnimatorUpdate(float delta_time, Ref<Node> trans, Path path = {});
void SetSkeletonAnimationByAnimationName(std::string animation_name, bool is_loop, Ref<Node> trans, Path path = {});

}  // namespace kavo::RIVO
