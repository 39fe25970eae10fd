/*
 * Turns the template's text rows into a flat grid of nodes, then answers which nodes can be
 * entered, whether a straight line is free and which route joins two points. Building fills
 * template flags and tags; erosion derives the working flags, and entering a node depends on its
 * working flag and its tag together. A search first runs the queued work items, then snaps both
 * ends to usable nodes, runs A* in the shared scratch and turns the node route into world points.
 * Changes to flags or tags raise an epoch shared by all grids.
 */
#include "platform/pathfinding/path_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/error.h"
#include "platform/pathfinding/astar.h"

namespace kavo::pathfinding {
namespace {

constexpr int32_t kMaxTag = 31;
// At most 1,048,576 nodes, such as 1024 by 1024, which also keeps the 32-bit product in IndexOf
// from overflowing.
constexpr int64_t kMaxNodes = int64_t{1} << 20;

Ref<PathGrid> g_active;

// Maps '0' to 0, 'a' to 10 and 'v' to 31; capitals and other characters give -1, which Build turns
// into a ContentError.
int32_t TagOfCharacter(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'v')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

/// The scratch of the searches, one for all grids: searches never overlap.
class GridSearch {
public:
    static GridAStar& Scratch() {
        static GridAStar scratch;
        return scratch;
    }
};

Ref<PathGrid> PathGrid::Active() {
    return g_active;
}

// Build comes first, so a template that throws there does not replace the active grid.
void PathGrid::OnCreate() {
    Build();
    g_active = Ref<PathGrid>(this);
}

// An older grid that goes after a newer one was created leaves the newer one active, but the epoch
// rises in either case.
void PathGrid::OnDestroy() {
    ++s_walkability_epoch;
    if (g_active.Get() == this)
        g_active = {};
}

void PathGrid::OnUpdate() {
    RunWorkItems();
}

void PathGrid::Build() {
    // One factor is widened to 64 bits, so 100000 by 100000 is refused instead of overflowing. The
    // negated comparison also refuses a NaN node size.
    if (m_width <= 0 || m_depth <= 0 || int64_t{m_width} * m_depth > kMaxNodes || !(m_node_size > 0) ||
        !std::isfinite(m_node_size))
        throw ContentError(
            fmt::format("{}: a path grid of {} x {} nodes of size {}", Name(), m_width, m_depth, m_node_size));
    const auto count = static_cast<size_t>(m_width) * m_depth;
    ++s_walkability_epoch;
    m_template_walkable.assign(count, 1);
    m_node_tags.assign(count, 0);
    auto check_rows = [&](const std::vector<std::string>& rows, std::string_view field) {
        // An empty field keeps the defaults assigned above, all walkable and tag 0, and the fill
        // loops below then run no rounds.
        if (rows.empty())
            return;
        if (CountOf(rows) != m_depth)
            throw ContentError(fmt::format("{}: \"{}\" has {} rows, not {}", Name(), field, rows.size(), m_depth));
        for (int32_t z = 0; z < m_depth; ++z)
            if (CountOf(rows[z]) != m_width)
                throw ContentError(fmt::format("{}: row {} of \"{}\" is not {} long", Name(), z, field, m_width));
    };
    check_rows(m_rows, "rows");
    check_rows(m_tags, "tags");
    for (int32_t z = 0; z < CountOf(m_rows); ++z)
        for (int32_t x = 0; x < m_width; ++x)
            m_template_walkable[IndexOf({x, z})] = m_rows[z][x] != '#';
    for (int32_t z = 0; z < CountOf(m_tags); ++z)
        for (int32_t x = 0; x < m_width; ++x) {
            const int32_t tag = TagOfCharacter(m_tags[z][x]);
            if (tag < 0)
                throw ContentError(fmt::format("{}: \"{}\" is no tag, in row {} of \"tags\"", Name(), m_tags[z][x], z));
            m_node_tags[IndexOf({x, z})] = static_cast<uint8_t>(tag);
        }
    Erode();
}

void PathGrid::SetErosion(int32_t iterations) {
    m_erosion = iterations;
    if (!m_walkable.empty())
        Erode();
}

// Starts again from the template flags, so a lower count gives nodes back and a count of 0
// restores the template.
void PathGrid::Erode() {
    ++s_walkability_epoch;
    m_walkable = m_template_walkable;
    for (int32_t round = 0; round < m_erosion; ++round) {
        // Each round reads the old flags and writes to a copy, so blocking spreads by one node.
        // With node 0 of a row blocked, the first round blocks node 1 and the second node 2;
        // writing in place would block the whole row at once. Neighbours off the grid are skipped,
        // so the border erodes nothing.
        std::vector<uint8_t> eroded = m_walkable;
        for (int32_t z = 0; z < m_depth; ++z)
            for (int32_t x = 0; x < m_width; ++x)
                for (int32_t dz = -1; dz <= 1 && eroded[IndexOf({x, z})]; ++dz)
                    for (int32_t dx = -1; dx <= 1; ++dx)
                        if (const GridNode next{x + dx, z + dz}; Contains(next) && !m_walkable[IndexOf(next)]) {
                            eroded[IndexOf({x, z})] = 0;
                            break;
                        }
        m_walkable = std::move(eroded);
    }
}

Vector3 PathGrid::Corner() const {
    return m_center - Vector3(m_width * m_node_size / 2, 0, m_depth * m_node_size / 2);
}

std::optional<GridNode> PathGrid::NodeAt(Vector3 position) const {
    const Vector3 local = (position - Corner()) / m_node_size;
    // Tested before the cast, which cuts towards zero and would turn -0.5 into column 0. The
    // negated form also rejects NaN.
    if (!(local.x >= 0 && local.x < m_width && local.z >= 0 && local.z < m_depth))
        return std::nullopt;
    const GridNode node{static_cast<int32_t>(local.x), static_cast<int32_t>(local.z)};
    return Contains(node) ? std::optional(node) : std::nullopt;
}

Vector3 PathGrid::NodePosition(GridNode node) const {
    return Corner() + Vector3((node.x + 0.5f) * m_node_size, 0, (node.z + 0.5f) * m_node_size);
}

Vector3 PathGrid::ClosestPointOnNode(GridNode node, Vector3 position) const {
    const Vector3 low = Corner() + Vector3(node.x * m_node_size, 0, node.z * m_node_size);
    return {Clamp(position.x, low.x, low.x + m_node_size), low.y, Clamp(position.z, low.z, low.z + m_node_size)};
}

bool PathGrid::IsWalkable(GridNode node) const {
    if (!Contains(node))
        throw RangeError(fmt::format("no node ({}, {}) in a grid of {} x {}", node.x, node.z, m_width, m_depth));
    return m_walkable[IndexOf(node)] != 0;
}

int32_t PathGrid::Tag(GridNode node) const {
    // Called only for its range check; a blocked node has a tag too.
    IsWalkable(node);
    return m_node_tags[IndexOf(node)];
}

void PathGrid::SetTag(GridNode node, int32_t tag) {
    IsWalkable(node);
    if (tag < 0 || tag > kMaxTag)
        throw RangeError(fmt::format("a node tag of {}", tag));
    // Setting the tag a node already has leaves the epoch alone, so answers kept elsewhere stay
    // usable.
    if (std::exchange(m_node_tags[IndexOf(node)], static_cast<uint8_t>(tag)) != tag)
        ++s_walkability_epoch;
}

bool PathGrid::CanEnter(GridNode node, uint32_t traversable_tags) const {
    if (!Contains(node))
        return false;
    const int32_t index = IndexOf(node);
    // The shift binds tighter than the and: with mask 8, tag 3 gives 1 and is admitted, while tag
    // 2 gives 2, whose lowest bit is 0.
    return m_walkable[index] && (traversable_tags >> m_node_tags[index] & 1) != 0;
}

void PathGrid::AddWorkItem(WorkItem item) {
    m_work_items.push_back(std::move(item));
}

void PathGrid::RunWorkItems() {
    // An item may queue another; it runs in the same pass.
    if (m_running_work)
        return;
    m_running_work = true;
    try {
        while (!m_work_items.empty()) {
            // A copy, because the item may queue another and so make the vector move its elements
            // while the item still runs.
            WorkItem item = m_work_items.front();
            if (!item())
                break;
            m_work_items.erase(m_work_items.begin());
        }
    } catch (...) {
        // Without this reset later calls would return at once. The item that threw is dropped, and
        // the rest of the queue stays for the next call.
        m_running_work = false;
        m_work_items.erase(m_work_items.begin());
        throw;
    }
    m_running_work = false;
}

bool PathGrid::Linecast(Vector3 from, Vector3 to, uint32_t traversable_tags) const {
    // Walks the nodes that the line crosses, in grid units, one boundary at a time.
    const Vector3 corner = Corner();
    const double ax = (from.x - corner.x) / m_node_size;
    const double az = (from.z - corner.z) / m_node_size;
    const double bx = (to.x - corner.x) / m_node_size;
    const double bz = (to.z - corner.z) / m_node_size;
    auto blocked = [&](int64_t x, int64_t z) {
        return x < 0 || z < 0 || x >= m_width || z >= m_depth ||
               !CanEnter({static_cast<int32_t>(x), static_cast<int32_t>(z)}, traversable_tags);
    };
    // Must precede the casts to int64_t below, which are undefined for NaN and infinity.
    if (!std::isfinite(ax) || !std::isfinite(az) || !std::isfinite(bx) || !std::isfinite(bz))
        return true;
    const double dx = bx - ax;
    const double dz = bz - az;
    // A line that only starts or ends on the edge of a node does not enter it.
    auto first = [](double a, double d) { return static_cast<int64_t>(d < 0 ? std::ceil(a) - 1 : std::floor(a)); };
    auto last = [](double b, double d) { return static_cast<int64_t>(d > 0 ? std::ceil(b) - 1 : std::floor(b)); };
    // A line from x 3.0 to 1.5 starts in column 2, not 3, and one from 1.5 to 3.0 ends in column
    // 2. Without movement along an axis both functions give the same floor.
    int64_t x = first(ax, dx);
    int64_t z = first(az, dz);
    const int64_t end_x = last(bx, dx);
    const int64_t end_z = last(bz, dz);
    if (blocked(x, z))
        return true;
    const int64_t step_x = dx > 0 ? 1 : -1;
    const int64_t step_z = dz > 0 ? 1 : -1;
    constexpr double kNever = std::numeric_limits<double>::infinity();
    const double delta_x = dx != 0 ? std::abs(1 / dx) : kNever;
    const double delta_z = dz != 0 ? std::abs(1 / dz) : kNever;
    // How far along the line, as a share of it, the next boundary of each axis lies.
    double next_x = dx > 0 ? (x + 1 - ax) * delta_x : dx < 0 ? (ax - x) * delta_x : kNever;
    double next_z = dz > 0 ? (z + 1 - az) * delta_z : dz < 0 ? (az - z) * delta_z : kNever;
    // The number of boundaries to cross; a corner crosses two at once and so counts twice. From
    // (0.5, 0.5) to (2.5, 0.5) there are 2, at shares 0.25 and 0.75 of the line.
    const int64_t steps = std::abs(end_x - x) + std::abs(end_z - z);
    for (int64_t i = 0; i < steps && (x != end_x || z != end_z); ++i) {
        if (next_x == next_z) {
            // Through a corner: both nodes beside it must be free, as for a diagonal step of a search.
            if (blocked(x + step_x, z) || blocked(x, z + step_z))
                return true;
            x += step_x;
            z += step_z;
            next_x += delta_x;
            next_z += delta_z;
            ++i;
        } else if (next_x < next_z) {
            x += step_x;
            next_x += delta_x;
        } else {
            z += step_z;
            next_z += delta_z;
        }
        if (blocked(x, z))
            return true;
    }
    return false;
}

std::optional<GridNode> PathGrid::NearestNode(Vector3 position, uint32_t traversable_tags) const {
    const Vector3 corner = Corner();
    const Vector3 far_corner = corner + Vector3(m_width * m_node_size, 0, m_depth * m_node_size);
    const Vector3 on_grid = {Clamp(position.x, corner.x, far_corner.x), corner.y,
                             Clamp(position.z, corner.z, far_corner.z)};
    const float off_grid = glm::distance(position, on_grid);
    if (!(off_grid <= kMaxSnapDistance))
        return std::nullopt;
    const GridNode middle{Clamp(static_cast<int32_t>((on_grid.x - corner.x) / m_node_size), 0, m_width - 1),
                          Clamp(static_cast<int32_t>((on_grid.z - corner.z) / m_node_size), 0, m_depth - 1)};
    // Rings of nodes around the one under the point, until no nearer node can be left.
    std::optional<GridNode> best;
    float best_distance = kMaxSnapDistance;
    const int32_t last_ring = static_cast<int32_t>(kMaxSnapDistance / m_node_size) + 2;
    for (int32_t ring = 0; ring <= last_ring && (ring <= m_width || ring <= m_depth); ++ring) {
        // The nodes of this ring lie at least ring - 1 nodes from the point's own across the grid, and the point
        // lies `off_grid` above or beside the grid.
        const float across = std::max(0, ring - 1) * m_node_size;
        // The first hit need not be the nearest, since a corner of ring 1 can lie further off than
        // a side node of ring 2. The bound is cautious: with nodes of size 1, middles in ring 3
        // are at least 2.5 away across the grid, and this uses 2.
        if (best && std::sqrt(off_grid * off_grid + across * across) > best_distance)
            break;
        auto consider = [&](GridNode node) {
            if (!CanEnter(node, traversable_tags))
                return;
            const float distance = glm::distance(position, NodePosition(node));
            if (distance <= best_distance && (!best || distance < best_distance)) {
                best = node;
                best_distance = distance;
            }
        };
        for (int32_t dz = -ring; dz <= ring; ++dz) {
            const bool edge = dz == -ring || dz == ring;
            // The first and last rows of a ring are walked in full, those between only at their
            // two ends: ring 2 visits 5 + 2 + 2 + 2 + 5 = 16 nodes. For ring 0 a step of 2 * ring
            // would never advance.
            for (int32_t dx = -ring; dx <= ring; dx += edge || ring == 0 ? 1 : 2 * ring)
                consider({middle.x + dx, middle.z + dz});
        }
    }
    return best;
}

void PathGrid::Search(Path& path, const PathOptions& options) {
    // Queued changes are applied first, so that the snapping and A* below see the same flags.
    RunWorkItems();
    path.m_state = PathState::Returned;
    path.m_points.clear();
    path.m_error.clear();
    const uint32_t tags = options.m_traversable_tags;
    const std::optional<GridNode> start = NearestNode(path.m_start, tags);
    if (!start) {
        path.m_error = "no node that can be entered lies near the start";
        return;
    }
    const std::optional<GridNode> goal = NearestNode(path.m_end, tags);
    if (!goal) {
        path.m_error = "no node that can be entered lies near the destination";
        return;
    }
    GridAStar& search = GridSearch::Scratch();
    search.Run(m_width, m_depth, IndexOf(*start), IndexOf(*goal),
               [&](int32_t index) { return m_walkable[index] && (tags >> m_node_tags[index] & 1) != 0; });
    const std::vector<int32_t> route = search.Route([&](int32_t index) {
        const Vector3 offset = NodePosition(NodeOf(index)) - path.m_end;
        return glm::dot(offset, offset);
    });
    const GridNode last = NodeOf(route.back());
    // The route may end at another node than the goal, so the distance is measured again from its
    // real end.
    if (glm::distance(NodePosition(last), path.m_end) > kMaxSnapDistance) {
        path.m_error = "the destination is out of reach";
        return;
    }
    // The ends are not node middles: a route of 4 nodes gives the start, 2 middles and the closest
    // point of the last square. A route of 1 node still gives 2 points, hence the extra one
    // reserved.
    path.m_points.reserve(route.size() + 1);
    path.m_points.push_back(options.m_first_point.value_or(path.m_start));
    for (size_t i = 1; i + 1 < route.size(); ++i)
        path.m_points.push_back(NodePosition(NodeOf(route[i])));
    path.m_points.push_back(ClosestPointOnNode(last, path.m_end));
    if (options.m_smooth)
        path.m_points = Smooth(path.m_points, tags);
}

// From each kept point it moves on while the next point can be reached in a free line, and stops
// at the first that cannot. If 2 is free from 0 but 3 is not, it keeps 0 and 2 and goes on from 2.
// The direct neighbour is taken without a test, so each pass advances. The points must not be
// empty.
std::vector<Vector3> PathGrid::Smooth(const std::vector<Vector3>& points, uint32_t traversable_tags) const {
    std::vector<Vector3> smooth{points.front()};
    size_t from = 0;
    while (from + 1 < points.size()) {
        size_t to = from + 1;
        while (to + 1 < points.size() && !Linecast(points[from], points[to + 1], traversable_tags))
            ++to;
        smooth.push_back(points[to]);
        from = to;
    }
    return smooth;
}

}  // namespace kavo::pathfinding
