#pragma once

#include <array>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/render/mesh.h"

namespace kavo {

/// Quads whose texture coordinates pick a swatch of the overlay's atlas, built into the node's mesh.
struct QuadMesh {
    void Clear();
    /// Hands the lists to the mesh, and the mesh to the node's mesh filter (or, without one, its mesh renderer).
    void SetMesh(Ref<Node> node);

    Ref<engine::Mesh> _mesh;
    std::vector<Vector3> _vertices;
    std::vector<int32_t> _triangles;
    std::vector<Vector2> _uv;
};

/// How rich in resources each of the 40 × 40 areas of a server region is, as one tinted quad per area.
class ResourceRichnessRenderer final : public engine::Component {
public:
    static constexpr int32_t BlockSize = 40;
    static constexpr int32_t BlockBase = 30;
    static constexpr int32_t World2LocalRatio = 10;
    static constexpr const char* ResRichnessJsonPath = "res_richness_";

    void Init();
    /// Rebuilds the overlay from the map's data text.
    void Draw(int32_t map_id);
    void Clear() { m_quads.Clear(); }
    /// A level outside 1..6 draws nothing, so that every later quad keeps its own swatch.
    void DrawArea(int32_t row, int32_t col, int32_t richness);

    const QuadMesh& Quads() const { return m_quads; }
    int32_t Level(int32_t row, int32_t col) const;

private:
    QuadMesh m_quads;
    std::vector<int32_t> _gameData;
};

/// The outline of what the world-map camera sees, as four bands inside a trapezoid of the minimap's plane.
class MiniMapViewZoneRenderer final : public engine::Component {
public:
    void Draw();
    void Clear() { m_quads.Clear(); }
    void DrawTrapezoid();
    void DrawQuadrilateral(Vector3 c0, Vector3 c1, Vector3 c2, Vector3 c3);

    const QuadMesh& Quads() const { return m_quads; }

    Vector3 TopLeft{0};
    Vector3 BotLeft{0};
    Vector3 TopRight{0};
    Vector3 BotRight{0};
    float LineWidth = 0;

private:
    QuadMesh m_quads;
};

}  // namespace kavo
