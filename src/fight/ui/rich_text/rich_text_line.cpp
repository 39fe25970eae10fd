/*
 * Collects the content of one line of rich text and turns it into mesh quads. During the layout
 * the Add methods store glyphs, wires and images at positions relative to the line's start, and
 * glyphs and images raise its height. OnFinish then shifts everything in place by the line's x and
 * y, so it must run once per layout, when both and the height are final. OnPopulateCharMesh writes
 * the finished quads.
 */
#include <cmath>

#include "fight/ui/rich_text/ui_rich_text.h"

namespace kavo::KavoGame {
namespace {

/// The outline's copies, in the order that they are drawn under the glyph.
constexpr Vector3 kOutlineOffsets[] = {{1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}};

void AddQuad(canvas::VertexHelper& helper, const std::array<canvas::UIVertex, 4>& vertices, Vector3 offset,
             const Color* color) {
    // Read before the vertices are added, since the triangles count from it: with 8 vertices
    // present they are 8, 9, 10 and 8, 10, 11. The corners run clockwise from the top left.
    const int32_t first = helper.VertexCount();
    for (const canvas::UIVertex& vertex : vertices)
        helper.AddVert(vertex.m_position + offset, color ? *color : vertex.m_color, vertex.m_uv);
    helper.AddTriangle(first, first + 1, first + 2);
    helper.AddTriangle(first, first + 2, first + 3);
}

}  // namespace

void UIRichText::LineData::AddCharData(char16_t character, const widgets::CharacterInfo& info, float beginX, float endX,
                                       Color top, Color bottom) {
    // A line is as tall as its glyphs reach from the lowest descender to the highest ascender, if that is more.
    charMinY = std::min(charMinY, info.m_min_y);
    charMaxY = std::max(charMaxY, info.m_max_y);
    // A lowest point of -4 and a highest of 16 span 20: a line height of 18 grows to 20, and one
    // of 30 stays.
    charMaxHeight = std::max(charMaxHeight, charMaxY - charMinY);
    height = std::max(height, charMaxHeight);
    // A line feed counts towards the height, so an otherwise empty line is still as tall as its
    // font needs, but it gets no quad.
    if (character == u'\n')
        return;
    charDatas.push_back({.cType = CharType::Normal,
                         .vertices = {{
                             {{beginX, info.m_max_y, z}, top, info.m_uv_top_left},
                             {{endX, info.m_max_y, z}, top, info.m_uv_top_right},
                             {{endX, info.m_min_y, z}, bottom, info.m_uv_bottom_right},
                             {{beginX, info.m_min_y, z}, bottom, info.m_uv_bottom_left},
                         }}});
}

void UIRichText::LineData::AddAssetData(AssetData data, float atX) {
    // Holds the image's left edge until OnFinish turns it into the centre.
    data.x = atX;
    height = std::max(height, data.height);
    assetDatas.push_back(data);
}

bool UIRichText::LineData::AddWireData(const WireData& wire) {
    // Happens when a wire closes before any character follows: opened at 10 with a character
    // offset of 2, it would end at 8. SplitUnderline uses the result to choose where the next part
    // begins.
    if (wire.beginX > wire.endX)
        return false;
    const float thickness = richTextComp->m_wireThickness;
    // Only the middle of the solid block is sampled, away from its soft edges.
    const widgets::CharacterInfo& block = richTextComp->m_wireGlyph;
    // A quarter is cut off at each side, which leaves the middle half: u from 0.2 to 0.6 is
    // sampled from 0.3 to 0.5.
    const float du = (block.m_uv_top_right.x - block.m_uv_top_left.x) / 4;
    const float dv = (block.m_uv_top_left.y - block.m_uv_bottom_left.y) / 4;
    const Color color = wire.uColor;
    charDatas.push_back({.cType = wire.wireType == WireType::UnderWire ? CharType::UnderWire : CharType::DeleteWire,
                         .vertices = {{
                             {{wire.beginX, thickness, z}, color, block.m_uv_top_left + Vector2(du, -dv)},
                             {{wire.endX, thickness, z}, color, block.m_uv_top_right + Vector2(-du, -dv)},
                             {{wire.endX, 0, z}, color, block.m_uv_bottom_right + Vector2(-du, dv)},
                             {{wire.beginX, 0, z}, color, block.m_uv_bottom_left + Vector2(du, dv)},
                         }}});
    return true;
}

void UIRichText::LineData::OnFinish() {
    // Everything stands on the line's bottom edge; room that the line height gives is free space above.
    const float bottom = y - height;
    for (CharData& data : charDatas) {
        float lift = bottom;
        // Glyphs rise by the depth of the lowest descender. With y 0, height 20 and charMinY -4, a
        // glyph's lowest point goes from -4 to -20, the bottom edge. An underline gets no lift and
        // lies on that edge.
        if (data.cType == CharType::Normal)
            lift += std::abs(charMinY);
        else if (data.cType == CharType::DeleteWire)
            lift += charMaxHeight / 2;
        for (canvas::UIVertex& vertex : data.vertices) {
            vertex.m_position.x += x;
            vertex.m_position.y += lift;
        }
    }
    for (AssetData& asset : assetDatas) {
        // From the left edge to the centre: a line at 100 with an image 20 wide at 10 puts it at
        // 120.
        asset.x = x + asset.x + asset.width / 2;
        asset.y = bottom + asset.height / 2;
    }
    for (LinkData& link : linkDatas) {
        // A link's x and width come from the layout. Its height covers the glyphs only, not a
        // taller image or the free space above.
        link.rect.x += x;
        link.rect.y = bottom;
        link.rect.height = charMaxHeight;
    }
}

void UIRichText::LineData::OnPopulateCharMesh(canvas::VertexHelper& helper) const {
    for (const CharData& data : charDatas) {
        // The copies go in before the glyph, because later quads are drawn over earlier ones. An
        // outlined glyph takes five quads; wires get no outline.
        if (data.cType == CharType::Normal && richTextComp->m_IsNeedOutLine)
            for (const Vector3& offset : kOutlineOffsets)
                AddQuad(helper, data.vertices, offset, &richTextComp->m_OutLineColor);
        AddQuad(helper, data.vertices, Vector3(0), nullptr);
    }
}

}  // namespace kavo::KavoGame
