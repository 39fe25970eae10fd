#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace kavo {

/// A slot that shows one of the reward templates, scaled to its box. All slots share one pool of them.
class QZReward final : public engine::Component {
public:
    using NodeCallback = Delegate<void(Ref<Node>)>;

    /// Builds the pool, unless its root is still in the scene.
    static void Init();
    /// The size of the template's "bg" widget, else 100 by 100.
    static Vector2 GetRewardSizeByType(std::string_view type);

    /// Replaces the slot's children by a node of that type, which `trans_callback` fills.
    void UpdateView(const std::string& reward_type, NodeCallback trans_callback, NodeCallback clk_callback);
    /// Loads an icon onto the reward that is shown.
    void UpdateView(const std::string& icon_name);
    void OnHandleClick() { m_clk_callback(target); }

    NodeCallback m_trans_callback;
    NodeCallback m_clk_callback;
    /// Divides the size of the reward's collider.
    float scale = 1;

private:
    bool JudgeNeedRecorvery(Ref<Node> child) const;
    void ReleaseChildren();
    void FitCollider(Vector2 box);

    Ref<Node> target;
    std::string last_reward_type;
};

}  // namespace kavo
