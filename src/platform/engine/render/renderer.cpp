/*
 * Builds the world-space triangles and bounds of mesh, sprite, line and trail renderers, and
 * manages the materials and meshes they own. Materials and meshes are shared until a caller asks
 * for a renderer's own, which is then copied once and destroyed with its owner. Mesh and sprite
 * renderers build in local space and finish with `MoveToWorld`, while ribbons start from world
 * points because their width depends on the camera. A trail gathers its points in `OnLateUpdate`,
 * and drawing only reads them.
 */
#include "platform/engine/render/renderer.h"

#include "base/parse.h"
#include "platform/engine/clock.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/static_batching.h"

namespace kavo::engine {

// Replaces the slot with a copy marked as this renderer's. The mark makes a second call keep the
// same copy, so earlier changes to it are not lost. `m_copies` remembers the copy even after the
// slot gets another material.
void Renderer::Own(Ref<Material>& material) {
    if (!material || material->m_owner == this)
        return;
    material = m_copies.emplace_back(material->Copy());
    material->m_owner = this;
}

Ref<Material> Renderer::GetMaterial() {
    if (!m_materials.empty())
        Own(m_materials.front());
    // The slot was changed in place, so this now returns the copy, or null when there are no
    // materials.
    return SharedMaterial();
}

std::vector<Ref<Material>> Renderer::GetMaterials() {
    for (Ref<Material>& material : m_materials)
        Own(material);
    return m_materials;
}

void Renderer::SetMaterial(Ref<Material> material) {
    // Without this, clearing a renderer that has no materials would leave it with one empty slot.
    if (!material && m_materials.empty())
        return;
    std::vector<Ref<Material>> materials = m_materials;
    // Only ever grows the list, from none to one; the second and later materials are kept.
    materials.resize(std::max<size_t>(materials.size(), 1));
    materials.front() = material;
    SetMaterials(std::move(materials));
}

void Renderer::SetMaterials(std::vector<Ref<Material>> materials) {
    m_materials = std::move(materials);
    for (const Ref<Material> material : m_materials)
        if (material && material->m_owner != this)
            material->m_owner = {};
}

void Renderer::OnDestroy() {
    for (const Ref<Material> copy : m_copies)
        if (copy && copy->m_owner == this)
            DestroyNow(copy);
}

void Renderer::SetSortingLayerId(int32_t id) {
    SetSortingLayerName(id == 0 ? "Default" : std::to_string(id));
}

void Renderer::SetSortingLayerName(std::string name) {
    // The name "7" gives id 7 and "Effects" gives 0. The parse has to come before the name is
    // moved away.
    m_sorting_layer = TryParseInt(name).value_or(0);
    m_sorting_layer_name = std::move(name);
}

Bounds Renderer::WorldBounds() const {
    return TransformBounds(GetNode()->LocalToWorld(), LocalBounds());
}

bool Renderer::IsVisible() const {
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::DrawOrder(), [this](Ref<Camera> camera) {
               // The layer is tested first, so the bounds are worked out only for cameras that see
               // the layer.
               return camera->Sees(GetNode()->Layer()) && camera->Sees(WorldBounds());
           });
}

Ref<Texture> Renderer::MainTexture() const {
    const Ref<Material> material = SharedMaterial();
    // An override that holds an empty texture still counts as found and hides the material's
    // texture.
    return m_property_block.GetTexture(kMainTextureProperty, material ? material->MainTexture() : nullptr);
}

void Renderer::MoveToWorld(MeshData& mesh) const {
    const Matrix4& to_world = GetNode()->LocalToWorld();
    for (Vector3& vertex : mesh.m_vertices)
        vertex = TransformPoint(to_world, vertex);
}

namespace {

Ref<Mesh> OwnCopy(Ref<Mesh>& mesh, Ref<Mesh>& own) {
    // A mesh that differs from `own` was assigned from outside or never copied, so the old copy
    // goes and a new one is made. When they match, the copy is returned again with its edits.
    if (!mesh || mesh != own) {
        Destroy(own);
        mesh = own = mesh ? mesh->Copy() : Create<Mesh>();
    }
    return mesh;
}

}  // namespace

Ref<Mesh> MeshFilter::OwnMesh() {
    return OwnCopy(m_mesh, m_own_mesh);
}

void MeshFilter::OnDestroy() {
    DestroyNow(m_own_mesh);
}

Ref<Mesh> SurfaceRenderer::OwnMesh() {
    return OwnCopy(m_mesh, m_own_mesh);
}

Ref<Mesh> SurfaceRenderer::DrawnMesh() const {
    const Ref<MeshFilter> filter = GetNode()->GetComponent<MeshFilter>();
    return filter && filter->m_mesh ? filter->m_mesh : m_mesh;
}

void SurfaceRenderer::Triangulate(const Camera&, MeshData& out) const {
    // The batch decides whether it stands in for this renderer. Once it says no, for example after
    // a change of material, the mesh is drawn here again.
    if (const auto batch = m_static_batch.As<CombinedMeshRenderer>(); batch && batch->Covers(*this))
        return;
    if (const Ref<Mesh> mesh = DrawnMesh())
        MoveToWorld(out = *mesh);
}

void SurfaceRenderer::OnDestroy() {
    Renderer::OnDestroy();
    DestroyNow(m_own_mesh);
}

Rect SpriteRenderer::FlippedRect() const {
    // Flipping mirrors about the pivot, which is the origin here: sides at -0.25 and 0.75 become
    // 0.25 and -0.75, a width of -1.
    const Vector2 sign(m_flip_x ? -1 : 1, m_flip_y ? -1 : 1);
    Rect rect = m_sprite ? m_sprite->LocalRect() : Rect();
    if (m_sprite && m_draw_mode != SpriteDrawMode::Simple)
        rect = Rect::FromMinMax(-m_sprite->m_pivot * m_size, (1.0f - m_sprite->m_pivot) * m_size);
    return Rect::FromMinMax(rect.Min() * sign, rect.Max() * sign);
}

Bounds SpriteRenderer::LocalBounds() const {
    const Rect rect = FlippedRect();
    // A flipped rectangle has a negative size, which bounds must not have.
    return {{rect.Center(), 0}, {glm::abs(rect.Size()), 0}};
}

void SpriteRenderer::Triangulate(const Camera&, MeshData& out) const {
    if (!m_sprite)
        return;
    const Rect rect = FlippedRect();
    const Rect uv = m_sprite->UvRect();
    // One corner picks both the position and the texture coordinate, so a flipped rectangle shows
    // a mirrored picture. The order runs round the rectangle, as the two triangles below expect.
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        out.m_vertices.emplace_back(rect.Min() + rect.Size() * corner, 0);
        out.m_uv.push_back(uv.Min() + uv.Size() * corner);
        out.m_colors.push_back(m_color);
    }
    out.m_triangles = {0, 1, 2, 2, 3, 0};
    MoveToWorld(out);
}

namespace {

Bounds BoundsOf(const std::vector<Vector3>& points, Vector3 fallback, const RibbonStyle& style) {
    // Starts at a real point, since starting at the origin would stretch the bounds to it.
    Bounds bounds{points.empty() ? fallback : points.front()};
    for (const Vector3& point : points)
        bounds.Encapsulate(point);
    // The ribbon reaches half its width to either side, so the full size grows by one whole width:
    // widths 1 and 3 with multiplier 2 add 6.
    bounds.size += std::max(style.m_start_width, style.m_end_width) * std::abs(style.m_width_multiplier);
    return bounds;
}

void TriangulateRibbon(const Camera& camera, const std::vector<Vector3>& points, const RibbonStyle& style,
                       MeshData& out) {
    if (points.size() < 2)
        return;
    const size_t last = points.size() - 1;
    float length = 0;
    for (size_t i = 0; i < last; ++i)
        length += glm::distance(points[i], points[i + 1]);

    // The share of the length covered so far sets colour, width and texture coordinate. Points at
    // 0, 1 and 4 along a line get 0, 0.25 and 1.
    float covered = 0;
    for (size_t i = 0; i <= last; ++i) {
        const Vector3 point = points[i];
        const Vector3 before = points[i == 0 ? 0 : i - 1];
        covered += glm::distance(before, point);
        const float t = InverseLerp(0, length, covered);
        // Runs from the previous point to the next, so a bend is cut between its two segments. At
        // either end it is the single segment there.
        const Vector3 along = points[std::min(i + 1, last)] - before;
        const Vector3 across = Normalized(glm::cross(camera.GetNode()->Forward(), along));
        const float width = Lerp(style.m_start_width, style.m_end_width, t) * style.m_width_multiplier;
        for (const float side : {0.0f, 1.0f}) {
            out.m_vertices.push_back(point + across * (side - 0.5f) * width);
            out.m_uv.emplace_back(t, side);
            out.m_colors.push_back(Lerp(style.m_start_color, style.m_end_color, t));
        }
        // Joins this point's two vertices to the next point's: point 1 has vertices 2 and 3 and
        // gives triangles 2, 3, 5 and 5, 4, 2. The last point has no next one.
        if (const auto first = static_cast<int32_t>(2 * i); i < last)
            out.m_triangles.insert(out.m_triangles.end(), {first, first + 1, first + 3, first + 3, first + 2, first});
    }
}

}  // namespace

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points;
    for (const Vector3& position : m_positions)
        points.push_back(m_world_space ? position : GetNode()->TransformPoint(position));
    // Two points would only retrace their single segment, so closing takes at least three.
    if (m_loop && points.size() > 2)
        points.push_back(points.front());
    return points;
}

Bounds LineRenderer::WorldBounds() const {
    return BoundsOf(WorldPoints(), GetNode()->Position(), *this);
}

void LineRenderer::Triangulate(const Camera& camera, MeshData& out) const {
    TriangulateRibbon(camera, WorldPoints(), *this, out);
}

std::vector<Vector3> TrailRenderer::WorldPoints() const {
    // Begins at the node itself, so the ribbon stays attached between recorded places.
    std::vector<Vector3> points{GetNode()->Position()};
    for (auto point = m_points.rbegin(); point != m_points.rend(); ++point)
        points.push_back(point->m_position);
    return points;
}

Bounds TrailRenderer::WorldBounds() const {
    return BoundsOf(WorldPoints(), GetNode()->Position(), *this);
}

void TrailRenderer::Triangulate(const Camera& camera, MeshData& out) const {
    TriangulateRibbon(camera, WorldPoints(), *this, out);
}

void TrailRenderer::OnLateUpdate() {
    const float now = Time::GameTime();
    // A place goes once its age reaches `m_time`. Written as a negated "less than", the test also
    // drops every place when `m_time` is NaN.
    std::erase_if(m_points, [&](const Point& point) { return !(now - point.m_time < m_time); });
    const Vector3 here = GetNode()->Position();
    // Measures from the last recorded place, not the last frame, so slow movement adds up: at 0.04
    // a frame, the default 0.1 is passed on the third.
    if (m_emitting && (m_points.empty() || glm::distance(m_points.back().m_position, here) >= m_min_vertex_distance))
        m_points.push_back({here, now});
}

}  // namespace kavo::engine
