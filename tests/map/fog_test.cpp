/*
 * Checks how clearing, locking and twinkling map cells show in the masks of the fog components and
 * in the shared fog state. Calls take parallel lists of x and y. Pixels are often written only on
 * a later frame or by a painting pass, so a test steps or waits before it reads them. The scales
 * differ: WorldMapFog draws a cell as 2 by 2 pixels, WorldMapFogNew as one, FogExploreRange as a
 * square set by PixelScale and RhombusGridFog as a diamond. WorldMapFogState is one shared
 * instance, so a test that needs a fogged map resets it first.
 */
#include "map/territory/alliance_territory_border_generator.h"
#include "map/world/fog_twinkle.h"
#include "map/world/qz_map_util.h"
#include "map/world/rhombus_grid_fog.h"
#include "map/world/world_map_fog.h"
#include "map/world/world_map_fog_new.h"
#include "map/world/world_map_fog_state.h"
#include "platform/engine/render/renderer.h"
#include "resources/loading_fixture.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

WorldMapFogState& State() {
    return WorldMapFogState::Instance();
}

// The state is indexed by x + y * 400 and takes true for fog, so false clears the cell: (9, 9) is
// index 3609.
void Clear(int32_t x, int32_t y) {
    State().SetBufferByMapIndex(x + y * 400, false);
}

TEST(FogState, ChoosesTheEdgeTileFromTheFoggedNeighbours) {
    State().Reset();
    EXPECT_FALSE(State().GetFogIsClearByXy(5, 5));
    EXPECT_EQ(State().GetFogTypeList(5, 5)[0], "Fog_down_left_corner");
    EXPECT_EQ(State().GetFogTypeList(-1, 0)[0], "Fog_down_left_corner");

    // Clears a 3 by 3 block round (10, 10). Its centre has no fogged neighbour and so no tile; (9,
    // 10) has fog along x = 8, and the corner (9, 9) along both x = 8 and y = 8.
    for (int32_t x = 9; x <= 11; ++x)
        for (int32_t y = 9; y <= 11; ++y)
            Clear(x, y);
    EXPECT_TRUE(State().GetFogIsClearByXy(10, 10));
    EXPECT_EQ(State().GetFogTypeList(10, 10)[0], std::nullopt) << "a clear cell among clear cells";
    EXPECT_EQ(State().GetFogTypeList(9, 10)[0], "Fog_right_middle");
    EXPECT_EQ(State().GetFogTypeList(9, 9)[0], "Fog_up_right_corner");
    State().SetBufferByMapIndex(9 + 9 * 400, true);
    EXPECT_EQ(State().GetFogTypeList(10, 10)[0], "Fog_up_right") << "only the cell down left is fogged";

    State().SetBufferByMapIndex(400 * 400 + 5, false);
    EXPECT_FALSE(State().GetFogIsClearByXy(5, 0)) << "an index past the grid changes nothing";
    // x has to be checked by itself: as an index, (400, 0) would be 400, which is the valid cell
    // (0, 1).
    EXPECT_FALSE(WorldMapFogState::IsValidFogXY(400, 0));
}

class Fogs : public LoadingTest {
protected:
    Fogs() {
        // The number in a file's name is the first argument of SetProvinceVisible and
        // SetInnerAreaVisible, and the keys are the provinces or areas. Cells are indexes as in
        // Clear: 0 and 401 are (0, 0) and (1, 1), 2 is (2, 0) and 3 is (3, 0).
        m_source.Write("static_files/fog_info_3.txt", R"({"5": [0, 401], "6": [2]})");
        m_source.Write("static_files/center_area_coords_3.txt", R"({"1": [3]})");
        // Cells past the map's 400 × 400 both ways, and entries that are no lists of cells.
        m_source.Write("static_files/fog_info_7.txt",
                       R"({"5": [-1, 160000, 2147483647, 7], "6": 7, "7": ["x"], "8": {"9": 1}, "9": [4294967296]})");
        Install();
    }
};

// A fog's textures are the scene's assets: a fog that goes must take them, or each one made leaves megabytes behind.
TEST_F(Fogs, AFogThatIsDestroyedTakesItsTexturesWithIt) {
    const Ref<Node> node = Build(R"({"name": "fogs", "components": [{"type": "WorldMapFog"}, {"type": "WorldMapFogNew"},
        {"type": "RhombusGridFog"}]})");
    // A Ref does not keep its object alive but turns false when the object is destroyed, so
    // holding the textures here does not spoil the test.
    const std::vector<Ref<engine::Texture>> textures{
        node->GetComponent<WorldMapFog>()->m_mask_tex, node->GetComponent<WorldMapFog>()->m_twinkle_tex,
        node->GetComponent<WorldMapFogNew>()->m_mask_tex, node->GetComponent<RhombusGridFog>()->MaskTexture()};
    ASSERT_TRUE(std::ranges::all_of(textures, [](const Ref<engine::Texture>& texture) { return !!texture; }));
    DestroyNow(node);
    Step();
    for (const Ref<engine::Texture>& texture : textures)
        EXPECT_FALSE(texture);
}

TEST_F(Fogs, AClearedProvinceShowsInOneUploadOfTheMask) {
    const Ref<Node> node = Build(R"({"name": "fog", "components": [{"type": "WorldMapFog"}],
        "children": [{"name": "ground", "components": [{"type": "MeshRenderer"}]}]})");
    const Ref<WorldMapFog> fog = node->GetComponent<WorldMapFog>();
    const Ref<engine::MeshRenderer> ground = node->Find("ground")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(OwnMaterial(ground)->GetTexture(WorldMapFog::MaskTex), fog->m_mask_tex);
    Step();
    const uint32_t before = fog->m_mask_tex->Version();
    Lua().SetGlobal("fog", fog);
    // Province 9 is not in the file and cell (400, 0) is off the map; both are passed over without
    // an error. The three calls run with no frame between them, which is why they can share one
    // upload.
    RunLua(R"(
        fog:SetProvinceVisible(3, {5, 9}, true)
        fog:SetInnerAreaVisible(3, {1}, true)
        fog:SetGridXYListVisible({10, 400}, {10, 0}, true, false, 0)
        assert(QZMapUtil.IsFogClear(0, 0) and QZMapUtil.IsFogClear(1, 1) and QZMapUtil.IsFogClear(3, 0))
        assert(not QZMapUtil.IsFogClear(2, 0) and QZMapUtil.IsFogClear(10, 10))
        assert(QZMapUtil.GetFogTypeList(50, 50)[0] == "Fog_down_left_corner")
    )");
    Step(3);
    EXPECT_EQ(fog->m_mask_tex->Version(), before + 1);
    // Pixels 2 and 3 belong to cell 1, so (3, 3) lies in the cleared cell (1, 1), and (4, 0) in
    // cell (2, 0), which keeps the fog's alpha of 0.5.
    EXPECT_EQ(fog->m_mask_tex->GetPixel(0, 0).a, 0);
    EXPECT_EQ(fog->m_mask_tex->GetPixel(3, 3).a, 0);
    EXPECT_NEAR(fog->m_mask_tex->GetPixel(4, 0).a, 0.5f, 0.01f);
    EXPECT_NE(LuaError("fog:SetProvinceVisible(4, {5}, true)"), "") << "a missing data file";
}

TEST_F(Fogs, AFogFileThatLiesAboutTheMapsSizeClearsOnlyItsCellsOnTheMap) {
    const Ref<Node> node = Build(R"({"name": "fog", "components": [{"type": "WorldMapFog"}]})");
    Lua().SetGlobal("fog", node->GetComponent<WorldMapFog>());
    // Of the four indexes in province 5 only 7 is on the map. Cells (0, 0) and (399, 399) are
    // where -1 and 160000 would end up if they were clamped to the grid.
    RunLua(R"(
        fog:SetProvinceVisible(7, {5}, true)
        assert(QZMapUtil.IsFogClear(7, 0) and not QZMapUtil.IsFogClear(0, 0) and not QZMapUtil.IsFogClear(399, 399))
    )");
    for (const char* province : {"6", "7", "8", "9"})
        EXPECT_NE(LuaError(std::string("fog:SetProvinceVisible(7, {") + province + "}, true)"), "") << province;
    RunLua("fog:SetProvinceVisible(3, {6}, true) assert(QZMapUtil.IsFogClear(2, 0))");
}

// Lists of cells whose rows or entries run short, and a fog file whose entry is no list, are refused before any cell,
// texture or twinkle changes.
TEST_F(Fogs, ARefusedListOfCellsChangesNothing) {
    State().Reset();
    const Ref<Node> node = Build(R"({"name": "fog", "components": [{"type": "WorldMapFog",
        "color_list": [{"start_color": [0, 0, 0, 1], "end_color": [1, 0, 0, 1], "speed": 2},
                       {"start_color": [0, 0, 0, 1], "end_color": [0, 1, 0, 1], "speed": 2}]},
        {"type": "FogExploreRange"}], "children": [{"name": "piece", "components": [{"type": "MeshRenderer"}]}]})");
    const Ref<WorldMapFog> fog = node->GetComponent<WorldMapFog>();
    const Ref<FogExploreRange> range = node->GetComponent<FogExploreRange>();
    const Ref<FogNearTwinkle> near = node->AddComponent<FogNearTwinkle>();
    const Ref<Node> piece = node->Find("piece");
    fog->SetGridXYListTwinkle({1}, {1}, 1, 0, true);
    range->SetGridXYListVisible(10, {0}, {0});
    const Ref<engine::Texture> mask = range->m_mask_tex;
    Step(2);
    ASSERT_FALSE(near->mUpdateTwinkleReady);

    // Each call holds a good part before the bad one: (10, 10) is a whole pair though 11 has no
    // row, and province 5 would clear (7, 0) before 7 turns out to be no list. A method that
    // checked as it went would leave that part behind.
    const struct {
        const char* what;
        std::function<void()> refused;
    } kRefused[] = {
        {"cells without rows", [&] { fog->SetGridXYListVisible({10, 11}, {10}, true, false, 0); }},
        {"a twinkle's cells without rows", [&] { fog->SetGridXYListTwinkle({5, 6}, {5}, 1, 0, true); }},
        {"an explore range's cells without rows", [&] { range->SetGridXYListVisible(20, {10, 11}, {10}); }},
        {"twinkling nodes without times", [&] { near->SetGridTwinkle({piece, piece}, 0, {0}, {0, 0}, {0, 0}, true); }},
        {"a province that is no list", [&] { WorldMapFogState::Instance().SetProvinceVisible(7, {5, 7}, true); }},
    };
    for (const auto& refused : kRefused) {
        EXPECT_THROW(refused.refused(), Error) << refused.what;
        EXPECT_FALSE(State().GetFogIsClearByXy(10, 10)) << refused.what;
        EXPECT_FALSE(State().GetFogIsClearByXy(7, 0)) << refused.what;
        EXPECT_TRUE(fog->m_twink_type_dict.Contains(1)) << refused.what;
        EXPECT_EQ(range->m_mask_tex, mask) << refused.what;
        EXPECT_EQ(range->TextureSize, mask->Width()) << refused.what;
        EXPECT_FALSE(near->m_twink_id_dict.Contains(piece)) << refused.what;
        EXPECT_FALSE(near->mUpdateTwinkleReady) << refused.what;
    }
}

TEST_F(Fogs, ASecondTwinkleOfATypeReplacesTheFirst) {
    const Ref<Node> node = Build(R"({"name": "fog", "components": [{"type": "WorldMapFog",
        "curve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 1}]},
        "color_list": [{"start_color": [0, 0, 0, 1], "end_color": [1, 0, 0, 1], "speed": 2},
                       {"start_color": [0, 0, 0, 1], "end_color": [0, 1, 0, 1], "speed": 2}]}]})");
    const Ref<WorldMapFog> fog = node->GetComponent<WorldMapFog>();
    // Type 1 picks the second entry of color_list, and the curve is 1 throughout, so the colour is
    // that entry's end_color. Cell (1, 1) covers pixels 2 and 3 both ways.
    fog->SetGridXYListTwinkle({1}, {1}, 1, 0, true);
    Step();
    EXPECT_EQ(fog->m_twinkle_tex->GetPixel(3, 3), Color(0, 1, 0, 1));
    fog->SetGridXYListTwinkle({5}, {5}, 1, 0, true);
    Step();
    EXPECT_NEAR(fog->m_twinkle_tex->GetPixel(3, 3).r, 0.5f, 0.01f);
    EXPECT_EQ(fog->m_twinkle_tex->GetPixel(10, 11), Color(0, 1, 0, 1));
    fog->SetGridXYListTwinkle({5}, {5}, 1, 0, false);
    Step(2);
    EXPECT_NEAR(fog->m_twinkle_tex->GetPixel(10, 11).g, 0.5f, 0.01f);
    EXPECT_FALSE(fog->mUpdateTwinkleReady);
}

class Rhombus : public GameTest {
protected:
    Rhombus() {
        m_node = Build(R"({"name": "fog", "components": [{"type": "RhombusGridFog"}]})");
        m_fog = m_node->GetComponent<RhombusGridFog>();
    }
    // Waits until the painting has ended and reached the mask. `passes` is the total since the fog
    // was made, not the number still to come, and Reset does not set it back. A failed ASSERT
    // returns from this method only, so the test itself runs on.
    void AwaitPass(int32_t passes) {
        ASSERT_TRUE(RunUntil([&] { return m_fog->UploadedPasses() >= passes && !m_fog->IsPainting(); }, 0));
    }

    Ref<Node> m_node;
    Ref<RhombusGridFog> m_fog;
};

TEST_F(Rhombus, CellKeysKeepNegativeCoordinates) {
    // A key is x * 10000 + y, with a negative v stored as 100 - v: -1 becomes 101, giving 1010005,
    // and -3 becomes 103, giving 70103. So 101 and -1 share a key, which decodes as the negative
    // one.
    EXPECT_EQ(RhombusGridFog::CellKey(-1, 5), 1010005);
    EXPECT_EQ(RhombusGridFog::CellKey(101, 5), 1010005);
    EXPECT_EQ(RhombusGridFog::DecodeCellKey(1010005), glm::ivec2(-1, 5));
    EXPECT_EQ(RhombusGridFog::CellKey(7, -3), 70103);
    EXPECT_EQ(RhombusGridFog::DecodeCellKey(70103), glm::ivec2(7, -3));
}

TEST_F(Rhombus, AGradualRevealIsClearerNearItsStart) {
    const std::vector<int32_t> xs{10, 11, 12}, ys{5, 5, 5};
    // 100005 is the key of the start cell (10, 5). Alpha rises evenly with the distance from it,
    // up to the given 0.5 at the farthest cell: 0.1, 0.3 and 0.5 at 0, 1 and 2 cells.
    m_fog->SetGridXYListColor(xs, ys, Color(0, 0, 0, 0.5f), true, 100005);
    EXPECT_NEAR(*m_fog->StoredAlpha(10, 5), 0.1f, 1e-5f);
    EXPECT_NEAR(*m_fog->StoredAlpha(11, 5), 0.3f, 1e-5f);
    EXPECT_NEAR(*m_fog->StoredAlpha(12, 5), 0.5f, 1e-5f);
    m_fog->SetGridXYListColor({10}, {5}, Color(0, 0, 0, 0.5f), true, 100005);
    EXPECT_FLOAT_EQ(*m_fog->StoredAlpha(10, 5), 0.5f) << "only the start cell: its colour's alpha";

    m_fog->SetGridXYListVisible(xs, ys, true, true, 100005);
    RunFor(1.1);
    for (const int32_t x : xs)
        EXPECT_EQ(*m_fog->StoredAlpha(x, 5), 0);
    AwaitPass(1);
}

TEST_F(Rhombus, PaintsDiamondsAndPassesOverCellsOutsideTheMask) {
    std::vector<float> alphas(RhombusGridFog::TextureWidth * RhombusGridFog::TextureHeight, 1);
    RhombusGridFog::SetGridAlpha(alphas, 45, 45, 0);
    EXPECT_EQ(std::ranges::count(alphas, 0.0f), 10) << "rows of 3, 4 and 3 pixels";
    RhombusGridFog::SetGridAlpha(alphas, 100, -9000, 0);
    RhombusGridFog::SetGridAlpha(alphas, -9000, 100, 0);
    EXPECT_EQ(std::ranges::count(alphas, 0.0f), 10);

    m_fog->SetGridXYListVisible({100, 45}, {-9000, 45}, true, false, 0);
    AwaitPass(1);
    m_fog->SetGridXYListVisible({44}, {45}, true, false, 0);
    AwaitPass(2);
    const Ref<engine::Texture> mask = m_fog->MaskTexture();
    EXPECT_LT(std::ranges::count_if(mask->Pixels(), [](auto pixel) { return pixel.a < 255; }), 200);
    EXPECT_GT(std::ranges::count_if(mask->Pixels(), [](auto pixel) { return pixel.a < 255; }), 10);

    m_fog->Reset();
    EXPECT_EQ(mask->GetPixel(0, 0).a, 1);
    m_fog->SetGridXYListVisible({1}, {1}, true, false, 0);
    AwaitPass(3);
    EXPECT_EQ(*m_fog->StoredAlpha(44, 45), 0) << "a reset keeps the painted cells";
}

TEST_F(Rhombus, DestroyingFogAndBordersWhileTheirWorkersRunIsClean) {
    const Ref<Node> borders = Build(R"({"name": "borders",
        "components": [{"type": "AllianceTerritoryBorderGenerator"}],
        "children": [{"name": "item_pool"}, {"name": "item_root"}]})");
    territory::BlockLists blocks;
    // Makes 200 columns by 100 rows. Neighbours in a row or column get different `aid` values,
    // since neither 1 nor 200 is divisible by 3, so no two blocks side by side belong together and
    // there is much work to do.
    for (int32_t i = 0; i < 20000; ++i) {
        blocks.x.push_back(i % 200);
        blocks.y.push_back(i / 200);
        blocks.aid.push_back(i % 3);
        blocks.seq.push_back(1);
        blocks.status.push_back(2);
    }
    borders->GetComponent<AllianceTerritoryBorderGenerator>()->SetIncData(
        0, 0, blocks.x, blocks.y, blocks.aid, blocks.seq, blocks.status, {0, 1, 2}, {"#1", "#2", "#3"}, std::nullopt,
        std::nullopt);
    std::vector<int32_t> xs, ys;
    for (int32_t i = 0; i < 400; ++i) {
        xs.push_back(i % 90);
        ys.push_back(i / 90);
    }
    m_fog->SetGridXYListVisible(xs, ys, true, true, 0);
    // Two frames let the work begin; the nodes are then destroyed without waiting for it, and two
    // more frames give late results the chance to arrive.
    Step(2);
    engine::DestroyNow(m_node);
    engine::DestroyNow(borders);
    Step(2);
    EXPECT_FALSE(m_fog);
}

TEST_F(Fogs, ExploredFogDissolvesNewCellsOverFourSeconds) {
    const Ref<Node> node = Build(R"({"name": "fog", "children": [
            {"name": "base", "components": [{"type": "MeshRenderer"}]},
            {"name": "house", "children": [{"name": "sprite", "components": [{"type": "SpriteRenderer"}]}]},
            {"name": "bare"}],
        "components": [{"type": "WorldMapFogNew", "baseMap": "base"}]})");
    const Ref<WorldMapFogNew> fog = node->GetComponent<WorldMapFogNew>();
    EXPECT_EQ(fog->m_mask_tex->m_wrap_mode, engine::TextureWrapMode::Clamp);
    // Cell (1, 1) is opened, is open when (2, 1) is unlocked, and is then locked, all before the
    // next frame. Blue keeps the state before the last unlock and alpha the present one, with 0
    // for open, hence (1, 1, 0, 1) for the first cell and (1, 1, 1, 0) for the second.
    fog->SetGridXYListVisible({1, 90}, {1, 1}, true, false);
    fog->SetGridXYListVisible({2}, {1}, true, false);
    fog->SetGridXYListVisible({1}, {1}, false, true);
    fog->SetGridXYListVisible({}, {}, true, false);
    EXPECT_TRUE(m_log.Contains("WorldMapFogError：传入的解锁数据为空"));
    Step();
    EXPECT_EQ(fog->m_mask_tex->GetPixel(1, 1), Color(1, 1, 0, 1)) << "locked now, open before the last unlock";
    EXPECT_EQ(fog->m_mask_tex->GetPixel(2, 1), Color(1, 1, 1, 0));
    RunFor(4.2);
    EXPECT_FLOAT_EQ(fog->baseMaterial->GetFloat(WorldMapFogNew::StartExploreTime), fog->starttime);
    EXPECT_GE(fog->starttime, 2);
    EXPECT_FALSE(fog->mUpdateDissolve);

    const Ref<Node> house = node->Find("house");
    // A node without a sprite has nothing to raise and is passed over, here and as the entry
    // "lost" below, which must not stop the house from being lowered.
    fog->SetBuildSpriteOrderProtrude(node->Find("bare"), true);
    fog->SetBuildSpriteOrderProtrude(house, true);
    EXPECT_EQ(house->Find("sprite")->GetComponent<engine::SpriteRenderer>()->m_sorting_order, 4);
    fog->orderLayTmpDic.Set("lost", node->Find("bare"));
    fog->orderLayTmpDic.Set("zz", house);
    fog->DisProtrudeAllTmpDic();
    EXPECT_EQ(house->Find("sprite")->GetComponent<engine::SpriteRenderer>()->m_sorting_order, 1);
    EXPECT_TRUE(fog->orderLayTmpDic.empty());
}

TEST_F(Fogs, CellsUnlockedBeforeTheNodeWakesAreDrawnAtTheWake) {
    const Ref<Node> node = Build(R"({"name": "sleeping", "active": false,
        "components": [{"type": "WorldMapFogNew"}]})");
    const Ref<WorldMapFogNew> fog = node->GetComponent<WorldMapFogNew>();
    Lua().SetGlobal("fog", fog);
    // The calls come while the node is inactive, so their cells have to be kept until it wakes.
    // Reset drops the first two, (1, 1) and (3, 84), whose pixels then hold ColorVisible, the
    // value of a cell not unlocked.
    RunLua(R"(
        fog:SetGridXYListVisible({1, 3}, {1, 84}, true, false)
        fog:Reset()
        fog:SetGridXYListVisible({2, 84}, {1, 84}, true, false)
    )");
    node->SetActive(true);
    Step();
    ASSERT_TRUE(fog->m_mask_tex);
    EXPECT_EQ(fog->m_mask_tex->GetPixel(2, 1), Color(1, 1, 1, 0));
    EXPECT_EQ(fog->m_mask_tex->GetPixel(84, 84), Color(1, 1, 1, 0));
    EXPECT_EQ(fog->m_mask_tex->GetPixel(1, 1), WorldMapFogNew::ColorVisible) << "reset before the wake";
    EXPECT_EQ(fog->m_mask_tex->GetPixel(3, 84), WorldMapFogNew::ColorVisible);
}

TEST_F(Fogs, TheExploreRangeCutsOutItsCells) {
    const Ref<Node> node = Build(R"({"name": "range", "components": [{"type": "FogExploreRange"}], "children": [
        {"name": "background", "components": [{"type": "MeshRenderer"}]},
        {"name": "edge", "components": [{"type": "MeshRenderer"}]}]})");
    const Ref<FogExploreRange> range = node->GetComponent<FogExploreRange>();
    range->Reset();
    ASSERT_EQ(range->renderers.size(), 1u);
    // The mask is 50 pixels wide for 10 cells, so a cell is 5 pixels: (0, 0) takes 0 to 4, and (5,
    // 4) is the first one past it. Cell (-1, 3) would start at x = -5, y = 15, which is why (0,
    // 15) is the pixel to watch.
    range->SetGridXYListVisible(10, {0, -1}, {0, 3});
    const Ref<engine::Texture> mask = range->m_mask_tex;
    EXPECT_EQ(mask->Width(), 50);
    EXPECT_EQ(mask->m_filter_mode, engine::FilterMode::Point);
    EXPECT_EQ(mask->GetPixel(4, 4).a, 0);
    EXPECT_EQ(mask->GetPixel(5, 4).a, 1);
    EXPECT_EQ(mask->GetPixel(0, 15).a, 1) << "a negative cell cuts nothing";
    EXPECT_EQ(OwnMaterial(range->renderers[0])->GetTexture(FogExploreRange::MaskTex), mask);

    range->PixelScale = 0;
    range->SetGridXYListVisible(10, {0}, {0});
    EXPECT_EQ(range->TextureSize, 0);
    EXPECT_EQ(range->m_mask_tex->GetPixel(0, 0).a, 1) << "no pixels to a cell cut nothing";
    EXPECT_EQ(OwnMaterial(range->renderers[0])->GetTexture(FogExploreRange::MaskTex), range->m_mask_tex);
}

TEST_F(Fogs, NearFogPiecesPulseInTheSharedColours) {
    // The near fog is given no colours of its own; its type 0 takes them from this WorldMapFog.
    // The curve stays at 0, so the colour shown is start_color.
    Build(R"({"name": "fog", "components": [{"type": "WorldMapFog",
        "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0}]},
        "color_list": [{"start_color": [0, 0, 1, 1], "end_color": [1, 0, 0, 1], "speed": 2}]}]})");
    const Ref<Node> node = Build(R"({"name": "near", "components": [{"type": "FogNearTwinkle"}], "children": [
        {"name": "piece", "children": [{"components": [{"type": "MeshRenderer"}]}]}]})");
    const Ref<FogNearTwinkle> twinkle = node->GetComponent<FogNearTwinkle>();
    const Ref<Node> piece = node->Find("piece");
    twinkle->SetGridTwinkle({piece, piece}, 0, {0, 1}, {0.5f, 0.25f}, {0, 0}, true);
    Step();
    const Ref<engine::Material> material = OwnMaterial(piece->Child(0)->GetComponent<engine::MeshRenderer>());
    EXPECT_EQ(material->GetColor(FogNearTwinkle::ColorProperty), Color(0, 0, 1, 1));
    EXPECT_EQ(material->GetVector(FogNearTwinkle::MaskOffsetProperty), Vector4(0.25f, 0, 0, 0));
    EXPECT_FLOAT_EQ(twinkle->m_twink_id_dict.At(piece).begin_time, 1) << "the last entry of a node holds";
    twinkle->SetGridTwinkle({piece}, 0, {0}, {0}, {0}, false);
    Step(2);
    EXPECT_EQ(material->GetColor(FogNearTwinkle::ColorProperty), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(twinkle->mUpdateTwinkleReady);
}

}  // namespace
}  // namespace kavo::test
