#pragma once

#include <string>
#include <vector>

#include "platform/engine/listed.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/sprite.h"

namespace kavo::engine {

/// What makes a node show to the cameras that see its layer.
class Renderer : public Listed<Renderer> {
public:
    /// The first material as it is, which other renderers may use too.
    Ref<Material> SharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }
    std::vector<Ref<Material>> SharedMaterials() const { return m_materials; }
    /// These first give the renderer copies of its own. A copy dies with it, unless another renderer was given it.
    Ref<Material> GetMaterial();
    std::vector<Ref<Material>> GetMaterials();
    /// Replaces the first.
    void SetMaterial(Ref<Material> material);
    void SetMaterials(std::vector<Ref<Material>> materials);

    /// Higher ids draw later. A layer named by a number has that id; any other has id 0, like "Default".
    int32_t SortingLayerId() const { return m_sorting_layer; }
    void SetSortingLayerId(int32_t id);
    std::string SortingLayerName() const { return m_sorting_layer_name; }
    void SetSortingLayerName(std::string name);

    virtual Bounds WorldBounds() const;
    /// Whether a camera that draws has it in view.
    bool IsVisible() const;

    /// Fills the empty `out` with what `camera` should draw, in world space.
    virtual void Triangulate(const Camera& /*camera*/, MeshData& /*out*/) const {}
    /// The property block's, or else the material's.
    virtual Ref<Texture> MainTexture() const;

    void OnDestroy() override;

    int32_t m_sorting_order = 0;
    /// Overrides of the material's values for this renderer alone.
    PropertyBlock m_property_block;
    int32_t m_lightmap_index = -1;
    Vector4 m_lightmap_scale_offset{1, 1, 0, 0};

protected:
    virtual Bounds LocalBounds() const { return {}; }
    void MoveToWorld(MeshData& mesh) const;

private:
    void Own(Ref<Material>& material);

    std::vector<Ref<Material>> m_materials;
    std::vector<Ref<Material>> m_copies;
    int32_t m_sorting_layer = 0;
    std::string m_sorting_layer_name = "Default";
};

/// The mesh that a mesh renderer on the same node draws.
class MeshFilter final : public Component {
public:
    /// First gives the filter a copy of its own, or a new mesh when it has none; that dies with it.
    Ref<Mesh> OwnMesh();
    void OnDestroy() override;

    Ref<Mesh> m_mesh;

private:
    Ref<Mesh> m_own_mesh;
};

/// What the two kinds of mesh renderer share; a search for one kind does not find the other.
class SurfaceRenderer : public Renderer {
public:
    /// First gives the renderer a copy of its own, or a new mesh when it has none; that dies with it.
    Ref<Mesh> OwnMesh();
    /// The node's mesh filter's mesh when it has one, else `m_mesh`.
    Ref<Mesh> DrawnMesh() const;

    void Triangulate(const Camera& camera, MeshData& out) const override;
    void OnDestroy() override;

    Ref<Mesh> m_mesh;
    /// The combined renderer that took this mesh into its static batch; it draws the mesh in this one's place for
    /// as long as the two still look alike.
    Ref<Renderer> m_static_batch;

private:
    Bounds LocalBounds() const override {
        const Ref<Mesh> mesh = DrawnMesh();
        return mesh ? mesh->m_bounds : Bounds();
    }

    Ref<Mesh> m_own_mesh;
};

class MeshRenderer final : public SurfaceRenderer {};

/// A mesh that bones would move. It is drawn in its rest pose.
class SkinnedMeshRenderer final : public SurfaceRenderer {};

/// `Simple` draws the sprite at its own size; the others stretch it over the renderer's.
KAVO_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);

class SpriteRenderer final : public Renderer {
public:
    void Triangulate(const Camera& camera, MeshData& out) const override;
    Ref<Texture> MainTexture() const override { return m_sprite ? m_sprite->m_texture : nullptr; }

    Ref<Sprite> m_sprite;
    Color m_color = kWhite;
    SpriteDrawMode m_draw_mode = SpriteDrawMode::Simple;
    Vector2 m_size{1};
    bool m_flip_x = false;
    bool m_flip_y = false;

private:
    Bounds LocalBounds() const override;
    /// With a negative side where it is flipped.
    Rect FlippedRect() const;
};

/// How a ribbon changes from its first point to its last.
struct RibbonStyle {
    Color m_start_color = kWhite;
    Color m_end_color = kWhite;
    float m_start_width = 1;
    float m_end_width = 1;
    /// Scales both widths.
    float m_width_multiplier = 1;
};

/// A ribbon through points that faces the camera. Its texture is stretched once along it.
class LineRenderer final : public Renderer, public RibbonStyle {
public:
    Bounds WorldBounds() const override;
    void Triangulate(const Camera& camera, MeshData& out) const override;

    std::vector<Vector3> m_positions;
    bool m_world_space = true;
    /// Joins the last point back to the first.
    bool m_loop = false;

private:
    std::vector<Vector3> WorldPoints() const;
};

/// A ribbon behind a moving node, through the places where it was in the last `m_time` seconds of scaled time, from
/// the newest to the oldest.
class TrailRenderer final : public Renderer, public RibbonStyle {
public:
    Bounds WorldBounds() const override;
    void Triangulate(const Camera& camera, MeshData& out) const override;
    /// Forgets every place, so that a node that jumps leaves no streak.
    void Clear() { m_points.clear(); }
    int32_t PositionCount() const { return static_cast<int32_t>(m_points.size()); }

    void OnLateUpdate() override;

    float m_time = 5;
    /// How far the node moves before a new place is added.
    float m_min_vertex_distance = 0.1f;
    bool m_emitting = true;

private:
    struct Point {
        Vector3 m_position;
        float m_time;
    };

    std::vector<Vector3> WorldPoints() const;

    std::vector<Point> m_points;
};

KAVO_ENUM(ParticleRenderMode, Billboard, Stretch, HorizontalBillboard, VerticalBillboard, Mesh);

/// How the particle system on the same node would be drawn.
class ParticleRenderer final : public Renderer {
public:
    ParticleRenderMode m_render_mode = ParticleRenderMode::Billboard;
    float m_length_scale = 2;
    float m_velocity_scale = 0;
    float m_camera_velocity_scale = 0;
};

}  // namespace kavo::engine
