/*
 * Makes nodes tappable or pressable, and drives the buttons, toggles and tabs that sit on them. A
 * node that takes input carries a pair: a trigger collider sized to its widgets, and a bridge
 * component for clicks or presses. The functions that switch input on and off add and remove both
 * halves together. Tabs and grouped buttons are handled by a group component on the parent node,
 * which these functions look up and notify.
 */
#include "ui/facade/rivo/buttons.h"

#include "base/console.h"
#include "base/parallel_lists.h"
#include "base/scope_exit.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/button.h"
#include "platform/widgets/toggle.h"
#include "platform/widgets/widget.h"
#include "ui/controls/bridges/on_click_handle.h"
#include "ui/controls/bridges/on_press_handle.h"
#include "ui/controls/bridges/qz_drag.h"
#include "ui/controls/tabs/qz_button_group.h"
#include "ui/controls/tabs/qz_tab_group.h"
#include "ui/facade/rivo/guard.h"

namespace kavo::RIVO {
namespace {

using engine::BoxCollider;
using widgets::Button;
using widgets::Toggle;

// Serves both as the distance by which `Fit` shifts a collider along z and as the thickness that
// `FixBlockBtn` gives it.
constexpr float kColliderDepth = 10;

// Adds a collider without looking for a present one, so a caller has to check first, as
// `AddBoxCollider` and `SetTransPressed` do.
Ref<BoxCollider> AddTrigger(Node& node) {
    const auto collider = node.AddComponent<BoxCollider>();
    collider->m_is_trigger = true;
    return collider;
}

/// Over the node's widgets, and a little nearer to the camera.
void Fit(BoxCollider& collider) {
    widgets::FitCollider(collider.GetNode());
    // Replaces just the z of the centre, so x and y stay as the fit left them.
    collider.m_center.z = -kColliderDepth;
}

Ref<Toggle> LocateToggle(Ref<Node> trans, Path path) {
    return Reported(GetTrans(trans, path)->GetComponent<Toggle>(), "UIToggle component is null");
}

}  // namespace

void SetClickable(Ref<Node> root, bool clickable) {
    clickable ? AddBoxCollider(root) : RemoveBoxCollider(root);
}

// May be called again on a clickable node: the present collider is fitted anew and the bridge is
// reused, so neither is doubled. Call it again after the widgets change size to bring the collider
// up to date.
void AddBoxCollider(Ref<Node> root) {
    const auto collider = root->GetComponent<BoxCollider>();
    Fit(collider ? *collider : *AddTrigger(*root));
    root->GetOrAddComponent<OnClickHandle>();
}

void RemoveBoxCollider(Ref<Node> root) {
    // Asks for the base class, so a collider of another shape is removed as well as a box.
    engine::DestroyNow(root->GetComponent<engine::Collider>());
    engine::DestroyNow(root->GetComponent<OnClickHandle>());
}

// The node's own collider keeps its size and bridge and is merely enabled or disabled; a node
// without one is not given one. Direct children instead gain or lose collider and bridge through
// `SetClickable`, and deeper nodes are left alone.
void SetClickableNew(Ref<Node> trans, Path path, bool state) {
    const Ref<Node> node = GetTrans(trans, path);
    if (!node)
        return console::Log("[SetUnClickable go null]");
    if (const auto collider = node->GetComponent<BoxCollider>())
        collider->SetEnabled(state);
    for (const Ref<Node> child : node->Children())
        SetClickable(child, state);
}

void SetListClickableNew(const std::vector<Ref<Node>>& trans, const std::vector<std::string>& paths,
                         const std::vector<bool>& states) {
    // The loop indexes three lists with one counter, so their lengths are compared before the
    // first node is changed.
    RequireParallel(trans.size(), paths, states);
    for (size_t i = 0; i < trans.size(); ++i)
        SetClickableNew(trans[i], paths[i], states[i]);
}

void SetTransPressed(Ref<Node> root, bool can_press) {
    if (!can_press) {
        engine::DestroyNow(root->GetComponent<BoxCollider>());
        engine::DestroyNow(root->GetComponent<OnPressHandle>());
        return;
    }
    // A collider that is already there keeps its size, unlike in `AddBoxCollider`, which fits it
    // again.
    if (!root->GetComponent<BoxCollider>())
        Fit(*AddTrigger(*root));
    root->GetOrAddComponent<OnPressHandle>();
}

void FixBlockBtn(Ref<Node> trans) {
    if (const auto collider = trans->GetComponent<BoxCollider>())
        collider->m_size.z = kColliderDepth;
    // A present body keeps its own settings, and a second call adds nothing.
    if (trans->GetComponent<engine::Rigidbody>())
        return;
    const auto body = trans->AddComponent<engine::Rigidbody>();
    body->m_kinematic = true;
    body->m_use_gravity = false;
}

// Sets the depth to 0, which undoes the depth from `FixBlockBtn`; where both are wanted, that one
// has to come second. The centre stays as it is.
void SetBoxColliderSize(float len, float height, Ref<Node> trans) {
    trans->GetComponent<BoxCollider>()->m_size = {len, height, 0};
}

void SetBoxColliderSizeCenter(Vector2 center, Vector2 size, Ref<Node> trans) {
    const auto collider = trans->GetComponent<BoxCollider>();
    // The centre's z becomes 0 too, so the shift towards the camera made by `Fit` is gone
    // afterwards.
    collider->m_center = {center, 0};
    collider->m_size = {size, 0};
}

// A missing node or collider gives (0, 0, 0), the same as a collider without any size.
Vector3 GetBoxColliderSize(Ref<Node> trans, Path path) {
    const auto collider = Locate<BoxCollider>(trans, path, "GetBoxColliderSize trans null");
    return collider ? collider->m_size : Vector3(0);
}

std::tuple<float, float, float> GetBoxColliderSizeNonAlloc(Ref<Node> trans, Path path) {
    const Vector3 size = GetBoxColliderSize(trans, path);
    return {size.x, size.y, size.z};
}

void SetUIButtonTweenTarget(Ref<Node> target, Ref<Node> trans, Path path) {
    if (const auto button = Locate<Button>(trans, path, "GetTrans trans null"))
        button->SetTweenTarget(target);
}

void SetUIButtonHoverPressedColor(Color color, Ref<Node> trans, Path path) {
    if (const auto button = Locate<Button>(trans, path, "GetTrans trans null"))
        button->m_hover = button->m_pressed = color;
}

// Works on the tween targets, not on the buttons' own nodes, since `SetUIButtonTweenTarget` can
// point a button at another node. Inactive buttons are included, and a target without a widget is
// passed over silently.
void ResetAllUIButtonColor(Ref<Node> trans) {
    for (const auto button :
         AllUnder<Button>(Reported(trans, "ResetAllUIButtonColor trans null"), Search::WithInactive))
        if (const auto widget = Own<widgets::Widget>(button->TweenTarget(), kSilent))
            widget->SetColor(kWhite);
}

void SetDragCallback(Ref<Node> trans, Action drag_left, Action drag_right, float can_call_back_distance) {
    if (const auto swipe = trans->GetComponent<QZDrag>())
        swipe->SetCallback(std::move(drag_left), std::move(drag_right), can_call_back_distance);
}

void SetCheckBox(bool status, Ref<Node> trans, Path path, bool instant, bool ignore_group) {
    const auto toggle = LocateToggle(trans, path);
    if (!toggle)
        return;
    // A change callback may raise, or close the window.
    const ScopeExit restore([toggle, group = toggle->m_group] {
        // The callback may have destroyed the toggle, so it is tested again before anything is
        // written back.
        if (toggle) {
            toggle->m_group = group;
            toggle->m_instant = false;
        }
    });
    // The guard above has already captured the old group. A toggle of group 3 has group 0 while
    // its value changes, which leaves its neighbours alone, and has 3 again on exit.
    if (ignore_group)
        toggle->m_group = 0;
    toggle->m_instant = instant;
    toggle->SetValue(status);
}

void SetCheckBoxGroup(int32_t group, Ref<Node> trans, Path path) {
    if (const auto toggle = LocateToggle(trans, path))
        toggle->m_group = group;
}

// A missing toggle reads as unchecked.
bool GetCheckBox(Ref<Node> trans, Path path) {
    const auto toggle = LocateToggle(trans, path);
    return toggle && toggle->GetValue();
}

// The group is told the tab's name, not its node, so the tabs of one group need distinct names.
// `SetBtn` hands over the node itself.
void SetTab(Ref<Node> trans, Path path) {
    if (const Ref<Node> tab = LocateNamingPath(trans, path, "SetTabGroup trans null"))
        tab->Parent()->GetComponent<QZTabGroup>()->Active(tab->Name());
}

void SetTabSelf(Ref<Node> trans, Path path) {
    if (const Ref<Node> tab = LocateNamingPath(trans, path, "SetTabGroup trans null"))
        tab->Parent()->GetComponent<QZTabGroup>()->ActiveSelf(tab->Name());
}

void SetBtn(Ref<Node> trans, Path path) {
    if (const Ref<Node> button = Locate(trans, path, "SetButtonGroup trans null"))
        button->Parent()->GetComponent<QZButtonGroup>()->Click(button);
}

std::optional<std::string> GetTabActiveName(Ref<Node> trans, Path path) {
    const Ref<Node> group = LocateNamingPath(trans, path, "GetTabActiveName trans null");
    // The absence of a value can come only from the group itself, since a missing node gives a
    // string instead.
    return group ? group->GetComponent<QZTabGroup>()->ActiveTabName() : "";
}

}  // namespace kavo::RIVO
