/*
 * Merges the meshes of like-looking renderers under a root into one mesh for each look and draws
 * that in their place. `Combine` sorts the renderers by look, `Add` appends each mesh and notes
 * its range as a part, and `Seal` must follow the last `Add`. When drawing, a source asks `Covers`
 * and the batch asks `Draws` about the same part, so a source that no longer matches leaves the
 * batch's drawing and draws itself again.
 */
#include "platform/engine/render/static_batching.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/engine/node.h"

namespace kavo::engine {
namespace {

/// What a batch shares among its sources.
struct Look {
    Ref<Material> material;
    int32_t sorting_layer = 0;
    int32_t sorting_order = 0;
    int32_t layer = 0;

    bool operator==(const Look&) const = default;
};

Look LookOf(const Renderer& renderer) {
    // Reads the shared material, because `GetMaterial` would give each renderer its own copy and
    // no two would look alike.
    return {renderer.SharedMaterial(), renderer.SortingLayerId(), renderer.m_sorting_order,
            renderer.GetNode()->Layer()};
}

template <class T>
void AppendOr(std::vector<T>& to, const std::vector<T>& from, size_t count, size_t before, T fallback) {
    // First fills in for earlier sources that lacked this list: with 4 vertices before and 3 new,
    // an empty list gets 4 fallbacks and then 3 entries. A source list shorter than its vertex
    // count is replaced by fallbacks altogether.
    to.resize(before, fallback);
    if (from.size() >= count)
        to.insert(to.end(), from.begin(), from.begin() + static_cast<ptrdiff_t>(count));
    else
        to.resize(before + count, fallback);
}

template <class T>
void AppendRange(std::vector<T>& to, const std::vector<T>& from, int32_t first, int32_t count) {
    // An optional list that no source had stays empty; otherwise it is as long as the vertices, so
    // the range exists.
    if (from.empty())
        return;
    const auto begin = from.begin() + first;
    to.insert(to.end(), begin, begin + count);
}

}  // namespace

void CombinedMeshRenderer::Add(Ref<MeshRenderer> source, Ref<Mesh> mesh, const Matrix4& to_batch) {
    if (!m_combined)
        m_combined = Create<Mesh>();
    MeshData& combined = *m_combined;
    const size_t before = combined.m_vertices.size();
    const size_t count = mesh->m_vertices.size();
    Part part{source,
              mesh,
              static_cast<int32_t>(before),
              static_cast<int32_t>(count),
              static_cast<int32_t>(combined.m_triangles.size()),
              0};

    for (const Vector3& vertex : mesh->m_vertices)
        combined.m_vertices.push_back(TransformPoint(to_batch, vertex));
    // The optional lists stay as long as the vertices once any source has them.
    if (!mesh->m_uv.empty() || !combined.m_uv.empty())
        AppendOr(combined.m_uv, mesh->m_uv, count, before, Vector2(0));
    if (!mesh->m_colors.empty() || !combined.m_colors.empty())
        AppendOr(combined.m_colors, mesh->m_colors, count, before, kWhite);
    if (!mesh->m_normals.empty() || !combined.m_normals.empty()) {
        AppendOr(combined.m_normals, mesh->m_normals, count, before, Vector3(0));
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
        // Stretching x by 2 turns (1, 1, 0) towards (0.5, 1, 0), not (2, 1, 0).
        const glm::mat3 turn = glm::inverseTranspose(glm::mat3(to_batch));
        for (size_t i = before; i < combined.m_normals.size(); ++i)
            if (combined.m_normals[i] != Vector3(0))
                combined.m_normals[i] = glm::normalize(turn * combined.m_normals[i]);
    }
    for (size_t start = 0; start < mesh->m_triangles.size(); start += 3) {
        if (!mesh->HasTriangleAt(start))
            continue;
        for (size_t i = start; i < start + 3; ++i)
            combined.m_triangles.push_back(static_cast<int32_t>(before) + mesh->m_triangles[i]);
        // Counts only the triangles kept, so the part's range matches what was really added.
        part.index_count += 3;
    }
    // Makes the source defer to this batch when drawn, and makes a later `Combine` pass it over.
    source->m_static_batch = Ref<Renderer>(this);
    m_parts.push_back(std::move(part));
}

void CombinedMeshRenderer::Seal() {
    if (m_combined)
        m_combined->RecalculateBounds();
}

bool CombinedMeshRenderer::Covers(const SurfaceRenderer& source) const {
    // A batch that is switched off covers nothing, so its sources draw themselves.
    if (!IsActiveAndEnabled() || source.m_static_batch.Get() != this)
        return false;
    for (const Part& part : m_parts)
        if (part.source.Get() == &source)
            return Draws(part);
    return false;
}

bool CombinedMeshRenderer::Draws(const Part& part) const {
    const MeshRenderer* source = part.source.Get();
    // The batch has one look and no overrides of its own, so a source with a property block or
    // another material, layer or order cannot be drawn by it. Position is not compared: a source
    // that moves after `Add` is still drawn where it was added.
    return source && source->m_static_batch.Get() == this && source->DrawnMesh() == part.mesh &&
           source->m_property_block.IsEmpty() && LookOf(*source) == LookOf(*this);
}

void CombinedMeshRenderer::Triangulate(const Camera&, MeshData& out) const {
    if (!m_combined)
        return;
    const MeshData& combined = *m_combined;
    const auto shown = [this](const Part& part) { return Draws(part) && part.source->IsActiveAndEnabled(); };
    // With every part shown, the combined mesh is copied whole and its indices need no change.
    if (std::ranges::all_of(m_parts, shown)) {
        MoveToWorld(out = combined);
        return;
    }
    for (const Part& part : m_parts) {
        if (!shown(part))
            continue;
        // Moves indices from the part's place in the combined mesh to its place in `out`. If parts
        // start at 0, 4 and 8 and the middle one is hidden, the third gets 4 - 8 = -4, and index 9
        // becomes 5.
        const int32_t shift = static_cast<int32_t>(out.m_vertices.size()) - part.first_vertex;
        AppendRange(out.m_vertices, combined.m_vertices, part.first_vertex, part.vertex_count);
        AppendRange(out.m_uv, combined.m_uv, part.first_vertex, part.vertex_count);
        AppendRange(out.m_colors, combined.m_colors, part.first_vertex, part.vertex_count);
        AppendRange(out.m_normals, combined.m_normals, part.first_vertex, part.vertex_count);
        for (int32_t i = 0; i < part.index_count; ++i)
            out.m_triangles.push_back(combined.m_triangles[static_cast<size_t>(part.first_index + i)] + shift);
    }
    MoveToWorld(out);
}

void CombinedMeshRenderer::OnDestroy() {
    Renderer::OnDestroy();
    DestroyNow(m_combined);
}

namespace StaticBatching {

std::vector<Ref<CombinedMeshRenderer>> Combine(Ref<Node> root) {
    std::vector<Ref<CombinedMeshRenderer>> batches;
    if (!root)
        return batches;
    std::vector<Look> looks;
    // Vertices are stored in the root's space but drawn with the batch node's matrix, so the new
    // node must have no offset, turn or scale against the root.
    const Matrix4 to_root = root->WorldToLocal();
    // Inactive renderers are taken in too; their parts are left out of the drawing until they
    // become active.
    for (const Ref<MeshRenderer> renderer : root->GetComponentsInChildren<MeshRenderer>(Search::WithInactive)) {
        const Ref<Mesh> mesh = renderer->DrawnMesh();
        if (renderer->m_static_batch || !renderer->m_property_block.IsEmpty() || !mesh || mesh->m_triangles.empty())
            continue;
        const Look look = LookOf(*renderer);
        const auto found = std::ranges::find(looks, look);
        // Taken before `push_back`, which may invalidate `found`. For a new look it equals the old
        // length, which is where the new batch lands, as both lists grow together.
        const size_t index = static_cast<size_t>(found - looks.begin());
        if (found == looks.end()) {
            looks.push_back(look);
            const Ref<Node> node = Node::Create("Combined Mesh (root: " + root->Name() + ")", root);
            node->SetLayer(look.layer);
            const Ref<CombinedMeshRenderer> batch = node->AddComponent<CombinedMeshRenderer>();
            batch->SetMaterial(look.material);
            batch->SetSortingLayerId(look.sorting_layer);
            batch->m_sorting_order = look.sorting_order;
            batches.push_back(batch);
        }
        batches[index]->Add(renderer, mesh, to_root * renderer->GetNode()->LocalToWorld());
    }
    for (const Ref<CombinedMeshRenderer>& batch : batches)
        batch->Seal();
    return batches;
}

}  // namespace StaticBatching

}  // namespace kavo::engine
