/*
 * Tests the services that run a fight's stage: the sequence of shots, the events they trigger,
 * scene objects, time scale, screen fades, sprite sheets and timeline frames. Shots and events
 * meet through a serial number: a batch of events reports completions under its serial, and the
 * shot manager counts them until the start or end of a shot is settled. Nothing runs in real time;
 * the tests drive ticks, logic frames and tween steps by hand, so the expected values are exact
 * counts. The managers are reached as single instances, so fixtures and tests set the state they
 * depend on before using them.
 */
#include <gtest/gtest.h>

#include "fight/core/c_map.h"
#include "fight/core/fight_session.h"
#include "fight/core/game_event_mgr.h"
#include "fight/core/game_shot_mgr.h"
#include "fight/fight_tables_support.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/game_server_manager.h"
#include "fight/view/stage/mask_mgr.h"
#include "fight/view/stage/scene_event_manager.h"
#include "fight/view/stage/time_scale_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "fight/view/stage/ui_mat_animation.h"
#include "fight/view/stage/video_mgr.h"
#include "fight/view/views/views_fixture.h"
#include "game_support/game_test.h"
#include "platform/canvas/image.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/clock.h"
#include "platform/tween/tween.h"

namespace kavo::test {
namespace {

using KavoGame::GameShotCSV;

// Builds a row of stage 5, the stage the Shots fixture initialises. Condition 0 is met at once, so
// such a shot passes through its states without waiting. LateShots uses the same rows under stages
// 3 and 4, where the stage given to Init decides the outcome.
GameShotCSV Shot(int32_t waveId, int32_t condition = 0, std::string arg = {}) {
    return {.StageId = 5, .WaveId = waveId, .CompleteContionalId = condition, .CompleteArg = std::move(arg)};
}

// Puts a server context into the session before the shot manager is initialised, and records in
// m_over the id passed on when the whole sequence ends.
class Shots : public GameTest {
protected:
    Shots() {
        m_context->currentFrameIndex = 100;
        FightSession::Current().m_server.context = m_context;
        m_shots.Init(5);
        m_shots.SetAllShotOverHandler([this](int32_t last) { m_over.push_back(last); });
    }
    // The session outlives the fixture and would otherwise keep this test's context for the next
    // one.
    ~Shots() override { FightSession::Current().m_server.context = nullptr; }

    std::shared_ptr<GameServerContext> m_context = std::make_shared<GameServerContext>();
    GameShotMgr& m_shots = *GameShotMgr::CreateInstance(false);
    std::vector<int32_t> m_over;
};

TEST_F(Shots, AShotThatCompletesAtOnceTakesSixTicksAndTheNextStartsOnTheSeventh) {
    m_shots.SetShots({Shot(9), Shot(3), Shot(9, 5)});
    std::vector<int32_t> order;
    // Packs id and condition into one number: the input 9, 3, 9 with condition 5 becomes 30, 90,
    // 95 once sorted. The two shots with id 9 differ only in the last digit, which shows whether
    // they kept their order.
    for (const GameShotCSV& row : m_shots.Run().CurGameShots)
        order.push_back(row.WaveId * 10 + row.CompleteContionalId);
    EXPECT_EQ(order, (std::vector<int32_t>{30, 90, 95})) << "stable for equal ids";

    m_shots.BeginShot();
    using enum GameShotState;
    // One tick moves the shot one state on, so five ticks end in Idle with shot 3 still current.
    for (const GameShotState expected : {StartEventBegin, GameShotTransition, GameShotCheck, EndEventCheck, Idle}) {
        m_shots.Tick(0);
        EXPECT_EQ(m_shots.CurShot()->State, expected);
        EXPECT_EQ(m_shots.GetCurShotID(), 3);
    }
    // The sixth tick leaves Idle and selects the next shot, which stays in None until the tick
    // after.
    m_shots.Tick(0);
    EXPECT_EQ(m_shots.GetCurShotID(), 9);
    EXPECT_EQ(m_shots.GetPreShotID(), 3);
    EXPECT_EQ(m_shots.CurShot()->State, None);
    // Six ticks of 32 ms make 192 ms, although Tick is passed 0; changing shots does not reset the
    // sum.
    EXPECT_EQ(m_shots.DurationTime(), 6 * 32);

    // Two shots remain at six ticks each, so twelve ticks reach the end exactly.
    for (int32_t tick = 0; tick < 12; ++tick)
        m_shots.Tick(0);
    EXPECT_EQ(m_over, std::vector<int32_t>{9}) << "the last shot's id";
    EXPECT_TRUE(m_shots.CurShotsOver());
    EXPECT_EQ(m_shots.Run().m_CurShotIndex, 0);
    // Ticking on after the end must not report it a second time.
    m_shots.Tick(0);
    EXPECT_EQ(m_over.size(), 1u);
}

TEST_F(Shots, CompletionsArrivingBeforeTheirBatchAreCountedAndLateOnesForAnOldShotAreDropped) {
    m_shots.SetShots({Shot(1), Shot(2)});
    m_shots.BeginShot();
    // Events can complete inside the call that triggers them, before the caller knows how many to
    // wait for. Two completions for serial 7 are therefore kept until the batch is registered.
    m_shots.OnInnerEventComplete(7);
    m_shots.OnInnerEventComplete(7);
    // The arguments are serial, shot id, 0 for start or 1 for end, and the number of completions
    // awaited. Both are already in, so the start is settled at once and no entry stays in the
    // dictionary.
    m_shots.SetWaitCompleteInfo(7, 1, 0, 2, nullptr);
    EXPECT_TRUE(m_shots.CurShot()->IsStartTriggered);
    EXPECT_EQ(m_shots.Run().waitCompleteDic.size(), 0u);

    m_shots.SetWaitCompleteInfo(8, 1, 1, 3, nullptr);
    m_shots.OnInnerEventComplete(8);
    m_shots.OnInnerEventComplete(8);
    EXPECT_FALSE(m_shots.CurShot()->IsEndTriggered);
    m_shots.OnInnerEventComplete(8);
    EXPECT_TRUE(m_shots.CurShot()->IsEndTriggered);

    m_shots.PlayShot(2);
    // A batch awaiting 0 completions would be settled immediately, so only the mismatch of shot
    // ids keeps shot 2 from being marked as started.
    m_shots.SetWaitCompleteInfo(9, 1, 0, 0, nullptr);
    EXPECT_FALSE(m_shots.CurShot()->IsStartTriggered) << "shot 1 is no longer current";

    // Clearing a shot that is not current leaves the current one in place.
    m_shots.ClearShot(1);
    EXPECT_EQ(m_shots.GetCurShotID(), 2);
    m_shots.JumpToEnd();
    // A jump reports -1 instead of a shot id, so a handler can tell it from a sequence that ran to
    // its last shot.
    EXPECT_EQ(m_over, std::vector<int32_t>{-1});
    EXPECT_FALSE(m_shots.PlayShot(4));
}

TEST_F(Shots, TimedConditionsCountTheFrameSyncManagersFramesAndALimitBelowOneMeansNone) {
    GameServerManager& logic = *GameServerManager::Instance();
    logic.StartSLG();
    const auto frames = [&](int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            logic.FixedUpdate();
    };
    DefaultContionalHelper helper;
    const auto make = [&](int32_t type, std::string arg) {
        return helper.CreateCondtion(1, type, arg.empty() ? std::vector<std::string>{} : std::vector{arg});
    };
    frames(10);
    // A server frame numbered 0 sets the logic's own count back; the frame-sync manager's goes on.
    auto zero = std::make_shared<KavoGame::FSPFrame>();
    zero->frameId = 0;
    logic.GetFSPManager()->AddServerFrameUnit(zero);
    // The two counters must differ by ten frames here; a condition that mixed them would be 320 ms
    // out.
    ASSERT_EQ(GameServerManager::CurrentFrameIndex(), 0);
    ASSERT_EQ(GameServerManager::SyncFrameIndex(), 10);

    // Time counts from the creation of the condition, not from the first check: duration is first
    // asked after 93 frames and still holds one frame later.
    const GameConditionalPtr duration = make(1, "3000");
    const GameConditionalPtr noArgument = make(1, "");
    std::vector<GameConditionalPtr> limited;
    // Zero, negative, empty and non-numeric limits all mean no limit, so none of these may hold
    // after 94 frames.
    for (const std::string arg : {"0", "-5", "", "soon"})
        limited.push_back(make(4, arg));
    // No frame has passed yet, and an elapsed time of 0 does not satisfy a duration of 0; it takes
    // one more frame.
    EXPECT_FALSE(noArgument->IsMathConditional());
    frames(1);
    EXPECT_TRUE(noArgument->IsMathConditional()) << "a missing argument is 0";
    // With the frame above this makes 93 frames, 93 * 32 = 2976 ms, just short of 3000. The next
    // frame gives 94 * 32 = 3008.
    frames(92);
    EXPECT_FALSE(duration->IsMathConditional()) << "2976 ms";
    frames(1);
    EXPECT_TRUE(duration->IsMathConditional()) << "3008 ms";
    for (const GameConditionalPtr& limit : limited)
        EXPECT_FALSE(limit->IsMathConditional());

    EXPECT_TRUE(make(42, "")->IsMathConditional());
    // Type 100 does not depend on time: it holds back until the wait trigger of the shot manager
    // is switched off.
    const GameConditionalPtr wait = make(100, "");
    EXPECT_FALSE(wait->IsMathConditional());
    m_shots.SetWaitTrigger(false);
    EXPECT_TRUE(wait->IsMathConditional());
    logic.Stop();
}

/// A fight whose hero has its model, for the shots that change its animations.
class LateShots : public FightViews {};

TEST_F(LateShots, TheMastersFirstSkillTakesItsLateAnimationFromALateShotOfStagesThreeAndFour) {
    ASSERT_TRUE(Start());
    const std::shared_ptr<BattleEntity> model = ModelOf(*LoadedHero());
    const int32_t skill = CPlayerMgr::GetMaster()->GetSkillIdByIndex(0);
    ASSERT_NE(skill, 0);
    GameShotMgr& shots = *GameShotMgr::CreateInstance(false);
    // The last shot would end this fight.
    shots.SetAllShotOverHandler(nullptr);
    // The cases sit on both sides of the boundary: index 2 is the first late one in stage 3, index
    // 10 in stage 4, and stage 5 has none.
    struct Case {
        int32_t stage;
        int32_t index;
        bool late;
    };
    for (const Case c :
         {Case{3, 1, false}, {3, 2, true}, {3, 11, true}, {4, 9, false}, {4, 10, true}, {5, 11, false}}) {
        // Clears the replacement, so that the 107 set by stage 3 at 11 cannot show up in the case
        // of stage 4 at 9.
        model->ReplaceSkillAnimId(0, 0);
        shots.Init(c.stage);
        shots.SetShots(std::vector<GameShotCSV>(12, Shot(1)));
        shots.Run().m_CurShotIndex = c.index;
        shots.PlayNext();
        // Without a replacement the lookup returns the animation id it was given, here 1.
        EXPECT_EQ(model->GetReplacedAnimId(skill, 1), c.late ? 107 : 1) << c.stage << " at " << c.index;
    }
    shots.Init(5);
}

// The columns are stage, event id, kind of event and argument. Event 3 names spawner 77 and event
// 4 a scene event, neither of which exists in these tests.
const std::string kEvents = CsvText(4, {"5,1,50,注意", "5,2,0,x", "5,3,1,77", "5,4,40,"});

// Loads the event rows and a map of stage 5, then records two separate things: serials reported as
// complete in m_completed, and event ids raised through the event system in m_raised.
class Events : public GameTest {
protected:
    Events() {
        LoadTables({{KavoGame::eAC_CsvGameEventCfg, kEvents}});
        CMapMgr::Create<CMap>(5, 5);
        m_events.Init();
        FG_EventSystemMgr::Instance()->AddListener(
            FG_GameEvent::EventID, [this](const FGEventArg& id) { m_raised.push_back(id.To<int32_t>()); });
    }
    ~Events() override { CMapMgr::Destroy(); }

    GameEventComplete Note() {
        return [this](int32_t serial) { m_completed.push_back(serial); };
    }

    GameEventMgr& m_events = *GameEventMgr::CreateInstance(false);
    std::vector<int32_t> m_completed;
    std::vector<int32_t> m_raised;
};

TEST_F(Events, ABatchSendsTheEventsThatHaveRowsAndEachCompletesOnce) {
    // Id 9 has no row and 0 is skipped, leaving 1 and 2. The result equals the number of
    // completions, which is what a waiting caller has to count.
    EXPECT_EQ(m_events.TriggerGameEvents(7, 1, std::vector<int32_t>{1, 9, 0, 2}, Note()), 2);
    EXPECT_EQ(m_log.Count("EventId 9 is Not Exist"), 1);
    EXPECT_EQ(m_completed, (std::vector<int32_t>{7, 7}));
    EXPECT_EQ(m_raised, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(m_log.Contains("触发了测试事件 事件id=2  x"));

    m_completed.clear();
    // An empty batch still returns 1 and completes once, so a caller waiting on serial 8 is not
    // left hanging. Even the single event 0 below, which returns false, reports its completion.
    EXPECT_EQ(m_events.TriggerGameEvents(8, 1, std::vector<int32_t>{}, Note()), 1);
    EXPECT_EQ(m_events.TriggerGameEvents(9, 1, std::string_view("1;0;zz"), Note()), 1);
    EXPECT_FALSE(m_events.TriggerGameEvent(10, 1, 0, Note()));
    EXPECT_EQ(m_completed, (std::vector<int32_t>{8, 9, 10}));
}

TEST_F(Events, AMissingSpawnerOrSceneEventRowIsLoggedAndStillCompletes) {
    // Failed lookups count as sent and complete like the others; otherwise one bad row would hold
    // up the whole shot.
    EXPECT_EQ(m_events.TriggerGameEvents(3, 1, std::vector<int32_t>{3, 4}, Note()), 2);
    EXPECT_TRUE(m_log.Contains("刷怪点不存在 stage=5 id=77"));
    EXPECT_TRUE(m_log.Contains("场景事件不存在4"));
    EXPECT_EQ(m_completed, (std::vector<int32_t>{3, 3}));
}

TEST_F(Events, SceneEventsSwitchObjectsAndPlayAnimatorStatesByName) {
    AddResource("door.controller.json", R"({"states": [{"name": "shut"}, {"name": "open"}]})");
    const Ref<Node> scene = Build(R"({"name": "level", "children": [
        {"name": "Door", "components": [{"type": "Animator", "controller": "door"}]}, {"name": "Lamp"}]})");
    const Ref<Node> door = scene->Find("Door");
    door->SetActive(false);
    const Ref<Node> holder = Node::Create("events");
    // The holder stays inactive while the lists are filled, because the manager registers itself
    // and checks for duplicate names on activation.
    holder->SetActive(false);
    const Ref<SceneEventManager> events = holder->AddComponent<SceneEventManager>();
    events->eventObjs = {scene->Find("Lamp"), scene->Find("Lamp")};
    events->eventAnims = {door->GetComponent<engine::Animator>()};
    holder->SetActive(true);
    EXPECT_EQ(SceneEventManager::Instance(), events);
    EXPECT_TRUE(m_log.Contains("场景事件绑定物体名字Lamp重复"));

    events->TriggerSceneEvent("Lamp", 0, "false");
    EXPECT_FALSE(scene->Find("Lamp")->ActiveSelf());
    events->TriggerSceneEvent("Lamp", 0, "maybe");
    EXPECT_TRUE(m_log.Contains("场景事件激活物体 参数maybe错误"));
    // The object is switched on before the state is looked up, so Door becomes active even though
    // jump does not exist.
    events->TriggerSceneEvent("Door", 1, "jump");
    EXPECT_TRUE(door->ActiveSelf());
    EXPECT_TRUE(m_log.Contains("场景事件 动画物体Door不存在动画jump"));
    events->TriggerSceneEvent("Door", 1, "open");
    // The animator needs a step before its current state shows the requested one.
    Step();
    EXPECT_TRUE(door->GetComponent<engine::Animator>()->CurrentState().IsName("open"));
}

using StageServices = GameTest;

TEST_F(StageServices, SlowMotionLengthensTheFixedStepAndRefusesAScaleOfZero) {
    engine::Time::SetFixedDeltaTime(0.032f);
    TimeScaleMgr& scale = *TimeScaleMgr::CreateInstance(false);
    scale.Init();
    // The fixed step is divided by the scale: 0.032 / 0.2 = 0.16. A scale of 0 would divide by
    // zero, and the refused values must leave the last valid scale in force.
    scale.SetTimeScale(0.2f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.16f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
    for (const float refused : {0.0f, -1.0f, std::numeric_limits<float>::infinity()}) {
        scale.SetTimeScale(refused);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f) << refused;
    }
    scale.TweenTimeScale(1, 0.5f, 0.7f, tween::Ease::Linear);
    // 1.2 seconds cover the 0.5 and 0.7 passed above, so the tween has reached its target and the
    // fixed step is back at its base value.
    tween::Step(1.2f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.032f);
}

TEST_F(StageServices, ANewFadeCancelsTheRunningOneAndStartsFromItsOwnEnd) {
    const Ref<Node> root = Node::Create("ui_root");
    const Ref<Node> node = Node::Create("VideoMask");
    node->SetParent(root);
    const Ref<canvas::Image> image = node->AddComponent<canvas::Image>();
    node->SetActive(false);
    MaskMgr& mask = *MaskMgr::CreateInstance(false);
    mask.Init();
    int32_t first = 0, second = 0;
    mask.ShowFadeInEffect([&] { ++first; }, 1);
    // Stops the fade-in at an alpha of about 0.454, far from the opaque value at which the
    // fade-out begins. A fade-out that continued from there could not pass the check for 0.98.
    tween::Step(0.3f);
    EXPECT_NEAR(image->GetColor().a, std::sin(0.3f * 3.14159265f / 2), 1e-4) << "out-sine";
    mask.ShowFadeOutEffect([&] { ++second; }, 1);
    tween::Step(0.01f);
    EXPECT_GT(image->GetColor().a, 0.98f);
    tween::Step(2);
    // A cancelled fade never calls its callback, so code that relies on it must not expect both.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(node->ActiveSelf()) << "shown and clear";
    EXPECT_EQ(image->GetColor(), Color(0, 0, 0, 0));
    mask.ShowBlackMask();
    EXPECT_EQ(image->GetColor(), Color(0, 0, 0, 1));
    mask.HideMask();
    EXPECT_FALSE(node->ActiveSelf());

    // The video manager serves the scripts' fades on first use, also in a scene without video players.
    VideoMgr& video = VideoMgr::Get();
    EXPECT_TRUE(video.isEditorMode);
    // Both managers work on the same image, so a fade started through either one changes what the
    // other shows.
    EXPECT_EQ(video.Mask().Image(), image);
    int32_t faded = 0;
    video.ShowFadeInEffect([&] { ++faded; }, 1);
    tween::Step(1.5f);
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(image->GetColor(), Color(0, 0, 0, 1));
}

TEST_F(StageServices, SpriteSheetsTakeTheirColumnsFromTheName) {
    const std::vector<std::pair<std::string, int32_t>> cases = {{"fx_fire@8", 8}, {"fx_fire", 1}, {"fx_fire@0", 1},
                                                                {"a@b@3", 3},     {"@-2", 1},     {"9", 9}};
    // The count is the number after the last @. A missing, zero or negative number gives 1, so the
    // result can serve as a divisor.
    for (const auto& [name, columns] : cases)
        EXPECT_EQ(KavoGame::UIMatAnimation::ColumnCount(name), columns) << name;
    EXPECT_FALSE(KavoGame::UIMatAnimation::Get(nullptr));
    const Ref<Node> item = Node::Create("item");
    const Ref<KavoGame::UIMatAnimation> animation = KavoGame::UIMatAnimation::Get(item);
    // The first call adds the component to the node and later calls return that same one; a null
    // node gives null.
    EXPECT_EQ(KavoGame::UIMatAnimation::Get(item), animation);
    animation->SetAnimTexture("fx_fire@8");
    EXPECT_TRUE(m_log.Contains("UIMatAnimation Material created error !"));
}

TEST(TimelineFrames, BecomeWholeMillisecondsAtSixtyFramesASecond) {
    // Milliseconds are frames * 1000 / 60, rounded down: 1 frame is 16.67 and becomes 16. Rounding
    // a single frame first would turn 90 frames into 1440 instead of 1500.
    for (const auto [frames, ms] : {std::pair{90, 1500}, {1, 16}, {60, 1000}, {30, 500}, {0, 0}})
        EXPECT_EQ(TimelineManager::Frame2MilliSecond(frames), ms) << frames;
}

}  // namespace
}  // namespace kavo::test
