/*
 * Copies meshes and derives their bounds and normals from the vertex and triangle lists.
 */
#include "platform/engine/render/mesh.h"

namespace kavo::engine {

bool MeshData::HasTriangleAt(size_t start) const {
    // The length test must come first, since `subspan` past the end is undefined.
    return start + 3 <= m_triangles.size() &&
           std::ranges::all_of(std::span(m_triangles).subspan(start, 3),
                               [this](int32_t index) { return index >= 0 && index < std::ssize(m_vertices); });
}

Ref<Mesh> Mesh::Copy() const {
    const Ref<Mesh> copy = Create<Mesh>();
    static_cast<MeshData&>(*copy) = *this;
    copy->m_bounds = m_bounds;
    copy->SetName(Name());
    return copy;
}

void Mesh::RecalculateBounds() {
    // Starts at the first vertex, as a box started at the origin would include the origin as well.
    m_bounds = {m_vertices.empty() ? Vector3(0) : m_vertices.front()};
    for (const Vector3& vertex : m_vertices)
        m_bounds.Encapsulate(vertex);
}

void Mesh::RecalculateNormals() {
    m_normals.assign(m_vertices.size(), Vector3(0));
    for (size_t start = 0; start < m_triangles.size(); start += 3) {
        if (!HasTriangleAt(start))
            continue;
        const auto corners = std::span(m_triangles).subspan(start, 3);
        const Vector3 first = m_vertices[corners[0]];
        // Left unnormalized: its length is twice the triangle's area, so larger faces weigh more
        // in the normals of shared vertices.
        const Vector3 face = glm::cross(m_vertices[corners[1]] - first, m_vertices[corners[2]] - first);
        for (const int32_t corner : corners)
            m_normals[corner] += face;
    }
    for (Vector3& normal : m_normals)
        normal = Normalized(normal);
}

Bounds TransformBounds(const Matrix4& matrix, const Bounds& local) {
    Vector3 size(0);
    // Adds up the absolute reach of each transformed edge. A box of size (2, 4, 1) turned 90
    // degrees about z becomes (4, 2, 1). The translation is in the fourth column and affects only
    // the centre.
    for (int axis = 0; axis < 3; ++axis)
        size += glm::abs(Vector3(matrix[axis]) * local.size[axis]);
    return {TransformPoint(matrix, local.center), size};
}

void Mesh::Clear() {
    static_cast<MeshData&>(*this) = {};
    m_bounds = {};
}

}  // namespace kavo::engine
