#pragma once

#include <memory>
#include <vector>

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "fight/ui/frame/widget.h"
#include "platform/engine/maths.h"
#include "platform/engine/routine.h"

namespace kavo {

KAVO_ENUM(SLGRewardType, Money = 1, Bullet = 2);

/// Reward pop-ups, one after another: each rises while it fades in, holds, and fades out. Their instances are kept
/// and reused by type, never destroyed.
class UIPanelGetReward : public UIBase {
public:
    using Nodes = std::vector<Ref<Node>>;

    static constexpr float kStepSeconds = 0.3f;

    void Init() override;
    /// Every child of "dynamic" is the template of the type whose number follows the first "_" of its name.
    void InitTemplate();
    /// Each show starts the pop-ups of money and bullets; a hide stops the running ones and returns them all.
    void ShowPanel(bool toShow) override;
    void ShowRewardList(std::vector<SLGRewardType> rewards);
    /// An idle instance of the type, else a new copy of its template; active and in use either way.
    Ref<Node> GetReward(SLGRewardType type);
    void AddRewardToUsingList(const Ref<Node>& node, SLGRewardType type);
    void RemoveRewardFromUsingList(const Ref<Node>& node, SLGRewardType type);
    void AddRewardToUnusedList(const Ref<Node>& node, SLGRewardType type);
    void RemoveRewardFromUnusedList(const Ref<Node>& node, SLGRewardType type);
    Routine CoShowRewardList(std::vector<SLGRewardType> rewardTypes);

    OrderedMap<SLGRewardType, Ref<Node>> _templates;
    OrderedMap<SLGRewardType, Nodes> _unusedGOs;
    OrderedMap<SLGRewardType, Nodes> _usingGOs;
    const float _waitForSecs = 0.6f;
    Ref<Node> _dynamicRoot;
    const Vector3 _moveToDest{0, -200, 0};

private:
    void PopUp(const Ref<Node>& node, SLGRewardType type);
    void Retire(const Ref<Node>& node, SLGRewardType type);
};

using GetRewardModule = KavoGame::PanelModule<UIPanelGetReward, LogicModuleIndex::eLM_PanelGetReward>;

}  // namespace kavo
