/*
 * Plays reward pop-ups from a pool of nodes kept per reward type. InitTemplate records one
 * template per type; a show starts a routine that takes a node for each reward from GetReward and
 * hands it to PopUp, whose last tween ends in Retire. GetReward moves a node into _usingGOs and
 * Retire moves it back to _unusedGOs, so both must stay in step. Hiding the panel kills the
 * running tweens, and with them the usual way to Retire, so ShowPanel retires those nodes itself.
 */
#include "fight/ui/panels/ui_panel_get_reward.h"

#include <algorithm>

#include "base/error.h"
#include "base/parse.h"
#include "base/text.h"
#include "platform/canvas/canvas.h"
#include "platform/engine/node.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween.h"

namespace kavo {
namespace {

// With _moveToDest at y -200, each pop-up rises by 100 units.
const Vector3 kRiseFrom{0, -300, 0};

void Add(OrderedMap<SLGRewardType, UIPanelGetReward::Nodes>& lists, const Ref<Node>& node, SLGRewardType type) {
    lists[type].push_back(node);
}

// A type without a list, or a node that is not in it, changes nothing.
void Remove(OrderedMap<SLGRewardType, UIPanelGetReward::Nodes>& lists, const Ref<Node>& node, SLGRewardType type) {
    if (UIPanelGetReward::Nodes* list = lists.Find(type))
        if (const auto found = std::ranges::find(*list, node); found != list->end())
            list->erase(found);
}

// The group is the tween's target, so a fade is stopped by killing the group; killing the node
// does not reach it. ShowPanel therefore kills both.
tween::Tween FadeGroup(const Ref<canvas::CanvasGroup>& group, float alpha) {
    return tween::To([group] { return group->m_alpha; }, [group](float value) { group->m_alpha = value; }, alpha,
                     UIPanelGetReward::kStepSeconds)
        .SetEase(tween::Ease::Linear)
        .SetTarget(group);
}

}  // namespace

void UIPanelGetReward::Init() {
    UIBase::Init();
    InitTemplate();
}

void UIPanelGetReward::InitTemplate() {
    _dynamicRoot = m_panel ? m_panel->Find("dynamic") : Ref<Node>();
    if (!_dynamicRoot)
        return;
    // Copies made later are placed under the same root, so this loop has to run before the first
    // GetReward, or it would take them for templates.
    for (const Ref<Node>& child : _dynamicRoot->Children()) {
        child->SetActive(false);
        const std::string& name = child->Name();
        const size_t mark = name.find('_');
        // A child named "Reward_2" yields "2" and so becomes the template for Bullet.
        const auto type = static_cast<SLGRewardType>(ParseInt(mark == std::string::npos ? "" : name.substr(mark + 1)));
        // A type may have one template only. Since _templates is not cleared here, a second run
        // over the same children throws as well.
        if (_templates.Contains(type))
            throw Error("ContentError", "two reward templates of type " + std::to_string(static_cast<int32_t>(type)));
        _templates.Set(type, child);
    }
}

void UIPanelGetReward::ShowPanel(bool toShow) {
    UIBase::ShowPanel(toShow);
    if (toShow) {
        ShowRewardList({SLGRewardType::Money, SLGRewardType::Bullet});
        return;
    }
    for (const SLGRewardType type : _usingGOs.Keys()) {
        // The loop needs its own copy of the list, because Retire erases each node from the one in
        // _usingGOs.
        const Nodes running = _usingGOs.Get(type);
        for (auto node = running.rbegin(); node != running.rend(); ++node) {
            tween::Kill(*node);
            if (const Ref<canvas::CanvasGroup> group = (*node)->GetComponent<canvas::CanvasGroup>())
                tween::Kill(group);
            Retire(*node, type);
        }
    }
}

void UIPanelGetReward::ShowRewardList(std::vector<SLGRewardType> rewards) {
    if (m_root && m_root->ActiveInHierarchy())
        StartRoutine(CoShowRewardList(std::move(rewards)));
}

Routine UIPanelGetReward::CoShowRewardList(std::vector<SLGRewardType> rewardTypes) {
    for (const SLGRewardType type : rewardTypes) {
        PopUp(GetReward(type), type);
        // A pop-up lasts 0.9 seconds: 0.3 rising, 0.3 holding, 0.3 fading. The next starts after
        // 0.6, just as the former begins to fade, so two can be in use at once.
        co_await Seconds(_waitForSecs);
    }
}

void UIPanelGetReward::PopUp(const Ref<Node>& node, SLGRewardType type) {
    const Ref<canvas::CanvasGroup> group = node->GetOrAddComponent<canvas::CanvasGroup>();
    // A reused node still has the place and alpha at which it was retired, so both are set back
    // before the tweens start.
    node->SetLocalPosition(kRiseFrom);
    group->m_alpha = 0;
    FadeGroup(group, 1);
    const Ref<UIPanelGetReward> self(this);
    tween::LocalMove(node, _moveToDest, kStepSeconds)
        .SetEase(tween::Ease::OutQuad)
        .OnComplete([self, node, group, type] {
            FadeGroup(group, 0).SetDelay(kStepSeconds).OnComplete([self, node, type] {
                if (self)
                    self->Retire(node, type);
            });
        });
}

void UIPanelGetReward::Retire(const Ref<Node>& node, SLGRewardType type) {
    AddRewardToUnusedList(node, type);
    RemoveRewardFromUsingList(node, type);
}

Ref<Node> UIPanelGetReward::GetReward(SLGRewardType type) {
    Ref<Node> node;
    if (const Nodes* idle = _unusedGOs.Find(type); idle && !idle->empty()) {
        // The front is copied into node first, so the node stays referenced while its entry is
        // erased.
        node = idle->front();
        RemoveRewardFromUnusedList(node, type);
    } else {
        const Ref<Node>& sample = Require(_templates.Find(type), "the reward template");
        node = engine::Instantiate(sample, _dynamicRoot);
    }
    node->SetActive(true);
    AddRewardToUsingList(node, type);
    return node;
}

void UIPanelGetReward::AddRewardToUsingList(const Ref<Node>& node, SLGRewardType type) {
    Add(_usingGOs, node, type);
}

void UIPanelGetReward::RemoveRewardFromUsingList(const Ref<Node>& node, SLGRewardType type) {
    Remove(_usingGOs, node, type);
}

void UIPanelGetReward::AddRewardToUnusedList(const Ref<Node>& node, SLGRewardType type) {
    node->SetActive(false);
    Add(_unusedGOs, node, type);
}

void UIPanelGetReward::RemoveRewardFromUnusedList(const Ref<Node>& node, SLGRewardType type) {
    Remove(_unusedGOs, node, type);
}

}  // namespace kavo
