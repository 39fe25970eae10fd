#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "map/city/spatial_astar.h"
#include "platform/engine/component.h"
#include "platform/engine/value.h"

namespace kavo {

/// A cell of the soldiers' grid as the scripts send it.
struct SceneGrid {
    int32_t grid_id = 0;
    int32_t x = 0;
    int32_t y = 0;
    /// 0 is blocked, anything else walkable.
    int32_t can_walk = 0;
    Vector3 position{0};

    void Fields(auto&& field) {
        field("grid_id", grid_id);
        field("x", x);
        field("y", y);
        field("can_walk", can_walk);
        field("position", position);
    }
};

struct BasicNpcGridInfo {
    int32_t size = 0;
    std::vector<SceneGrid> grid_id_2_coord_list;

    void Fields(auto&& field) {
        field("size", size);
        field("grid_id_2_coord_list", grid_id_2_coord_list);
    }
};

struct UserGrid {
    int32_t id = 0;
    int32_t status = 0;

    void Fields(auto&& field) {
        field("id", id);
        field("status", status);
    }
};

struct UserNpcGridInfo {
    std::vector<UserGrid> grid_id_list;

    void Fields(auto&& field) { field("grid_id_list", grid_id_list); }
};

/// What the scripts know of a soldier; kept for their records.
struct NpcData {
    NpcData(int32_t id_, int32_t type_id_, bool on_march_, int32_t /*stage*/)
        : id(id_), type_id(type_id_), on_march(on_march_) {}
    int32_t id = 0;
    int32_t type_id = 0;
    bool on_march = false;
};

struct HumanData {
    int32_t id = 0;
    int32_t type_id = 0;
    int32_t scene_id = 0;
    bool on_march = false;
};

/// A cell of the soldiers' walks; it also carries the state of a breadth-first wander.
struct PathBlockNode {
    static constexpr int32_t kUnvisited = 2147483647;

    PathBlockNode(int32_t x_, int32_t y_, bool is_wall, Vector3 pos) : x(x_), y(y_), IsWall(is_wall), Pos(pos) {}
    static std::shared_ptr<PathBlockNode> New(int32_t x, int32_t y, bool is_wall, Vector3 pos) {
        return std::make_shared<PathBlockNode>(x, y, is_wall, pos);
    }

    /// The search needs no context.
    bool IsWalkable(std::nullptr_t) const { return !IsWall; }
    void Reset() {
        parent.reset();
        layer = kUnvisited;
    }

    int32_t x = 0;
    int32_t y = 0;
    bool IsWall = false;
    Vector3 Pos{0};
    std::weak_ptr<PathBlockNode> parent;
    int32_t layer = kUnvisited;
};

using NpcCell = std::shared_ptr<PathBlockNode>;
using NpcPath = std::vector<NpcCell>;

/// The grid on which the home city's soldiers walk: directed marches by A*, wanders by a breadth-first exploration of
/// random depth. It attaches a soldier controller to each model node the scripts hand it.
class NpcMgr final : public engine::Component {
public:
    using Search = GridAStar::SpatialAStar<PathBlockNode, std::nullptr_t>;

    void AddListener();
    void RemoveListener();

    void InitBasicGridInfo(Params param);
    void UpdateGridInfo(Params param);
    void CreateNpcMoveToTarget(Params param);
    void CreateRandomNpcMoveToTarget(Params param);
    void RemoveNpcCtl(Params param);
    void OnNpcRestartInfo(Params param);

    std::optional<NpcPath> GenerateWalkPath(Vector2 start, Vector2 end, bool ignore_diagonal);
    std::optional<NpcPath> GetRandomActivePath(int32_t x, int32_t y, bool ignore_diagonal);
    std::optional<NpcPath> TryFindPath(int32_t x, int32_t y, bool ignore_diagonal);
    /// A random walkable cell's id; none, with an error logged, when the grid has no walkable cell.
    std::optional<int32_t> FindWalkablePoint();
    std::optional<NpcPath> FindPath_Fast(int32_t startX, int32_t startY, int32_t maxFindCount);
    /// A trained soldier marches from its origin cell to its target cell.
    void AddNpc(const std::string& json, Ref<Node> node);
    /// A soldier wanders; without a target it pauses and wanders again.
    void AddRandomNpc(const std::string& json, Ref<Node> node);
    void LoadNpcCallBack(Params param, Ref<Node> node);
    void LoadRandomNpcCallBack(Params param, Ref<Node> node);
    static std::string GetNpcAssetName(int32_t type_id) { return "soldier-" + std::to_string(type_id); }

    std::shared_ptr<Search> m_path_finders;
    BasicNpcGridInfo grid_data;
    UserNpcGridInfo info_data;
    OrderedMap<int32_t, SceneGrid> grid_info_dict;
    bool has_init = false;
    bool useEffective = false;

private:
    void NpcRestart(Params param);
    const SceneGrid& GridOf(int32_t grid_id) const;
    bool Walkable(const SceneGrid& grid) const;
    /// A wander from the cell, else from random walkable cells; none when there is no walkable cell.
    std::optional<std::pair<SceneGrid, NpcPath>> WanderFrom(SceneGrid start, bool ignore_diagonal);

    std::deque<NpcCell> openList1;
    std::deque<NpcCell> openList2;
};

}  // namespace kavo
