#include "fight/ui/guide/stat.h"

#include <ranges>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fight/core/c_player.h"
#include "fight/fight_tables_support.h"
#include "fight/host/client.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"
#include "platform/engine/preferences.h"
#include "services/services_test.h"
#include "support/engine_test.h"

namespace kavo::test {
namespace {

using KavoGame::StatEvent;

class Funnel : public ServicesTest {
protected:
    /// The tutorial's stages 3, 5 and 6, each laid out as the test map.
    static void LoadStages() {
        std::string maps(kMaps);
        for (const char* id : {"3", "5", "6"})
            maps += std::string(id) + ",1,stage,,260,260,10;20,90,0,0,0,0,0,1,0,,0,0\n";
        LoadTables({{KavoGame::eAC_CsvMapCfg, maps}, {KavoGame::eAC_CsvSceneCfg, kScenes}});
    }
};

TEST_F(Funnel, TheTutorialsControlStartReachesTheAttributionServiceByItsStepName) {
    GameServerManager::Instance()->InitServerLogic();
    LoadStages();
    KavoGame::PVPStartParam param;
    param.gameParam.mapId = 3;
    GameServerManager::Instance()->Start(param);
    KavoGame::FspControlStart().OnRecv();
    EXPECT_THAT(Calls("attribution"), ElementsAre(HasSubstr(R"(["GuideLog","[NewHandTrack][LOADING_END]"])")));
}

TEST(FunnelSteps, AreKeyedByTheirNumber) {
    EXPECT_EQ(KavoGame::Stat::GetKey(StatEvent::RPG2_LOADING_BEGIN), "statIndex_41");
}

TEST_F(Funnel, ADelayedStepWaitsItsTimeInGameSeconds) {
    Build(R"({"name": "FightGame", "components": [{"type": "Client"}]})");
    Client& host = *Client::Inst();
    host.StatMotorPassEvent();
    RunFor(2.9);
    EXPECT_THAT(Calls("attribution"), IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(Calls("attribution"), ElementsAre(HasSubstr("[NewHandTrack][MOTOR_PASSBY]")));
}

TEST_F(Funnel, AGroupForcedByTheHostLeavesTheStoredOneAlone) {
    Build(R"({"name": "FightGame", "components": [{"type": "Client"}]})");
    Client::Inst()->test_ABTest = 0;
    EXPECT_EQ(KavoGame::Stat::GetABTest(), 0);
    EXPECT_FALSE(engine::Preferences::HasKey("ABTest"));
}

TEST_F(Funnel, TheFirstThreeEnergySkillReleasesOfAStageCountTogether) {
    struct Case {
        int32_t map;
        std::vector<int32_t> skills;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases = {
        {5,
         {1000032, 1000012, 1000022, 1000032, 1000099},
         {"RPG2_RELEASE_ASSISTANT_ENERGY_1", "RPG2_CURE_RELEASE_ENERGY", "RPG2_RELEASE_ATTACK_ENERGY_2",
          "RPG2_RELEASE_DEFENCE_ENERGY_3", "RPG2_CURE_RELEASE_ENERGY"}},
        {6,
         {1000022, 1000032},
         {"RPG3_RELEASE_DEFENCE_ENERGY_1", "RPG3_WILL_RELEASE_ENERGY", "RPG3_RELEASE_ASSISTANT_ENERGY_2"}},
        {3, {1000012}, {}},
    };
    GameServerManager& logic = *GameServerManager::Instance();
    logic.InitServerLogic();
    LoadStages();
    for (const Case& c : cases) {
        KavoGame::PVPStartParam param;
        param.gameParam.mapId = c.map;
        logic.Start(param);
        const size_t before = Calls("attribution").size();
        CPlayer hero(0);
        for (const int32_t skill : c.skills)
            hero.StatReleaseSkill(skill);
        std::vector<std::string> steps;
        constexpr std::string_view kTag = "[NewHandTrack][";
        for (const std::string& call : Calls("attribution") | std::views::drop(before)) {
            const size_t start = call.find(kTag) + kTag.size();
            steps.push_back(call.substr(start, call.find(']', start) - start));
        }
        EXPECT_EQ(steps, c.steps) << c.map;
    }
}

using FunnelKeys = EngineTest;

TEST_F(FunnelKeys, KeysAndGroupsFollowTheirStoredValues) {
    EXPECT_EQ(KavoGame::Stat::GetKey(StatEvent::RPG2_LOADING_BEGIN), "statIndex_41");
    EXPECT_FALSE(KavoGame::Stat::BTestStatEventDelayTime().Contains(StatEvent::VIDEO1_SHOT1_MASK));
    const int32_t group = KavoGame::Stat::GetABTest();
    EXPECT_EQ(engine::Preferences::GetInt("ABTest", -1), group);
    EXPECT_EQ(KavoGame::Stat::GetABTest(), group);
}

TEST_F(FunnelKeys, TheFunnelsUserIdIsMadeOnceAndKeptAndTheBossGroupIsStored) {
    KavoGame::Stat::InitUID();
    const std::string made = KavoGame::Stat::GetUID();
    EXPECT_THAT(made, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(engine::Preferences::GetString("QuillfenUID"), made);
    engine::Preferences::SetString("QuillfenUID", "kept");
    KavoGame::Stat::InitUID();
    EXPECT_EQ(KavoGame::Stat::GetUID(), "kept");

    const int32_t boss = KavoGame::Stat::IsRPG2Boss();
    EXPECT_EQ(engine::Preferences::GetInt("RPG2Boss", -1), boss);
    EXPECT_FALSE(engine::Preferences::HasKey("ABTest")) << "each group has its own key";
}

}  // namespace
}  // namespace kavo::test
