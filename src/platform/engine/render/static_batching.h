#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/render/renderer.h"

namespace kavo::engine {

/// Draws, as one mesh, the meshes of several mesh renderers under a static root that share a material, a sorting
/// place and a layer. It stands on a child of the root and keeps the combined vertices in the root's space, so it
/// follows the root; the sources are taken not to move within it.
///
/// Each source keeps its own state: while it is shown and still looks as it did when it was combined, the batch
/// draws its part and the source draws nothing; a source that is hidden drops out of the batch, and one given
/// another material, sorting place, layer, overrides or mesh draws itself again.
class CombinedMeshRenderer final : public Renderer {
public:
    struct Part {
        Ref<MeshRenderer> source;
        /// The mesh combined, as the source drew it then.
        Ref<Mesh> mesh;
        int32_t first_vertex = 0;
        int32_t vertex_count = 0;
        int32_t first_index = 0;
        int32_t index_count = 0;
    };

    void Triangulate(const Camera& camera, MeshData& out) const override;
    void OnDestroy() override;

    /// Whether the batch draws `source` in its place just now.
    bool Covers(const SurfaceRenderer& source) const;
    const std::vector<Part>& Parts() const { return m_parts; }
    const Ref<Mesh>& CombinedMesh() const { return m_combined; }

    /// Appends a source's mesh, moved into the space of the batch's node by `to_batch`.
    void Add(Ref<MeshRenderer> source, Ref<Mesh> mesh, const Matrix4& to_batch);
    /// Ends the adding: the bounds are taken.
    void Seal();

private:
    Bounds LocalBounds() const override { return m_combined ? m_combined->m_bounds : Bounds(); }
    bool Draws(const Part& part) const;

    Ref<Mesh> m_combined;
    std::vector<Part> m_parts;
};

namespace StaticBatching {

/// Combines the mesh renderers at or below `root`, inactive ones included, into one `CombinedMeshRenderer` for each
/// material, sorting place and layer, in the order met. Renderers with overrides of their own, without triangles or
/// already in a batch are left out, so a second call over the same root combines nothing more. Gives the batches.
std::vector<Ref<CombinedMeshRenderer>> Combine(Ref<Node> root);

}  // namespace StaticBatching

}  // namespace kavo::engine
