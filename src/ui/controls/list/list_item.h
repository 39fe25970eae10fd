#pragma once

#include <optional>
#include <string>

#include "platform/engine/value.h"
#include "ui/controls/pools/qz_item_pool.h"

/// What a list view keeps for each of its items.
namespace kavo {

enum class ItemStatus {
    /// Not measured yet.
    UnInit,
    /// It holds a node that does not show its value.
    UnValue,
    /// In or near the view, and shown.
    Using,
    /// Its node shows its value, but another item may take it.
    CanReuse,
    /// Its node was taken.
    Reusing,
};

enum class ItemAnimStatus { None, New, Add, Remove, Move };

/// Times are scaled seconds.
struct ItemAnimParam {
    bool IsRunning() const { return m_status != ItemAnimStatus::None; }
    float BeginTime() const { return m_start_time + m_delay; }
    float EndTime() const { return BeginTime() + m_duration; }
    /// Below 0 during the delay.
    float Progress(float now) const { return (now - BeginTime()) / m_duration; }

    ItemAnimStatus m_status = ItemAnimStatus::None;
    float m_start_time = 0;
    float m_delay = 0;
    float m_duration = 0;
    float m_horizontal_scale_delay = 0;
    /// For `Move` the old position, for `New` the offset to start from.
    Vector3 m_position{0};
};

/// An item's measures, from the layout container of its node.
struct ItemBox {
    Vector2 m_size{0};
    Vector2 m_margin{0};
    /// Chooses the block spacing between rows.
    std::string m_gap_id;
};

struct ListItem : ItemBox {
    bool IsOfferingNode() const { return m_status == ItemStatus::UnValue || m_status == ItemStatus::CanReuse; }
    bool ShowsValue() const { return m_status == ItemStatus::Using || m_status == ItemStatus::CanReuse; }
    bool Overlaps(const Rect& rect) const {
        return rect.Overlaps(
            Rect::FromMinMax(Vector2(m_position) - m_size / 2.0f, Vector2(m_position) + m_size / 2.0f));
    }

    int32_t m_idx = 0;
    Ref<Node> m_trans;
    /// Of its centre, in the objects panel.
    Vector3 m_position{0};
    /// The template's size holds, so measuring needs no value.
    bool m_is_static_size = true;
    /// Of its template.
    std::string m_name;
    Value m_data;
    ItemValueCallback m_set_value_func;
    ItemStatus m_status = ItemStatus::UnInit;
    /// Its identity from one content to the next.
    std::optional<std::string> m_hash;
    ItemAnimParam m_anim_param;
};

}  // namespace kavo
