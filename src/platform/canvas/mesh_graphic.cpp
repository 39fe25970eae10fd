/*
 * Turns the vertices and triangles that a graphic's own code supplies into the quads that the
 * geometry takes. Fill empties the helper, has OnPopulateMesh load it and converts the result;
 * RebuildGraphics sets this off by asking the graphics for their geometry.
 */
#include "platform/canvas/mesh_graphic.h"

#include "base/console.h"
#include "base/error.h"
#include "platform/canvas/canvas.h"

namespace kavo::canvas {

void VertexHelper::Clear() {
    m_vertices.clear();
    m_indices.clear();
}

void VertexHelper::AddTriangle(int32_t a, int32_t b, int32_t c) {
    // All three indices are checked before any is stored, so a failed call leaves the list as it
    // was.
    for (const int32_t index : {a, b, c})
        if (index < 0 || index >= VertexCount())
            throw Error(fmt::format("a triangle names vertex {} of {}", index, VertexCount()));
    m_indices.insert(m_indices.end(), {a, b, c});
}

void VertexHelper::FillGeometry(widgets::Geometry& geometry, Ref<engine::Texture> texture) const {
    const auto corner = [&](size_t index) {
        const UIVertex& vertex = m_vertices[static_cast<size_t>(m_indices[index])];
        return widgets::Vertex{vertex.m_position, vertex.m_uv, vertex.m_color};
    };
    for (size_t first = 0; first + 2 < m_indices.size();) {
        const size_t next = first + 3;
        // Indices 0 1 2 0 2 3 pass this test and give the quad 0 1 2 3, using up six indices. A
        // lone 0 1 2 gives the quad 0 1 2 2 and uses three.
        const bool pairs = next + 2 < m_indices.size() && m_indices[next] == m_indices[first] &&
                           m_indices[next + 1] == m_indices[first + 2];
        geometry.Add(texture,
                     {corner(first), corner(first + 1), corner(first + 2), corner(pairs ? next + 2 : first + 2)});
        first = pairs ? next + 3 : next;
    }
}

void MeshGraphic::OnPopulateMesh(VertexHelper& helper, const Rect& rect) {
    const Color color = GetColor();
    helper.AddVert({rect.x, rect.Max().y, 0}, color, {0, 1});
    helper.AddVert({rect.Max(), 0}, color, {1, 1});
    helper.AddVert({rect.Max().x, rect.y, 0}, color, {1, 0});
    helper.AddVert({rect.Min(), 0}, color, {0, 0});
    // Both triangles start at vertex 0 and share the diagonal to vertex 2, so FillGeometry joins
    // them into one quad.
    helper.AddTriangle(0, 1, 2);
    helper.AddTriangle(0, 2, 3);
}

void MeshGraphic::Fill(widgets::Geometry& geometry, const Rect& rect) {
    m_helper.Clear();
    OnPopulateMesh(m_helper, rect);
    m_helper.FillGeometry(geometry, MainTexture());
}

void RebuildGraphics() {
    // A graphic's own code runs in the walk, and may ask for the list again.
    const std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder();
    // Code run for an earlier graphic may have removed a later one from under the copied list, so
    // the reference is tested first.
    for (const PlacedGraphic& placed : graphics)
        if (placed.m_graphic)
            console::Guarded([&] { placed.m_graphic->GetGeometry(); });
}

}  // namespace kavo::canvas
