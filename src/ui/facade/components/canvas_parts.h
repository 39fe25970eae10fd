#pragma once

#include "platform/canvas/content_size_fitter.h"
#include "platform/canvas/graphic.h"

/// The game's additions to the canvas.
namespace kavo {

/// A content size fitter whose size other rectangles follow: the background of a text.
class UIContentSizeFitter final : public canvas::ContentSizeFitter {
public:
    void ForceUpdateDimensions();

    /// The preferred width of the node's rich text, which the fight's rich text sets at its registration; false when
    /// the node has none.
    static inline bool (*s_rich_text_width)(Ref<Node> node, float& width) = nullptr;

    void OnDimensionsChanged() override { ForceUpdateDimensions(); }

    Ref<canvas::RectTransform> m_synHeightRect;
    /// Follows only a rich text.
    Ref<canvas::RectTransform> m_synWidthRect;
    /// Added to the width and to the height.
    Vector2 m_extraHight{0};
    /// A fixed width for the follower; 0 for none.
    float m_staticWigth = 0;
};

/// Replaces the colours of a graphic by a vertical gradient.
class UGUIGradient final : public canvas::MeshEffect {
public:
    void ModifyMesh(widgets::Geometry& geometry) override;

    Color topColor = kWhite;
    Color bottomColor = kBlack;
};

}  // namespace kavo
