/*
 * Gives a button its press effect: creation adds the animator template as a child, a press plays
 * its clip, and the late update copies the child's scale to the button. The steps share
 * m_animator, and while it is null the later two do nothing.
 */
#include "ui/controls/tabs/button_animator.h"

#include "base/console.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/assets/resources.h"
#include "ui/controls/bridges/on_click_handle.h"
#include "ui/facade/rivo/nodes.h"

namespace kavo {

void ButtonAnimator::OnCreate() {
    if (!GetComponent<OnClickHandle>())
        return Abandon("ButtonAnimator awake can't find OnClickHandle");
    const Ref<Node> prefab = engine::Resources::Load<Node>(ANIMATOR_PATH);
    if (!prefab)
        return Abandon("ButtonAnimator awake can't find animator prefab");
    const Ref<Node> instance = RIVO::AddChild(GetNode(), prefab);
    instance->SetName("button_animator");
    m_animator = instance->GetComponent<engine::Animator>();
}

void ButtonAnimator::Abandon(std::string_view error) {
    console::LogError(error);
    engine::Destroy(this);
}

void ButtonAnimator::OnPress(bool pressed) {
    if (pressed && m_animator)
        m_animator->Play(BUTTON_ON_STATE_NAME, 0.0f);
}

void ButtonAnimator::OnLateUpdate() {
    // The button keeps its own z: a child at (0.9, 0.9, 1) turns a button at (1, 1, 5) into (0.9,
    // 0.9, 5).
    if (m_animator)
        GetNode()->SetLocalScale({Vector2(m_animator->GetNode()->LocalScale()), GetNode()->LocalScale().z});
}

}  // namespace kavo
