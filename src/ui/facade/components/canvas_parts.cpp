/*
 * Lets other rectangles follow the size of a fitted node, and colours a mesh by the height of its
 * vertices.
 */
#include "ui/facade/components/canvas_parts.h"

#include <limits>

#include "platform/engine/render/texture.h"

namespace kavo {

void UIContentSizeFitter::ForceUpdateDimensions() {
    const auto own = GetComponent<canvas::RectTransform>();
    // The own rectangle is left out, since adding the margin to itself would make it grow at each
    // call. A height of 40 and a margin of 10 give the follower 50.
    if (m_synHeightRect && m_synHeightRect != own)
        m_synHeightRect->SetSizeDelta({m_synHeightRect->SizeDelta().x, own->SizeDelta().y + m_extraHight.y});

    float text_width = 0;
    const bool text = s_rich_text_width && s_rich_text_width(GetNode(), text_width);
    if (m_synWidthRect && m_synWidthRect != own && text) {
        // A text of 120 with a margin of 16 gives 136. A fixed width replaces the sum, but is
        // still applied only when there is a rich text.
        const float width = m_staticWigth != 0 ? m_staticWigth : text_width + m_extraHight.x;
        m_synWidthRect->SetSizeDelta({width, m_synWidthRect->SizeDelta().y});
    }
}

void UGUIGradient::ModifyMesh(widgets::Geometry& geometry) {
    float min = std::numeric_limits<float>::max();
    float max = -min;
    for (const widgets::Quad& quad : geometry.Quads()) {
        for (const widgets::Vertex& vertex : quad) {
            min = std::min(min, vertex.m_position.y);
            max = std::max(max, vertex.m_position.y);
        }
    }
    // Without quads, or with all vertices at one height, there is no range to blend over.
    if (max <= min)
        return;

    // The blend is made in whole steps of eight-bit channels.
    const Vector4 bottom = engine::ToPixel(bottomColor);
    const Vector4 top = engine::ToPixel(topColor);
    for (widgets::Quad& quad : geometry.Quads()) {
        for (widgets::Vertex& vertex : quad) {
            // Between 0 and 255, halfway is 127.5 and is cut to 127. The vertex's former colour is
            // lost, alpha included.
            const Vector4 blend = glm::trunc(Lerp(bottom, top, InverseLerp(min, max, vertex.m_position.y))) / 255.0f;
            vertex.m_color = {blend.r, blend.g, blend.b, blend.a};
        }
    }
}

}  // namespace kavo
