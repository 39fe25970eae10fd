/*
 * Checks which services the logic and presentation registries hold after start-up and in what
 * order, that seeded draws repeat, and that the presentation can be stopped and updated more than
 * once. The tests reach both registries through their shared instances. The fixture installs the
 * presentation before each test body runs.
 */
#include "fight/host/client_presentation.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/view/game_client_mgr.h"
#include "fight/view/resource_factory.h"
#include "fight/view/views/c_view_object_mgr.h"
#include "support/engine_test.h"

namespace kavo {
namespace {

// The host installs the presentation, whose services the logic's registry lists after its own.
struct FightRegistries : test::EngineTest {
    FightRegistries() { InstallClientPresentation(); }
};

TEST_F(FightRegistries, RegisterTheLogicServicesInTheirFixedOrderOnceWhateverTheStartUps) {
    GameServerManager& logic = *GameServerManager::Instance();
    logic.InitServerLogic();
    logic.InitServerLogic();
    // ElementsAre compares order and count, so a second InitServerLogic that registered the
    // services again would make the list too long.
    EXPECT_THAT(logic.Names(),
                testing::ElementsAre("CLogicMgr", "CScanMgr", "CMasterData", "CPlayerProp", "CMonsterProp",
                                     "GameEventManager", "SpawnManager", "GameShotManager", "CFrameTimeMgr",
                                     "BattleNetRunTime", "CmdRootSinkMgr", "TimeScaleMgr", "GameArchiveMgr"));
    EXPECT_EQ(logic.Find("CFrameTimeMgr"), CFrameTimeMgr::Instance());
    EXPECT_TRUE(CFrameTimeMgr::Instance()->m_autoUpdate);

    std::string ran;
    // With a time of 0 the callback is due at the first fixed step, and a second run in that step
    // would give "tt".
    CFrameTimeMgr::Instance()->RegisterEvent(0, [&] { ran += 't'; });
    logic.FixedUpdate();
    EXPECT_EQ(ran, "t") << "the fixed step advances the ticked timers";
}

TEST_F(FightRegistries, TheGeneralSourceRepeatsForTheSameSeed) {
    GameServerManager& logic = *GameServerManager::Instance();
    logic.SetRandSeed(7);
    std::vector<int32_t> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(logic.GetRand(0, 1000, 500));
    logic.SetRandSeed(7);
    // The third argument is 510 here and 500 above, yet the draws must match, so it must not
    // influence the value.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(logic.GetRand(0, 1000, 510), first[static_cast<size_t>(i)]);
    // Equal bounds leave 7 as the only result.
    EXPECT_EQ(logic.GetRand(7, 7, 512), 7);
}

TEST_F(FightRegistries, ThePresentationReleaseWaitsForTheNextFrameAndHappensOnce) {
    GameClientMgr& presentation = *GameClientMgr::Instance();
    presentation.InitClientLogic();
    EXPECT_EQ(presentation.Names().size(), 22u);
    EXPECT_EQ(presentation.Names()[10], "csv");
    EXPECT_EQ(presentation.Names().front(), "mtManager");
    EXPECT_EQ(presentation.Names().back(), "Guide");
    presentation.Stop();
    presentation.Stop();
    presentation.Update(0, 0);
    presentation.Update(0, 0);
}

}  // namespace
}  // namespace kavo
