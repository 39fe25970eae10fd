/*
 * Follows the tutorial's funnel steps from the calls that trigger them to what the attribution
 * service receives. Some tests drive a stage, the client host or a player's skill releases and
 * then read the recorded calls; for a stage, the server logic and the tables have to be in place
 * before it starts. The others read the step keys and delay tables directly, or compare the test
 * groups and the user id with the engine preferences that keep them between calls.
 */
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
    // OnRecv is called directly on the stage just started. ElementsAre with a single matcher also
    // fails on a second call, so starting stage 3 must not report a step of its own.
    KavoGame::FspControlStart().OnRecv();
    EXPECT_THAT(Calls("attribution"), ElementsAre(HasSubstr(R"(["GuideLog","[NewHandTrack][LOADING_END]"])")));
}

TEST(FunnelSteps, AreKeyedByTheirNumber) {
    EXPECT_EQ(KavoGame::Stat::GetKey(StatEvent::RPG2_LOADING_BEGIN), "statIndex_41");
}

TEST(FunnelSteps, DelayTablesKeepTheirStepsInOrderAndOnlyTheFirstHasTheVideos) {
    using Entries = std::vector<std::pair<int32_t, float>>;
    // Copies a table into a vector of pairs, so that the comparison covers the order as well as
    // the contents, and the steps' numbers rather than their names.
    const auto entries = [](const OrderedMap<StatEvent, float>& table) {
        Entries out;
        for (const auto& [step, seconds] : table)
            out.emplace_back(static_cast<int32_t>(step), seconds);
        return out;
    };
    EXPECT_EQ(entries(KavoGame::Stat::StatEventDelayTime()), (Entries{{2, 3.0f},
                                                                      {3, 9.0f},
                                                                      {4, 11.7f},
                                                                      {5, 13.4f},
                                                                      {17, 3.0f},
                                                                      {18, 11.2f},
                                                                      {27, 5.0f},
                                                                      {28, 10.0f},
                                                                      {29, 16.0f},
                                                                      {126, 4.0f},
                                                                      {127, 5.0f},
                                                                      {128, 10.0f},
                                                                      {129, 15.0f},
                                                                      {134, 20.0f},
                                                                      {135, 25.0f},
                                                                      {136, 30.0f}}));
    // This order follows the delays, not the step numbers: step 29 comes last at 21 s, after step
    // 134 at 20 s, while the other table has it at 16 s, before step 126.
    EXPECT_EQ(entries(KavoGame::Stat::BTestStatEventDelayTime()),
              (Entries{{126, 4.0f}, {127, 5.0f}, {128, 10.0f}, {129, 15.0f}, {134, 20.0f}, {29, 21.0f}}));
}

TEST_F(Funnel, ADelayedStepWaitsItsTimeInGameSeconds) {
    Build(R"({"name": "FightGame", "components": [{"type": "Client"}]})");
    Client& host = *Client::Inst();
    host.StatMotorPassEvent();
    // 2.9 s falls short of the step's 3 s and 3.1 s is past them, which brackets the delay without
    // relying on the exact frame.
    RunFor(2.9);
    EXPECT_THAT(Calls("attribution"), IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(Calls("attribution"), ElementsAre(HasSubstr("[NewHandTrack][MOTOR_PASSBY]")));
}

TEST_F(Funnel, AGroupForcedByTheHostLeavesTheStoredOneAlone) {
    Build(R"({"name": "FightGame", "components": [{"type": "Client"}]})");
    // A group set on the host is returned as it is and not written to the preferences, unlike the
    // one that FunnelKeys reads without a host.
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
    // On stage 5 the first 1000032 gives ASSISTANT number 1 and the CURE step, 1000012 gives
    // ATTACK number 2 and 1000022 DEFENCE number 3. The second 1000032 is the fourth release, past
    // the numbered three, so it gives the CURE step alone, and 1000099 gives nothing. Stage 6
    // numbers from 1 again, and stage 3 reports no release.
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
        // The recorded calls pile up over the cases. Counting them after Start leaves out the
        // earlier cases and whatever starting the stage itself reported.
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
    // The first read stores the group it returns, so the second read has to give the same one. The
    // default of -1 shows up if nothing was stored.
    const int32_t group = KavoGame::Stat::GetABTest();
    EXPECT_EQ(engine::Preferences::GetInt("ABTest", -1), group);
    EXPECT_EQ(KavoGame::Stat::GetABTest(), group);
}

TEST_F(FunnelKeys, TheFunnelsUserIdIsMadeOnceAndKeptAndTheBossGroupIsStored) {
    KavoGame::Stat::InitUID();
    const std::string made = KavoGame::Stat::GetUID();
    EXPECT_THAT(made, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(engine::Preferences::GetString("QuillfenUID"), made);
    // Replacing the stored id shows that InitUID looks there first: a second call that made a
    // fresh id would not return "kept".
    engine::Preferences::SetString("QuillfenUID", "kept");
    KavoGame::Stat::InitUID();
    EXPECT_EQ(KavoGame::Stat::GetUID(), "kept");

    const int32_t boss = KavoGame::Stat::IsRPG2Boss();
    EXPECT_EQ(engine::Preferences::GetInt("RPG2Boss", -1), boss);
    EXPECT_FALSE(engine::Preferences::HasKey("ABTest")) << "each group has its own key";
}

}  // namespace
}  // namespace kavo::test
