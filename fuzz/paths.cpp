#include "fuzz/checks.h"
#include "fuzz/targets.h"
#include "map/city/people_path_finder.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/node.h"
#include "platform/engine/record.h"
#include "platform/pathfinding/path_grid.h"

namespace kavo::fuzz {
namespace {

using pathfinding::GridNode;
using pathfinding::PathGrid;

/// Searches between the corners and the middle of the grid and just beyond it, both ways, smoothed and not, and
/// checks that each found path keeps to the nodes it may enter.
bool SearchAcross(PathGrid& grid) {
    const int32_t width = grid.Width();
    const int32_t depth = grid.Depth();
    const std::vector<GridNode> nodes = {{0, 0},         {width - 1, depth - 1}, {width / 2, depth / 2}, {width - 1, 0},
                                         {0, depth - 1}, {width, depth},         {-1, depth / 2}};
    const uint32_t masks[] = {pathfinding::kAllTags, 0b1};
    bool found = false;
    for (const GridNode from : nodes) {
        for (const GridNode to : nodes) {
            for (const uint32_t mask : masks) {
                pathfinding::Path path(grid.NodePosition(from), grid.NodePosition(to));
                const bool smooth = (from.x + to.z) % 2 == 0;
                grid.Search(path, {mask, smooth});
                grid.Linecast(path.m_start, path.m_end, mask);
                grid.NearestNode(path.m_end, mask);
                if (path.HasError())
                    continue;
                found = true;
                Expect(path.m_points.size() >= 2, "a found path has a start and an end");
                // The ends may lie on the edge of the nodes they stand for; the points between are on the way.
                for (size_t i = 1; i + 1 < path.m_points.size() && !smooth; ++i) {
                    const std::optional<GridNode> node = grid.NodeAt(path.m_points[i]);
                    Expect(node && grid.CanEnter(*node, mask), "a path keeps to the nodes it may enter");
                }
            }
        }
    }
    return found;
}

/// Every walker of every sub-scene asks for a path from each listed point, with the buildings open and then shut.
bool WalkPeople(const Bytes& text) {
    MainCityPeopleConfig config;
    if (!Accepts([&] { engine::ReadData(engine::ParseJson(text), config); }))
        return false;
    bool walked = false;
    for (const SceneConfig& scene : config.scene) {
        std::optional<PathFinder> finder;
        if (!Accepts([&] { finder.emplace(scene); }))
            continue;
        std::vector<int32_t> buildings;
        for (const BuildPosId& door : scene.build_pos_point_idx)
            buildings.push_back(door.build_id);
        for (const bool open : {true, false}) {
            finder->SetAvailableBuildingList(open ? buildings : std::vector<int32_t>{});
            int32_t walker = 0;
            for (const auto& listed : finder->point_idx_2_path_idx) {
                const int32_t point = listed.first;
                const bool refused = !Accepts([&] {
                    const PathFinder::Choice choice = finder->GetPathList(++walker, point, point, open);
                    if (!choice.points.empty())
                        finder->GetPathList(walker, choice.newLastIdx, point, !open);
                });
                walked |= !refused;
            }
            finder->Clear();
        }
    }
    return walked;
}

}  // namespace

bool Path(BytesView input) {
    engine::AssetLibrary library;
    bool accepted = false;
    for (auto& [name, bytes] : SplitFiles(input, "main.node.json")) {
        if (name == "people")
            accepted |= WalkPeople(bytes);
        else
            library.AddFile(name, name, [text = std::move(bytes)] { return text; });
    }
    const Ref<Node> stage = Node::Create("stage");
    Accepts([&] {
        engine::Instantiate(library.Load<Node>("main"), stage);
        if (const Ref<PathGrid> grid = PathGrid::Active())
            accepted |= SearchAcross(*grid);
    });
    DestroyNow(stage);
    library.DestroyLoaded();
    return accepted;
}

}  // namespace kavo::fuzz
