#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace kavo {

/// One text of a series, and the node's scale while it shows.
struct TweenParam {
    void Fields(auto&& field) {
        field("text", text);
        field("scale", scale);
        field("showTime", showTime);
    }

    std::string text;
    float scale = 0;
    float showTime = 0;
};

/// Shows texts one after another on its node's label, pulsing the node. The series plays at every enabling.
class QZTweenLabel final : public engine::Component {
public:
    /// Plays a series of one text on the node.
    static void Begin(Ref<Node> node, std::string text, float scale, float show_time);
    /// Counts up over `show_time` real seconds, and then removes this component. It always acts on its own node.
    void TweenNum(Ref<Node> obj, int32_t from_num, int32_t to_num, float scale, float show_time);

    void SetOnFinished(Action del) { onFinished = {std::move(del)}; }
    void EndShowTween();
    void FinishShowTween();

    void OnEnable() override;

    std::vector<TweenParam> tweenParams;
    /// Run after a series, but not after a count.
    std::vector<Action> onFinished;

private:
    void Play(Routine steps);
    void Show(std::string text) const;
    Routine ShowSeries();
    Routine CountUp(int64_t first, int64_t count, float show_time);

    float m_scale = 1;
};

}  // namespace kavo
