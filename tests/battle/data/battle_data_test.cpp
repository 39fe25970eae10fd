/*
 * Tests the data a battle is built from: the tuning config, the level list, the decoded game
 * tables and the built-in files. Most tests make a small JSON text or protobuf message, hand it
 * over as text, through the resource library or as a table's raw bytes, and compare what the
 * helpers return with fixed values. RTSBattleUtil and RTSBattleGameData keep what they have read
 * between calls. The fixtures therefore drop that state around each test, and a test that swaps
 * its source halfway has to drop it as well.
 */
#include <filesystem>

#include "base/files.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_battle_game_data.h"
#include "battle/data/rts_battle_level.h"
#include "battle/data/rts_battle_util.h"
#include "game_support/game_test.h"
#include "net/proto/game_tables.pb.h"
#include "net/tables/database.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/node.h"
#include "platform/engine/record.h"
#include "platform/pathfinding/path_grid.h"
#include "resources/facade/res_mgr.h"
#include "support/log_capture.h"

namespace kavo::battle {
namespace {

TEST(RTSBattleConfig, AnEmptyFileGivesTheDefaultsAndAMemberChangesOnlyItself) {
    const auto defaults = RTSBattleConfig::Parse("{}");
    EXPECT_EQ(defaults->signal_range, 5);
    EXPECT_EQ(defaults->search_target_frame_interval, 15);
    EXPECT_EQ(defaults->tank_tower_degree_for_sky, -40);
    EXPECT_EQ(defaults->armored_move_rotate_speed, 0);
    EXPECT_TRUE(defaults->hitted_point_offset_limit.empty());

    // A member the config does not know is skipped and does not fail the parse.
    const auto one = RTSBattleConfig::Parse(R"({"solider_bullet_fly_time": 0.5, "unknown": 3})");
    EXPECT_EQ(one->solider_bullet_fly_time, 0.5f);
    // A zero in the file ends up the same as leaving the member out. Comparing the printed JSON of
    // both objects covers every member that is written, not just this one.
    EXPECT_EQ(engine::PrintJson(engine::WriteData(*RTSBattleConfig::Parse(R"({"solider_bullet_fly_time": 0})"))),
              engine::PrintJson(engine::WriteData(*defaults)));
}

TEST(RTSBattleConfig, GettersByKindWithTheirFallBacks) {
    // Id 2 appears twice so that the lookup below has to choose between 0.4 and 0.9.
    const auto config = RTSBattleConfig::Parse(R"({"solider_move_rotate_speed": 200, "tank_attack_point_sparse": 4,
        "general_tower1_attack_effect_offset": 3, "commander_attack_delay_time": [{"id": 2, "delay_time": 0.4},
        {"id": 2, "delay_time": 0.9}]})");
    EXPECT_EQ(config->GetTroopBulletFlyTime(EnumAICharacterType::Rider), 0.2f);
    // A rider takes solider_move_rotate_speed, the 200 set above.
    EXPECT_EQ(config->GetMoveRotateSpeed(EnumAICharacterType::Rider), 200);
    EXPECT_EQ(config->GetMaxSlowDownDistance(EnumAICharacterType::Rider), 0);
    EXPECT_EQ(config->GetTroopSparse(EnumAICharacterType::Tank), 4);
    // The 4 set for tanks does not carry over to a tower, which gets 1.
    EXPECT_EQ(config->GetTroopSparse(EnumAICharacterType::Tower), 1);
    // Tower 11 uses the general_tower1 offset of 3 given above; tower 8 is not touched by it and
    // stays at 10.
    EXPECT_EQ(config->GetTowerAttackEffectOffset(11), 3);
    EXPECT_EQ(config->GetTowerAttackEffectOffset(8), 10);
    EXPECT_EQ(config->GetTowerBulletFlyTime(3), 0.2f);
    EXPECT_EQ(config->GetTowerDegreeForSky(9), -40);
    // Captures the log during both lookups. The first entry of the repeated id answers, and an id
    // without an entry gives 0 and does not throw.
    test::LogCapture log;
    EXPECT_EQ(config->GetCommanderAttackDelayTime(2), 0.4f);
    EXPECT_EQ(config->GetCommanderAttackDelayTime(7), 0);
}

// Uses count from 1, so use n costs entry n - 1 until the list runs out: with {10, 20}, use 2
// costs 20 and use 3 still costs 20. An empty list has no last entry to repeat, so it throws.
TEST(RTSSkillInfo, EveryUseAfterTheListCostsItsLastEntry) {
    RTSSkillInfo skill;
    skill.m_command_point_list = {10, 20};
    EXPECT_EQ(skill.GetCostCommandPoint(1), 10);
    EXPECT_EQ(skill.GetCostCommandPoint(2), 20);
    EXPECT_EQ(skill.GetCostCommandPoint(3), 20);
    skill.m_command_point_list.clear();
    EXPECT_THROW(skill.GetCostCommandPoint(1), Error);
}

class BattleLevelTest : public test::GameTest {
protected:
    // The parsed level list is static state; left in place, it would answer the reads of the next
    // test.
    ~BattleLevelTest() override { RTSBattleUtil::UnInitBattleLevelConfig(); }

    // Replaces the level file's text only. Levels that RTSBattleUtil has already parsed stay until
    // UnInitBattleLevelConfig.
    void WriteLevels(const std::string& json) {
        engine::Resources::Library().DestroyLoaded();
        // The loader holds its own copy of json, since it can run after this call has returned and
        // the argument is gone.
        engine::Resources::Library().AddFile("UI/Scene/RTSBattle/rts_battle_level_config.json", "test",
                                             [json] { return json; });
    }
};

TEST_F(BattleLevelTest, AnUnknownLevelGivesTheFallBackAndTheFirstOfARepeatedIdWins) {
    WriteLevels(R"({"battleLevelList": [{"levelId": 10101, "terrainId": 1}, {"levelId": 7, "terrainId": 2},
        {"levelId": 7, "terrainId": 3}]})");
    EXPECT_EQ(RTSBattleUtil::ReadBattleLevel(7)->terrainId, 2);
    // Level 10101 is the fallback, so it has to be in the list for an unknown id to get an answer.
    EXPECT_EQ(RTSBattleUtil::ReadBattleLevel(99)->levelId, 10101);

    // Read once until dropped.
    WriteLevels(R"({"battleLevelList": [{"levelId": 7, "terrainId": 9}]})");
    // The new text says 9, but the list parsed earlier still answers with 2.
    EXPECT_EQ(RTSBattleUtil::ReadBattleLevel(7)->terrainId, 2);
    RTSBattleUtil::UnInitBattleLevelConfig();
    EXPECT_EQ(RTSBattleUtil::ReadBattleLevel(7)->terrainId, 9);
    // This list has no 10101 to fall back on, so an unknown id throws.
    EXPECT_THROW(RTSBattleUtil::ReadBattleLevel(8), Error);
}

TEST(RTSBattleUtil, ACloneSharesNothingWithItsSource) {
    const auto level = RTSBattleLevel::CreateEditorInstance();
    const auto copy = RTSBattleUtil::Clone(level);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, level);
    EXPECT_EQ(engine::ToJson(*copy), engine::ToJson(*level));
    // Equal JSON would also hold if both levels shared one building list; changing the copy and
    // finding 100 still in the source rules that out.
    copy->battleBuildingList.at(0).hp = 7;
    EXPECT_EQ(level->battleBuildingList.at(0).hp, 100);
    // A null source gives a null copy.
    EXPECT_FALSE(RTSBattleUtil::Clone(std::shared_ptr<RTSBattleLevel>()));
}

TEST_F(BattleLevelTest, TheToolWritesEachLevelWholeToItsOwnFile) {
    const auto config = RTSBattleLevelConfig::CreateEditorInstance();
    // The editor instance starts with one level, written as level_1.json. The added one needs an
    // id of its own because the file name is made from levelId.
    config->battleLevelList.push_back(*RTSBattleLevel::CreateEditorInstance());
    config->battleLevelList.back().levelId = 2;
    RTSBattleUtil::WriteBattleLevelConfig(*config);
    const std::string first = RTSBattleUtil::LevelConfigPath() + "/level_1.json";
    const auto level = std::make_shared<RTSBattleLevel>();
    engine::ReadData(engine::ParseJson(files::Read(first)), *level);
    EXPECT_EQ(level->battleBuildingList.at(0).posId, 32016);
    EXPECT_EQ(level->patrolRoutineList.at(0).points, (std::vector<int32_t>{3205, 3206, 3207}));
    EXPECT_TRUE(std::filesystem::exists(RTSBattleUtil::LevelConfigPath() + "/level_2.json"));

    // A second write replaces the file, leaving no temporary beside it.
    config->battleLevelList.at(0).terrainId = 4;
    RTSBattleUtil::WriteBattleLevelConfig(*config);
    engine::ReadData(engine::ParseJson(files::Read(first)), *level);
    EXPECT_EQ(level->terrainId, 4);
    int32_t files_in_folder = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(RTSBattleUtil::LevelConfigPath()))
        ++files_in_folder;
    // One file for each level. The count relies on the folder holding nothing else when the test
    // starts.
    EXPECT_EQ(files_in_folder, 2);
}

// Runs each test on a fresh database with no decoded records left over, so a test can put its own
// bytes into a table before the first lookup decodes them.
class BattleTablesTest : public test::GameTest {
protected:
    BattleTablesTest() {
        RTSBattleGameData::ResetForTests();
        Database::Init();
    }
    ~BattleTablesTest() override {
        // Decoded records are static and outlive the test object, so they are dropped here along
        // with the database.
        RTSBattleGameData::ResetForTests();
        Database::UnInit();
    }
};

TEST_F(BattleTablesTest, BuildingRecordsDecodeOnceAndAnswerBySize) {
    game_main::game_building_rpg table;
    auto* record = table.add_list();
    record->set_id(4);
    // The fourth and fifth values, 3 and 2, come back below as the building's size.
    for (int32_t value : {4, 0, 0, 3, 2, 5, 1, 0, 2, 1, 1, 0, 0, 1})
        record->add_a(value);
    record->add_m(1);
    record->add_m(5);
    Database::GetTable("game_building_rpg", false)->m_data = table.SerializeAsString();

    const auto* first = RTSBattleGameData::GetBuildingRPG();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(RTSBattleGameData::GetBuildingRPG(), first);
    // The raw bytes are released once decoded, so later calls have only the kept record set to
    // answer from, hence the same pointer above.
    EXPECT_FALSE(Database::GetTable("game_building_rpg", false)->m_data);
    EXPECT_EQ(RTSBattleGameData::GetBuildingSizeByBuildingId(4), Vector2(3, 2));
    // An id without a record counts as a building of one cell and does not throw.
    EXPECT_EQ(RTSBattleGameData::GetBuildingSizeByBuildingId(77), Vector2(1, 1));
    EXPECT_EQ(RTSBattleGameData::GetBuildingTypeByBuildingId(4), 4);
    EXPECT_TRUE(RTSBattleGameData::IsBuildingBaseNeedHide(4));

    RTSBattleBuilding building;
    building.id = 4;
    building.level = 7;
    // The m entries 1 and 5 act as level thresholds: level 7 is past both and gives the second
    // model, while level 0 is below both and still gives the first.
    EXPECT_EQ(building.GetPrefabModeIdx(), "2");
    building.level = 0;
    EXPECT_EQ(building.GetPrefabModeIdx(), "1");
    // Facing Forward the centre lies 0.992 along +x and 0.496 along +z from the anchor; turned, they swap.
    building.posId = 32016;
    const Vector3 anchor = RTSBattleUtil::GetPosition(32016);
    // The size is 3 by 2 cells of 0.992, and the centre lies (size - 1) / 2 cells from the anchor:
    // 1 cell along x, half a cell along z.
    EXPECT_NEAR(building.GetCenterPosition().x - anchor.x, 0.992f, 1e-4f);
    EXPECT_NEAR(building.GetCenterPosition().z - anchor.z, 0.496f, 1e-4f);
    // Going back from the centre to the corner must undo the same offset and land on the anchor.
    EXPECT_NEAR(building.GetRightTopPosition(building.GetCenterPosition()).x, anchor.x, 1e-4f);
    building.direction = static_cast<int32_t>(EnumRTSBattleDirection::Left);
    EXPECT_NEAR(building.GetCenterPosition().x - anchor.x, 0.496f, 1e-4f);
    EXPECT_NEAR(building.GetCenterPosition().z - anchor.z, 0.992f, 1e-4f);
}

TEST_F(BattleTablesTest, ARepeatedIdFailsEveryLookupNotOnlyTheFirst) {
    game_main::game_troop_rpg table;
    for (int32_t id : {3, 3, 7})
        table.add_list()->set_id(id);
    Database::GetTable("game_troop_rpg", false)->m_data = table.SerializeAsString();
    EXPECT_THROW(RTSBattleGameData::GetTroopRPGById(3), Error);
    // Id 7 occurs once, yet it fails too: the repeated 3 spoils the whole table. The third call
    // shows that a failed attempt leaves no half-filled index behind to answer later ones.
    EXPECT_THROW(RTSBattleGameData::GetTroopRPGById(7), Error);
    EXPECT_THROW(RTSBattleGameData::GetTroopRPGById(3), Error);
}

TEST_F(BattleTablesTest, TroopsShareOneFixedRecord) {
    // Any id gets the same record, so this lookup works without table bytes.
    EXPECT_EQ(RTSBattleGameData::GetTroopFakeRPGById(5), RTSBattleGameData::GetTroopFakeRPGById(123));
    EXPECT_EQ(RTSBattleGameData::GetTroopFakeRPGById(5).a.size(), 16u);
    EXPECT_EQ(RTSBattleGameData::GetTroopTypeByCommanderType(0), 1);
    EXPECT_EQ(RTSBattleGameData::GetTroopTypeByCommanderType(1), 1);
    EXPECT_EQ(RTSBattleGameData::GetTroopTypeByCommanderType(2), 2);
    EXPECT_EQ(RTSBattleGameData::GetSendTroopMaxNumById(9), 100);
    // Unlike the size lookup, fetching a record by id throws when there is none; this test has put
    // no building bytes in place.
    EXPECT_THROW(RTSBattleGameData::GetBuildingRPGById(4), Error);
}

}  // namespace
}  // namespace kavo::battle

namespace kavo::battle {
namespace {

// Adds no files of its own, so the reads below reach the built-in ones.
class ShippedBattleDataTest : public test::GameTest {
protected:
    ~ShippedBattleDataTest() override { RTSBattleUtil::UnInitBattleLevelConfig(); }
};

TEST_F(ShippedBattleDataTest, TheBuiltInFilesReadAndCanRunABattle) {
    const auto config = RTSBattleConfig::NewRTSBattleConfig();
    EXPECT_GT(config->solider_rotate_speed, 0);
    // The defaults leave this list empty, so four or more entries also show that the file was
    // really read.
    EXPECT_GE(config->hitted_point_offset_limit.size(), 4u);
    // This is the level that unknown ids fall back to, so the built-in list must contain it.
    const auto level = RTSBattleUtil::ReadBattleLevel(10101);
    EXPECT_EQ(level->levelId, 10101);
    EXPECT_FALSE(level->battleBuildingList.empty());
    EXPECT_TRUE(ResMgr::LoadText("ui/scene/rtsbattle/RTSBattle_music_config"));
    EXPECT_TRUE(ResMgr::LoadText("ui/scene/rtsbattle/RTSBattle_effect_config"));
    const Ref<Node> graph = Build(*ResMgr::LoadText("UI/Scene/RTSBattle/astar_path_20001.node"));
    // The node text must build into a tree whose root carries the path grid, 100 nodes wide.
    EXPECT_EQ(graph->GetComponent<pathfinding::PathGrid>()->Width(), 100);
}

}  // namespace
}  // namespace kavo::battle
