/*
 * Drives CMap from C++ and from Lua scripts: zones, blocked cells, heights, monster creation,
 * scans, the editor's cell grid and the end of a fight. Scene tests read tables packed from a
 * stage folder, loaded by the fixture's constructor. A scene goes through CreateScene, MapLoaded
 * and InitCombat, and several tests check what is not yet available between these steps. Tests
 * that use CMapMgr share global state with the others. The last test covers cooldowns, which are
 * measured in server frames.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "base/logic/game_stream.h"
#include "fight/ai/brains/c_ai_monster.h"
#include "fight/ai/skills/c_scan_mgr.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/config/tables/csv_list_resource.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/fight_session.h"
#include "fight/host/client.h"
#include "fight/host/edit_client.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/view/views/c_view_scene.h"
#include "game_support/game_test.h"
#include "tools/packer/table_pack.h"
#include "ui/controls/grid/cell_grid.h"

namespace kavo::test {
namespace {

using KavoGame::Vector2d;

const std::filesystem::path kStage = std::filesystem::path(KAVO_SOURCE_DIR) / "tests/fight/config/tables/stage";

// The registry must be initialised and its map handed to CsvListResource before OnLoadedLogic
// fills the tables. ASSERT_TRUE needs a function that returns void, and a failure leaves only this
// function, so the calling constructor carries on.
void BootTables() {
    KavoGame::CsvMgr& registry = *KavoGame::CsvMgr::CreateInstance(false);
    registry.Init();
    KavoGame::CsvListResource::SetCsvList(registry.m_mapCSV);
    ASSERT_TRUE(KavoGame::CsvListResource().OnLoadedLogic(packer::PackTableFolder(kStage)));
}

// Cuts the buffer at the stream's length, so spare capacity does not end up in the data. The cast
// is unchecked: the stream must have been built on a MemoryStream.
Bytes Written(const KavoGame::JGameStream& stream) {
    const auto memory = std::static_pointer_cast<KavoGame::MemoryStream>(stream.GetStream());
    return memory->Buffer()->substr(0, static_cast<size_t>(memory->Length()));
}

// A 4 × 4 grid: cell (1, 1) blocked, byte 0 sets only ignored bits, and the last byte blocks cells (3, 0) to (3, 3).
Bytes BlockData() {
    KavoGame::JGameStream stream(std::make_shared<KavoGame::MemoryStream>());
    stream.WriteInt(2);
    for (const uint8_t byte : {0xE1, 0x04, 0x00, 0x1E})
        stream.WriteByte(byte);
    return Written(stream);
}

// A 2 × 2 grid of heights in hundredths.
Bytes HeightData() {
    KavoGame::JGameStream stream(std::make_shared<KavoGame::MemoryStream>());
    stream.WriteInt(1);
    stream.WriteInt(1);
    // The values run through y first and then x: 250 is the second and belongs to (0, 1), read
    // back as 2.5, while -50 is the third and belongs to (1, 0), read back as -0.5.
    for (const int32_t height : {100, 250, -50, 0})
        stream.WriteInt(height);
    return Written(stream);
}

class FightScene : public GameTest {
protected:
    FightScene() { BootTables(); }
};

TEST_F(FightScene, ScriptsBuildASceneAndAskItsZonesBlocksAndHeights) {
    RunLua(R"lua(
        local made = KavoGame.CMap(1001, 1001)
        assert(made:GetSceneId() == 1001 and made:GetTypeId() == 1001 and not made:IsSlgMap())
    )lua");
    // Made without CMapMgr, so the test owns the scene alone and needs no clean-up of the
    // managers. The script and the C++ lines below work on the same object.
    const auto scene = std::make_shared<CMap>(1001, 1001);
    Lua().SetGlobal("scene", scene);
    // Zone ids are row x 26 + column: (25, 37.5) is column 2, row 3, hence 80. Ids are not
    // clamped, so (-5, 15) gives 26 - 1 = 25, the last zone of the row before. Rectangles are
    // clamped to the grid: zone 675 is (25, 25), and a radius of 3 spans 22 to 25. A negative
    // radius leaves just the zone itself.
    RunLua(R"lua(
        local V = KavoGame.Vector2d
        local world = scene:ToWorldPos(V(10, 4))
        assert(world.x == 5 and world.y == 0 and world.z == 2)

        -- Before the scene exists there is no grid to search.
        local done, rect = scene:GetRectInRadius(nil, 2, 40)
        assert(done and rect.x == 0 and rect.y == 0 and rect.z == 0 and rect.w == 0)
        assert(not scene:GetZone(1, true))

        assert(scene:CreateScene())
        assert(scene:IsMasterLockHP() and scene:IsMasterCanMoveShoot())
        assert(scene:GetSceneMt().m_sceneId == 501)

        assert(scene:CalcZoneId(V(25, 37.5)) == 80)
        assert(scene:CalcZoneId(V(-5, 15)) == 25)
        assert(scene:GetZone(675, true) and not scene:GetZone(676, true) and not scene:GetZone(-1, true))
        assert(scene:GetZone(675, true):GetObjList(2).Count == 0, "a zone, not a flag")
        local cases = { { 0, 2, 0, 0, 2, 2 }, { 675, 3, 22, 22, 25, 25 }, { 80, -4, 2, 3, 2, 3 } }
        for _, c in ipairs(cases) do
            local _, r = scene:GetRectInRadius(nil, c[2], c[1])
            assert(r.x == c[3] and r.y == c[4] and r.z == c[5] and r.w == c[6], "zone " .. c[1])
        end
    )lua");
    // Each id outside 0 to 675 is logged once, by the one lookup the script makes for it.
    EXPECT_EQ(m_log.Count("超出范围的zoneId：676"), 1);
    EXPECT_EQ(m_log.Count("超出范围的zoneId：-1"), 1);

    // The level's loading hands over its data; the scene reads it when the load completes.
    scene->MapLoaded(BlockData(), HeightData());

    // Result positions are raw 16.16 fixed point: 98304 is 1.5 and 163840 is 2.5. A search
    // distance of 1 covers only the starting cell, which is blocked, so the position comes back
    // unchanged; a distance of 2 adds the first ring. The random search with 1 picks from offsets
    // -1 and 0, hence coordinates of 0.5 or 1.5 and never the blocked pair.
    RunLua(R"lua(
        local V = KavoGame.Vector2d
        assert(not scene:IsCanGo(V(1.5, 1.5)))
        assert(scene:IsCanGo(V(0.5, 0.5)) and scene:IsCanGo(V(2.9, 3.9)))
        assert(not scene:IsCanGo(V(3, 0)) and not scene:IsCanGo(V(3.9, 3.9)))
        assert(scene:IsCanGo(V(-1, 0)) and scene:IsCanGo(V(4, 0)), "outside the grid is free")

        local found, pos = scene:FindEmptyPos(V(1.5, 1.5), 1)
        assert(not found and pos.x == 98304 and pos.y == 98304)
        found, pos = scene:FindEmptyPos(V(1.5, 1.5), 2)
        assert(found and pos.x == 98304 and pos.y == 163840, "ring 1 starts at (0, 1)")
        found, pos = scene:FindEmptyPos(V(0.5, 0.5), 2)
        assert(found and pos.x == 32768 and pos.y == 32768)

        for _ = 1, 20 do
            local ok, p = scene:findRandomPos(V(1.5, 1.5), 1, true)
            assert(ok and scene:IsCanGo(p))
            assert((p.x == 32768 or p.x == 98304) and (p.y == 32768 or p.y == 98304))
        end

        assert(scene:GetBlockHeight(0, 1) == 2.5 and scene:GetBlockHeight(1, 0) == -0.5)
        assert(scene:GetBlockHeight(2, 0) == 0 and scene:GetBlockHeight(-1, 0) == 0)

        -- What a script gets wrong is refused, not followed.
        assert(not pcall(scene.Enter, scene, nil) and not pcall(scene.SetPropBarrier, scene, nil, true))
        assert(not pcall(scene.findRandomPos, scene, V(1, 1), 2147483647, true))
    )lua");
}

// The call comes when the monster's model has loaded, which a stage without assets never sees.
TEST_F(FightScene, ScriptsCreateMonstersAndHearNothingBeforeTheirModelIsThere) {
    const auto scene = CMapMgr::Create<CMap>(1001, 1001);
    Lua().SetGlobal("scene", scene);
    // CreateMonster returns the monster at once, but the scene's own table receives it only in
    // EnterFrame, so the count is 0 until then. That table is keyed by uid, which is why
    // monsters[1] is the first monster made. The calls with nil show that missing objects are
    // answered with a plain result instead of an error.
    RunLua(R"lua(
        local V = KavoGame.Vector2d
        local heard = {}
        local made = scene:CreateMonster(9001, V(10, 10), 90, 2, 2, 0, function(m) heard[#heard + 1] = m end)
        assert(made:GetMonsterID() == 9001, "row")
        assert(#heard == 0, "heard " .. #heard)
        assert(made:GetId() == 1 and scene:CreateMonster(9001, V(12, 10), 0, 2, 2, 0):GetId() == 2)

        -- Entered monsters join their table at the scene's next frame.
        assert(scene:GetObjList(2).Count == 0)
        scene:EnterFrame(1)
        local monsters = scene:GetObjList(2)
        assert(monsters.Count == 2 and monsters[1] == made, "by uid")
        assert(scene.m_dicThings[2][2]:GetId() == 2)
        assert(scene:RegisterBeSkillEvent(nil, made, nil), "no skill object, no hit")
        assert(not scene:RegisterImpactEvent(made, nil, nil, 0), "no impact")
        assert(scene:RegisterImpactEvent(nil, nil, nil, 0) == false, "no impact and nobody to take it")
        assert(scene:Leave(nil) == false, "nothing to leave")
        local free, turned = scene:IsCanGo(V(1, 0), V(1, 1), V(2, 1), nil, 65536, nil)
        assert(free and turned.x == 0, "the mover is not asked for")
    )lua");
    // The scene was registered with CMapMgr and its monsters with the thing manager, both of which
    // outlive the test.
    CMapMgr::Destroy();
    CThingMgr::CleanUp();
}

TEST_F(FightScene, ScriptsScanTheZonesRoundAPointWithARecordOfTheirOwn) {
    CScanMgr::CreateInstance(false)->Init();
    const auto scene = CMapMgr::Create<CMap>(1001, 1001);
    // The zone grid has to exist before the monsters are placed, because the scan finds them
    // through their zone.
    ASSERT_TRUE(scene->CreateScene());
    const auto searcher = scene->CreateMonster(9001, Vector2d::FromInts(50, 50), 0, 2, 2, 0, nullptr, {});
    const auto enemy = scene->CreateMonster(9001, Vector2d::FromInts(53, 50), 0, 2, 2, 0, nullptr, {});
    // Both monsters are created with the same arguments, so they are put into different camps by
    // hand to become enemies.
    searcher->SetPropNum(CREATURE_PROPID_REALCAMP, 1);
    enemy->SetPropNum(CREATURE_PROPID_REALCAMP, 2);
    // Outside a shot a monster's brain waits, and a waiting monster is no enemy to find on this map.
    ASSERT_TRUE(enemy->GetAiMonster());
    enemy->GetAiMonster()->IsPause = false;
    Lua().SetGlobal("scene", scene);
    Lua().SetGlobal("searcher", searcher);
    Lua().SetGlobal("enemy", enemy);
    // Both stand in zone 135, 3 apart and within the radius of 5 (5 x 65536 raw). Unlike the
    // scene's table, the zone's list is indexed from 0. Scan returns true even when notarget rules
    // out the only enemy, so a script must read record.target to learn whether something was
    // found. Clear empties the record, so the searcher and radius are set again before the next
    // scan.
    RunLua(R"lua(
        local here = scene:GetZone(searcher:GetZoneId(), false):GetObjList(2)
        assert(here.Count == 2 and here[0] == searcher and here[1] == enemy)

        local record = KavoGame.TScanEnemy()
        record.me = searcher
        record.radius = 5 * 65536
        assert(scene:Scan(1, searcher:GetZoneId(), 0, false, record))
        assert(record.target == enemy)
        record:Clear()
        assert(record.me == nil and record.target == nil and record.radius == 0)

        record.me = searcher
        record.radius = 5 * 65536
        record.notarget = enemy
        assert(scene:Scan(1, searcher:GetZoneId(), 0, false, record) and record.target == nil)
        assert(not pcall(scene.Scan, scene, 0, 0, 0, false, record), "a record of another kind")
        assert(not pcall(scene.Scan, scene, 9, 0, 0, false, record), "no scan of that kind")
    )lua");
    CMapMgr::Destroy();
    CThingMgr::CleanUp();
}

TEST_F(FightScene, AnEditorSeesTheCellGridOnceLoadedAndTheCombatStepAfterwards) {
    Build(R"({"name": "Editor", "components": [{"type": "EditClient"}]})");
    const Ref<EditClient> editor = EditClient::Instance();
    ASSERT_TRUE(editor);
    const auto scene = CMapMgr::Create<CMap>(1001, 1001);
    ASSERT_TRUE(scene->CreateScene());
    // Called without block or height data: the editor's grid of 128 x 128 cells is still built,
    // but the step changes to Combat only with InitCombat.
    scene->MapLoaded();
    EXPECT_EQ(CityCellMgr::Instatnce().m_cell_item_list.size(), 128u * 128u);
    EXPECT_NE(editor->Procedure, ProcedureType::Combat);
    scene->InitCombat();
    EXPECT_EQ(editor->Procedure, ProcedureType::Combat);
    CMapMgr::Destroy();
    CThingMgr::CleanUp();
}

TEST_F(FightScene, AMissingMapRowEndsTheCreationWithoutAView) {
    // The map row is looked up by the type id 7 and not by the scene id 4242, as the logged
    // message shows.
    RunLua(R"lua(
        local scene = KavoGame.CMap(4242, 7)
        assert(not scene:CreateScene() and scene:GetSceneMt() == nil)
    )lua");
    EXPECT_TRUE(m_log.Contains("找不到场景的配置:7"));
}

TEST_F(FightScene, SearchesStayWithinTheRingsThatExist) {
    CMap scene(1001, 1001);
    KavoGame::JGameStream stream(std::make_shared<Bytes>(BlockData()));
    // Blocks are loaded straight into the scene, so the cells are known while the search rings are
    // not.
    scene.m_StaticBlock.Load(stream);
    // The start lies in the blocked cell (1, 1), so success is possible only by reaching another
    // cell through a ring.
    Vector2d pos = Vector2d::FromDoubles(1.5, 1.5);
    EXPECT_FALSE(scene.FindEmptyPos(pos, 200)) << "no rings before the scene is created";
    EXPECT_EQ(pos, Vector2d::FromDoubles(1.5, 1.5));

    ASSERT_TRUE(scene.CreateScene());
    // A distance of 200 is accepted now, and the free neighbours of the blocked cell are enough
    // for a result.
    EXPECT_TRUE(scene.FindEmptyPos(pos, 200));
}

TEST_F(FightScene, LevelDataLargerThanItsBytesIsRefused) {
    KavoGame::JGameStream stream(std::make_shared<KavoGame::MemoryStream>());
    // The size announces a grid far larger than the single byte that follows, so Load has to throw
    // instead of reading on.
    stream.WriteInt(1000);
    stream.WriteByte(0);
    // A second stream is opened over the written bytes so that Load starts reading at the
    // beginning.
    KavoGame::JGameStream reader(std::make_shared<Bytes>(Written(stream)));
    CStaticBlock block;
    EXPECT_THROW(block.Load(reader), Error);
}

TEST_F(FightScene, AForcedLeaveStopsTheSceneHearingTheNextFight) {
    const auto first = CMapMgr::Create<CMap>(1001, 1001);
    first->InitCombat();
    // `first` still holds the scene, so its destructor has not run: the listening must be ended by
    // Destroy itself.
    CMapMgr::Destroy();

    const auto next = CMapMgr::Create<CMap>(1001, 1001);
    // PlayerDead clears this flag on a scene that listens. `next` has not called InitCombat yet,
    // so the flag stays true unless a listener left by the first scene clears it.
    next->IsWinGame = true;
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::PlayerDead);
    EXPECT_TRUE(next->IsWinGame);

    next->InitCombat();
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::PlayerDead);
    EXPECT_FALSE(next->IsWinGame);
}

using Cooldowns = GameTest;

TEST_F(Cooldowns, RunOnlyWhenTheHostSwitchesThemOnAndShortenWithTheSpeedUp) {
    const auto context = std::make_shared<GameServerContext>();
    // Cooldowns read the current frame from this context, so the test moves time by setting the
    // frame index.
    FightSession::Current().m_server.context = context;
    CMonster creature(0, 1);
    // With this value the 1000 ms asked for below last only 500 ms.
    creature.SetPropNum(CREATURE_PROPID_ACCELERATE, 2000);
    creature.SetCooldown(4, 1000, 0, false);
    EXPECT_TRUE(creature.GetCooldowns().empty()) << "no host: no cooldowns";

    // Switching m_cd on affects only cooldowns set from now on; the one asked for above was
    // dropped, so it is set again.
    Node::Create("FightGame")->AddComponent<Client>()->m_cd = true;
    creature.SetCooldown(4, 1000, 0, false);
    EXPECT_FALSE(creature.IsCooldowned(4));
    EXPECT_TRUE(creature.IsCooldowned(5)) << "an id never used";
    // 15 frames of 32 ms are 480 ms, still short of 500.
    context->currentFrameIndex = 15;
    EXPECT_FALSE(creature.IsCooldowned(4));
    context->currentFrameIndex = 16;
    EXPECT_TRUE(creature.IsCooldowned(4)) << "500 ms: 16 × 32 = 512";

    // Id 4 has already run out, yet its entry is still stored; setting it again restarts that
    // entry from frame 16.
    creature.SetCooldown(4, 64, 0, false);
    EXPECT_EQ(creature.GetCooldowns().size(), 1U) << "the entry is reused";
    EXPECT_FALSE(creature.IsCooldowned(4));
    // The session outlives the test, so the context made here is taken out of it again.
    FightSession::Current().m_server.context = nullptr;
}

}  // namespace
}  // namespace kavo::test
