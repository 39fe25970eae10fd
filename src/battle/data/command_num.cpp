/*
 * Runs the floating command numbers and the handlers of some battle buttons. A number comes from
 * CommandNumMgr, is filled by Init and sent up by DoMotion, whose completion returns it to the
 * pool. The button components look up BattleSceneMgr on their root in OnStart and hook their click
 * there; OnClick then passes the request to that manager.
 */
#include "battle/data/command_num.h"

#include "base/error.h"
#include "base/parse.h"
#include "battle/controller/battle_scene_mgr.h"
#include "platform/canvas/button.h"
#include "platform/canvas/dropdown.h"
#include "platform/canvas/input_field.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween.h"
#include "platform/widgets/label.h"
#include "platform/widgets/tweener.h"
#include "ui/facade/components/ui_follow_target.h"
#include "ui/facade/rivo/core.h"

namespace kavo::battle {

// Has to run before DoMotion, since it finds the manager, the label and the fade that DoMotion
// uses. It also shows the node, which FreeCommandNum had hidden.
void CommandNum::Init(int32_t command, Ref<Node> target) {
    const Ref<Node> node = GetNode();
    node->SetActive(true);
    m_mgr = node->GetComponentInParent<CommandNumMgr>(engine::Search::WithInactive);
    m_tween_alpha = node->GetComponent<widgets::TweenAlpha>();
    m_num_lb = RIVO::FindTrans(node, "command_num", true);
    if (m_num_lb)
        if (const auto label = m_num_lb->GetComponent<widgets::Label>())
            label->SetText(std::to_string(command));
    if (const auto follow = node->GetComponent<UIFollowTarget>())
        follow->target = target;
}

void CommandNum::DoMotion(float move_up, float duration, float fade_delay) {
    if (!m_num_lb)
        return;
    // A motion still running on the label is stopped first, so that two do not pull on the same
    // height.
    tween::Kill(m_num_lb);
    // The callback runs later, so it holds a Ref and tests it before touching the number.
    const Ref<CommandNum> self(this);
    tween::LocalMoveAxis(m_num_lb, 1, move_up, duration).OnComplete([self] {
        if (!self)
            return;
        // The label goes back to its origin before pooling; otherwise the next use would start
        // where this one ended.
        if (self->m_num_lb)
            self->m_num_lb->SetLocalPosition({0, 0, 0});
        if (self->m_mgr)
            self->m_mgr->FreeCommandNum(self);
    });
    if (m_tween_alpha) {
        m_tween_alpha->m_from = 1;
        m_tween_alpha->m_delay = fade_delay;
        // The fade ends together with the movement: with a duration of 1 and a delay of 0.3 it
        // lasts 0.7.
        m_tween_alpha->m_duration = duration - fade_delay;
        m_tween_alpha->PlayForward();
    }
}

void CommandNumMgr::OnCreate() {
    // An assigned prefab is kept; otherwise the first child serves as the template, which is why
    // Clear spares index 0.
    if (!command_num_prefab && GetNode()->ChildCount() > 0)
        command_num_prefab = GetNode()->Child(0);
}

Ref<CommandNum> CommandNumMgr::GetCommandNum() {
    if (!m_unused_command_num_list.empty()) {
        const Ref<CommandNum> num = m_unused_command_num_list.front();
        m_unused_command_num_list.erase(m_unused_command_num_list.begin());
        return num;
    }
    if (!command_num_prefab)
        return {};
    const Ref<Node> node = engine::Instantiate(command_num_prefab, GetNode());
    return node->GetOrAddComponent<CommandNum>();
}

void CommandNumMgr::FreeCommandNum(Ref<CommandNum> command_num) {
    if (!command_num)
        return;
    command_num->GetNode()->SetActive(false);
    m_unused_command_num_list.push_back(command_num);
}

void CommandNumMgr::Clear() {
    const std::vector<Ref<Node>> children = GetNode()->Children();
    for (size_t i = children.size(); i-- > 1;)
        engine::Destroy(children[i]);
    // The pooled numbers were among the children just destroyed, so their references go as well.
    m_unused_command_num_list.clear();
}

namespace {
template <class Owner>
void Listen(const Ref<Node>& button, Owner* owner) {
    if (!button)
        return;
    if (const auto control = button->GetComponent<canvas::Button>()) {
        const Ref<Owner> self(owner);
        control->m_on_click = [self] {
            if (self)
                self->OnClick();
        };
    }
}

Ref<Node> SkillNodeAt(const Ref<Node>& at) {
    // Each call makes a fresh node that takes over only the position; without a source it stays
    // where Create put it.
    const Ref<Node> node = Node::Create("skill");
    if (at)
        node->SetPosition(at->Position());
    return node;
}
}  // namespace

void CmdButton::OnStart() {
    m_mgr = root ? root->GetComponent<BattleSceneMgr>() : Ref<BattleSceneMgr>();
    Listen(button, this);
}

void CmdButton::OnClick() {
    // The name of the button's node selects the action, so renaming the node in the scene changes
    // what it does. A name that matches nothing is ignored.
    const std::string name = button ? button->Name() : "";
    if (name == "send_troop") {
        // The dropdown's value is used directly as the troop id.
        const int32_t troop_id = troop_type->GetComponent<canvas::Dropdown>()->GetValue();
        const int32_t count = ParseInt(amount->GetComponent<canvas::InputField>()->GetText());
        const Ref<Node> areas = root->Find("dispatch_area_root");
        if (!areas || areas->ChildCount() == 0)
            throw MissingObjectError("no landing area under dispatch_area_root");
        // Troops land at the first child of the area root, whatever other areas exist.
        m_mgr->PlaySendTroopAnimation(areas->Child(0)->Position(), troop_id, count, true);
        return;
    }
    static const std::pair<std::string_view, EnumAISkillType> kSkills[] = {{"cannon", EnumAISkillType::Cannon},
                                                                           {"palsy", EnumAISkillType::Palsy},
                                                                           {"heal", EnumAISkillType::Heal},
                                                                           {"shield", EnumAISkillType::Shield}};
    for (const auto& [button_name, kind] : kSkills)
        if (name == button_name)
            m_mgr->InitSkill(SkillNodeAt(target), kind, -1);
}

void SignalToGroundButton::OnStart() {
    m_mgr = root ? root->GetComponent<BattleSceneMgr>() : Ref<BattleSceneMgr>();
    Listen(button, this);
}

void SignalToGroundButton::OnClick() {
    // Takes the same path as the skill buttons, but with a fixed kind and the position of the
    // signal node.
    m_mgr->InitSkill(SkillNodeAt(signal), EnumAISkillType::Signal, -1);
}

void ReTreatButton::OnStart() {
    m_mgr = root ? root->GetComponent<BattleSceneMgr>() : Ref<BattleSceneMgr>();
    Listen(button, this);
}

void ReTreatButton::OnClick() {
    // Only the state is changed here; carrying out the retreat is left to the manager.
    m_mgr->SetBattleState(EnumBattleState::Retreat);
}

}  // namespace kavo::battle
