/*
 * Builds two flat overlays as lists of quads: a grid of resource levels and the outline of the
 * camera's view. Both renderers clear their QuadMesh, append four vertices, four texture
 * coordinates and six indices per quad, and then call SetMesh to copy the lists into the mesh and
 * attach it to the node. The three lists have to grow together, since the indices are derived from
 * the vertex count.
 */
#include "map/world/map_overlays.h"

#include <cmath>

#include <fmt/format.h>

#include "core/json/json_object.h"
#include "map/world/qz_map_util.h"
#include "platform/engine/node.h"
#include "platform/engine/render/renderer.h"

namespace kavo {
namespace {

using UvQuad = std::array<Vector2, 4>;

/// The swatch of each richness level, in the vertex order of a quad: x0 z0, x0 z1, x1 z1, x1 z0.
constexpr UvQuad Swatch(float u0, float u1, float v0, float v1) {
    return {Vector2(u0, v0), Vector2(u0, v1), Vector2(u1, v1), Vector2(u1, v0)};
}

// Level n is at index n - 1. The patches are 0.05 wide and lie 0.25 apart: levels 1 to 4 along v
// 0.85, then 5 and 6 along v 0.60.
const std::array<UvQuad, 6> kRichnessUv = {
    Swatch(0.10f, 0.15f, 0.85f, 0.90f), Swatch(0.35f, 0.40f, 0.85f, 0.90f), Swatch(0.60f, 0.65f, 0.85f, 0.90f),
    Swatch(0.85f, 0.90f, 0.85f, 0.90f), Swatch(0.10f, 0.15f, 0.60f, 0.65f), Swatch(0.35f, 0.40f, 0.60f, 0.65f),
};

constexpr float kDegreesToRadians = 0.017453292f;

void AddQuadTriangles(std::vector<int32_t>& triangles, int32_t n) {
    // Here n is the vertex count after the quad's four corners were appended; the first quad has n
    // = 4 and gives 0, 1, 2 and 2, 3, 0.
    triangles.insert(triangles.end(), {n - 4, n - 3, n - 2, n - 2, n - 1, n - 4});
}

}  // namespace

void QuadMesh::Clear() {
    // The mesh object is emptied but kept, so a node that already holds it needs no new one.
    if (_mesh) {
        _mesh->m_vertices.clear();
        _mesh->m_triangles.clear();
        _mesh->m_uv.clear();
    }
    _vertices.clear();
    _triangles.clear();
    _uv.clear();
}

void QuadMesh::SetMesh(Ref<Node> node) {
    if (!_mesh)
        _mesh = engine::Create<engine::Mesh>();
    _mesh->m_vertices = _vertices;
    _mesh->m_triangles = _triangles;
    _mesh->m_uv = _uv;
    _mesh->RecalculateBounds();
    if (const Ref<engine::MeshFilter> filter = node->GetComponent<engine::MeshFilter>())
        filter->m_mesh = _mesh;
    else if (const Ref<engine::MeshRenderer> renderer = node->GetComponent<engine::MeshRenderer>())
        renderer->m_mesh = _mesh;
}

void ResourceRichnessRenderer::Init() {
    m_quads._mesh = engine::Create<engine::Mesh>();
    constexpr size_t kAreas = static_cast<size_t>(BlockSize) * BlockSize;
    m_quads._vertices.reserve(kAreas * 4);
    m_quads._triangles.reserve(kAreas * 6);
    m_quads._uv.reserve(kAreas * 4);
    _gameData.assign(kAreas, 0);
}

int32_t ResourceRichnessRenderer::Level(int32_t row, int32_t col) const {
    return At(_gameData, static_cast<int64_t>(row) * BlockSize + col);
}

void ResourceRichnessRenderer::Draw(int32_t map_id) {
    // Clear leaves _gameData alone, so Init runs once and its reserved space serves later draws
    // too.
    if (_gameData.empty())
        Init();
    // Every level is read before the mesh is cleared: a map whose file is missing or cut short leaves the one drawn.
    const JSONObject richness =
        JSONObject(QZMapUtil::GetMapDataText(fmt::format("{}{}", ResRichnessJsonPath, map_id))).GetField("richness");
    std::vector<int32_t> levels(_gameData.size());
    for (int32_t r = 0; r < BlockSize; ++r)
        for (int32_t c = 0; c < BlockSize; ++c)
            levels[static_cast<size_t>(r * BlockSize + c)] = richness[c][r].AsInt();
    Clear();
    _gameData = std::move(levels);
    for (int32_t r = 0; r < BlockSize; ++r)
        for (int32_t c = 0; c < BlockSize; ++c)
            DrawArea(r, c, _gameData[static_cast<size_t>(r * BlockSize + c)]);
    m_quads.SetMesh(GetNode());
}

void ResourceRichnessRenderer::DrawArea(int32_t row, int32_t col, int32_t richness) {
    // Leaving before anything is appended keeps vertices and texture coordinates paired.
    if (richness < 1 || richness > 6)
        return;
    const UvQuad& uv = kRichnessUv[static_cast<size_t>(richness - 1)];
    m_quads._uv.insert(m_quads._uv.end(), uv.begin(), uv.end());
    // An area is 30 world units, or 3 local ones, wide: column 3 runs from 9 to 12. Neighbours
    // compute their common edge from the same number, so no gap opens between them.
    const auto local = [](int32_t areas) {
        return static_cast<float>(areas * BlockBase) / static_cast<float>(World2LocalRatio);
    };
    const float x0 = local(col), x1 = local(col + 1), z0 = local(row), z1 = local(row + 1);
    m_quads._vertices.insert(m_quads._vertices.end(),
                             {Vector3(x0, 0, z0), Vector3(x0, 0, z1), Vector3(x1, 0, z1), Vector3(x1, 0, z0)});
    AddQuadTriangles(m_quads._triangles, static_cast<int32_t>(m_quads._vertices.size()));
}

void MiniMapViewZoneRenderer::Draw() {
    Clear();
    DrawTrapezoid();
    m_quads.SetMesh(GetNode());
    if (const Ref<engine::Renderer> renderer = GetComponent<engine::Renderer>())
        renderer->SetSortingLayerName("6");
}

// The bands lie inside the four corners and overlap where they meet. The bottom corners must be
// lower than the top ones, because a level side would bring the cosine to about zero and the
// offsets out of bounds.
void MiniMapViewZoneRenderer::DrawTrapezoid() {
    const float w = LineWidth;
    const Vector3 down(0, -1, 0);
    const Vector3 dl = Normalized(BotLeft - TopLeft);
    const Vector3 dr = Normalized(BotRight - TopRight);
    // A sideways shift of a slanted edge gives a thinner band, so the shift is widened by the
    // cosine. For a width of 2 and a side 60 degrees off vertical it is 2 / 0.5 = 4.
    const float tl = w / std::cos(Angle(down, dl) * kDegreesToRadians);
    const float tr = w / std::cos(Angle(down, dr) * kDegreesToRadians);
    DrawQuadrilateral(TopLeft, TopLeft + Vector3(tl, 0, 0), BotLeft + Vector3(tl, 0, 0), BotLeft);
    DrawQuadrilateral(TopRight, TopRight - Vector3(tr, 0, 0), BotRight - Vector3(tr, 0, 0), BotRight);
    // Going the same distance along the side drops by exactly the line width: 4 along a 60-degree
    // side is 2 down. With a level top edge, the band's inner edge is therefore level too.
    DrawQuadrilateral(TopLeft, TopRight, TopRight + dr * tr, TopLeft + dl * tl);
    DrawQuadrilateral(BotLeft - dl * tl, BotRight - dr * tr, BotRight, BotLeft);
}

// Corners must be given in order around the band; a crossed order would fold the two triangles
// over each other.
void MiniMapViewZoneRenderer::DrawQuadrilateral(Vector3 c0, Vector3 c1, Vector3 c2, Vector3 c3) {
    m_quads._vertices.insert(m_quads._vertices.end(), {c0, c1, c2, c3});
    AddQuadTriangles(m_quads._triangles, static_cast<int32_t>(m_quads._vertices.size()));
    m_quads._uv.insert(m_quads._uv.end(), {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)});
}

}  // namespace kavo
