/*
 * A list of chances is laid out as a row of segments, left to right, each with a width, a caption
 * and a selected or unselected look. SetData only stores the input, and UpdateView must follow to
 * show it. The editor fields take the same path, as UseEditorData splits their text and passes it
 * to SetData.
 */
#include "ui/controls/progress/qz_percent.h"

#include "base/number_format.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/log/debuger.h"
#include "core/util/util_nodes.h"
#include "platform/engine/value.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "ui/controls/tabs/qz_tab_group.h"
#include "ui/facade/layout/render_container.h"
#include "ui/facade/rivo/nodes.h"

namespace kavo {
namespace {

/// Of the row's width, this much is shared equally, so that the text of a small chance still fits.
constexpr double kEqualShare = 0.6;
// The remaining 0.4 of the row is spread over 100 percent, so chances that add up to 100 fill the
// row together with the equal share, apart from rounding.
constexpr double kSharePerPercent = 0.4 * 0.01;
constexpr int32_t kSelectionFrame = 6;

}  // namespace

void QZPercent::SetData(int32_t count, const std::vector<Value>& chance_list, int32_t selecct_index) {
    // Read whole first: a chance that is no number leaves the segments as they were.
    std::vector<float> chances;
    for (const Value& chance : chance_list)
        chances.push_back(ParseFloat(chance.ToString()));
    m_chance_list = std::move(chances);
    m_count = count;
    m_select_index = selecct_index;
}

void QZPercent::SetEditorData(int32_t count, std::string chance_list, int32_t select_index) {
    m_editor_count = count;
    m_editor_chance_list = std::move(chance_list);
    m_editor_select_index = select_index;
}

void QZPercent::UseEditorData() {
    const std::vector<std::string> chances = SplitNonEmpty(m_editor_chance_list, ',');
    SetData(m_editor_count, {chances.begin(), chances.end()}, m_editor_select_index);
}

float QZPercent::RowWidth() const {
    return Require(GetComponent<RenderContainer>(), "the row's container").m_size.x;
}

// Callers pass indexes below m_count, so the divisor is positive. Once one chance is above 0, the
// list needs an entry for each of these indexes.
int32_t QZPercent::WidthOf(int32_t index) const {
    const double row = RowWidth();
    if (std::ranges::none_of(m_chance_list, [](float chance) { return chance > 0; }))
        return Truncate(row / m_count);
    // In a row of 500 with 4 segments, each gets 75 as its equal share. A chance of 25 adds 50 for
    // a width of 125, and a chance of 10 adds 20 for 95.
    return RoundToInt(RoundHalfToEven(kEqualShare * row / m_count) + row * At(m_chance_list, index) * kSharePerPercent);
}

std::vector<int32_t> QZPercent::GetWithAccordingToChanceList() const {
    std::vector<int32_t> widths;
    for (int32_t i = 0; i < m_count; ++i)
        widths.push_back(WidthOf(i));
    return widths;
}

void QZPercent::UpdateView() {
    if (m_chance_list.empty()) {
        Debuger::LogError("param error");
        return;
    }
    // Positions are relative to the middle of the row, so the first segment starts half a row to
    // the left.
    float left_edge = -RowWidth() / 2;
    for (int32_t i = 0; i < m_count; ++i) {
        const std::string path = fmt::format("grid_root/[{}]equip_quality_btn", i);
        Node& segment = Require(GetNode()->Find(path), path);
        const int32_t width = WidthOf(i);
        const int32_t whole_half = width / 2;
        const auto half = static_cast<float>(whole_half);
        RIVO::SetActive(true, &segment);
        segment.SetLocalPosition({left_edge + half, 0, 0});
        // The edge advances by twice the whole half: a segment of 125 has a half of 62 and moves
        // the edge by 124.
        left_edge += 2 * half;
        ShowSegment(segment, i, width);
    }
}

// The sprite, the frame and the label may each be absent, but the segment must carry a QZTabGroup.
void QZPercent::ShowSegment(Node& segment, int32_t index, int32_t width) const {
    if (const auto sprite = segment.GetComponent<widgets::SpriteWidget>())
        sprite->SetWidth(width);
    if (const auto frame = Util::ComponentAt<widgets::SpriteWidget>(segment, "selected_tab_status"))
        frame->SetWidth(WrappingAdd(width, kSelectionFrame));
    if (const auto label = Util::ComponentAt<widgets::Label>(segment, "desc")) {
        label->SetText(FormatFloat(At(m_chance_list, index)) + "%");
        label->SetWidth(width);
    }
    segment.GetComponent<QZTabGroup>()->Active(index == m_select_index ? "selected_tab_status" : "unselect_tab_status");
}

}  // namespace kavo
