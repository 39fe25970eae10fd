#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/pathfinding/path.h"

namespace kavo::pathfinding {

/// A node of the grid by its column (along world x) and row (along world z), both from 0.
struct GridNode {
    int32_t x = 0;
    int32_t z = 0;

    bool operator==(const GridNode&) const = default;
};

/// The one active path-finding graph: a square grid lying flat at the height of its centre, read from a template's
/// component and active from the moment the template is instantiated until it is destroyed (the latest one wins).
///
/// Each node is walkable or not, as the template says, less what erosion takes away, and carries a tag from 0 to 31
/// that a searcher's mask admits or not. A search moves to the eight neighbours of a node, diagonally only where both
/// nodes beside the diagonal can be entered too.
///
/// Template fields: `width`, `depth` (node counts along x and z), `node_size` (world units), `center` (the world
/// position of the middle of the grid), `rows` (one text per row of z from the lowest, one character per node from
/// the lowest x: "#" blocked, anything else walkable; no rows means all walkable), `tags` (optional, the same layout,
/// each character a tag in base 32: "0" to "9", then "a" to "v"), `erosion`.
class PathGrid : public engine::Component {
public:
    /// The graph of the template instantiated last and still alive, or null.
    static Ref<PathGrid> Active();

    int32_t Width() const { return m_width; }
    int32_t Depth() const { return m_depth; }
    float NodeSize() const { return m_node_size; }
    Vector3 Center() const { return m_center; }

    bool Contains(GridNode node) const { return node.x >= 0 && node.x < m_width && node.z >= 0 && node.z < m_depth; }
    /// The node whose square holds the point (its low edges belong to it), or none off the grid.
    std::optional<GridNode> NodeAt(Vector3 position) const;
    /// The middle of the node at the grid's height.
    Vector3 NodePosition(GridNode node) const;
    /// The point of the node's square nearest to `position`, at the grid's height.
    Vector3 ClosestPointOnNode(GridNode node, Vector3 position) const;

    /// Both raise `RangeError` for a node off the grid.
    bool IsWalkable(GridNode node) const;
    int32_t Tag(GridNode node) const;
    /// Raises `RangeError` for a node off the grid or a tag outside 0 to 31.
    void SetTag(GridNode node, int32_t tag);
    /// Walkable and of a tag that the mask admits; false off the grid.
    bool CanEnter(GridNode node, uint32_t traversable_tags) const;
    /// Changes whenever what `CanEnter` answers may have changed for a node of any grid (a grid built, eroded, retagged
    /// or gone), and only counts up: answers read while it had one value hold, for a grid of the same size, as long
    /// as it has that value.
    static uint64_t WalkabilityEpoch() { return s_walkability_epoch; }

    /// How many rings of walkable nodes around each blocked one count as blocked too. Setting it recomputes the
    /// walkable flags from the template's.
    int32_t Erosion() const { return m_erosion; }
    void SetErosion(int32_t iterations);

    /// A change to the graph, run before the next search and at the latest in the next frame, never during a search.
    /// It returns true once done; until then it runs again in each frame, and later items wait for it.
    using WorkItem = std::function<bool()>;
    void AddWorkItem(WorkItem item);
    /// Runs the queued items now.
    void RunWorkItems();

    /// True when the straight line between the two points, seen from above, touches a node that is blocked, off the
    /// grid or of a tag outside the mask. A line through a corner counts the nodes on both sides.
    bool Linecast(Vector3 from, Vector3 to, uint32_t traversable_tags = kAllTags) const;

    /// The node of an admitted tag nearest to `position`, no further than `kMaxSnapDistance`.
    std::optional<GridNode> NearestNode(Vector3 position, uint32_t traversable_tags) const;

    /// Searches at once, by A*, and fills the path's points or its error; its state becomes `Returned`. The
    /// destination is snapped to the nearest node that can be reached from the start, but a destination further than
    /// `kMaxSnapDistance` from every usable node fails. A seeker is the usual way to ask; this is for tools.
    void Search(Path& path, const PathOptions& options = {});

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    int32_t m_width = 0;
    int32_t m_depth = 0;
    float m_node_size = 1;
    Vector3 m_center{0};
    std::vector<std::string> m_rows;
    std::vector<std::string> m_tags;
    int32_t m_erosion = 0;

private:
    int32_t IndexOf(GridNode node) const { return node.z * m_width + node.x; }
    GridNode NodeOf(int32_t index) const { return {index % m_width, index / m_width}; }
    Vector3 Corner() const;
    void Build();
    void Erode();
    std::vector<Vector3> Smooth(const std::vector<Vector3>& points, uint32_t traversable_tags) const;

    std::vector<uint8_t> m_template_walkable;
    std::vector<uint8_t> m_walkable;
    std::vector<uint8_t> m_node_tags;
    std::vector<WorkItem> m_work_items;
    bool m_running_work = false;
    static inline uint64_t s_walkability_epoch = 0;

    friend class GridSearch;
};

}  // namespace kavo::pathfinding
