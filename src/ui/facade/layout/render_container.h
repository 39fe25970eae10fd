#pragma once

#include <optional>
#include <string>

#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/widgets/pivot.h"

namespace kavo {

/// How a box is placed by its parent: in a flow, at an anchor, as a frame around the last child, over the page's body,
/// or as large as the page's body.
KAVO_ENUM(LayoutType, Auto, Aim, Extend, BodyExtend, ScrollViewExtend);
KAVO_ENUM(Anchor, TopLeft, TopCenter, TopRight, CenterLeft, CenterCenter, CenterRight, BottomLeft, BottomCenter,
          BottomRight);

/// The box with which a node takes part in window layout. x grows to the right and y upwards.
class RenderContainer final : public engine::Component {
public:
    /// Lays out everything at and below this node, with block spacing.
    void ForceRefresh();

    bool IsAutoSized() const { return m_auto_width || m_auto_height; }

    /// Moves the node up from where it would be without any earlier lift, so that repeating it changes nothing.
    void Lift(float distance);

    void OnEnable() override { m_is_dirty = true; }
    void OnDisable() override { m_is_dirty = true; }

    std::string m_name;
    /// Chooses the block spacing. A page's blocks are "head", "body" and "foot".
    std::string m_id;
    /// The gaps to the left and above; for an aimed box, its offset from the anchor.
    Vector2 m_margin{0};
    Vector2 m_size{0};
    bool m_auto_width = false;
    bool m_auto_height = false;
    bool m_is_dirty = false;
    LayoutType m_layout_type = LayoutType::Auto;
    /// How far a frame or stretched box reaches out: left, right, top, bottom.
    Vector4 m_border{0};
    Anchor m_align = Anchor::TopLeft;
    widgets::Pivot m_pivot = widgets::Pivot::Center;
    /// Measures the content without its outer margins.
    bool m_is_size_ingore_margin = false;
    /// The box is a leaf that keeps its size.
    bool m_is_child_ignore = false;
    /// x and y are for the list and scroll views.
    Vector4 m_padding{0};

private:
    float m_unlifted_y = 0;
    std::optional<float> m_lifted_y;
};

}  // namespace kavo
