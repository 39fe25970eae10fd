/*
 * Draws a flat grid as one mesh with a separate quad for each cell, and shows a cell's status by
 * pointing its quad at another quarter of the texture. Build fills the arrays, Attach hands them
 * to the engine, and after that only texture coordinates change, through SetUvs and one UploadUv
 * per batch. The shared manager also records each cell's status, so that it can repaint just the
 * differences, while the component variant centres its grid on its node and paints what it is
 * told.
 */
#include "ui/controls/grid/cell_grid.h"

#include <memory>

#include <fmt/format.h>

#include "base/console.h"
#include "platform/engine/render/renderer.h"

namespace kavo {

using Status = CellGridMesh::EnumCellStatus;

namespace {

// Each status has a corner of the texture, with a strip of 0.1 left unused between them. The
// points follow the order of the vertices in AddSquare: low x and low z, high z, both high, high
// x.
const CellGridMesh::Uvs none_uvs{{{0, 0}, {0, 0.45f}, {0.45f, 0.45f}, {0.45f, 0}}};
const CellGridMesh::Uvs normal_uvs{{{0, 0.55f}, {0, 1}, {0.45f, 1}, {0.45f, 0.55f}}};
const CellGridMesh::Uvs valid_uvs{{{0.55f, 0}, {0.55f, 0.45f}, {1, 0.45f}, {1, 0}}};
const CellGridMesh::Uvs invalid_uvs{{{0.55f, 0.55f}, {0.55f, 1}, {1, 1}, {1, 0.55f}}};

constexpr const char* kCellItem = "cell_item";
constexpr float kGridGap = 0.96f;
/// Far beyond any map, and still a mesh that fits in memory.
constexpr int64_t kMaxCells = 1024 * 1024;

void LogMissingCell(int32_t id) {
    console::LogError("不存在的节点:" + std::to_string(id));
}

}  // namespace

const CellGridMesh::Uvs& CellGridMesh::GetUvsByType(EnumCellStatus type) {
    switch (type) {
        case Status::None:
            return none_uvs;
        case Status::Normal:
            return normal_uvs;
        case Status::Valid:
            return valid_uvs;
        // Numbers cast to the enum may have no name; they are drawn as invalid.
        default:
            return invalid_uvs;
    }
}

Color CellGridMesh::GetColorByType(EnumCellStatus type) {
    switch (type) {
        case Status::None:
            return {0, 0, 0, 0};
        case Status::Normal:
            return {0.81f, 0.855f, 0.67f, 0.5f};
        case Status::Valid:
            return {0.325f, 0.878f, 0.176f, 0.4f};
        default:
            return {0.85f, 0.337f, 0.337f, 0.5f};
    }
}

void CellGridMesh::AddSquare(int32_t index, int32_t x_offset, int32_t z_offset) {
    // The quad's last vertex must exist, so the check comes before anything is written. Build
    // sizes the triangle list to match.
    if (index < 0 || static_cast<size_t>(index) * 4 + 3 >= Vertices.size())
        throw Error(fmt::format("no quad {} in a grid of {} cells", index, Vertices.size() / 4));
    const float x = static_cast<float>(x_offset) * static_cast<float>(m_cell_size);
    const float z = static_cast<float>(z_offset) * static_cast<float>(m_cell_size);
    const float o = m_vert_offset;
    const size_t v = static_cast<size_t>(index) * 4;
    Vertices[v] = {x - o, 0, z - o};
    Vertices[v + 1] = {x - o, 0, z + o};
    Vertices[v + 2] = {x + o, 0, z + o};
    Vertices[v + 3] = {x + o, 0, z - o};
    const int32_t first = index * 4;
    const size_t t = static_cast<size_t>(index) * 6;
    // Two triangles that share the diagonal from 0 to 2. Quad 2 starts at vertex 8 and gets 8, 9,
    // 10 and 10, 11, 8.
    const std::array<int32_t, 6> corners{0, 1, 2, 2, 3, 0};
    for (size_t i = 0; i < corners.size(); ++i)
        Triangles[t + i] = first + corners[i];
    SetUvs(index, Status::Normal);
}

void CellGridMesh::SetUvs(int32_t index, EnumCellStatus type) {
    if (index < 0 || static_cast<size_t>(index) * 4 + 3 >= UV.size())
        throw Error(fmt::format("no quad {} in a grid of {} cells", index, UV.size() / 4));
    const Uvs& uvs = GetUvsByType(type);
    for (size_t i = 0; i < uvs.size(); ++i)
        UV.at(static_cast<size_t>(index) * 4 + i) = uvs[i];
}

void CellGridMesh::Build(int32_t width, int32_t height, int32_t size, float gap, bool centred) {
    // The product is taken in 64 bits, since 50000 × 50000 would overflow 32. The limit also keeps
    // the vertex numbers within an int32_t.
    if (width < 0 || height < 0 || static_cast<int64_t>(width) * height > kMaxCells)
        throw Error("a grid of " + std::to_string(width) + " × " + std::to_string(height) + " cells");
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    Vertices.assign(cells * 4, Vector3(0));
    Triangles.assign(cells * 6, 0);
    UV.assign(cells * 4, Vector2(0));
    m_cell_size = size;
    m_width = width;
    m_height = height;
    // Half the side of a drawn quad: a size of 1 and a gap of 0.96 give 0.48, which leaves 0.04
    // between neighbours.
    m_vert_offset = static_cast<float>(size) * gap * 0.5f;
    for (int32_t z = 0; z < height; ++z) {
        for (int32_t x = 0; x < width; ++x) {
            // Integer halves put 5 columns at -2 to 2, but 4 columns at -2 to 1.
            if (centred)
                AddSquare(z * width + x, x - width / 2, z - height / 2);
            else
                AddSquare(z * width + x, x, z);
        }
    }
}

void CellGridMesh::Attach(Ref<Node> node) {
    m_meshFilter = node ? node->GetComponentInChildren<engine::MeshFilter>(Search::WithInactive) : nullptr;
    // An existing mesh is filled again. Without a node or filter the mesh is still made, but
    // nothing shows it.
    if (!m_mesh)
        m_mesh = engine::Create<engine::Mesh>();
    m_mesh->m_vertices = Vertices;
    m_mesh->m_triangles = Triangles;
    m_mesh->m_uv = UV;
    m_mesh->RecalculateBounds();
    if (m_meshFilter)
        m_meshFilter->m_mesh = m_mesh;
}

void CellGridMesh::UploadUv() {
    // Before Attach there is no mesh; the changes wait in UV and go along with it.
    if (m_mesh)
        m_mesh->m_uv = UV;
}

std::shared_ptr<CityCellMgr> CityCellMgr::Shared() {
    if (!m_cityEidt)
        m_cityEidt = std::make_shared<CityCellMgr>();
    return m_cityEidt;
}

void CityCellMgr::Clear() {
    m_cityEidt.reset();
}

Ref<Node> CityCellMgr::CellItem() {
    // A search that finds nothing is repeated at the next call, so the node may appear later.
    if (!m_cell_item_parent_go)
        m_cell_item_parent_go = Node::FindInScene(kCellItem);
    return m_cell_item_parent_go;
}

void CityCellMgr::Init(int32_t xSize, int32_t ySize) {
    InitItem(xSize, ySize);
    m_update_pos_list.clear();
    m_update_status_list.clear();
}

void CityCellMgr::InitItem(int32_t xSize, int32_t ySize) {
    // The mesh refuses a grid before it changes, and the cells follow it: a refused grid leaves both as they were.
    InitEditCell(xSize, ySize, 1, kGridGap);
    m_cell_item_list.clear();
    // An id packs both coordinates into one number, and UpdateUV takes it apart with the same
    // factor.
    for (int32_t x = 0; x < xSize; ++x)
        for (int32_t z = 0; z < ySize; ++z)
            m_cell_item_list[x * m_grid_id_x_offset + z] = Status::Normal;
}

void CityCellMgr::InitEditCell(int32_t width, int32_t height, int32_t size, float gap) {
    Build(width, height, size, gap, /*centred=*/false);
    // Dropping the reference makes Attach create a new mesh instead of filling the present one.
    m_mesh = nullptr;
    Attach(CellItem());
}

void CityCellMgr::UpdateEditCell(bool can_merge, const std::map<int32_t, bool>& valid_dict,
                                 const std::map<int32_t, bool>& invalid_dict) {
    std::map<int32_t, bool> ids;
    // The previous sets are included because a cell that has left them must go back to normal.
    // Only the keys matter; the flags are not read.
    const std::map<int32_t, bool>* sets[] = {&last_invalid_dict, &last_valid_dict, &valid_dict, &invalid_dict};
    for (const std::map<int32_t, bool>* set : sets)
        MarkGidAsNeedUpdate(*set, ids);
    m_update_pos_list.clear();
    m_update_status_list.clear();
    for (const auto& [id, unused] : ids) {
        Status wanted = Status::Normal;
        // An id in both sets counts as valid.
        if (valid_dict.contains(id))
            wanted = Status::Valid;
        else if (invalid_dict.contains(id))
            wanted = can_merge ? Status::None : Status::Invalid;
        const auto cell = m_cell_item_list.find(id);
        if (cell == m_cell_item_list.end()) {
            LogMissingCell(id);
            continue;
        }
        // A cell that was valid and still is needs no new coordinates, so only real changes reach
        // the mesh.
        if (cell->second == wanted)
            continue;
        cell->second = wanted;
        m_update_pos_list.push_back(id);
        m_update_status_list.push_back(wanted);
    }
    UpdateUV(m_update_pos_list, m_update_status_list);
    last_invalid_dict = invalid_dict;
    last_valid_dict = valid_dict;
}

void CityCellMgr::UpdateUV(const std::vector<int32_t>& pos_list, const std::vector<EnumCellStatus>& status_list) {
    // Entries beyond the shorter list are ignored.
    const size_t count = std::min(pos_list.size(), status_list.size());
    for (size_t i = 0; i < count; ++i) {
        const int32_t x = HeadNumToNormal(pos_list[i] / m_grid_id_x_offset);
        const int32_t z = HeadNumToNormal(pos_list[i] % m_grid_id_x_offset);
        // Both coordinates are checked, not just the index: in a grid 10 wide, x = 12 and z = 0
        // would give 12, which is the cell at x = 2, z = 1.
        if (x < 0 || x >= m_width || z < 0 || z >= m_height) {
            LogMissingCell(pos_list[i]);
            continue;
        }
        SetUvs(x + m_width * z, status_list[i]);
    }
    UploadUv();
}

void CityCellMgr::SetEditCell() {
    m_update_pos_list.clear();
    m_update_status_list.clear();
    // Goes by the recorded statuses, so it finds each changed cell whatever the last sets held.
    for (auto& [id, status] : m_cell_item_list) {
        if (status == Status::Normal)
            continue;
        status = Status::Normal;
        m_update_pos_list.push_back(id);
        m_update_status_list.push_back(status);
    }
    UpdateUV(m_update_pos_list, m_update_status_list);
    // No cell is highlighted any more, so the next update has nothing earlier to undo.
    last_invalid_dict.clear();
    last_valid_dict.clear();
}

void CityCellMgr::SetVisiable(bool isActive) {
    if (const Ref<Node> node = CellItem())
        node->SetActive(isActive);
}

void CityCellMgr::MarkGidAsNeedUpdate(const std::map<int32_t, bool>& data, std::map<int32_t, bool>& update) {
    for (const auto& [id, unused] : data)
        update[id] = true;
}

void CityEditCell::InitEditCell(int32_t width, int32_t height, int32_t size, float gap) {
    Build(width, height, size, gap, /*centred=*/true);
    Attach(GetNode());
}

void CityEditCell::UpdateUV(const std::vector<int32_t>& pos_list, const std::vector<int32_t>& status_list) {
    const size_t count = std::min(pos_list.size(), status_list.size());
    for (size_t i = 0; i < count; ++i) {
        // Adding the half undoes the centring in Build: with 5 columns, -2 becomes 0 and 2 becomes
        // 4.
        const int32_t column = HeadNumToNormal(pos_list[i] / CityCellMgr::m_grid_id_x_offset) + m_width / 2;
        const int32_t row = HeadNumToNormal(pos_list[i] % CityCellMgr::m_grid_id_x_offset) + m_height / 2;
        if (column < 0 || column >= m_width || row < 0 || row >= m_height) {
            LogMissingCell(pos_list[i]);
            continue;
        }
        SetUvs(column + m_width * row, static_cast<EnumCellStatus>(status_list[i]));
    }
    UploadUv();
}

}  // namespace kavo
