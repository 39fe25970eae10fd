#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/fwd.h"
#include "platform/engine/maths.h"

/// Animators, whole subtrees and character shaders. A missing node is logged or passed over, and never raises.
namespace kavo::QZUtil {

/// Enables the node's animator, fires the trigger of that name and plays the state. Only the form without a time
/// reports a node that has no animator, to the operation log.
void PlayAnimatorClip(Ref<Node> node, std::string_view state, std::optional<float> normalized_time = {});
void SetAnimatorStatus(Ref<Node> node, bool enabled);
/// The seconds that the clip takes at the speed of the state, by default the clip's namesake; 0 for an unknown clip.
float GetAnimationClipLength(Ref<engine::Animator> animator, std::string_view clip_name,
                             std::string_view state_name = {});
/// Disables the subtree's animators and destroys its particle systems.
void SetLowProfile(Ref<Node> node);

void SetContainsNameObjLocalScale(Ref<Node> node, std::string_view text, Vector3 scale);
/// With the root.
int32_t GetTransAllNodeCount(Ref<Node> node);
bool IsGameObjectNull(Ref<Node> node);
/// Also true for a node that is marked to go at the end of the frame.
bool IsTransNull(Ref<Node> node);
/// Moves the node's native text field, if it has one, over `target`.
void SetNativeEditRect(Ref<Node> node, Ref<Node> target);

Ref<engine::Shader> GetRealtimeShadowShader();
/// Gives the active renderers that use the character shader a material of their own with its shadow variant.
void EnableCharacterRealtimeShadow(Ref<Node> node, std::optional<std::string_view> path = {});

}  // namespace kavo::QZUtil
