#pragma once

#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace kavo::engine {

/// The lists that make up a mesh. Those other than the vertices and triangles may be empty.
struct MeshData {
    void Fields(auto&& field) {
        field("vertices", m_vertices);
        field("triangles", m_triangles);
        field("uv", m_uv);
        field("colors", m_colors);
        field("normals", m_normals);
    }

    /// Whether the triangle that starts at this place in `m_triangles` is whole and names vertices that exist.
    bool HasTriangleAt(size_t start) const;

    std::vector<Vector3> m_vertices;
    /// Three vertex indexes each, clockwise seen from the front.
    std::vector<int32_t> m_triangles;
    std::vector<Vector2> m_uv;
    std::vector<Color> m_colors;
    std::vector<Vector3> m_normals;
};

/// Triangles for mesh renderers and colliders. Whoever changes the vertices recalculates the bounds.
class Mesh final : public Object, public MeshData {
public:
    Ref<Mesh> Copy() const;
    void RecalculateBounds();
    void RecalculateNormals();
    /// Empties every list and the bounds.
    void Clear();

    Bounds m_bounds;
};

/// The axis-aligned box around a transformed one.
Bounds TransformBounds(const Matrix4& matrix, const Bounds& local);

}  // namespace kavo::engine
