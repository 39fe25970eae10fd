#include <gtest/gtest.h>

#include "fight/client.h"
#include "fight/core/c_global_common_mgr.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/client_init.h"
#include "fight/ui/bridge/util_fg_notify_lua.h"
#include "support/engine_test.h"
#include "ui/framework/bus/msg_manager.h"

namespace kavo::test {
namespace {

class ScriptBridge : public EngineTest {
protected:
    ScriptBridge() { Listen(); }
    void Listen() {
        MsgManager::SetMsgToLuaCbk(
            [this](std::string key, std::string text) { m_notices.push_back(key + "=" + text); });
    }
    static void Advance(int32_t ms) {
        for (int32_t t = 0; t < ms; t += CFrameTimeMgr::kStepMs)
            CFrameTimeMgr::CreateInstance(true)->Advance();
    }
    std::vector<std::string> m_notices;
};

TEST_F(ScriptBridge, AnAreaFightRequestIsAnsweredOnceAfterARestartRegisteredTheHandlersAgain) {
    ClientInit::InitListener();
    MsgManager::UnInit();
    Listen();
    ClientInit::InitListener();
    MsgManager::Broadcast("user:action_show_areafight", {{"str", Value("{\"area\":3}")}});
    Advance(2950);
    EXPECT_TRUE(m_notices.empty());
    Advance(64);
    EXPECT_EQ(m_notices, (std::vector<std::string>{"MainCity:OnRegionCheckpointFight={\"area\":3}"}));
}

TEST_F(ScriptBridge, ARecruitOutsideTheKnownIdsIsLoggedAndStillAnsweredWithItsNumbers) {
    ClientInit::InitListener();
    MsgManager::Broadcast("SLGMainCity:action_recruit_building",
                          {{"str", Value(R"({"m_pos": 4, "m_id": 199, "m_building_id": 12})")}});
    EXPECT_TRUE(m_log.Contains("救援副本id未配置 默认播放中"));
    Advance(6016);
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0], R"(MainCity:OnCopyRecruitFight={"m_id":199,"m_pos":4,"m_building_id":12})");
}

TEST_F(ScriptBridge, ACastleLevelThatIsNoNumberIsStoredAsMinusOne) {
    ClientInit::InitListener();
    MsgManager::Broadcast("SLGMainCity:action_receive_autofight_castlelev", {{"str", Value("12")}});
    EXPECT_EQ(CGlobalCommonMgr::AutoFightCastleLev, 12);
    MsgManager::Broadcast("SLGMainCity:action_receive_autofight_castlelev", {{"str", Value("")}});
    EXPECT_EQ(CGlobalCommonMgr::AutoFightCastleLev, -1);
}

}  // namespace
}  // namespace kavo::test
