#pragma once

#include <span>
#include <vector>

#include "base/arithmetic.h"
#include "platform/canvas/graphic.h"

namespace kavo::canvas {

/// One corner of a triangle that a graphic builds.
struct UIVertex {
    Vector3 m_position{0};
    Color m_color = kWhite;
    /// (0, 0) is the texture's bottom left.
    Vector2 m_uv{0};
};

/// Collects the vertices and triangles of a graphic's mesh, in the graphic's space.
class VertexHelper {
public:
    void Clear();
    int32_t VertexCount() const { return CountOf(m_vertices); }
    int32_t IndexCount() const { return CountOf(m_indices); }
    void AddVert(const UIVertex& vertex) { m_vertices.push_back(vertex); }
    void AddVert(Vector3 position, Color color, Vector2 uv) { m_vertices.push_back({position, color, uv}); }
    /// Of vertices already added; raises `Error` for any other.
    void AddTriangle(int32_t a, int32_t b, int32_t c);

    std::span<const UIVertex> Vertices() const { return m_vertices; }
    std::span<const int32_t> Indices() const { return m_indices; }

    /// Two triangles that share the diagonal, as (a, b, c) and (a, c, d), make one quad; any other triangle makes a
    /// quad of its own whose last corner is doubled.
    void FillGeometry(widgets::Geometry& geometry, Ref<engine::Texture> texture) const;

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int32_t> m_indices;
};

/// A graphic whose mesh its own code builds. The canvas asks for it once a frame, after the late updates, when the
/// graphic has changed since: so layout that the graphic answers at once shows only after that frame's rebuild.
class MeshGraphic : public Graphic {
public:
    /// What the mesh is drawn with; empty for plain colour.
    virtual Ref<engine::Texture> MainTexture() const { return {}; }
    /// Has the mesh built again at the next rebuild.
    void SetVerticesDirty() { MarkChanged(); }

protected:
    /// The helper comes empty. The default fills the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& helper, const Rect& rect);

private:
    void Fill(widgets::Geometry& geometry, const Rect& rect) final;

    /// Kept, so that a mesh built again reuses the room of the last one.
    VertexHelper m_helper;
};

/// Builds the meshes of the graphics that have changed. It runs in every frame after the late updates, with or
/// without a display.
void RebuildGraphics();

}  // namespace kavo::canvas
