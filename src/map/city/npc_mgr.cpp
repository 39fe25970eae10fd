/*
 * Keeps the soldiers' grid and finds the paths that NpcCtl walks on it. Messages drive it: the
 * first must bring the whole grid, later ones change which cells can be walked, and others put a
 * soldier on a march to a target or on a random wander. A march uses the grid's own search, a
 * wander the layered search in FindPath_Fast. When a wandering soldier has rested, its controller
 * sends a restart message, and NpcRestart places the node and hands back a new path.
 */
#include "map/city/npc_mgr.h"

#include "base/console.h"
#include "core/bus/msg_manager.h"
#include "map/city/npc_ctl.h"
#include "platform/engine/random.h"
#include "platform/engine/record.h"

namespace kavo {

namespace {

constexpr const char* kPlugin = "MainCityNpc";
constexpr int32_t kWanderDepth = 200;
constexpr int32_t kWanderTries = 6;
constexpr int32_t kMaxGridSide = 1024;
constexpr std::array<std::pair<int32_t, int32_t>, 4> neighborDir{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};

template <class Record>
Record ReadStr(const Params& param) {
    Record record;
    engine::ReadData(engine::ParseJson(param.Get("str").AsText()), record);
    return record;
}

Ref<Node> TransOf(const Params& param) {
    const Value trans = param.Get("trans");
    const Ref<Node> node = trans.GetKind() == Value::Kind::Object ? trans.AsObject().As<Node>() : Ref<Node>();
    return node;
}

// An absent flag reads as false. The table AddNpc builds has no "restart", so its soldiers fade
// out at the target.
bool FlagOf(const Params& param, std::string_view key) {
    const Value value = param.Get(key);
    return !value.IsNil() && value.AsBool();
}

struct Handler {
    const char* m_action;
    void (NpcMgr::*m_method)(Params);
};

// Registering and removing both go through this table, so a new row is covered by both with the
// same callback.
constexpr std::array<Handler, 6> kHandlers{{
    {"action_init_grid_basic_info", &NpcMgr::InitBasicGridInfo},
    {"action_update_grid_info", &NpcMgr::UpdateGridInfo},
    {"action_soldier_train_end", &NpcMgr::CreateNpcMoveToTarget},
    {"action_add_random_npc", &NpcMgr::CreateRandomNpcMoveToTarget},
    {"action_remove_npc", &NpcMgr::RemoveNpcCtl},
    {"action_npc_restart", &NpcMgr::OnNpcRestartInfo},
}};

}  // namespace

void NpcMgr::AddListener() {
    for (const Handler& handler : kHandlers)
        MsgManager::AddListener(MsgHelper::Action(kPlugin, handler.m_action), Callback<Params>(this, handler.m_method));
}

void NpcMgr::RemoveListener() {
    for (const Handler& handler : kHandlers)
        MsgManager::RemoveListener(MsgHelper::Action(kPlugin, handler.m_action),
                                   Callback<Params>(this, handler.m_method));
}

void NpcMgr::InitBasicGridInfo(Params param) {
    // The grid, its cells by id and its search are made whole before any replaces the one before: a grid refused
    // below leaves the one before as it was, each of the three naming the same cells.
    BasicNpcGridInfo data = ReadStr<BasicNpcGridInfo>(param);
    // Checked before the cast below, where a negative size would turn into a huge unsigned one.
    // The limit matters because the memory grows with the square: a side of 1024 already means
    // 1,048,576 cells.
    if (data.size < 0 || data.size > kMaxGridSide)
        throw Error(fmt::format("a soldiers' grid of {} × {} cells", data.size, data.size));
    const auto size = static_cast<size_t>(data.size);
    Search::Grid cells(size, std::vector<NpcCell>(size));
    OrderedMap<int32_t, SceneGrid> by_id;
    for (const SceneGrid& grid : data.grid_id_2_coord_list) {
        if (grid.x < 0 || grid.y < 0 || static_cast<size_t>(grid.x) >= size || static_cast<size_t>(grid.y) >= size)
            throw Error(fmt::format("cell {} at ({}, {}) is outside the grid", grid.grid_id, grid.x, grid.y));
        if (by_id.Contains(grid.grid_id))
            throw Error(fmt::format("cell {} is listed twice", grid.grid_id));
        cells[static_cast<size_t>(grid.x)][static_cast<size_t>(grid.y)] =
            PathBlockNode::New(grid.x, grid.y, grid.can_walk == 0, grid.position);
        by_id[grid.grid_id] = grid;
    }
    m_path_finders = std::make_shared<Search>(std::move(cells));
    grid_info_dict = std::move(by_id);
    grid_data = std::move(data);
    has_init = true;
}

// An update that comes before the grid is dropped, and ids the grid does not list are skipped.
// Status 0 makes a cell a wall. Only the search is changed: can_walk in grid_info_dict keeps its
// first value, so ask Walkable for the present state.
void NpcMgr::UpdateGridInfo(Params param) {
    if (!has_init || !m_path_finders)
        return;
    info_data = ReadStr<UserNpcGridInfo>(param);
    for (const UserGrid& user : info_data.grid_id_list) {
        const SceneGrid* grid = grid_info_dict.Find(user.id);
        if (!grid)
            continue;
        m_path_finders->ChangeNodeProperty(grid->x, grid->y,
                                           PathBlockNode::New(grid->x, grid->y, user.status == 0, grid->position));
    }
}

// Throws on an unknown id. The reference points into grid_info_dict, so it must not be kept past
// the next InitBasicGridInfo.
const SceneGrid& NpcMgr::GridOf(int32_t grid_id) const {
    const SceneGrid* grid = grid_info_dict.Find(grid_id);
    if (!grid)
        throw Error(fmt::format("no cell {} in the soldiers' grid", grid_id));
    return *grid;
}

bool NpcMgr::Walkable(const SceneGrid& grid) const {
    return m_path_finders && m_path_finders->TargetWalkable(grid.x, grid.y, nullptr);
}

void NpcMgr::CreateNpcMoveToTarget(Params param) {
    AddNpc(param.Get("str").AsText(), TransOf(param));
}

void NpcMgr::CreateRandomNpcMoveToTarget(Params param) {
    AddRandomNpc(param.Get("str").AsText(), TransOf(param));
}

void NpcMgr::AddNpc(const std::string& json, Ref<Node> node) {
    const Params info = engine::ParseJson(json).AsTable();
    const Params table = Params::New();
    table.Set("ori_id", info.Get("ori_id"));
    table.Set("target_id", info.Get("target_id"));
    table.Set("speed", info.Get("speed"));
    LoadNpcCallBack(table, node);
}

void NpcMgr::AddRandomNpc(const std::string& json, Ref<Node> node) {
    const Params info = engine::ParseJson(json).AsTable();
    const Params table = Params::New();
    table.Set("ori_id", info.Get("ori_id"));
    // Without a target the soldier wanders again and again. With one it still gets a random path
    // here, but walks it once and fades out.
    table.Set("restart", !info.Contains("target_id"));
    table.Set("speed", info.Get("speed"));
    table.Set("ignore_diagonal", info.Get("ignore_diagonal").To<int32_t>() == 1);
    table.Set("idle_time", info.Get("standby_interval"));
    LoadRandomNpcCallBack(table, node);
}

// Both ids are looked up before the node is touched, so an unknown one throws with the node
// unmoved. When there is no path, the controller gets an empty one and ends its walk at once.
void NpcMgr::LoadNpcCallBack(Params param, Ref<Node> node) {
    const SceneGrid& origin = GridOf(param.Get("ori_id").To<int32_t>());
    const SceneGrid& target = GridOf(param.Get("target_id").To<int32_t>());
    node->SetLocalPosition(origin.position);
    const Ref<NpcCtl> ctl = node->GetOrAddComponent<NpcCtl>();
    const bool restart = FlagOf(param, "restart");
    const bool ignore_diagonal = FlagOf(param, "ignore_diagonal");
    const float idle_time = param.Contains("idle_time") ? param.Get("idle_time").To<float>() : 0;
    auto path = GenerateWalkPath(Vector2(origin.x, origin.y), Vector2(target.x, target.y), ignore_diagonal);
    ctl->WalkToTarget(std::move(path), param.Get("speed").To<float>(), restart, ignore_diagonal, idle_time);
}

void NpcMgr::LoadRandomNpcCallBack(Params param, Ref<Node> node) {
    const bool ignore_diagonal = FlagOf(param, "ignore_diagonal");
    auto wander = WanderFrom(GridOf(param.Get("ori_id").To<int32_t>()), ignore_diagonal);
    // Leaves before the controller is added, so with no cell to walk on the node stays as it was.
    if (!wander)
        return;
    const Ref<NpcCtl> ctl = node->GetOrAddComponent<NpcCtl>();
    node->SetLocalPosition(wander->first.position);
    ctl->WalkToTarget(std::move(wander->second), param.Get("speed").To<float>(), FlagOf(param, "restart"),
                      ignore_diagonal, param.Get("idle_time").IsNil() ? 0 : param.Get("idle_time").To<float>());
}

// Returns the start cell along with the path because the start may change: if the given one is
// blocked, a random walkable cell takes its place, and the caller has to put the node there. The
// loop ends even without a grid, since FindWalkablePoint then finds nothing.
std::optional<std::pair<SceneGrid, NpcPath>> NpcMgr::WanderFrom(SceneGrid start, bool ignore_diagonal) {
    if (!Walkable(start)) {
        const auto id = FindWalkablePoint();
        if (!id)
            return std::nullopt;
        start = GridOf(*id);
    }
    while (true) {
        if (auto path = TryFindPath(start.x, start.y, ignore_diagonal))
            return std::pair{start, std::move(*path)};
        const auto id = FindWalkablePoint();
        if (!id)
            return std::nullopt;
        start = GridOf(*id);
    }
}

void NpcMgr::RemoveNpcCtl(Params param) {
    const Ref<Node> node = TransOf(param);
    if (!node)
        throw Error("action_remove_npc takes a node");
    // Only the controller goes; the node stays and no longer takes steps.
    if (const Ref<NpcCtl> ctl = node->GetComponent<NpcCtl>())
        engine::Destroy(ctl);
}

void NpcMgr::OnNpcRestartInfo(Params param) {
    NpcRestart(std::move(param));
}

void NpcMgr::NpcRestart(Params param) {
    const Ref<Node> node = TransOf(param);
    const Ref<NpcCtl> ctl = node ? node->GetComponent<NpcCtl>() : nullptr;
    // Nothing is reported back on this or the later returns. The controller stays idle and sends
    // its request again on the next frame.
    if (!ctl)
        return;
    SceneGrid start;
    start.x = param.Get("x").To<int32_t>();
    start.y = param.Get("y").To<int32_t>();
    // The controller sends the position as a record; a script sends its own vector.
    const Value given = param.Get("Pos");
    if (const auto vector = given.Unbox<Vector3>())
        start.position = *vector;
    else
        engine::ReadData(given, start.position);
    start.can_walk = 1;
    const bool ignore_diagonal = FlagOf(param, "ignore_diagonal");
    // The flag is cleared only once a new start is found, so a failed attempt is made again with
    // the next request. On this branch the node jumps to the new cell instead of walking on from
    // its last one.
    if (!Walkable(start) || ctl->needChangeStartPoint) {
        const auto id = FindWalkablePoint();
        if (!id)
            return;
        start = GridOf(*id);
        ctl->needChangeStartPoint = false;
    }
    auto wander = WanderFrom(start, ignore_diagonal);
    if (!wander)
        return;
    node->SetLocalPosition(wander->first.position);
    ctl->Restart(std::move(wander->second));
}

// Start and end are cell coordinates in the grid, not positions in the scene.
std::optional<NpcPath> NpcMgr::GenerateWalkPath(Vector2 start, Vector2 end, bool ignore_diagonal) {
    if (!m_path_finders)
        return std::nullopt;
    return m_path_finders->Search(start, end, nullptr, ignore_diagonal);
}

std::optional<NpcPath> NpcMgr::TryFindPath(int32_t x, int32_t y, bool /*ignore_diagonal*/) {
    for (int32_t i = 0; i < kWanderTries; ++i)
        if (auto path = FindPath_Fast(x, y, kWanderDepth))
            return path;
    return std::nullopt;
}

std::optional<NpcPath> NpcMgr::GetRandomActivePath(int32_t x, int32_t y, bool /*ignore_diagonal*/) {
    return FindPath_Fast(x, y, kWanderDepth);
}

std::optional<int32_t> NpcMgr::FindWalkablePoint() {
    const auto& cells = grid_data.grid_id_2_coord_list;
    // This test must come before the loop below, which draws cells until one is walkable and would
    // never end on a grid of walls.
    const bool any = std::any_of(cells.begin(), cells.end(), [&](const SceneGrid& grid) { return Walkable(grid); });
    if (!any) {
        console::LogError("MainCityNpc: the grid has no walkable cell");
        return std::nullopt;
    }
    while (true) {
        const SceneGrid& grid =
            cells[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(cells.size())))];
        if (Walkable(grid))
            return grid.grid_id;
    }
}

// Searches outwards from the start, layer by layer, and returns the way to the last cell it
// opened. openList1 holds the layer being opened, openList2 the one after it. The count limits
// opened cells, not steps: on open ground layers 0 to 9 hold 1 + 4 + 8 + ... + 36 = 181 cells and
// layer 10 ends at 221, so 200 openings give a path of 10 steps, or 11 cells. Whether the start
// itself is a wall is not tested here; WanderFrom sees to that.
std::optional<NpcPath> NpcMgr::FindPath_Fast(int32_t startX, int32_t startY, int32_t maxFindCount) {
    if (!m_path_finders)
        return std::nullopt;
    const auto& cells = m_path_finders->SearchSpace();
    const int32_t width = m_path_finders->Width;
    const int32_t height = m_path_finders->Height;
    // The cells are shared by all searches, so layers left by the previous one would make them
    // look visited.
    for (auto& column : cells)
        for (const NpcCell& cell : column)
            cell->Reset();
    openList1.clear();
    openList2.clear();
    // The neighbour order is fixed, so this random count is what makes wanders from the same cell
    // end in different places.
    const int32_t n = engine::Random::Range(maxFindCount, maxFindCount + 100);
    if (startX < 0 || startY < 0 || startX >= width || startY >= height)
        throw Error(fmt::format("no cell ({}, {})", startX, startY));
    NpcCell last = cells[static_cast<size_t>(startX)][static_cast<size_t>(startY)];
    // Marks the start as visited. No neighbour can then become its parent, and the walk back along
    // the parents ends here.
    last->layer = 0;
    openList1.push_back(last);
    for (int32_t i = 0; i < n; ++i) {
        if (openList1.empty())
            std::swap(openList1, openList2);
        // The whole reachable area has been opened, and last is one of its farthest cells. In a
        // corridor of three cells entered at one end, the layers are 0, 1 and 2, and the path has
        // three cells; a start closed in on all sides gives a path of just itself.
        if (openList1.empty())
            break;
        last = openList1.front();
        openList1.pop_front();
        for (const auto& [dx, dy] : neighborDir) {
            const int32_t x = last->x + dx;
            const int32_t y = last->y + dy;
            if (x < 0 || y < 0 || x >= width || y >= height)
                continue;
            const NpcCell& next = cells[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (next->IsWall || next->layer != PathBlockNode::kUnvisited)
                continue;
            // The layer is set when the cell is queued, not when it is opened, so a cell with two
            // opened neighbours is queued once and keeps its first parent.
            next->parent = last;
            next->layer = last->layer + 1;
            openList2.push_back(next);
        }
    }
    NpcPath path;
    // Parents lead from the end to the start, so the list is built backwards and turned round
    // below. It includes the start cell.
    for (NpcCell cell = last; cell; cell = cell->parent.lock())
        path.push_back(cell);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace kavo
