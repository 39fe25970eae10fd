#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace kavo {

/// A row of segments whose widths grow with their chances. They are the nodes "grid_root/[i]equip_quality_btn", and
/// together fill the width of this node's container.
class QZPercent final : public engine::Component {
public:
    /// The chances are numbers, or texts of numbers.
    void SetData(int32_t count, const std::vector<Value>& chance_list, int32_t selecct_index);
    void UpdateView();
    std::vector<int32_t> GetWithAccordingToChanceList() const;

    void SetEditorData(int32_t count, std::string chance_list, int32_t select_index);
    void UseEditorData();

    int32_t m_select_index = 0;
    /// In percent.
    std::vector<float> m_chance_list;
    int32_t m_count = 0;
    int32_t m_editor_count = 0;
    /// Separated by commas.
    std::string m_editor_chance_list;
    int32_t m_editor_select_index = 0;

private:
    float RowWidth() const;
    int32_t WidthOf(int32_t index) const;
    void ShowSegment(Node& segment, int32_t index, int32_t width) const;
};

}  // namespace kavo
