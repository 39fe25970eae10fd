#pragma once

#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "ui/controls/pools/qz_item_pool.h"

/// The progress bars that scripts fill.
namespace kavo {

/// Shows a value on the slider of its child "progress_before", and the value after a gain on "progress_after".
class QZProgress final : public engine::Component {
public:
    void UpdateView(int32_t cur_val, int32_t max_val, int32_t gain_val);
};

/// Marks thresholds along its node's slider, with copies of "step_root/step_item".
class QZProgressStepBar final : public engine::Component {
public:
    /// Without a list the thresholds stay.
    void UpdateView(int64_t slider_value, std::optional<std::vector<int64_t>> value_list);

    std::vector<int64_t> m_value_list{1, 2, 3};

private:
    void LayOutSteps(int32_t width);
    float RateOf(int64_t value) const;

    std::optional<QZItemPool> m_item_pool;
};

}  // namespace kavo
