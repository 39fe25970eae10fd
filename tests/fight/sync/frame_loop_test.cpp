/*
 * Steps a fight through its frame loop and checks in which frame an input reaches the hero and how
 * much time the timers gain. Inputs take two paths: SendMessage in a single-player fight, and
 * bundles given to AddServerFrameMsg in a fight fed by a server. The fight, the network and the
 * timers are process-wide singletons, so a test that needs a fight calls StartFight first. The
 * FightHost fixture lets the engine clock drive the loop instead of calling FixedUpdate itself,
 * which brings in the time scale and pausing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fight/host/client.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_manager.h"
#include "game_support/game_test.h"
#include "platform/engine/clock.h"
#include "support/log_capture.h"
#include "tests/fight/sync/fight_test_support.h"

namespace kavo {
namespace {

using KavoGame::FspGameKey;
using KavoGame::Vector2d;
using testing::ElementsAre;
using testing::Pair;

/// An input whose receipt files a stop for the same hero.
struct StopOnReceipt final : KavoGame::NetMessageOf<StopOnReceipt, FspGameKey::FspPlayerMove, 17> {
    bool IsFspMessage() const override { return true; }
    bool OnRecv() override {
        // This runs while a frame's inputs are being handled, so the stop is filed for the
        // following frame, not the current one.
        BattleNetRunTime::CreateInstance(true)->SendMessage(test::Stop(0));
        return true;
    }
};

void Steps(int count) {
    for (int i = 0; i < count; ++i)
        GameServerManager::Instance()->FixedUpdate();
}

TEST(FrameLoop, AnInputFiledInAFrameRunsInTheNextOneAndInputsOfOneStepKeepTheirOrder) {
    const auto hero = test::StartFight();
    BattleNetRunTime& net = *BattleNetRunTime::CreateInstance(true);
    net.SendMessage(test::Move(0, Vector2d::FromInts(1, 0)));
    net.SendMessage(std::make_shared<StopOnReceipt>());
    net.SendMessage(test::Move(0, Vector2d::FromInts(0, 1)));
    net.SendMessage(test::Move(55, Vector2d::FromInts(0, 1)));
    Steps(3);
    // The sender of the stop sits between the two moves, yet the stop is noted after both: they
    // run in frame 1, where it is filed, and it runs in frame 2.
    EXPECT_THAT(hero->m_log, ElementsAre(Pair(1, CmdFspEnum::eFspMove), Pair(1, CmdFspEnum::eFspMove),
                                         Pair(2, CmdFspEnum::eFspStopMove)))
        << "an unknown creature makes its input do nothing";
    // The first direction noted is that of the first move sent, which the log of kinds alone could
    // not show.
    EXPECT_EQ(hero->m_dirs.front(), Vector2d::FromInts(1, 0));
    EXPECT_EQ(GameServerManager::Instance()->Context()->currentFrameIndex, 3);
}

TEST(FrameLoop, ARotationGoesOutOnlyWhileTheCreatureTakesMoves) {
    const auto hero = test::StartFight();
    const Vector2d facing = hero->GetDir();
    const Vector2d west = Vector2d::FromInts(-1, 0);
    // If the hero already faced west, the checks below could not tell a rotation that was applied
    // from one that was held back.
    ASSERT_NE(facing, west);
    hero->EnableMoveLogic(false);
    hero->SendRotationMessage(CmdFspLogicRotation(west, false, true));
    // Three steps are more than a filed input needs to run, so an unchanged facing means that the
    // rotation was dropped and not merely late.
    Steps(3);
    EXPECT_EQ(hero->GetDir(), facing);
    hero->EnableMoveLogic(true);
    hero->SendRotationMessage(CmdFspLogicRotation(west, false, true));
    Steps(3);
    EXPECT_EQ(hero->GetDir(), west);
}

TEST(FrameLoop, TheWorldAdvancesOnlyFromTheControlStartAndTimersThenGainTwiceAFrame) {
    // Joined under way: the control start comes from the peers, not from the level's arrival.
    GameServerManager::Instance()->SetGameInitState(7);
    test::StartFight();
    CFrameTimeMgr& timers = *CFrameTimeMgr::Instance();
    // The duration lies far beyond the 192 ms gained here, so the timer stays registered and its
    // curTime can be read throughout.
    const FrameTimerHandle timer = timers.RegisterEvent(100000, [] {});
    Steps(2);
    // Without control a step advances the timers once: 2 × 32 ms = 64.
    EXPECT_EQ(timers.GetEventData(timer)->curTime, 64);
    KavoGame::FspControlStart().OnRecv();
    EXPECT_TRUE(GameServerManager::Instance()->Context()->isBeignControl);
    Steps(2);
    // With control a step adds 32 ms twice, so two steps add 2 × 64 = 128.
    EXPECT_EQ(timers.GetEventData(timer)->curTime, 64 + 128);
}

TEST(FrameLoop, ServerFramesBecomeEveryOtherClientFrameUpToTheLockedFrame) {
    const auto hero = test::StartFight(1);
    KavoGame::FSPManager& frames = *GameServerManager::Instance()->GetFSPManager();
    EXPECT_EQ(frames.GetClientLockedFrame(), 1);

    auto bundle = std::make_shared<KavoGame::FspPlayerFrame>();
    // Server frame n becomes client frame 2n, so 0, 1 and 2 land on 0, 2 and 4. The locked frame
    // is one past the newest: 2 × 2 + 1 = 5.
    for (const int32_t id : {0, 1, 2}) {
        auto frame = std::make_shared<KavoGame::FSPFrame>();
        frame->frameId = id;
        frame->vkeys.push_back(test::Move(0, Vector2d::FromInts(id, 0)));
        bundle->m_listframe.push_back(frame);
    }
    GameServerManager::Instance()->AddServerFrameMsg(bundle);
    EXPECT_THAT(hero->m_log, ElementsAre(Pair(0, CmdFspEnum::eFspMove))) << "server frame 0 runs at once";
    EXPECT_EQ(frames.GetClientLockedFrame(), 5);
    EXPECT_EQ(frames.GetServerFrameID(), 2);
    EXPECT_TRUE(frames.GetReplayFspFrameMap().Contains(2));
    EXPECT_TRUE(frames.GetReplayFspFrameMap().Contains(4));

    // Twelve steps are well over what frames up to 4 need, so the index rests there for want of
    // frames, not of time.
    Steps(12);
    EXPECT_EQ(frames.GetCurrentFrameIndex(), 4) << "frames run up to the newest; the odd one after it waits";
    EXPECT_THAT(hero->m_log, ElementsAre(Pair(0, CmdFspEnum::eFspMove), Pair(2, CmdFspEnum::eFspMove),
                                         Pair(4, CmdFspEnum::eFspMove)));

    test::LogCapture log;
    // A control start is not a frame bundle, so it is refused with a log line.
    GameServerManager::Instance()->AddServerFrameMsg(KavoGame::FspControlStart::CreateMessage());
    EXPECT_TRUE(log.Contains("错误的消息进入桢消息"));
    auto again = std::make_shared<KavoGame::FspPlayerFrame>();
    // Server frame 1 maps to client frame 2, which is already known. The repeat is logged and its
    // move does not run again, so the hero's log stays at three entries.
    again->m_listframe.push_back(bundle->m_listframe[1]);
    GameServerManager::Instance()->AddServerFrameMsg(again);
    EXPECT_TRUE(log.Contains("m_FrameBuffer.ContainsKey AddServerFrameUnit frameId=2"));
    EXPECT_EQ(hero->m_log.size(), 3u);
}

TEST(FrameLoop, TheSpeedRuleBuffersWhenDryAndCatchesUpWhenBehind) {
    struct Case {
        int32_t newest;
        int32_t current;
        int32_t speed;
    };
    // The distance from the current to the newest frame sets the speed: 0 stops and buffers, 1
    // plays normally, 3 gives speed 2, and 102 gives 32.
    for (const Case c : {Case{10, 10, 0}, Case{13, 10, 2}, Case{112, 10, 32}, Case{11, 10, 1}}) {
        // A new controller for each case keeps the buffering state of one from reaching the next.
        KavoGame::FSPFrameController controller;
        controller.Start();
        controller.m_AutoBuffCnt = 15;
        controller.AddNewFrameId(c.newest);
        EXPECT_EQ(controller.GetFrameSpeed(c.current), c.speed) << c.newest << " - " << c.current;
        EXPECT_EQ(controller.IsInSpeedUp(), c.speed > 1);
        EXPECT_EQ(controller.m_IsInBuffing, c.speed == 0);
    }
}

struct FightHost : test::GameTest {
    // The order matters: the client must exist before the fight, and the timer is registered after
    // StartFight because a start discards earlier timers. The control start makes played frames
    // advance the timers twice.
    void SetUp() override {
        m_host = Build(R"({"name": "FightGame", "components": [{"type": "Client"}]})");
        ASSERT_TRUE(Client::Inst());
        m_hero = test::StartFight();
        KavoGame::FspControlStart().OnRecv();
        m_timer = CFrameTimeMgr::Instance()->RegisterEvent(10000000, [] {});
    }
    int32_t Frame() const { return GameServerManager::Instance()->GetFSPManager()->GetCurrentFrameIndex(); }
    // Valid only while m_timer is registered, since GetEventData gives null for a handle that is
    // gone. The long duration set in SetUp keeps it alive.
    int32_t TimerTime() const { return CFrameTimeMgr::Instance()->GetEventData(m_timer)->curTime; }

    Ref<Node> m_host;
    std::shared_ptr<test::RecordingHero> m_hero;
    FrameTimerHandle m_timer;
};

TEST_F(FightHost, APlainPauseStopsOnlyTheFramesAndAForcedOneAlsoTheTimers) {
    std::vector<bool> heard;
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::PauseGame,
                                               [&](const FGEventArg& paused) { heard.push_back(paused.AsBool()); });
    RunFor(0.32);
    const int32_t frames = Frame();
    // 0.32 s holds ten steps of 32 ms; the bound of nine allows for one that falls outside the
    // run.
    EXPECT_GE(frames, 9);
    EXPECT_EQ(TimerTime(), frames * 64) << "in control each played frame advances the timers twice";

    GameServerManager& logic = *GameServerManager::Instance();
    // The first argument pauses or resumes, and the second forces. Unforced, the time scale stays
    // 1, so fixed steps go on while the frame index stands still.
    logic.PauseOrResume(true, false);
    EXPECT_TRUE(logic.IsPause());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    const int32_t timer_at_pause = TimerTime();
    RunFor(0.32);
    EXPECT_EQ(Frame(), frames);
    EXPECT_GT(TimerTime(), timer_at_pause) << "the fixed steps still advance the timers";

    logic.PauseOrResume(true, true);
    // At time scale 0 no fixed steps come, which is what holds the timers as well.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    const int32_t timer_at_force = TimerTime();
    RunFor(0.32);
    EXPECT_EQ(Frame(), frames);
    EXPECT_EQ(TimerTime(), timer_at_force);

    // An unforced resume also undoes the forced pause and restores the time scale.
    logic.PauseOrResume(false, false);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    RunFor(0.32);
    EXPECT_GT(Frame(), frames);
    // Forcing a pause on a fight that is already paused raises the event again, hence two true
    // values before the false.
    EXPECT_THAT(heard, ElementsAre(true, true, false));
}

}  // namespace
}  // namespace kavo
