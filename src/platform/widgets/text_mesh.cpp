/*
 * Lays out a text and turns its glyphs into a mesh. Nothing is cached: bounds, texture and
 * triangles each make the layout afresh, so they follow the public fields without being told of a
 * change. Sizes are in pixels until UnitsPerPixel() scales them.
 */
#include "platform/widgets/text_mesh.h"

#include "base/utf16.h"
#include "platform/widgets/placed_text.h"

namespace kavo::widgets {

TextLayout TextMesh::LayOut() const {
    return LayOutText(ToUtf16(m_text), {.m_size = m_font_size, .m_style = m_font_style});
}

Geometry TextMesh::Glyphs() const {
    const TextLayout layout = LayOut();
    Geometry geometry;
    PlacedText(layout, Rect(), Vector2(0.5f)).AddGlyphs(geometry, kWhite);
    return geometry;
}

Bounds TextMesh::LocalBounds() const {
    return {.size = {LayOut().m_size * UnitsPerPixel(), 0}};
}

Ref<engine::Texture> TextMesh::MainTexture() const {
    const Geometry glyphs = Glyphs();
    // The same first run that Triangulate() draws, so the texture fits the triangles.
    return glyphs.Runs().empty() ? nullptr : glyphs.Runs().front().m_texture;
}

// A renderer has one texture, so the text ends where its glyphs go on to another page.
void TextMesh::Triangulate(const engine::Camera&, engine::MeshData& out) const {
    const Geometry glyphs = Glyphs();
    if (glyphs.Runs().empty())
        return;
    for (const Quad& quad : glyphs.Quads().first(glyphs.Runs().front().m_count)) {
        const int32_t first = CountOf(out.m_vertices);
        // Counts from the vertices already in `out`. A quad that starts at 4 gives the triangles
        // 4, 5, 6 and 6, 7, 4.
        out.m_triangles.insert(out.m_triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
        for (const Vertex& vertex : quad) {
            out.m_vertices.push_back(vertex.m_position * UnitsPerPixel());
            out.m_uv.push_back(vertex.m_uv);
        }
    }
    MoveToWorld(out);
}

}  // namespace kavo::widgets
