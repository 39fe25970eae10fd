#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/arithmetic.h"
#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/renderer.h"

namespace kavo {

/// The grid that shows where a building may stand: one quad per cell in one mesh, drawn with a 2 × 2 atlas. A cell's
/// state only changes its quad's texture coordinates, so a new placement preview never rebuilds the mesh.
class CellGridMesh {
public:
    KAVO_MEMBER_ENUM(EnumCellStatus, None = 0, Normal = 1, Valid = 2, Invalid = 3);
    using Uvs = std::array<Vector2, 4>;

    static const Uvs& GetUvsByType(EnumCellStatus type);
    static Color GetColorByType(EnumCellStatus type);
    /// A coordinate below 0 is kept as 1000 minus it, so that both halves of an id stay positive.
    /// Both wrap for a coordinate far beyond any grid rather than overflow.
    static int32_t NormalToHeadNum(int32_t v) { return v >= 0 ? v : WrappingSubtract(1000, v); }
    static int32_t HeadNumToNormal(int32_t h) { return h < 1000 ? h : WrappingSubtract(1000, h); }

    /// Cell (x, z) of the quad `index`, with the quad's corners `m_vert_offset` from its centre.
    void AddSquare(int32_t index, int32_t x_offset, int32_t z_offset);
    void SetUvs(int32_t index, EnumCellStatus type);
    /// Makes the arrays for `width` × `height` cells; `centred` puts the middle cell at the origin.
    void Build(int32_t width, int32_t height, int32_t size, float gap, bool centred);
    /// Hands the arrays to a new mesh in the node's mesh filter.
    void Attach(Ref<Node> node);
    /// Hands the texture coordinates alone to the mesh.
    void UploadUv();
    int32_t CellCount() const { return m_width * m_height; }

    std::vector<Vector3> Vertices;
    std::vector<int32_t> Triangles;
    std::vector<Vector2> UV;
    int32_t m_cell_size = 1;
    int32_t m_width = 1;
    int32_t m_height = 1;
    float m_vert_offset = 0.96f;
    Ref<engine::Mesh> m_mesh;
    Ref<engine::MeshFilter> m_meshFilter;
};

/// The one grid of the placement view, drawn into the scene node "cell_item", with corner-origin cells and an update
/// that rewrites only the cells whose state changed.
class CityCellMgr : public CellGridMesh {
public:
    static constexpr int32_t m_grid_id_x_offset = 10000;
    static constexpr int32_t m_grid_id_head_offset = 1000;

    static CityCellMgr& Instatnce() { return *Shared(); }
    static std::shared_ptr<CityCellMgr> Shared();
    static void Clear();

    /// The one grid, made on first use.
    static inline std::shared_ptr<CityCellMgr> m_cityEidt;

    void Init(int32_t xSize, int32_t ySize);
    void InitItem(int32_t xSize, int32_t ySize);
    void InitEditCell(int32_t width, int32_t height, int32_t size, float gap);
    /// Cells in `valid_dict` become valid, those in `invalid_dict` invalid (hidden with `can_merge`), and those marked
    /// by the previous update but in neither set normal again.
    void UpdateEditCell(bool can_merge, const std::map<int32_t, bool>& valid_dict,
                        const std::map<int32_t, bool>& invalid_dict);
    void UpdateUV(const std::vector<int32_t>& pos_list, const std::vector<EnumCellStatus>& status_list);
    /// Every marked cell back to normal, and no previous sets.
    void SetEditCell();
    void SetVisiable(bool isActive);
    static int32_t GetGridIdByCoord(int32_t x, int32_t z) {
        return WrappingAdd(WrappingMultiply(NormalToHeadNum(x), m_grid_id_x_offset), NormalToHeadNum(z));
    }
    static void MarkGidAsNeedUpdate(const std::map<int32_t, bool>& data, std::map<int32_t, bool>& update);

    std::vector<int32_t> m_update_pos_list;
    std::vector<EnumCellStatus> m_update_status_list;
    Ref<Node> m_cell_item_parent_go;
    std::map<int32_t, EnumCellStatus> m_cell_item_list;
    std::map<int32_t, bool> last_invalid_dict;
    std::map<int32_t, bool> last_valid_dict;

private:
    Ref<Node> CellItem();
};

/// A component facade over the placement grid.
class CityCell final : public engine::Component {
public:
    static inline Ref<CityCell> Instatnce;

    void OnCreate() override { Instatnce = this; }
    void Init(int32_t xSize, int32_t ySize) { CityCellMgr::Instatnce().Init(xSize, ySize); }
    void UpdateEditCell(bool can_merge, const std::map<int32_t, bool>& valid_dict,
                        const std::map<int32_t, bool>& invalid_dict) {
        CityCellMgr::Instatnce().UpdateEditCell(can_merge, valid_dict, invalid_dict);
    }
    static int32_t GetGridIdByCoord(int32_t x, int32_t z) { return CityCellMgr::GetGridIdByCoord(x, z); }
};

/// A grid centred on its own node, for the scripts.
class CityEditCell final : public engine::Component, public CellGridMesh {
public:
    void OnCreate() override { m_mesh = engine::Create<engine::Mesh>(); }
    void InitEditCell(int32_t width, int32_t height, int32_t size, float gap);
    void UpdateUV(const std::vector<int32_t>& pos_list, const std::vector<int32_t>& status_list);
};

}  // namespace kavo
