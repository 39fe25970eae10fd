#pragma once

#include <string>
#include <tuple>

#include "ui/facade/rivo/core.h"

/// The facade's functions for what the player taps: colliders, buttons, toggles and tabs.
namespace kavo::RIVO {

void SetClickable(Ref<Node> root, bool clickable);
/// Gives the node a collider that fits its widgets, and a click bridge.
void AddBoxCollider(Ref<Node> root);
void RemoveBoxCollider(Ref<Node> root);
/// Switches the node's own collider, and makes its direct children clickable or not.
void SetClickableNew(Ref<Node> trans, Path path, bool state);
void SetListClickableNew(const std::vector<Ref<Node>>& trans, const std::vector<std::string>& paths,
                         const std::vector<bool>& states);
void SetTransPressed(Ref<Node> root, bool can_press);
/// Gives the collider depth and a kinematic body.
void FixBlockBtn(Ref<Node> trans);

void SetBoxColliderSize(float len, float height, Ref<Node> trans);
void SetBoxColliderSizeCenter(Vector2 center, Vector2 size, Ref<Node> trans);
Vector3 GetBoxColliderSize(Ref<Node> trans, Path path = {});
std::tuple<float, float, float> GetBoxColliderSizeNonAlloc(Ref<Node> trans, Path path = {});

void SetUIButtonTweenTarget(Ref<Node> target, Ref<Node> trans, Path path = {});
void SetUIButtonHoverPressedColor(Color color, Ref<Node> trans, Path path = {});
/// Whitens the targets of all buttons of the subtree.
void ResetAllUIButtonColor(Ref<Node> trans);
void SetDragCallback(Ref<Node> trans, Action drag_left, Action drag_right, float can_call_back_distance);

/// With `ignore_group`, the other toggles of the group stay as they are.
void SetCheckBox(bool status, Ref<Node> trans, Path path = {}, bool instant = false, bool ignore_group = false);
void SetCheckBoxGroup(int32_t group, Ref<Node> trans, Path path = {});
bool GetCheckBox(Ref<Node> trans, Path path = {});

/// These three take a member of a group, whose parent carries the group.
void SetTab(Ref<Node> trans, Path path = {});
void SetTabSelf(Ref<Node> trans, Path path = {});
void SetBtn(Ref<Node> trans, Path path = {});
/// Takes the node of the group itself. None before its first choice.
std::optional<std::string> GetTabActiveName(Ref<Node> trans, Path path = {});

}  // namespace kavo::RIVO
