#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"
#include "resources/pools/obj_instantian.h"

/// The native windows' bars with a marker at each threshold. Both sit beside a slider.
namespace kavo {

/// Its markers are copies of its node's first child, and leave both ends of the bar free.
class MyOffsetProgress final : public engine::Component {
public:
    /// Any value above 0 shows at least a sliver.
    void InitProgress(const std::vector<int32_t>& values, int64_t cur_value);
    void SetSliderValue(int32_t value);
    float CalculateProgressValueRate(int64_t cur_value) const;
    void AdjustProgressForegroundPos(float rate);

    /// The share of the width that is kept free at each end.
    float offset = 0;

private:
    void PlaceMarkers(const widgets::Widget& foreground);
    void Show(float rate);

    ObjInstantian m_progress_obj_list;
    bool m_has_init = false;
    Ref<widgets::Slider> m_slider;
    std::vector<int32_t> m_values;
    /// The foreground's left border, as a share of its width.
    float m_border_offset = 0;
};

/// Also marks 0, shows the value in its label "exp_value", and moves the slider's thumb itself.
class MyProgress final : public engine::Component {
public:
    static inline const std::string thumb_item_path = "prefab/ui/ui_use_item/progress_thumb";

    /// Inserts 0 at the front of `values`.
    void InitProgress(std::vector<int32_t>& values, int32_t cur_value);
    /// `values` starts with that 0.
    static float CalculateProgressValueRate(const std::vector<int32_t>& values, int32_t cur_value);

private:
    ObjInstantian m_progress_obj_list;
    bool m_has_init = false;
    Ref<Node> m_tran_thumb;
};

}  // namespace kavo
