/*
 * Two bars turn a value and a list of thresholds into a slider rate, and put a labelled marker at
 * each threshold taken from a pool. Each InitProgress returns the old markers to the pool before
 * placing new ones, so it can be called again with another list. Both get the rate from
 * PlaceAmong, which gives every segment the same length whatever its span of values. The offset
 * bar keeps its list for later updates, while the other works from the list it is passed.
 */
#include "ui/controls/progress/marked_progress.h"

#include "base/console.h"
#include "base/number_format.h"
#include "core/log/debuger.h"
#include "core/util/util_nodes.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/widget.h"
#include "resources/legacy/resource_manager.h"
#include "ui/controls/progress/thresholds.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo {
namespace {

using widgets::Slider;
using widgets::Widget;

constexpr float kSliver = 0.01f;

Ref<Node> AddMarker(ObjInstantian& pool, float x, std::string_view label, std::string text) {
    const Ref<Node> marker = pool.AddItem();
    marker->SetLocalPosition({x, 0, 0});
    UiUtil::SetLabel(Util::GetTrans(marker, label), std::move(text));
    return marker;
}

}  // namespace

void MyOffsetProgress::InitProgress(const std::vector<int32_t>& values, int64_t cur_value) {
    if (values.empty()) {
        console::LogError("MyOffsetProgress Values error!");
        return;
    }
    if (!m_has_init) {
        m_slider = GetComponent<Slider>();
        m_progress_obj_list.Init(GetNode(), 0, 0, 1, false);
        m_has_init = true;
    }
    m_values = values;
    const Widget& foreground = *m_slider->m_foreground;
    // A foreground without width has no border share, which also avoids a division by zero.
    m_border_offset = foreground.Width() > 0 ? foreground.Border().x / foreground.LocalSize().x : 0;
    PlaceMarkers(foreground);
    const float rate = CalculateProgressValueRate(cur_value);
    // Taking off the border can bring the rate of a small value down to 0, so the minimum is
    // applied after it.
    Show(cur_value > 0 ? std::max(rate, kSliver) : rate);
}

void MyOffsetProgress::PlaceMarkers(const Widget& foreground) {
    m_progress_obj_list.ReturnAllItem();
    const float usable = (1 - 2 * offset) * foreground.LocalSize().x;
    const float step = usable / static_cast<float>(m_values.size());
    // The foreground's position is taken as its centre. With an offset of 0.1, a width of 500 and
    // 4 values, the usable width is 400 and the step 100. Markers start 100 to the left of the
    // centre, or 200 when the first value is 0 and so marks the start itself.
    const float first = foreground.GetNode()->LocalPosition().x - usable / 2 + (m_values.front() != 0 ? step : 0);
    for (int32_t i = 0; i < CountOf(m_values); ++i) {
        const Ref<Node> marker = AddMarker(m_progress_obj_list, first + step * static_cast<float>(i), "label_desc",
                                           "(" + FormatThousands(At(m_values, i)) + ")");
        Util::SetActiveSelf(Util::GetTrans(marker, "split_sp"), i + 1 < CountOf(m_values));
    }
}

void MyOffsetProgress::SetSliderValue(int32_t value) {
    if (m_has_init)
        Show(CalculateProgressValueRate(value));
    else
        console::LogError("You must InitProgress before using!");
}

float MyOffsetProgress::CalculateProgressValueRate(int64_t cur_value) const {
    if (cur_value <= 0)
        return 0;
    const std::optional<ThresholdPlace> place = PlaceAmong(m_values, cur_value);
    if (!place)
        return 1;
    const bool is_last = place->m_segment + 1 == CountOf(m_values);
    // For thresholds 10, 20 and 40, a value of 15 lies 1.5 segments in and gives 0.5 less the
    // border share. In the last segment nothing is taken off, so 30 gives 2.5 / 3.
    return Clamp01(place->Distance() / static_cast<float>(m_values.size()) - (is_last ? 0 : m_border_offset));
}

void MyOffsetProgress::Show(float rate) {
    m_slider->SetValue(rate);
    AdjustProgressForegroundPos(rate);
}

void MyOffsetProgress::AdjustProgressForegroundPos(float rate) {
    const Widget& background = *m_slider->m_background;
    // At rate 0 the foreground is moved right by the whole free margin, and at rate 1 not at all.
    // With an offset of 0.1 and a width of 500, a rate of 0.5 moves it by 25.
    const Vector3 shift(offset * background.LocalSize().x * (1 - rate), 0, 0);
    m_slider->m_foreground->GetNode()->SetLocalPosition(background.GetNode()->LocalPosition() + shift);
}

void MyProgress::InitProgress(std::vector<int32_t>& values, int32_t cur_value) {
    Slider& slider = Require(GetComponent<Slider>(), "the bar's slider");
    if (!m_has_init) {
        m_progress_obj_list.Init(GetNode(), ResourceManager::Load(thumb_item_path).As<Node>(), 0, 0, 1);
        // The slider gives up its thumb so that only this class places it. This must happen once,
        // as a second exchange would read the null left here and lose the thumb.
        m_tran_thumb = std::exchange(slider.m_thumb, nullptr);
        m_has_init = true;
    }
    // This changes the caller's list on each call, so the caller passes it without the leading 0.
    values.insert(values.begin(), 0);
    UiUtil::SetLabel(Util::GetTrans(GetNode(), "exp_value"), std::to_string(cur_value));

    const Widget& foreground = *slider.m_foreground;
    // Unlike in the bar above, the foreground's position is taken as its left end.
    const float left = foreground.GetNode()->LocalPosition().x;
    const int32_t segments = CountOf(values) - 1;
    m_progress_obj_list.ReturnAllItem();
    // An empty list leaves only the inserted 0 and no segments; the test then skips the loop and
    // its division.
    for (int32_t i = 0; segments > 0 && i <= segments; ++i) {
        const int32_t offset = foreground.Width() / segments * i;
        AddMarker(m_progress_obj_list, left + static_cast<float>(offset), "label", std::to_string(At(values, i)));
    }

    const float rate = CalculateProgressValueRate(values, cur_value);
    if (m_tran_thumb)
        m_tran_thumb->SetLocalPosition({left + rate * foreground.LocalSize().x, m_tran_thumb->LocalPosition().y, 0});
    slider.SetValue(rate);
}

float MyProgress::CalculateProgressValueRate(const std::vector<int32_t>& values, int32_t cur_value) {
    if (values.size() < 2)
        return 0;
    const std::optional<ThresholdPlace> place = PlaceAmong(values, cur_value);
    // The leading 0 makes an empty first segment, which is taken off again. For 0, 10 and 20, a
    // value of 15 lies at 2.5, which gives 1.5 / 2 = 0.75. A negative value comes out below 0 and
    // is clamped.
    return place ? Clamp01((place->Distance() - 1) / static_cast<float>(values.size() - 1)) : 1;
}

}  // namespace kavo
