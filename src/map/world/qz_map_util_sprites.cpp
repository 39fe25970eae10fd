/*
 * Dresses map tiles with sprites looked up by name. InitMapUnder and InitServerUnder each scan a
 * reference node and build a table from sprite name to sprite and local position; the setters then
 * read from the matching table, so they find nothing until it has been filled. Almost all of them
 * end in SetSprite, which handles unknown names and missing renderers. Hive borders are built on
 * top of this by switching four edge sprites on or off. UnInit drops both tables together with the
 * other state kept for the map.
 */
#include <fmt/format.h>

#include "base/console.h"
#include "base/ordered_map.h"
#include "base/parallel_lists.h"
#include "base/text.h"
#include "map/city/main_city_manager.h"
#include "map/city/main_city_people_manager.h"
#include "map/world/qz_map_util.h"
#include "platform/engine/node.h"
#include "platform/engine/render/renderer.h"
#include "ui/facade/rivo/core.h"

namespace kavo::QZMapUtil {
namespace {

// The position is local to the reference node's parent and is applied as a local position to the
// tile, so both need parents laid out alike for the tile to land in the same place.
struct SpriteData {
    Ref<engine::Sprite> sprite;
    Vector3 position{0};
};

using SpriteTable = OrderedMap<std::string, SpriteData>;

SpriteTable& UnderTable() {
    static SpriteTable table;
    return table;
}

SpriteTable& ServerUnderTable() {
    static SpriteTable table;
    return table;
}

void InitUnder(Ref<Node> node, SpriteTable& table) {
    // Inactive nodes are scanned as well, so a reference may be hidden and still supply its
    // sprites.
    const auto renderers =
        Require(node, "the reference node").GetComponentsInChildren<engine::SpriteRenderer>(Search::WithInactive);
    // Made whole before it replaces the table: a reference refused halfway leaves the sprites that were there.
    SpriteTable made;
    for (const Ref<engine::SpriteRenderer> renderer : renderers) {
        // A renderer without a sprite has no name to be found by; it is logged and skipped, and
        // the scan goes on.
        if (!renderer->m_sprite) {
            console::LogError("srs[i].transform:" + renderer->GetNode()->Name());
            continue;
        }
        const std::string& name = renderer->m_sprite->Name();
        // Names are the only key, so two renderers with one sprite would leave it unclear which
        // position counts.
        if (made.Contains(name))
            throw RangeError(fmt::format("the ground sprite {} is there twice", name));
        made.Set(name, {renderer->m_sprite, renderer->GetNode()->LocalPosition()});
    }
    table = std::move(made);
}

void SetSprite(Ref<Node> node, std::string_view name, const SpriteTable& table, bool with_position) {
    // A tile that cannot be dressed is logged and left, so that a list of tiles goes on with the next one.
    if (!node) {
        console::LogError("get trans null");
        return;
    }
    const Ref<engine::SpriteRenderer> renderer = node->GetComponent<engine::SpriteRenderer>();
    if (!renderer) {
        console::LogError("SetSprite no sprite renderer:" + node->Name());
        return;
    }
    // An empty name takes the sprite away on purpose and is not an error; the node stays where it
    // is.
    if (name.empty()) {
        renderer->m_sprite = nullptr;
        return;
    }
    // A name the table does not hold leaves the tile's sprite and position as they were.
    if (const SpriteData* data = table.Find(name)) {
        renderer->m_sprite = data->sprite;
        if (with_position)
            node->SetLocalPosition(data->position);
        return;
    }
    // Unknown names that begin with this prefix are passed over silently; others are logged.
    if (!name.starts_with("0-00-10"))
        console::LogError("SetSprite Error name:" + std::string(name));
}

/// The edges that each arrow gives the hive sprite: left, right, top, bottom.
constexpr std::array<std::array<bool, 4>, 9> kHiveEdges = {{
    {false, false, false, false},
    {true, false, true, false},
    {false, true, false, true},
    {false, true, true, false},
    {true, false, false, true},
    {false, false, true, false},
    {false, true, false, false},
    {true, false, false, false},
    {false, false, false, true},
}};

// The order must match the columns of kHiveEdges, since one index serves both.
constexpr std::array<const char*, 4> kHiveEdgeNames = {"left_root", "right_root", "top_root", "bottom_root"};

}  // namespace

void InitMapUnder(Ref<Node> node) {
    InitUnder(node, UnderTable());
}

void InitServerUnder(Ref<Node> node) {
    InitUnder(node, ServerUnderTable());
}

// After this, lookups miss until the Init functions run again. The null node makes
// InitMapMarchMaterial let go of the material it kept.
void UnInit() {
    UnderTable().Clear();
    ServerUnderTable().Clear();
    InitMapMarchMaterial(nullptr);
    UnInitSamples();
    MainCityPeopleManager::UnInitStatics();
    MainCityManager::UnInitStatics();
}

int32_t MapSpriteCount() {
    return static_cast<int32_t>(UnderTable().size());
}

// An empty path is used by callers that already hold the node to be dressed. The sprite's stored
// position is applied too, so a caller with a position of its own sets it afterwards.
void SetMapSprite(Ref<Node> node, std::string_view name, std::string_view path) {
    const Ref<Node> child = RIVO::GetTrans(node, path);
    if (!child) {
        console::LogError("get trans null");
        return;
    }
    SetSprite(child, name, UnderTable(), true);
}

void SetMapSpriteWithOutPosition(Ref<Node> node, std::string_view name) {
    SetSprite(node, name, UnderTable(), false);
}

void SetServerSprite(Ref<Node> node, std::string_view name) {
    SetSprite(node, name, ServerUnderTable(), true);
}

void SetMapSpriteSize(Ref<Node> node, std::string_view name, bool in_definition, std::string_view path) {
    const Ref<Node> child = RIVO::GetTrans(node, path);
    if (!child) {
        console::LogError("get trans null:" + std::string(path));
        return;
    }
    SetSprite(child, name, UnderTable(), true);
    // The scale is set whether or not the sprite was found: full size when in_definition is true,
    // `mutli` otherwise.
    child->SetLocalScale(in_definition ? Vector3(1) : mutli);
}

void SetListMapSprite(const std::vector<Ref<Node>>& nodes, const std::vector<std::string>& names,
                      const std::vector<std::string>& paths, bool in_definition) {
    // The lengths are compared before the first tile is touched, so a mismatch changes nothing and
    // the indexing below stays within each list.
    RequireParallel(nodes.size(), names, paths);
    for (size_t i = 0; i < nodes.size(); ++i)
        SetMapSpriteSize(nodes[i], names[i], in_definition, paths[i]);
}

// Shows the borders that `arrow` selects: 1 lights left and top, 5 only the top, and 0 none.
void SetHiveSp(Ref<Node> node, std::string_view path, int32_t arrow, std::string_view sprite_name) {
    const Ref<Node> hive = RIVO::GetTrans(node, path);
    if (!hive) {
        console::LogError("get trans null:" + std::string(path));
        return;
    }
    // All four edges are found before any changes, so that a hive short of one is left as it was.
    std::array<Ref<Node>, 4> edges;
    for (size_t i = 0; i < edges.size(); ++i) {
        edges[i] = hive->Find(kHiveEdgeNames[i]);
        if (!edges[i]) {
            console::LogError(std::string("get trans null:") + kHiveEdgeNames[i]);
            return;
        }
    }
    // All edges are emptied first, so that none from an earlier arrow remains. An arrow outside 0
    // to 8 therefore leaves the hive without borders.
    for (const Ref<Node>& edge : edges)
        SetMapSpriteWithOutPosition(edge, "");
    if (arrow < 0 || std::cmp_greater_equal(arrow, kHiveEdges.size()))
        return;
    for (size_t i = 0; i < edges.size(); ++i)
        if (kHiveEdges[static_cast<size_t>(arrow)][i])
            SetMapSpriteWithOutPosition(edges[i], sprite_name);
}

// No sprite name is passed on, so each hive gets SetHiveSp's default; SetListHiveSpWithNames takes
// one for each hive.
void SetListHiveSp(const std::vector<Ref<Node>>& nodes, const std::vector<std::string>& paths,
                   const std::vector<int32_t>& arrows) {
    RequireParallel(nodes.size(), paths, arrows);
    for (size_t i = 0; i < nodes.size(); ++i)
        SetHiveSp(nodes[i], paths[i], arrows[i]);
}

void SetListHiveSpWithNames(const std::vector<Ref<Node>>& nodes, const std::vector<std::string>& paths,
                            const std::vector<int32_t>& arrows, const std::vector<std::string>& names) {
    RequireParallel(nodes.size(), paths, arrows, names);
    for (size_t i = 0; i < nodes.size(); ++i)
        SetHiveSp(nodes[i], paths[i], arrows[i], names[i]);
}

}  // namespace kavo::QZMapUtil
