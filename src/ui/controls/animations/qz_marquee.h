#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/tween/tween.h"
#include "ui/controls/pools/pooled_items.h"

namespace kavo {

KAVO_ENUM(MarqueeDirection, Horizontal, Vertical);

/// Slides its items, one at a time, across the box of its node's container: leftwards or downwards.
class QZMarquee final : public engine::Component {
public:
    static constexpr int32_t kEndless = -1;

    /// Stages one item for each value; `need_clear` first drops those that are staged.
    void AddItems(const std::string& name, const std::vector<Value>& data_list, const ItemValueCallback& callback,
                  bool need_clear);
    /// Shows the staged items in place of the present ones, `loop` times over, each after a pause of `interval`.
    void UpdateView(float interval, int32_t loop);
    /// Shows that item's node alone.
    void SetActiveIndex(int32_t index);

    void SetEditorItems(float interval, int32_t loop, std::string_view items, std::string item_param);
    void UseEditorItems();

    /// Its children are the templates.
    Ref<Node> m_objects_panel_trans;
    /// "<interval>,<loop>".
    std::string m_editor_data;
    std::string m_editor_item_str_list;
    /// For each template, in order, its direction and its seconds: "h:8,v:2".
    std::string m_editor_item_param;

private:
    struct Slide {
        MarqueeDirection m_direction = MarqueeDirection::Horizontal;
        float m_duration = kSecondsPerWidth;
    };
    static constexpr float kSecondsPerWidth = 10;

    void ReadSlides();
    void StartSlide();
    void OnSlideFinished();

    std::vector<PooledItem> m_item_info_list;
    std::vector<PooledItem> m_item_temp_info_list;
    std::optional<QZItemPool> m_item_pool;
    OrderedMap<std::string, Slide> m_item_param_dict;
    /// Tells an update that a value callback has started a newer one.
    uint32_t m_revision = 0;

    int32_t m_loop = 0;
    float m_interval = 0;
    int32_t m_current_loop = 0;
    int32_t m_current_index = 0;
    Vector3 originalPosition{0};
    tween::Tween m_slide;
};

}  // namespace kavo
