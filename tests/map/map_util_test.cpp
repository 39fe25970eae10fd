/*
 * Tests the world map helpers on small made-up data: file and sample lookups from Lua, quad
 * overlays, march placement, pooled scene objects, tile sprites and the map camera. Fixtures build
 * their data in their constructors, so it is in place before a test body runs. QZMapUtil and
 * QZSvrMapUtil are called without an instance, so samples, sprites and pool roots registered by
 * one call are what later calls read, and the order of calls matters. Several tests make a call
 * fail on its last element and then read the earlier state, which shows that nothing was half
 * applied.
 */
#include <cmath>

#include "map/world/map_item_pool.h"
#include "map/world/map_overlays.h"
#include "map/world/qz_map_util.h"
#include "map/world/world_map_camera.h"
#include "map/world/world_map_fog.h"
#include "map/world/world_march_road_util.h"
#include "platform/engine/device.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "resources/loading_fixture.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

// Supplies data files for both the good and the failing paths. Map 2 is whole, map 3 is broken
// only at its end, and map 5, cave, outland and BlockData99 are left out on purpose, because tests
// rely on those lookups failing.
class MapData : public LoadingTest {
protected:
    MapData() {
        m_source.Write("static_files/village_pos_data_0.txt", "[1, 2]");
        m_source.Write("static_files/mid_data_4.bytes", "\x01\x02");
        m_source.Write("static_files/res_richness_2.txt", Richness());
        // rfind picks the last 3 in the text, which is the level of area (39, 39). The bad value
        // is therefore met only after every other area has been read, so a loader that stored
        // levels as it went would be caught.
        m_source.Write("static_files/res_richness_3.txt", Richness().replace(Richness().rfind('3'), 1, "\"x\""));
        m_source.Write("blocksample/BlockData7.bytes", "seven");
        m_source.Write("blocksample/BlockData9.bytes", "nine");
        // The file exists but its name carries no digits, so listing it as a sample works and only
        // asking for its number fails.
        m_source.Write("blocksample/BlockDataX.bytes", "ex");
        Install();
    }

    /// Level 3 everywhere but (row 1, col 0), which has none.
    static std::string Richness() {
        // The outer list runs over columns and the inner one over rows: the 0 written at i = 0, j
        // = 1 is read back as Level(1, 0).
        std::string text = R"({"richness": [)";
        for (int32_t i = 0; i < 40; ++i) {
            text += i ? ",[" : "[";
            for (int32_t j = 0; j < 40; ++j)
                text += std::string(j ? "," : "") + (i == 0 && j == 1 ? "0" : "3");
            text += "]";
        }
        return text + "]}";
    }
};

TEST_F(MapData, HandsFilesAndSamplesToTheScripts) {
    // The second InitSamples appends and keeps duplicates, so the list is 7, 9, 7 and index 3 is
    // the first one past the end. GetSampleBytes returns the number in the sample's name and
    // leaves the content in QZMapUtil.bytes, or gives -1 and nil past the end. In the last assert
    // bytes must be compared first, since the GetSampleBytes call after it would clear the field.
    // Releasing the samples does not clear bytes already handed out.
    RunLua(R"(
        assert(QZMapUtil.GetVillagePosData(0) == "[1, 2]")
        assert(QZMapUtil.GetMidLandData(4) == "\1\2")
        QZMapUtil.InitSamples('["BlockData7", "BlockData9"]')
        QZMapUtil.InitSamples('["BlockData7"]')
        assert(QZMapUtil.GetSampleBytes(1) == 9 and QZMapUtil.bytes == "nine")
        assert(QZMapUtil.GetSampleBytes(2) == 7)
        assert(QZMapUtil.GetSampleBytes(3) == -1 and QZMapUtil.bytes == nil)
        assert(QZMapUtil.GetSampleBytes(0) == 7)
        QZMapUtil.ReleaseSampleBytes()
        assert(QZMapUtil.bytes == "seven" and QZMapUtil.GetSampleBytes(0) == -1)
    )");
    // Unlike an index past the end, which quietly gives -1, a file that was never written and a
    // negative index raise a Lua error.
    EXPECT_NE(LuaError("QZMapUtil.GetCavePosData(1)"), "");
    EXPECT_NE(LuaError("QZMapUtil.GetOutLandData(1)"), "");
    EXPECT_NE(LuaError("QZMapUtil.GetSampleBytes(-1)"), "");
}

TEST_F(MapData, AFailedSampleCallLeavesTheSamplesAsTheyWere) {
    RunLua(R"(QZMapUtil.InitSamples('["BlockData7"]'))");
    // BlockData9 exists and BlockData99 does not, so the first name has to be taken back when the
    // second fails. The count then stays at 1 instead of growing to 2 or 3.
    EXPECT_NE(LuaError(R"(QZMapUtil.InitSamples('["BlockData9", "BlockData99"]'))"), "");
    EXPECT_EQ(QZMapUtil::SampleCount(), 1) << "no name of the failed call stays without its bytes";
    // The probe past the end comes first because it sets bytes to nil. Reading index 0 afterwards
    // puts "seven" there, the value the final check expects to outlive the failed call.
    RunLua(R"(
        assert(QZMapUtil.GetSampleBytes(1) == -1 and QZMapUtil.bytes == nil)
        assert(QZMapUtil.GetSampleBytes(0) == 7 and QZMapUtil.bytes == "seven")
        QZMapUtil.InitSamples('["BlockDataX"]')
    )");
    EXPECT_NE(LuaError("QZMapUtil.GetSampleBytes(1)"), "") << "a name that holds no number";
    EXPECT_EQ(QZMapUtil::SampleBytes(), Bytes("seven")) << "the failed call handed nothing out";
}

TEST_F(MapData, RichnessGivesOneSwatchedQuadPerArea) {
    const Ref<Node> node = Build(R"({"name": "richness", "components": [
        {"type": "MeshRenderer"}, {"type": "ResourceRichnessRenderer"}]})");
    const Ref<ResourceRichnessRenderer> overlay = node->GetComponent<ResourceRichnessRenderer>();
    overlay->Init();
    overlay->Draw(2);
    // Drawing the same map again must replace the quads. If it appended them, the counts below
    // would double from 1599 to 3198 quads.
    overlay->Draw(2);
    const QuadMesh& quads = overlay->Quads();
    // 40 x 40 areas make 1600, less the one at level 0. Each quad has 4 corners and two triangles,
    // hence 6 indices.
    EXPECT_EQ(quads._vertices.size(), 1599u * 4);
    EXPECT_EQ(quads._uv.size(), quads._vertices.size()) << "an area without a level adds no quad";
    EXPECT_EQ(quads._triangles.size(), 1599u * 6);
    EXPECT_EQ(node->GetComponent<engine::MeshRenderer>()->m_mesh->m_vertices.size(), 1599u * 4);
    for (const Vector2& uv : quads._uv) {
        // All drawn areas are level 3, so every corner has to fall in the same 0.05-wide swatch of
        // the texture.
        EXPECT_TRUE(uv.x >= 0.6f && uv.x <= 0.65f && uv.y >= 0.85f && uv.y <= 0.9f);
    }
    // Level takes the row first. Level(0, 1) would be 3, so this also catches swapped arguments.
    EXPECT_EQ(overlay->Level(1, 0), 0);
    // A map without its file, and one whose last area has no number, leave the levels and the mesh as they were.
    for (const int32_t map : {5, 3}) {
        EXPECT_THROW(overlay->Draw(map), Error) << map;
        EXPECT_EQ(node->GetComponent<engine::MeshRenderer>()->m_mesh->m_vertices.size(), 1599u * 4) << map;
        EXPECT_EQ(overlay->Level(39, 39), 3) << map;
    }
    // The last area of the first row spans x 117..120 and z 0..3.
    overlay->Clear();
    // After the Clear this quad is the only one, so its corners can be compared exactly. Areas are
    // 3 wide, so column 39 starts at 39 * 3 = 117. The corners run clockwise seen from above,
    // starting at the lowest x and z.
    overlay->DrawArea(0, 39, 1);
    EXPECT_THAT(overlay->Quads()._vertices,
                ElementsAre(Vector3(117, 0, 0), Vector3(117, 0, 3), Vector3(120, 0, 3), Vector3(120, 0, 0)));
}

// The sides lean 2 units over a height of 10, a slope of 0.2. A band that is 1 wide measured
// across such a side covers 1 / cos(atan(0.2)), about 1.02, along x, which is where its inner top
// corner lies. Four bands give 4 * 4 vertices and 4 * 6 indices.
TEST(ViewZone, DrawsFourBandsInsideTheTrapezoid) {
    MiniMapViewZoneRenderer zone;
    zone.TopLeft = {0, 10, 0};
    zone.BotLeft = {2, 0, 0};
    zone.TopRight = {10, 10, 0};
    zone.BotRight = {8, 0, 0};
    zone.LineWidth = 1;
    zone.DrawTrapezoid();
    const auto& vertices = zone.Quads()._vertices;
    ASSERT_EQ(vertices.size(), 16u);
    EXPECT_EQ(zone.Quads()._triangles.size(), 24u);
    EXPECT_NEAR(vertices[1].x, 1 / std::cos(std::atan(0.2f)), 1e-5f) << "a slanted side keeps a width of one";
    EXPECT_NEAR(vertices[10].y, 9, 1e-5f) << "the top band is one unit deep";
}

using MarchRoad = GameTest;

TEST_F(MarchRoad, SoldiersHurryWhenFarAndArriveOnlyWhenTheFormationStands) {
    const Ref<Node> center = Node::Create("center");
    const Ref<Node> soldier = Node::Create("soldier");
    const struct {
        float m_gap, m_step;
    } kCases[] = {{0.05f, 0.018f}, {0.2f, 0.05f}, {0.002f, 0.002f}};
    for (const auto& each : kCases) {
        soldier->SetPosition({each.m_gap, 0, 0});
        EXPECT_FALSE(WorldMarchRoadUtil::UpdateSoldierPos(Vector3(0), center, soldier, false, 1, 0.01f));
        EXPECT_NEAR(each.m_gap - soldier->Position().x, each.m_step, 1e-6f) << each.m_gap;
    }
    // The height of 3 does not prevent arrival, while the remaining 0.0005 along x is near enough
    // to count.
    soldier->SetPosition({0.0005f, 3, 0});
    EXPECT_TRUE(WorldMarchRoadUtil::UpdateSoldierPos(Vector3(0), center, soldier, false, 1, 1));
    EXPECT_FALSE(WorldMarchRoadUtil::UpdateSoldierPos(Vector3(0), center, soldier, true, 1, 1))
        << "a moving formation never arrives";
}

// The avatar is placed 100 from the source in its parent's space, on the side opposite the target,
// and the line is centred between source and avatar. For a target at (2, -2) the direction away is
// (-1, 1) / sqrt(2), which gives (-70.71, 70.71), and the line points back at -45 degrees, or 315.
// When source and target coincide there is no direction, so the avatar stays at zero and the turn
// is 180.
TEST_F(MarchRoad, TheBattleAvatarSitsAwayFromTheTargetOnScreenWithItsLinePointingBack) {
    const Ref<engine::Camera> camera = Node::Create("camera")->AddComponent<engine::Camera>();
    camera->m_orthographic = true;
    const Ref<Node> hud = Node::Create("hud");
    // Lifting the parent by 20 makes the avatar's local and world positions differ, so mixing them
    // up shows in the line's middle.
    hud->SetPosition({0, 20, 0});
    const Ref<Node> avatar = Node::Create("avatar", hud);
    const Ref<Node> line = Node::Create("line");
    const struct {
        Vector3 target, avatar;
        float turn;
    } rows[] = {{{-3, 0, 10}, {100, 0, 0}, 180},
                {{0, 3, 10}, {0, -100, 0}, 90},
                {{2, -2, 10}, {-70.7107f, 70.7107f, 0}, 315},
                {{0, 0, 10}, {0, 0, 0}, 180}};
    for (const auto& row : rows) {
        WorldMarchRoadUtil::UpdateBattleAvatarPosition(camera, 0, 0, 10, row.target.x, row.target.y, row.target.z,
                                                       avatar, line, 100);
        EXPECT_LT(glm::distance(avatar->LocalPosition(), row.avatar), 1e-3f) << row.target.x << ", " << row.target.y;
        // Half the sum of the avatar's world position and the source (0, 0, 10). In the first row
        // that is (100, 20, 10) / 2 = (50, 10, 5).
        const Vector3 middle = (hud->Position() + row.avatar + Vector3(0, 0, 10)) * 0.5f;
        EXPECT_LT(glm::distance(line->Position(), middle), 1e-3f) << row.target.x << ", " << row.target.y;
        // Adding 360 before the remainder brings negative angles into 0..360, so -45 compares
        // equal to 315.
        EXPECT_NEAR(std::fmod(line->LocalEulerAngles().z + 360, 360), row.turn, 1e-2f) << row.target.x;
    }

    const Ref<Node> root = Node::Create("root");
    root->SetPosition({0, 0, 10});
    // One item has no parent and the other sits under the raised hud. Both must end at the same
    // world position, which setting the local position would miss for the second.
    const std::vector<Ref<Node>> items{Node::Create("flag"), Node::Create("label", hud)};
    WorldMarchRoadUtil::UpdateItem2ScreenPos(items, camera, root);
    for (const Ref<Node>& item : items)
        EXPECT_LT(glm::distance(item->Position(), camera->ViewportToScreenPoint({0.5f, 0.5f, 10})), 1e-3f);
}

TEST_F(MarchRoad, ScreenItemsWithADestroyedNodeLastAreRefusedAndNoneMoves) {
    const Ref<engine::Camera> camera = Node::Create("camera")->AddComponent<engine::Camera>();
    camera->m_orthographic = true;
    const Ref<Node> root = Node::Create("root");
    root->SetPosition({0, 0, 10});
    const Ref<Node> gone = Node::Create("gone");
    // The destroyed node goes last in the list. Checking items while moving them would shift the
    // first two before the error, so the list must be checked as a whole beforehand.
    DestroyNow(gone);
    const std::vector<Ref<Node>> items{Node::Create("flag"), Node::Create("label"), gone};
    for (const Ref<Node>& item : {items[0], items[1]})
        item->SetPosition({1, 2, 3});
    EXPECT_THROW(WorldMarchRoadUtil::UpdateItem2ScreenPos(items, camera, root), Error);
    for (const Ref<Node>& item : {items[0], items[1]})
        EXPECT_EQ(item->Position(), Vector3(1, 2, 3)) << item->Name();
}

// The fifth argument is the time left and the sixth the whole duration. With 2 of 4 left the node
// starts at 4 on the way to 8, and one second later, with 1 of 4 left, it is near 6. The tolerance
// of 0.1 leaves room for the length of a frame.
TEST_F(MarchRoad, ATimedMoveResumesPartWayAndOneOfNoTimeIsAtItsTarget) {
    const Ref<Node> node = Node::Create("troop");
    QZMapUtil::SetActionMove(node, Vector3(0), Vector3(8, 0, 0), true, 2, 4);
    EXPECT_LT(glm::distance(node->LocalPosition(), Vector3(4, 0, 0)), 1e-4f) << "half the way was done";
    RunFor(1);
    EXPECT_NEAR(node->LocalPosition().x, 6, 0.1f);
    // No time left puts the node at its target at once, whether the move had a duration or not; a
    // cost of 0 must not end in a division by zero. The previous move still had about a second to
    // run, so the Step also shows that it no longer pulls the node away.
    for (const float cost : {4.0f, 0.0f}) {
        QZMapUtil::SetActionMove(node, Vector3(0), Vector3(2, 0, 0), true, 0, cost);
        EXPECT_EQ(node->LocalPosition(), Vector3(2, 0, 0)) << "cost " << cost;
        Step();
        EXPECT_EQ(node->LocalPosition(), Vector3(2, 0, 0)) << "cost " << cost;
    }
}

// Registers action, wild and server objects and one slot to fill, which scripts reach as the
// global "slot". Both helpers share the same pool root. No folder holds an object called "lost",
// so tests use that name to force the fallback.
class MapSlots : public LoadingTest {
protected:
    MapSlots() {
        AddResource("ui/scene/worldmap/prefabaction/flag.node.json", "{}");
        AddResource("ui/scene/worldmap/prefabaction/camp.node.json", "{}");
        AddResource("ui/scene/worldmap/prefabwild/probe_wild.node.json", R"({"name": "probe_wild"})");
        AddResource("ui/scene/worldmap/prefabwild/ruin.node.json", R"({"name": "ruin"})");
        AddResource("svr/tree.node.json", "{}");
        AddResource("svr/rock.node.json", "{}");
        m_pool = Node::Create("pool");
        m_slot = Node::Create("slot");
        Lua().SetGlobal("slot", m_slot);
        QZMapUtil::InitPrefabRoot(m_pool);
        QZSvrMapUtil::InitPrefabRoot(m_pool);
    }

    Ref<Node> m_pool;
    Ref<Node> m_slot;
};

TEST_F(MapSlots, ActionObjectsAreKeptWhileTheNameHoldsAndReplacedOtherwise) {
    // The callback runs on every call that ends with an object, even when the object already in
    // the slot is kept: twice for flag, then once for camp, the fallback for "lost". An empty name
    // clears the slot without a callback. The child count is only checked as at least 1, because a
    // replaced object may still hang there until the next Step.
    RunLua(R"(
        readied = {}
        local function ready(node) readied[#readied + 1] = node.name end
        QZMapUtil.SetActionPrefab(slot, "flag", ready, "")
        QZMapUtil.SetActionPrefab(slot, "flag", ready, "")
        QZMapUtil.SetActionPrefab(slot, "lost", ready, "camp")
        assert(slot.childCount >= 1)
        QZMapUtil.SetActionPrefab(slot, "", ready, "")
    )");
    EXPECT_EQ(RunLua("return table.concat(readied, ',')").AsText(), "flag,flag,camp");
    Step();
    EXPECT_EQ(m_slot->ChildCount(), 0);
}

TEST_F(MapSlots, AWildObjectsTemplateGoesToTheScriptAndOnlyTheDefaultIsPlacedHere) {
    // For a template that is found, the script does the instantiating; for the fallback, the
    // helper places a copy itself and the script is not called. That is why loaded holds two names
    // although three calls were made, and why only the ruin remains.
    RunLua(R"(
        loaded = {}
        local function load(template)
            loaded[#loaded + 1] = template.name
            Node.Instantiate(template, slot)
        end
        QZMapUtil.GetPrefab(slot, "probe_wild", load, "", "")
        QZMapUtil.GetPrefab(slot, "probe_wild", load, "", "ruin")
        QZMapUtil.GetPrefab(slot, "lost", load, "", "ruin")
    )");
    EXPECT_EQ(RunLua("return table.concat(loaded, ',')").AsText(), "probe_wild,probe_wild")
        << "the script gets each template found, and nothing for the default";
    Step();
    ASSERT_EQ(m_slot->ChildCount(), 1) << "each call empties the slot first, even for the same object";
    EXPECT_EQ(m_slot->Child(0)->Name(), "ruin(Clone)");
    // With neither the object nor a default to find, the slot is still emptied, so the ruin from
    // before goes.
    RunLua(R"(QZMapUtil.GetPrefab(slot, "lost", load, "", ""))");
    Step();
    EXPECT_EQ(m_slot->ChildCount(), 0);
}

TEST_F(MapSlots, TwoServerObjectsAlternatingAreLoadedOnceEach) {
    // This first round does the loading and fills the pool. The node count is taken after it, so
    // any growth in the three rounds that follow means an object was created again instead of
    // being reused.
    RunLua(R"(QZSvrMapUtil.SetPrefab(slot, "svr/", "tree"); QZSvrMapUtil.SetPrefab(slot, "svr/", "rock"))");
    Step();
    const int32_t nodes = engine::NodeCount();
    for (int32_t round = 0; round < 3; ++round)
        RunLua(R"(QZSvrMapUtil.SetPrefab(slot, "svr/", "tree"); QZSvrMapUtil.SetPrefab(slot, "svr/", "rock"))");
    Step();
    EXPECT_EQ(engine::NodeCount(), nodes);
    // The copy of rock is in the slot, so the pool's three children are the two templates and the
    // free copy of tree.
    ASSERT_EQ(m_slot->ChildCount(), 1);
    EXPECT_EQ(m_slot->Child(0)->Name(), "rock");
    // Each name's first instance stays in the pool as its template; one copy of each is in use or free.
    EXPECT_EQ(m_pool->ChildCount(), 3);
}

// Registers two named sprites from a reference node whose children sit at (1, 2, 0), so a test can
// tell whether a tile took over the offset along with the sprite. The tile has a renderer but no
// sprite yet. The registered sprites are kept by QZMapUtil, not by this fixture.
class Sprites : public GameTest {
protected:
    Sprites() {
        m_reference = Node::Create("reference");
        for (const char* name : {"grass", "worldmap_hive_line"}) {
            const Ref<Node> node = Node::Create(name, m_reference);
            node->SetLocalPosition({1, 2, 0});
            const Ref<engine::Sprite> sprite = engine::Create<engine::Sprite>();
            sprite->SetName(name);
            node->AddComponent<engine::SpriteRenderer>()->m_sprite = sprite;
        }
        QZMapUtil::InitMapUnder(m_reference);
        m_tile = Node::Create("tile");
        m_tile->AddComponent<engine::SpriteRenderer>();
    }

    // The name of the sprite on a node, or an empty string if it has none. The node must have a
    // SpriteRenderer, as the component is used without a check.
    std::string Shown(const Ref<Node>& node) const {
        const auto sprite = node->GetComponent<engine::SpriteRenderer>()->m_sprite;
        return sprite ? sprite->Name() : "";
    }

    Ref<Node> m_reference;
    Ref<Node> m_tile;
};

TEST_F(Sprites, DressTilesByNameWithTheirOffset) {
    QZMapUtil::SetMapSpriteSize(m_tile, "grass", false, "");
    EXPECT_EQ(Shown(m_tile), "grass");
    EXPECT_EQ(m_tile->LocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(m_tile->LocalScale(), Vector3(2, 2, 1));
    // Moves the tile off the sprite's offset, so that the next call shows that clearing a sprite
    // leaves the position alone.
    m_tile->SetLocalPosition(Vector3(5));
    QZMapUtil::SetMapSprite(m_tile, "", "");
    EXPECT_EQ(Shown(m_tile), "");
    EXPECT_EQ(m_tile->LocalPosition(), Vector3(5));
    // No sprite of this name was registered, yet the call logs nothing, unlike "moss" below, which
    // is reported.
    QZMapUtil::SetMapSprite(m_tile, "0-00-10-7", "");
    EXPECT_TRUE(m_log.Errors().empty());
    QZMapUtil::SetMapSprite(m_tile, "moss", "");
    EXPECT_THAT(m_log.Errors(), ElementsAre("SetSprite Error name:moss"));
    QZMapUtil::UnInit();
    // Empties the log so that the next match sees only the error raised after UnInit, when even
    // grass is no longer known.
    m_log.Clear();
    QZMapUtil::SetMapSprite(m_tile, "grass", "");
    EXPECT_THAT(m_log.Errors(), ElementsAre("SetSprite Error name:grass"));
}

TEST_F(Sprites, AReferenceWithASpriteTwiceIsRefusedAndLeavesTheSpritesBefore) {
    const Ref<Node> twice = Node::Create("twice");
    // The repeated name comes last, so moss and sand have already been read when the error is
    // raised. Neither may remain: the count stays at the fixture's 2, grass still works and moss
    // is unknown.
    for (const char* name : {"moss", "sand", "moss"}) {
        const Ref<engine::Sprite> sprite = engine::Create<engine::Sprite>();
        sprite->SetName(name);
        Node::Create(name, twice)->AddComponent<engine::SpriteRenderer>()->m_sprite = sprite;
    }
    EXPECT_THROW(QZMapUtil::InitMapUnder(twice), RangeError);
    EXPECT_EQ(QZMapUtil::MapSpriteCount(), 2);
    QZMapUtil::SetMapSprite(m_tile, "grass", "");
    EXPECT_EQ(Shown(m_tile), "grass");
    QZMapUtil::SetMapSprite(m_tile, "moss", "");
    EXPECT_EQ(Shown(m_tile), "grass");
    EXPECT_THAT(m_log.Errors(), ElementsAre("SetSprite Error name:moss"));
}

// A short march shows one sprite stretched over its whole length, a long one shows a sprite at
// each end. At a distance of 30 the sprite is centred at 15 and scaled by 30 / 20 = 1.5. At 100
// each end piece is 20 long and unscaled, so the centres lie 10 in from the ends, at 10 and 90.
TEST_F(Sprites, AFootprintStretchesItsSpriteAlongTheMarchAndOneWithoutASpriteKeepsItsStretch) {
    const Ref<Node> reference = Node::Create("trails");
    const Ref<engine::Sprite> trail = engine::Create<engine::Sprite>();
    trail->SetName("trail");
    trail->m_rect = Rect::FromMinMax({0, 0}, {20, 8});
    Node::Create("trail", reference)->AddComponent<engine::SpriteRenderer>()->m_sprite = trail;
    QZMapUtil::InitMapUnder(reference);
    const auto footprint = [&] {
        return Build(R"({"name": "foot", "components": [{"type": "QZTabGroup",
            "m_trans_list": ["short_tab_status", "long_tab_status"]}], "children": [
            {"name": "short_tab_status", "children": [{"name": "footprint_sp", "components": [{"type": "SpriteRenderer"}]}]},
            {"name": "long_tab_status", "children": [
                {"name": "left_sp", "components": [{"type": "SpriteRenderer"}]},
                {"name": "right_sp", "components": [{"type": "SpriteRenderer"}]}]}]})");
    };
    // The -1 is returned if the property was never set on the material, so it can be told apart
    // from every repeat the helper writes.
    const auto repeat = [](const Ref<Node>& sprite) {
        return OwnMaterial(sprite->GetComponent<engine::SpriteRenderer>())->GetFloat("_Repeat", -1);
    };
    const Ref<Node> foot = footprint();
    const Ref<Node> single = foot->Find("short_tab_status/footprint_sp");
    const Ref<Node> left = foot->Find("long_tab_status/left_sp");
    const Ref<Node> right = foot->Find("long_tab_status/right_sp");
    QZMapUtil::SetMoveFootprint(foot, Vector3(0), {30, 0, 0}, "trail", 45, 30, 2, 20);
    EXPECT_EQ(single->LocalPosition(), Vector3(15, 0, 0));
    EXPECT_EQ(single->LocalScale(), Vector3(1.5f, 1, 1));
    EXPECT_FLOAT_EQ(repeat(single), 1.5f);
    QZMapUtil::SetMoveFootprint(foot, Vector3(0), {100, 0, 0}, "trail", 0, 100, 2, 20);
    EXPECT_EQ(left->LocalPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(right->LocalPosition(), Vector3(90, 0, 0));
    EXPECT_EQ(right->LocalScale(), Vector3(1)) << "each end is one fade long";
    EXPECT_FLOAT_EQ(OwnMaterial(right->GetComponent<engine::SpriteRenderer>())->GetFloat("_FadeDir", -1), 0);
    // Distance and fade length are both 0 here. The positions must come out as the source itself
    // and not as the result of a division by zero.
    QZMapUtil::SetMoveFootprint(foot, {3, 0, 0}, {3, 0, 0}, "trail", 0, 0, 2, 0);
    EXPECT_EQ(left->LocalPosition(), Vector3(3, 0, 0)) << "a march of no length has both ends at its source";
    EXPECT_EQ(right->LocalPosition(), Vector3(3, 0, 0));

    // A fresh footprint carries no stretch from the calls above. The two distances cover the short
    // and the long layout, and with an unknown sprite both must leave scale and repeat untouched.
    const Ref<Node> bare = footprint();
    for (const float distance : {30.0f, 100.0f}) {
        QZMapUtil::SetMoveFootprint(bare, Vector3(0), {distance, 0, 0}, "moss", 0, distance, 2, 20);
        for (const char* path :
             {"short_tab_status/footprint_sp", "long_tab_status/left_sp", "long_tab_status/right_sp"}) {
            EXPECT_EQ(bare->Find(path)->LocalScale(), Vector3(1)) << path << " at " << distance;
            EXPECT_EQ(repeat(bare->Find(path)), -1) << path << " at " << distance;
        }
    }
    // Only the wording is fixed here; how many lines the calls log is left open.
    EXPECT_THAT(m_log.Errors(), testing::Each("SetSprite Error name:moss"));
}

// The results list the edges in child order: left, right, top, bottom. Going from arrow 5 to 1 to
// 0 shows that each call sets the whole hive, clearing edges that the new arrow does not use.
TEST_F(Sprites, HiveEdgesFollowTheArrow) {
    const Ref<Node> hive = Node::Create("hive");
    for (const char* edge : {"left_root", "right_root", "top_root", "bottom_root"})
        Node::Create(edge, hive)->AddComponent<engine::SpriteRenderer>();
    const auto shown = [&] {
        std::vector<std::string> edges;
        for (const Ref<Node> edge : hive->Children())
            edges.push_back(Shown(edge));
        return edges;
    };
    QZMapUtil::SetHiveSp(hive, "", 5);
    EXPECT_THAT(shown(), ElementsAre("", "", "worldmap_hive_line", ""));
    QZMapUtil::SetHiveSp(hive, "", 1);
    EXPECT_THAT(shown(), ElementsAre("worldmap_hive_line", "", "worldmap_hive_line", ""));
    QZMapUtil::SetHiveSp(hive, "", 0);
    EXPECT_THAT(shown(), ElementsAre("", "", "", ""));
    // Tiles take the sprite's offset of (1, 2, 0), but hive edges must not, or the outline would
    // shift.
    EXPECT_EQ(hive->Child(0)->LocalPosition(), Vector3(0)) << "edges keep their places";
}

TEST_F(Sprites, AHiveShortOfAnEdgeAndATileWithoutARendererAreLoggedAndTheListGoesOn) {
    const auto hive = [](std::initializer_list<const char*> edges) {
        const Ref<Node> node = Node::Create("hive");
        for (const char* edge : edges)
            Node::Create(edge, node)->AddComponent<engine::SpriteRenderer>();
        return node;
    };
    const Ref<Node> broken = hive({"left_root", "right_root", "top_root"});
    const Ref<Node> whole = hive({"left_root", "right_root", "top_root", "bottom_root"});
    // Arrow 1 lights only left and top, yet the missing bottom edge is reported, so all four edges
    // are looked up whichever the arrow uses.
    QZMapUtil::SetHiveSp(broken, "", 1);
    EXPECT_THAT(m_log.Errors(), ElementsAre("get trans null:bottom_root"));
    // Arrow 5 would clear the left edge. Putting a sprite there first makes it visible that an
    // incomplete hive is skipped, not half updated.
    broken->Child(0)->GetComponent<engine::SpriteRenderer>()->m_sprite = engine::Create<engine::Sprite>();
    QZMapUtil::SetListHiveSp({broken, whole}, {"", ""}, {5, 5});
    EXPECT_TRUE(broken->Child(0)->GetComponent<engine::SpriteRenderer>()->m_sprite)
        << "a hive short of an edge is left";
    EXPECT_EQ(Shown(whole->Child(2)), "worldmap_hive_line");
    // The first node has no edges at all and is passed over. The second takes grass as its line
    // sprite, and its top edge, lit by the previous call, goes dark again.
    QZMapUtil::SetListHiveSpWithNames({Node::Create("empty"), whole}, {"missing", ""}, {1, 7}, {"grass", "grass"});
    EXPECT_EQ(Shown(whole->Child(0)), "grass");
    EXPECT_EQ(Shown(whole->Child(2)), "");

    // Drops the errors of the hives above, so that exactly one entry, for the node without a
    // renderer, can be expected.
    m_log.Clear();
    const Ref<Node> bare = Node::Create("bare");
    QZMapUtil::SetListMapSprite({bare, m_tile}, {"grass", "grass"}, {"", ""}, true);
    EXPECT_EQ(Shown(m_tile), "grass");
    EXPECT_EQ(m_log.Errors().size(), 1u);
    // Lists of unequal length are refused before any tile changes.
    EXPECT_THROW(QZMapUtil::SetListHiveSp({whole, whole}, {"", ""}, {0}), Error);
    // Arrow 0 would have cleared this edge, so the grass still showing proves that not even the
    // first hive was touched.
    EXPECT_EQ(Shown(whole->Child(0)), "grass");
}

// Looks up one template under three spellings. An item comes out with the name as requested; on
// return a suffix such as "[3]" is cut off, and "border[3]" goes back to the common list as
// "border". The pool keeps one free item here, so the second one returned is destroyed, and the
// next request gets the first again. An unknown name gives an empty reference and a log entry.
TEST_F(Sprites, MapPoolsShareOneListForNamesThatDifferInCase) {
    const Ref<Node> parent = Build(R"({"name": "pool", "children": [{"name": "Border"}]})");
    MapItemPool pool;
    pool.Init(parent, 4, 1);
    const Ref<Node> first = pool.GetItem("BORDER", false);
    EXPECT_EQ(first->Name(), "BORDER");
    const Ref<Node> second = pool.GetItem("border", false);
    first->SetName("border[3]");
    pool.AddItem(first);
    EXPECT_EQ(first->Name(), "border");
    pool.AddItem(second);
    // Destruction takes effect with the frame, so the reference is tested only after a Step.
    Step();
    EXPECT_FALSE(second) << "past the limit a returned node is destroyed";
    EXPECT_EQ(pool.GetItem("border", false), first);
    EXPECT_FALSE(pool.GetItem("wall", false));
    EXPECT_TRUE(m_log.Contains("[Error, GetItem !m_item_dict.ContainsKey:wall"));
    EXPECT_TRUE(pool.JudgeItemNeedForceDrawCall(3, first));
}

}  // namespace
}  // namespace kavo::test

namespace kavo::test {
namespace {

TEST_F(MarchRoad, TheMapCameraClampsItsViewToTheMap) {
    const Ref<Node> rig = Node::Create("rig");
    const Ref<Node> node = Node::Create("camera", rig);
    node->SetLocalPosition({180, 50, 180});
    node->SetLocalEulerAngles({90, 0, 0});
    const Ref<engine::Camera> camera = node->AddComponent<engine::Camera>();
    camera->m_orthographic = true;
    camera->m_orthographic_size = 400;
    const Ref<WorldMapCamera> view = node->AddComponent<WorldMapCamera>();
    // Without a press root the corner rays have nothing to hit, and the range falls back to the
    // whole map, 0 to 3599.
    EXPECT_EQ(view->ViewZoneMapCoordsXMin(), 0) << "nothing hit";
    EXPECT_EQ(view->ViewZoneMapCoordsXMax(), 3599);

    const Ref<Node> ground = Node::Create("ground");
    ground->SetPosition({180, 0, 180});
    // The box reaches 1000 from the centre, well past the 400 the camera sees up and down. The
    // hits therefore lie outside the map, and the range has to be clamped at both ends.
    ground->AddComponent<engine::BoxCollider>()->m_size = {2000, 0.1f, 2000};
    view->SetPressRoot(ground);
    EXPECT_EQ(view->ViewZoneMapCoordsRect(), Rect(0, 0, 3599, 3599));
    // The camera stands over the middle of its view, so its offsets to both sides differ only in
    // sign.
    EXPECT_FLOAT_EQ(view->CameraConstrainOffsetXMax(), -view->CameraConstrainOffsetXMin());
    const Rect world = view->ViewZoneWorldPosRect();
    EXPECT_GT(world.width, 0);
    // The box is 0.1 thick and centred on 0, so its top face, where the ray lands, is at 0.05.
    EXPECT_NEAR(view->GetRayCastHitPos({0, 0}).y, 0.05f, 1e-5f);
}

// A 200 x 100 screen, a 60-degree field of view and a camera 10 above the ground, pitched 60 degrees: the top rays
// fall 30 degrees, the middle ray 60 and the bottom ray straight down. So the bottom corners see 10 to each side at
// the camera's own z, the middle sees 10 / tan 60 ahead and the top corners 20 to each side at 10 / tan 30 ahead.
TEST_F(MarchRoad, TheMapCameraReadsItsViewInsideTheMapInTheRigsPlane) {
    // The 2:1 shape decides how far the corner rays spread, so the size is set before anything is
    // measured.
    engine::Screen::SetResolution(200, 100);
    const float far = 10 * std::sqrt(3.0f);
    const float middle = 10 / std::sqrt(3.0f);
    const Ref<Node> rig = Node::Create("rig");
    // Moving the rig away from the origin separates its own plane from the world. The view
    // rectangles must not contain this shift, while a raw hit position must.
    rig->SetPosition({1000, 5, -500});
    const Ref<Node> node = Node::Create("camera", rig);
    // The extra 0.05 puts the edges at half map coordinates, such as 1600.5, so a small float
    // error cannot change what floor and ceil return.
    node->SetLocalPosition({180.05f, 10, 180.05f});
    node->SetLocalEulerAngles({60, 0, 0});
    node->AddComponent<engine::Camera>()->m_field_of_view = 60;
    const Ref<WorldMapCamera> view = node->AddComponent<WorldMapCamera>();
    const Ref<Node> ground = Node::Create("ground", rig);
    // Half the thickness of 0.1 below zero, which puts the top face exactly at the rig's zero
    // height and the camera 10 above it.
    ground->SetLocalPosition({180, -0.05f, 180});
    ground->AddComponent<engine::BoxCollider>()->m_size = {400, 0.1f, 400};
    view->SetPressRoot(ground);

    // x from the top corners (160.05 and 200.05), y from the bottom-left (180.05) and the top-left corner.
    EXPECT_EQ(view->ViewZoneMapCoordsXMin(), 1599) << "floor(1600.5 - 1)";
    EXPECT_EQ(view->ViewZoneMapCoordsXMax(), 2002) << "ceil(2000.5 + 1)";
    EXPECT_EQ(view->ViewZoneMapCoordsYMin(), 1799) << "floor(1800.5 - 1)";
    // (180.05 + 17.32) * 10 + 1 is about 1974.7, which rounds up to the 1975 used in the rectangle
    // below.
    EXPECT_EQ(view->ViewZoneMapCoordsYMax(), static_cast<int32_t>(std::ceil((180.05f + far) * 10 + 1)));
    EXPECT_EQ(view->ViewZoneMapCoordsRect(), Rect(1599, 1799, 2002 - 1599, 1975 - 1799));

    // From the bottom-left (170.05, 180.05) to the top-right corner (200.05, 180.05 + far).
    const Rect world = view->ViewZoneWorldPosRect();
    // The rectangle starts 0.1 before the bottom-left hit, 170.05 - 0.1, and lies in the rig's
    // plane: in the world it would be near 1170.
    EXPECT_NEAR(world.x, 169.95f, 1e-3f);
    EXPECT_NEAR(world.y, 179.95f, 1e-3f);
    EXPECT_NEAR(world.width, 30.1f, 1e-3f);
    EXPECT_NEAR(world.height, far + 0.2f, 1e-3f);

    EXPECT_NEAR(view->CameraConstrainOffsetXMin(), 10, 1e-3f);
    EXPECT_NEAR(view->CameraConstrainOffsetXMax(), -10, 1e-3f);
    // Half the way from the point looked at to the near and far edges of the view: 5.77 / 2 = 2.89
    // back and (5.77 - 17.32) / 2 = -5.77 ahead.
    EXPECT_NEAR(view->CameraConstrainOffsetZMin(), middle * 0.5f, 1e-3f);
    EXPECT_NEAR(view->CameraConstrainOffsetZMax(), (middle - far) * 0.5f, 1e-3f);
    const Vector3 looking = view->CameraLookingOffset();
    EXPECT_NEAR(looking.y, 10, 1e-4f);
    // The offset runs from the point looked at to the camera, so it is negative along z: the
    // camera stands 5.77 behind that point.
    EXPECT_NEAR(looking.z, -middle, 1e-3f);

    // The middle of the bottom edge looks straight down, so the hit is the camera's local x and z
    // at ground level plus the rig's position: 180.05 + 1000 and 180.05 - 500.
    const Vector3 below = view->GetRayCastHitPos({100, 0});
    EXPECT_NEAR(below.x, 1180.05f, 1e-2f) << "a hit position is in the world";
    EXPECT_NEAR(below.y, 5, 1e-3f);
    EXPECT_NEAR(below.z, -319.95f, 1e-2f);
}

}  // namespace
}  // namespace kavo::test
