#include "fight/sync/stat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fight/client.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"
#include "platform/engine/preferences.h"
#include "services/services_test.h"
#include "support/engine_test.h"

namespace kavo::test {
namespace {

using KavoGame::StatEvent;

using Funnel = ServicesTest;

TEST_F(Funnel, TheTutorialsControlStartReachesTheAttributionServiceByItsStepName) {
    GameServerManager::Instance()->InitServerLogic();
    KavoGame::PVPStartParam param;
    param.gameParam.mapId = 3;
    GameServerManager::Instance()->Start(param);
    KavoGame::FspControlStart().OnRecv();
    EXPECT_THAT(Calls("attribution"), ElementsAre(HasSubstr(R"(["GuideLog","[NewHandTrack][LOADING_END]"])")));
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

using FunnelKeys = EngineTest;

TEST_F(FunnelKeys, KeysAndGroupsFollowTheirStoredValues) {
    EXPECT_EQ(KavoGame::Stat::GetKey(StatEvent::RPG2_LOADING_BEGIN), "statIndex_41");
    EXPECT_FALSE(KavoGame::Stat::BTestStatEventDelayTime().Contains(StatEvent::VIDEO1_SHOT1_MASK));
    const int32_t group = KavoGame::Stat::GetABTest();
    EXPECT_EQ(engine::Preferences::GetInt("ABTest", -1), group);
    EXPECT_EQ(KavoGame::Stat::GetABTest(), group);
}

}  // namespace
}  // namespace kavo::test
