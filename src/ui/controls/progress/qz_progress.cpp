/*
 * One component shows a value and its gain on two child sliders. The other fills a single slider
 * against a list of thresholds and lays out a step for each. The step bar creates its pool on the
 * first update that finds the needed nodes, and lays out steps again only when a list is passed;
 * otherwise just the slider moves.
 */
#include "ui/controls/progress/qz_progress.h"

#include "core/util/util_text.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/widget.h"
#include "ui/controls/progress/thresholds.h"
#include "ui/facade/rivo/nodes.h"
#include "ui/facade/rivo/text.h"

namespace kavo {
namespace {

using widgets::Slider;

constexpr float kSplitOffset = 5;

}  // namespace

void QZProgress::UpdateView(int32_t cur_val, int32_t max_val, int32_t gain_val) {
    const auto slider = [&](std::string_view child) -> Slider& {
        return Require(Require(GetNode()->Find(child), child).GetComponent<Slider>(), child);
    };
    // A maximum of 0 gives an empty bar instead of a division by zero.
    const auto rate = [&](double value) { return max_val == 0 ? 0 : static_cast<float>(value / max_val); };
    // Both are found before either moves.
    Slider& before = slider("progress_before");
    Slider& after = slider("progress_after");
    before.SetValue(rate(cur_val));
    // The sum is made in double, so two large integers cannot overflow. A gain below 1 empties
    // this slider: 30 of 120 shows 0.25 before, and after it 0.5 with a gain of 30 but 0 with
    // none.
    after.SetValue(rate(gain_val >= 1 ? static_cast<double>(cur_val) + gain_val : 0));
}

void QZProgressStepBar::UpdateView(int64_t slider_value, std::optional<std::vector<int64_t>> value_list) {
    Slider& slider = Require(GetComponent<Slider>(), "the step bar's slider");
    const bool is_new = !m_item_pool;
    // All that a lay-out needs is found before anything changes, so that a bar refused for want of it keeps its
    // steps and is set up on the first call that finds them.
    if (value_list || is_new) {
        const Ref<Node> step_root = is_new ? GetNode()->Find("step_root") : m_item_pool->GetParent();
        Require(step_root, "step_root");
        const int32_t width = Require(slider.m_foreground, "the slider's foreground").Width();
        if (is_new)
            m_item_pool.emplace().Init(step_root);
        if (value_list)
            m_value_list = std::move(*value_list);
        LayOutSteps(width);
    }
    slider.SetValue(RateOf(slider_value));
}

void QZProgressStepBar::LayOutSteps(int32_t width) {
    for (const Ref<Node> child : m_item_pool->GetParent()->Children())
        m_item_pool->AddItem(child, false, QZItemPool::kNoIndex);
    const int32_t count = CountOf(m_value_list);
    for (int32_t i = 0; i < count; ++i) {
        const Ref<Node> step = m_item_pool->GetItem("step_item", 0, true);
        if (!step)
            continue;
        // Each step stands at the right end of its segment, measured from the middle of the bar.
        // The division is in whole numbers: a width of 500 and 3 steps give 166 each, at -84, 82
        // and 248. An empty list never reaches it.
        step->SetLocalPosition({width / count * (i + 1) - width / 2, 0, 0});
        RIVO::SetText({"(" + Util::LongValueToCommaString(At(m_value_list, i)) + ")"}, step, "label_desc");
        if (i == count - 1)
            RIVO::SetActive(false, step, "split_sp");
        else if (const Ref<Node> split = step->Find("split_sp"))
            split->SetLocalPosition({kSplitOffset, 0, 0});
    }
    m_item_pool->SetOtherDeactive();
}

float QZProgressStepBar::RateOf(int64_t value) const {
    // Without this test an empty list would show a full bar, since PlaceAmong finds no threshold
    // above the value.
    if (m_value_list.empty())
        return 0;
    const std::optional<ThresholdPlace> place = PlaceAmong(m_value_list, value);
    return place ? Clamp01(place->Distance() / static_cast<float>(m_value_list.size())) : 1;
}

}  // namespace kavo
