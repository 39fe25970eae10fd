/*
 * Plays cut-scenes inside a running fight, from the row in the timeline table to the moment the
 * actor, the fight and the music are given back. StageFlow packs the assets, loads the sample
 * tables from the source tree and starts the server logic together with the entity, sound, mask
 * and timeline managers; Start opens the fight and Frame drives them in a fixed order.
 * GuidedTimeline builds on it for the sequence that scripts place and step by guide ids, and
 * counts timer time instead of frames. The tests cover the normal course as well as time-outs,
 * clean-up in the middle, unknown rows and starts that fail. The managers are shared instances,
 * which is why the fixture takes them down in a set order.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "core/bus/msg_manager.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/config/tables/csv_list_resource.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/config/tables/timeline_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/game_shot_mgr.h"
#include "fight/host/client_init.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/dialogue/chat_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/frame/scene_switch.h"
#include "fight/ui/guide/game_archive_mgr.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/resources/fight_assets_fixture.h"
#include "fight/view/scene_mgr.h"
#include "fight/view/stage/mask_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "fight/view/views/c_view_object.h"
#include "fight/view/views/c_view_scene.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/timeline.h"
#include "platform/engine/render/camera.h"
#include "resources/audio/sound_manager.h"
#include "support/sounds.h"
#include "tools/packer/table_pack.h"

namespace kavo::test {
namespace {

using KavoGame::Vector2d;

// The path is built from the source folder given at build time, so the tests do not depend on the
// folder they are started from.
const std::filesystem::path kStage = std::filesystem::path(KAVO_SOURCE_DIR) / "tests/fight/config/tables/stage";

constexpr int32_t kStageMap = 1002;
constexpr int32_t kBoss = 9101;
constexpr int32_t kShotCutScene = 3;
constexpr int32_t kActingCutScene = 4;
constexpr int32_t kLateCutScene = 5;
/// Ends after a second of the six that its timeline, whose root stands away from the origin, plays.
constexpr int32_t kShortCutScene = 7;
/// Its first event pauses and goes on at once, its second pauses, its third would jump to frame 240.
constexpr int32_t kSelfContinuingCutScene = 6;
/// Starts at frame 90 of its timeline.
constexpr int32_t kLateStartCutScene = 8;
// Placed through PlayTimeLineByLua and kept among the script timelines, apart from the one
// cut-scene that pauses the fight.
constexpr int32_t kGuidedTimeline = 1027;
constexpr int32_t kStageMusic = 6101;
/// Its asset is not on the file server; its end dialogue is dialogue 1.
constexpr int32_t kDialogueCutScene = 1;
constexpr int32_t kEndDialogue = 1;

/// The sample stage's fight on map 1002 with its cut-scene assets: a timeline whose track walks the acting boss to
/// world (10.25, 0, -3.5) turned by 90.5 degrees within a second, a second timeline asset, the boss's model, the stage
/// music and the subtitle panel.
class StageFlow : public FightAssetsTest {
protected:
    // The resource table must be complete before Ready, the rows must be read before a fight can
    // start, and the mask node must stand before MaskMgr::Init.
    StageFlow() {
        const auto add = [this](int32_t id, std::string url, std::string type,
                                std::vector<std::pair<std::string, Bytes>> files) {
            const ResInfo entry{
                .nResID = id, .strUrl = url, .strName = std::string(AfterLast(url, "/")), .iType = type, .m_size = 100};
            for (const auto& [file, bytes] : files)
                AddFightBundle(entry, file, bytes);
            // A bundle with several files is entered once per file, so repeated entries are
            // dropped again. std::unique compares neighbours only, which is enough because the
            // files of one bundle are added one after another.
            m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                        [](const ResInfo& a, const ResInfo& b) { return a.nResID == b.nResID; }),
                            m_entries.end());
        };
        // The director does not play on awake, so it runs only when the timeline manager starts
        // it. Actors are hung under "Root", whose position therefore shifts the whole walk.
        const auto timeline = [](std::string name, std::string root = "[0, 0, 0]") {
            return R"({"name": ")" + name + R"(", "components": [
                {"type": "PlayableDirector", "asset": "tl_walk", "play_on_awake": false}],
                "children": [{"name": "Root", "position": )" +
                   root + R"(}, {"name": "cam", "components": [{"type": "Camera"}]}]})";
        };
        // The track is called "Boss" and lasts six seconds, but the clip below moves for one
        // second only: after that the actor stands at the end pose while the timeline runs on.
        const std::string walk = R"({"duration": 6, "tracks": [
            {"name": "Boss", "clips": [{"start": 0, "duration": 6, "clip": "walk"}]}]})";
        const std::string clip = R"({"length": 1, "tracks": [
            {"property": "Position", "x": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10.25}]},
                                     "z": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": -3.5}]}},
            {"property": "Rotation", "y": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90.5}]}}]})";
        add(340000021, "tl/tl_stage", "timelineInfo",
            {{"tl_stage.node.json", timeline("tl_stage")}, {"tl_walk.timeline.json", walk}, {"walk.clip.json", clip}});
        add(340000022, "tl/tl_late", "timelineInfo",
            {{"tl_late.node.json", timeline("tl_late")}, {"tl_walk.timeline.json", walk}, {"walk.clip.json", clip}});
        // The same walk under a root at (5, 0, 2), so that a pose taken relative to the root can
        // be told from one taken from the world origin.
        add(340000023, "tl/tl_away", "timelineInfo",
            {{"tl_away.node.json", timeline("tl_away", "[5, 0, 2]")},
             {"tl_walk.timeline.json", walk},
             {"walk.clip.json", clip}});
        // The controller has a "born" parameter so that the test of the born flag can read it back
        // from a real animator.
        add(160101, "model/mo_boss", "ModelInfo",
            {{"mo_boss.node.json", R"({"name": "mo_boss", "components": [{"type": "Animator", "controller": "ctl"}],
                                       "children": [{"name": "body"}]})"},
             {"ctl.controller.json", R"({"parameters": [{"name": "born", "type": "Bool"}],
                                        "states": [{"name": "idle", "clip": "idle"}]})"},
             {"idle.clip.json", R"({"length": 1, "loop": true})"}});
        add(997, "sound/snd_stage", "soundInfo", {{"snd_stage.wav", WavFile(0.5)}});
        add(116, "ui/ui_panel_subtitle", "panelInfo", {{"ui_panel_subtitle.node.json", R"({"name": "ui_panel_subtitle",
                "children": [{"name": "SubTitle", "components": [{"type": "Text"}]}]})"}});
        Ready();

        KavoGame::CsvMgr& registry = *KavoGame::CsvMgr::CreateInstance(false);
        registry.Init();
        // The packed tables are unpacked into the list set here, so it must be set before
        // OnLoadedLogic on the next line.
        KavoGame::CsvListResource::SetCsvList(registry.m_mapCSV);
        EXPECT_TRUE(KavoGame::CsvListResource().OnLoadedLogic(packer::PackTableFolder(kStage)));

        const Ref<Node> uiRoot = Node::Create("ui_root");
        const Ref<Node> mask = Node::Create("VideoMask");
        mask->SetParent(uiRoot);
        mask->AddComponent<canvas::Image>();
        // The mask starts hidden, so a test that later finds it active knows that it was shown on
        // purpose.
        mask->SetActive(false);

        m_logic.InitServerLogic();
        m_entities = EntityMgr::CreateInstance(true);
        m_sounds = SoundMgr::CreateInstance(true);
        MaskMgr::CreateInstance(false)->Init();
        m_timelines = TimelineManager::CreateInstance(true);
        m_timelines->Init();
    }
    // Cut-scenes go first, while the map and the entities they still hold exist; then the map and
    // its things, and the sounds and entities last.
    ~StageFlow() override {
        m_timelines->CleanUp();
        CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
        CThingMgr::CleanUp();
        m_sounds->Destroy();
        m_entities->ClearCache();
        m_entities->Destroy();
        // The switch outlives the fixture, and one test turns the music off, so it is turned on
        // again here for the tests that follow.
        SoundManager::SetSoundSwitch(true, true);
    }

    // Starts a fight with one player on the stage map. The start message is handled directly
    // through OnRecv, as if it had come in from the frame sync, and the main scene is there right
    // afterwards.
    std::shared_ptr<CMap> Start() {
        KavoGame::PVPStartParam param;
        param.gameParam = {0, kStageMap, 7, 1, 1};
        KavoGame::PlayerData hero;
        hero.userId = 0;
        hero.occ = 31;
        param.players = {hero};
        param.playerCount = 1;
        m_logic.Start(param);
        KavoGame::FspControlStart().OnRecv();
        return CMapMgr::GetMainScene();
    }

    /// One presentation frame with one logic step in it.
    void Frame(float seconds = 0.032f) {
        Step(1, seconds);
        m_manager->Update(0, seconds);
        m_logic.FixedUpdate();
        m_sounds->Update(0, seconds);
        m_entities->Update(0, seconds);
        m_timelines->LateUpdate(0, seconds);
    }
    // The condition is asked before the first frame and once more after the last, so it may be
    // called again after it has become true and must not mind that. The default of 600 frames of
    // 32 ms is a little over 19 seconds of play.
    bool FrameUntil(const std::function<bool()>& done, int32_t frames = 600) {
        for (int32_t frame = 0; frame < frames && !done(); ++frame)
            Frame();
        return done();
    }

    /// The boss, standing at logic (4, 4), with its model loaded as the first entity of its view.
    std::shared_ptr<CMonster> Actor(CMap& scene) {
        const std::shared_ptr<CMonster> boss =
            scene.CreateMonster(kBoss, Vector2d::FromInts(4, 4), 0, 2.0f, 2.0f, 0, nullptr, {});
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_resID = 160101;
        const int32_t handle = m_entities->CreateEntity(eEntityType::eBattleEntity, info, nullptr);
        // A monster made by the scene gets its model entity attached by hand here. The tests reach
        // it as m_listEnt[0], so no other entity may be added before it.
        ClientView(boss->GetMtBase())->AddEnt(handle);
        EXPECT_TRUE(FrameUntil([&] { return m_entities->GetEnity(handle)->IsInited(); }));
        return boss;
    }

    // Counts root nodes by the start of their name, so copies whose name carries a suffix are
    // found as well. Nodes hanging under another node are not counted.
    static size_t Instances(std::string_view name) {
        const std::vector<Ref<Node>> roots = Node::Roots();
        return std::count_if(roots.begin(), roots.end(),
                             [&](const Ref<Node>& root) { return root->Name().starts_with(name); });
    }

    GameServerManager& m_logic = *GameServerManager::Instance();
    EntityMgr* m_entities = nullptr;
    SoundMgr* m_sounds = nullptr;
    TimelineManager* m_timelines = nullptr;
};

TEST_F(StageFlow, ShotsOfASpawnGroupATimeAndACutSceneRunInWaveOrderAndEndInTheWin) {
    std::vector<FGEventArg> gameOvers;
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::GameOver,
                                               [&](const FGEventArg& won) { gameOvers.push_back(won); });
    const std::shared_ptr<CMap> scene = Start();
    ASSERT_TRUE(scene);
    GameShotMgr& shots = *GameShotMgr::Instance();
    // Starting the fight does not start the waves by itself; the test begins the first shot here.
    scene->BeginShot();

    std::vector<int32_t> seen;
    bool pausedForTheCutScene = false;
    int32_t killed = 0;
    // The condition also does the work of a player: at each frame it notes the shot, looks at the
    // pause and kills what has spawned, so the fight can go on to its end.
    ASSERT_TRUE(FrameUntil(
        [&] {
            // A shot is noted only when it differs from the last one, so the list holds the order
            // of the shots and not one entry per frame.
            if (const int32_t shot = shots.GetCurShotID(); seen.empty() || seen.back() != shot)
                seen.push_back(shot);
            // Gathered with |= because the pause has ended again by the time the win is reported.
            pausedForTheCutScene |= m_timelines->GetCurTimelineId() == kShotCutScene && m_logic.IsPause();
            for (const std::shared_ptr<CMonster>& monster : CMonsterMgr::GetMonsters())
                if (monster && !monster->IsDie()) {
                    monster->KillSelf();
                    ++killed;
                }
            return !gameOvers.empty();
        },
        2000));
    // The three shots run in order, and -1 is what the manager reports once no shot is left.
    EXPECT_EQ(seen, (std::vector<int32_t>{10, 20, 30, -1}));
    EXPECT_EQ(killed, 2) << "the group's two monsters";
    EXPECT_TRUE(pausedForTheCutScene);
    EXPECT_FALSE(m_timelines->IsPlaying());
    ASSERT_EQ(gameOvers.size(), 1u);
    EXPECT_TRUE(gameOvers[0].To<bool>());
}

TEST_F(StageFlow, AScriptStartedCutScenePausesBindsShowsSubtitlesWaitsForTheScriptsAndGivesTheActorBack) {
    const std::shared_ptr<CMap> scene = Start();
    const std::shared_ptr<CMonster> boss = Actor(*scene);
    // The listener carries messages from the scripts to the native side; without it the broadcast
    // that continues the timeline below would go unheard.
    ClientInit::InitListener();
    // The panel is loaded ahead of the scene, so that it is ready when the first subtitle is due.
    m_timelines->PreloadSubtitlePanel();
    ASSERT_TRUE(FrameUntil([&] { return static_cast<bool>(m_timelines->GetSubtitlePanel()); }));

    // The count is kept in a Lua global, so that it can be read after the end to show that the
    // script's callback ran exactly once.
    RunLua(R"lua(
        calls = 0
        assert(KavoGame.TimelineManager.Instance:GetCurTimelineId() == 0)
        KavoGame.TimelineManager.Instance:PlayTimeLine(4, function() calls = calls + 1 end, false)
    )lua");
    // The pause takes hold at once, before the asset has arrived; the director appears only after
    // some frames.
    EXPECT_TRUE(m_logic.IsPause());
    ASSERT_TRUE(FrameUntil([&] { return static_cast<bool>(m_timelines->Director()); }));
    const int32_t timelineEntity = m_timelines->TimelineEntityId();
    const Ref<Node> model = m_entities->GetEnity(boss->GetMtBase()->m_listEnt[0])->GetObject();
    // The actor's real model is hung under the timeline's root, not a copy of it. That is why it
    // has to be taken out again before the timeline object is destroyed.
    EXPECT_EQ(model->Parent(), m_timelines->TimelineObject()->Find("Root"));
    EXPECT_TRUE(boss->IsAiPaused());
    const Ref<engine::Camera> camera = m_timelines->TimelineObject()->Find("cam")->GetComponent<engine::Camera>();
    EXPECT_EQ(camera->m_culling_mask, engine::LayerMask(16));

    // A dialogue closing while the first event is pending neither loses it nor starts a second chain.
    const int32_t timers = CFrameTimeMgr::Instance()->Count();
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::TimelineEvent, FGEventArg(1003));
    // The number of frame timers is the measure: a second chain of events would add a timer of its
    // own.
    EXPECT_EQ(CFrameTimeMgr::Instance()->Count(), timers);

    const Ref<canvas::Text> subtitle = m_timelines->GetSubtitleText();
    Frame();
    EXPECT_TRUE(m_timelines->GetSubtitlePanel()->ActiveSelf());
    EXPECT_EQ(subtitle->GetText(), "来了");
    ASSERT_TRUE(FrameUntil([&] { return m_timelines->IsPauseTimeline(); }));
    EXPECT_EQ(subtitle->GetText(), "走") << "the second subtitle from frame 30 on";
    const double heldAt = m_timelines->Director()->Time();
    // 200 frames of 32 ms are 6.4 seconds, longer than the six of the whole timeline, so an end
    // timer that ignored the pause would have fired by now.
    for (int32_t i = 0; i < 200; ++i)
        Frame();
    EXPECT_EQ(m_timelines->Director()->Time(), heldAt);
    EXPECT_TRUE(m_timelines->IsPlaying()) << "the end timer waits with the pause";

    // The scripts release the held event by this message; the name is the link between both sides
    // and must match the one the listener knows.
    RunLua(R"lua(QZUtil.BroadcastMsgToNative("user:action_continue_timeline", ""))lua");
    ASSERT_TRUE(FrameUntil([&] { return !m_timelines->IsPauseTimeline(); }, 100));
    // Frame 240 at 60 frames a second is second 4. Playing there from frame 30 would take longer
    // than the 100 frames allowed, so reaching it shows the jump.
    ASSERT_TRUE(FrameUntil([&] { return m_timelines->Director() && m_timelines->Director()->Time() >= 4; }, 100))
        << "the next event jumps to frame 240";
    EXPECT_FALSE(m_timelines->GetSubtitlePanel()->ActiveSelf());

    ASSERT_TRUE(FrameUntil([&] { return !m_timelines->IsPlaying(); }));
    EXPECT_EQ(RunLua("return calls").To<int32_t>(), 1);
    EXPECT_FALSE(m_logic.IsPause());
    EXPECT_FALSE(boss->IsAiPaused());
    // Logic positions are twice the world ones: the walk ends at world (10.25, -3.5), which gives
    // (20.5, -7).
    EXPECT_EQ(boss->GetPos(), Vector2d::FromDoubles(20.5, -7.0));
    EXPECT_EQ(boss->GetDefaultPos(), boss->GetPos());
    // The track turns the actor by 90.5 degrees, yet the direction has no second component at all,
    // so the angle is rounded before it is turned into a direction.
    EXPECT_EQ(boss->GetDir(), Vector2d(KavoGame::Fixed::FromRaw(65536), KavoGame::Fixed::FromRaw(0)));
    // The timeline object is destroyed at the end of a frame, so one more frame runs before its
    // absence is checked.
    Frame();
    EXPECT_TRUE(model) << "the actor outlives the timeline object";
    EXPECT_EQ(Instances("tl_stage"), 0u);
    EXPECT_FALSE(m_entities->GetEnity(timelineEntity));
}

// The cut-scene ends after one second while its timeline would run for six, so at the end the
// director is still active.
TEST_F(StageFlow, ACutSceneEndedWhileItsTimelinePlaysOnLeavesTheActorWhereTheSceneLeftIt) {
    const std::shared_ptr<CMap> scene = Start();
    const std::shared_ptr<CMonster> boss = Actor(*scene);
    m_timelines->PlayTimeLine(kShortCutScene, nullptr, false);
    ASSERT_TRUE(FrameUntil([&] { return static_cast<bool>(m_timelines->Director()); }));
    const Ref<Node> model = m_entities->GetEnity(boss->GetMtBase()->m_listEnt[0])->GetObject();
    ASSERT_TRUE(FrameUntil([&] { return !m_timelines->IsPlaying(); }));

    // The timeline object lives to the end of the frame, and its director must no longer pose the actor.
    const Vector3 left = model->Position();
    // The root at (5, 0, 2) plus the walk of (10.25, 0, -3.5) gives (15.25, 0, -1.5). Without the
    // root it would be the pose from the origin, which the check after the extra frames rules out.
    EXPECT_NEAR(left.x, 15.25, 0.01);
    EXPECT_NEAR(left.z, -1.5, 0.01);
    // Time for a director that had not been stopped to move the actor once more.
    for (int32_t frame = 0; frame < 3; ++frame)
        Frame();
    EXPECT_EQ(Instances("tl_away"), 0u);
    EXPECT_EQ(model->Position(), left) << "where the scene left it, not at its track's pose from the origin";
    // The logic position follows the model with the same factor of two, so sight and logic agree
    // after the scene.
    EXPECT_EQ(boss->GetPos(), Vector2d::FromDoubles(left.x * 2.0, left.z * 2.0));
}

// The first event's commands raise the continue while that event is still being handled. Were the
// chain started twice, the pause of the second event would be skipped.
TEST_F(StageFlow, AContinueRaisedByAnEventsOwnCommandsRunsTheChainOnce) {
    Start();
    m_timelines->PlayTimeLine(kSelfContinuingCutScene, nullptr, false);
    ASSERT_TRUE(FrameUntil([&] { return m_timelines->IsPauseTimeline(); })) << "the second event pauses";
    // 100 frames are 3.2 seconds; a third event that did not wait would have jumped the director
    // to second 4 in that time.
    for (int32_t i = 0; i < 100; ++i)
        Frame();
    EXPECT_TRUE(m_timelines->IsPauseTimeline());
    EXPECT_LT(m_timelines->Director()->Time(), 4) << "the third event waits for the continue";
}

TEST_F(StageFlow, APausedCutSceneCleanedUpLeavesNoIdAndTheNextOnePlays) {
    const std::shared_ptr<CMap> scene = Start();
    const std::shared_ptr<CMonster> boss = Actor(*scene);
    int32_t ended = 0;
    m_timelines->PlayTimeLine(kActingCutScene, [&] { ++ended; }, false);
    ASSERT_TRUE(FrameUntil([&] { return m_timelines->IsPauseTimeline(); }));
    // Cleaning up must undo the pause of the timeline as well as that of the fight, give the actor
    // its AI back and still run the end callback, so that whoever started the scene is not left
    // waiting.
    m_timelines->CleanUp();
    EXPECT_EQ(m_timelines->GetCurTimelineId(), 0);
    EXPECT_FALSE(m_timelines->IsPlaying());
    EXPECT_FALSE(m_timelines->IsPauseTimeline());
    EXPECT_FALSE(m_logic.IsPause());
    EXPECT_FALSE(boss->IsAiPaused());
    EXPECT_EQ(ended, 1);

    // Also after the fight has been left with the scene paused, its map and actors already gone.
    m_timelines->PlayTimeLine(kActingCutScene, [&] { ++ended; }, false);
    ASSERT_TRUE(FrameUntil([&] { return m_timelines->IsPauseTimeline(); }));
    ClientInit::InitListener();
    // The scripts' message to leave takes the map away first, so the clean-up below has to manage
    // without the scene and the actor it had bound.
    RunLua(R"lua(QZUtil.BroadcastMsgToNative("RPGMainCity:action_temp_leave", ""))lua");
    m_timelines->CleanUp();
    EXPECT_EQ(m_timelines->GetCurTimelineId(), 0);
    // The callback is owed once for each scene that was started, even when the fight has ended
    // before it.
    EXPECT_EQ(ended, 2);

    // A new fight must find no trace of the old scene: an id or pause left behind would keep the
    // next cut-scene from starting.
    Start();
    m_timelines->PlayTimeLine(kShotCutScene, nullptr, false);
    EXPECT_EQ(m_timelines->GetCurTimelineId(), kShotCutScene);
    ASSERT_TRUE(FrameUntil([&] { return static_cast<bool>(m_timelines->Director()); }));
    EXPECT_TRUE(m_timelines->Director()->IsPlaying());
}

TEST_F(StageFlow, ACutSceneStartsItsDirectorAtItsStartFrameAtSixtyFramesASecond) {
    Start();
    m_timelines->PlayTimeLine(kLateStartCutScene, nullptr, false);
    ASSERT_TRUE(FrameUntil([&] { return static_cast<bool>(m_timelines->Director()); }));
    const Ref<engine::PlayableDirector> director = m_timelines->Director();
    EXPECT_TRUE(director->IsPlaying());
    // Frame 90 is 1.5 s; the frame that found everything loaded may have played one step of 32 ms since.
    EXPECT_GE(director->Time(), 90 / 60.0);
    // The upper limit allows one frame of play only, so the time spent on loading must not count
    // as time played.
    EXPECT_LE(director->Time(), 90 / 60.0 + 0.032 + 1e-6);
}

/// The guided sequence of the home city, placed by the scripts and stepped by their guide ids.
class GuidedTimeline : public StageFlow {
protected:
    GuidedTimeline() {
        // Takes the place of the script side: of the messages sent to it only the guide notices
        // are kept, each with the value of m_elapsed at that moment.
        MsgManager::SetMsgToLuaCbk([this](std::string key, std::string text) {
            if (key == "user:action_guidetolua")
                m_notices.emplace_back(text, m_elapsed);
        });
    }
    // Asks for the timeline again in each frame until its object and director exist, since the
    // asset is still loading after the call. These frames advance the timers without being
    // counted, so tests that measure set m_elapsed to zero afterwards.
    Ref<engine::PlayableDirector> Place() {
        m_timelines->PlayTimeLineByLua(kGuidedTimeline, Vector3(0), Vector3(0), {});
        Ref<engine::PlayableDirector> director;
        EXPECT_TRUE(FrameUntil([&] {
            const Ref<Node> object = m_timelines->ShowSLGTimeline(kGuidedTimeline);
            director = object ? object->GetComponent<engine::PlayableDirector>() : nullptr;
            return static_cast<bool>(director);
        }));
        return director;
    }
    /// Advances the frame timers `frames` logic steps, counting the milliseconds they gained.
    void Steps(int32_t frames, int32_t msPerStep) {
        for (int32_t i = 0; i < frames; ++i) {
            m_elapsed += msPerStep;
            m_logic.FixedUpdate();
        }
    }

    std::vector<std::pair<std::string, int32_t>> m_notices;
    int32_t m_elapsed = 0;
};

TEST_F(GuidedTimeline, PausesAfterASecondThenEachStepStopsAfterItsDelayInTimeOfPlay) {
    const Ref<engine::PlayableDirector> director = Place();
    ASSERT_TRUE(director);
    // 40 steps of 32 ms are 1280 ms, just past the second after which the sequence is held.
    Steps(40, CFrameTimeMgr::kStepMs);
    EXPECT_FALSE(director->IsPlaying()) << "the first step holds it";

    // Outside a fight the timers gain 32 ms a step: the delays stand as they are.
    ClientInit::InitListener();
    m_elapsed = 0;
    // The scripts pass the step as JSON with the guide id inside; the other tests call OnGuideInfo
    // directly with the same kind of id.
    RunLua(R"lua(QZUtil.BroadcastMsgToNative("user:action_guidetocsharp", '{"m_param": {"param": 1001}}'))lua");
    EXPECT_EQ(m_timelines->timeScale, 1);
    EXPECT_TRUE(director->IsPlaying());
    // The step sets the director to its own starting point instead of playing on from where it was
    // held.
    EXPECT_DOUBLE_EQ(director->Time(), 2.9);
    Steps(120, CFrameTimeMgr::kStepMs);
    // Timers are checked once per step, so a notice comes with the first step at or after its
    // delay: 2016 is 63 steps of 32 ms, the first past 2 seconds, and 3520 is 110 steps, the first
    // past 3.5 seconds.
    EXPECT_EQ(m_notices, (std::vector<std::pair<std::string, int32_t>>{{"1002", 2016}, {"1004", 3520}}));
    EXPECT_FALSE(director->IsPlaying());

    m_notices.clear();
    m_timelines->isTest = true;
    m_timelines->OnGuideInfo(1011);
    // 2000 steps are 64 seconds of timer time, ample for the last step to run to its end.
    Steps(2000, CFrameTimeMgr::kStepMs);
    ASSERT_EQ(m_notices.size(), 2u);
    EXPECT_EQ(m_notices[0].first, "1012");
    EXPECT_EQ(m_notices[1].first, "1014");
    // Closing takes the timeline out of the script list, so a later look-up by its id finds
    // nothing.
    EXPECT_FALSE(m_timelines->ScriptTimelines().Find(kGuidedTimeline)) << "the last step closes it";
    EXPECT_EQ(GameArchiveMgr::CreateInstance(false)->CurGameArchiveNode, GameArchiveNode::FightWithABTEnd);
}

TEST_F(GuidedTimeline, InAFightThatRunsTheDelaysDoubleAsTheTimersRunTwiceAsFast) {
    Start();
    const Ref<engine::PlayableDirector> director = Place();
    ASSERT_TRUE(director);
    m_elapsed = 0;
    m_timelines->OnGuideInfo(1001);
    EXPECT_EQ(m_timelines->timeScale, 2);
    Steps(120, 2 * CFrameTimeMgr::kStepMs);
    // The steps are the same as outside a fight, 63 and 110, but each gains 64 ms: 63 times 64 is
    // 4032 and 110 times 64 is 7040. Doubling the delay keeps the wait equal in real time.
    EXPECT_EQ(m_notices, (std::vector<std::pair<std::string, int32_t>>{{"1002", 4032}, {"1004", 7040}}));

    // A paused fight steps its timers once: the delays stand as they are.
    m_logic.PauseOrResume(true, false);
    m_notices.clear();
    m_elapsed = 0;
    m_timelines->OnGuideInfo(1005);
    EXPECT_EQ(m_timelines->timeScale, 1);
    Steps(100, CFrameTimeMgr::kStepMs);
    // 3008 is 94 steps of 32 ms, the first step past 3 seconds.
    EXPECT_EQ(m_notices, (std::vector<std::pair<std::string, int32_t>>{{"1006", 3008}}));
}

TEST_F(StageFlow, ACutSceneWhoseAssetArrivesAfterTheTimeOutLeavesNothingAndTheNextOnePlays) {
    Start();
    // The level's music waits as an entity of its own.
    const size_t level = m_entities->GetEntitysNum();
    int32_t ended = 0;
    m_timelines->PlayTimeLine(kLateCutScene, [&] { ++ended; }, false);
    EXPECT_TRUE(m_logic.IsPause());
    // Logic steps alone: the frame time passes while the asset has not come yet.
    for (int32_t step = 0; step < 160; ++step)
        m_logic.FixedUpdate();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(m_timelines->IsPlaying());
    EXPECT_FALSE(m_logic.IsPause());
    EXPECT_EQ(m_entities->GetEntitysNum(), level);

    // Now the frames let the late asset arrive. It belongs to a scene that has already ended, so
    // no object may be made from it and no entity id may come back.
    for (int32_t frame = 0; frame < 60; ++frame)
        Frame();
    EXPECT_EQ(Instances("tl_late"), 0u);
    EXPECT_EQ(m_timelines->TimelineEntityId(), 0);

    m_timelines->PlayTimeLine(kShotCutScene, nullptr, false);
    ASSERT_TRUE(FrameUntil([&] { return static_cast<bool>(m_timelines->Director()); }));
    EXPECT_TRUE(m_timelines->Director()->IsPlaying());
    EXPECT_EQ(m_timelines->GetCurTimelineId(), kShotCutScene);
    // The late arrival and the next scene must not run the first scene's callback again.
    EXPECT_EQ(ended, 1);
}

TEST_F(StageFlow, TheEndDialogueOfACutSceneFollowsItsReleaseAndItsCloseResumesTheFight) {
    Start();
    m_timelines->PlayTimeLine(kDialogueCutScene, nullptr, false);
    // Its asset never comes: the release after the time-out still shows the end dialogue.
    for (int32_t step = 0; step < 160 && m_timelines->IsPlaying(); ++step)
        m_logic.FixedUpdate();
    ASSERT_FALSE(m_timelines->IsPlaying());
    // The dialogue is open although the cut-scene no longer counts as playing, so IsPlaying alone
    // does not tell whether the fight may go on.
    EXPECT_EQ(ChatMgr::CreateInstance(true)->GetCurChatId(), kEndDialogue);
    // Without a dialogue panel the line closes as a tap would, and its close hands the fight back.
    ASSERT_TRUE(FrameUntil([&] { return !m_logic.IsPause(); }, 60));
    // The panel's resource is missing in this fixture, and the log line shows that the closing
    // really went the way without a panel.
    EXPECT_TRUE(m_log.Contains("UI资源加载失败:999"));
}

TEST_F(StageFlow, CutSceneMusicFadesOutAfterTheReleaseAlsoWhenAScriptTimelineStartedMeanwhile) {
    const std::shared_ptr<CMap> scene = Start();
    Actor(*scene);
    m_timelines->PlayTimeLine(kActingCutScene, nullptr, false);
    ASSERT_TRUE(FrameUntil([&] { return m_timelines->PlayingBGM().Find(kStageMusic) != nullptr; }));
    // The handle is copied out, because the release removes the entry from the map and would leave
    // the pointer returned by Find hanging.
    const int32_t handle = *m_timelines->PlayingBGM().Find(kStageMusic);
    ASSERT_TRUE(FrameUntil([&] { return m_sounds->GetSound(handle)->IsInited(); }));
    // Keeping the entity itself lets the test read the volume while the sound fades, independent
    // of the cut-scene's own list.
    const SoundEntityPtr music = m_sounds->GetSound(handle);
    EXPECT_TRUE(music->IsPlaying());

    // The script's timeline reads its own row; the cut-scene's music command stays the cut-scene's.
    m_timelines->PlayTimeLineByLua(kShotCutScene, Vector3(1, 0, 1), Vector3(0), {});
    m_timelines->ReleaseTimeline({});
    // The entry goes at once, while the sound itself lives on in the sound manager until it has
    // faded.
    EXPECT_FALSE(m_timelines->PlayingBGM().Find(kStageMusic));
    // Ten frames of 0.1 seconds reach the middle of the fade, where the sound is quieter but still
    // there; ten more bring it to its end and it is removed.
    for (int32_t i = 0; i < 10; ++i)
        Frame(0.1f);
    EXPECT_NEAR(music->GetVolumn(), 0.3f, 1e-4);
    EXPECT_TRUE(m_sounds->GetSound(handle));
    for (int32_t i = 0; i < 10; ++i)
        Frame(0.1f);
    EXPECT_FALSE(m_sounds->GetSound(handle));
    // Releasing the cut-scene leaves the timeline placed by the script alone.
    EXPECT_EQ(m_timelines->ScriptTimelines().size(), 1u);
}

TEST_F(StageFlow, CutSceneMusicNeverPlaysWhileTheMusicSwitchIsOff) {
    // Switched off before the fight starts, so the music command of the cut-scene already meets a
    // closed switch. The second switch stays on.
    SoundManager::SetSoundSwitch(false, true);
    const std::shared_ptr<CMap> scene = Start();
    Actor(*scene);
    m_timelines->PlayTimeLine(kActingCutScene, nullptr, false);
    ASSERT_TRUE(FrameUntil([&] {
        const int32_t* handle = m_timelines->PlayingBGM().Find(kStageMusic);
        // The sound is still created and loaded with the switch off, so the test waits for it and
        // does not mistake a missing sound for a silent one.
        return handle && m_sounds->GetSound(*handle) && m_sounds->GetSound(*handle)->IsInited();
    }));
    const SoundEntityPtr music = m_sounds->GetSound(*m_timelines->PlayingBGM().Find(kStageMusic));
    for (int32_t i = 0; i < 5; ++i)
        Frame();
    EXPECT_FALSE(music->IsPlaying());
    // Not playing now would also hold for a sound that was started and stopped; the start count
    // shows that it was never started at all.
    EXPECT_EQ(music->GetAudioSource()->StartCount(), 0u);
}

TEST_F(StageFlow, TheBornFlagReachesTheModelsOfLivingOrdinaryMonstersOnly) {
    const std::shared_ptr<CMap> scene = Start();
    const std::shared_ptr<CMonster> boss = Actor(*scene);
    const Ref<engine::Animator> animator =
        std::dynamic_pointer_cast<BattleEntity>(m_entities->GetEnity(boss->GetMtBase()->m_listEnt[0]))->GetAnimator();
    ASSERT_TRUE(animator);
    CMonsterMgr::SetBorn(true);
    EXPECT_TRUE(animator->GetBool("born"));
    CMonsterMgr::SetBorn(false);
    EXPECT_FALSE(animator->GetBool("born"));
    // Set to true once more before the kill, so that the false sent afterwards would show if it
    // still reached the dead monster.
    CMonsterMgr::SetBorn(true);
    boss->KillSelf();
    CMonsterMgr::SetBorn(false);
    EXPECT_TRUE(animator->GetBool("born")) << "a dead monster keeps its flag";
}

TEST_F(StageFlow, TheEndOfTheProloguesLastCutSceneLeavesTheFightForTheCityOnce) {
    constexpr int32_t kCityCutScene = 1017;
    ASSERT_TRUE(Start());
    std::vector<std::string> notices;
    MsgManager::SetMsgToLuaCbk([&](std::string key, std::string text) { notices.push_back(key + "=" + text); });
    int32_t exits = 0;
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::ExitFightGame, [&](const FGEventArg&) { ++exits; });
    m_timelines->PlayTimeLine(kCityCutScene, {}, false);
    ASSERT_TRUE(FrameUntil([&] { return static_cast<bool>(m_timelines->Director()); }));
    // Its end leaves the fight, which cleans the cut-scenes up while this one is still being released.
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::TimelineEnd);
    EXPECT_FALSE(m_timelines->IsPlaying());
    EXPECT_EQ(exits, 1);
    // The order is part of the check: the city is opened before the guide step 170 is announced to
    // the scripts.
    EXPECT_EQ(notices, (std::vector<std::string>{"user:action_open_maincity=", "user:action_guidetolua=170"}));
}

TEST_F(StageFlow, AnUnknownCutSceneIsLoggedAndChangesNothing) {
    Start();
    const size_t level = m_entities->GetEntitysNum();
    m_timelines->PlayTimeLine(999, nullptr, false);
    EXPECT_TRUE(m_log.Contains("Timeline表中不存在:999"));
    // The row is looked up before anything is paused or created, so a missing one leaves the fight
    // running as it was.
    EXPECT_FALSE(m_timelines->IsPlaying());
    EXPECT_FALSE(m_logic.IsPause());
    EXPECT_EQ(m_entities->GetEntitysNum(), level);
}

// A cut-scene whose timeline names a resource of a kind that nothing loads is refused before anything changes: the
// fight is not paused, nothing plays, and the next cut-scene starts.
TEST_F(StageFlow, ACutSceneWhoseTimelineCannotBeLoadedChangesNothing) {
    Start();
    auto odd = std::make_shared<ResInfo>(
        ResInfo{.nResID = 340000099, .strUrl = "tl/tl_odd", .strName = "tl_odd", .iType = "oddInfo", .m_size = 100});
    KavoGame::ResInfosResource::Table().m_mapIDResInfo.Set(odd->nResID, odd);
    // The tables hand out constant rows, so the cast is needed to change one in place. The fixture
    // loads the tables again for the next test, which keeps the change within this one.
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvTimelineCfg>(KavoGame::eAC_CsvTimelineCfg);
    const_cast<KavoGame::TimelineCsvData*>(table->GetData(kLateCutScene))->TimelineResId = odd->nResID;
    const size_t level = m_entities->GetEntitysNum();
    // The error comes out of the call itself and not from a later frame, so the caller learns of
    // it while the state can still be taken back.
    EXPECT_THROW(m_timelines->PlayTimeLine(kLateCutScene, nullptr, false), Error);
    EXPECT_FALSE(m_timelines->IsPlaying());
    EXPECT_EQ(m_timelines->GetCurTimelineId(), 0);
    EXPECT_FALSE(m_logic.IsPause());
    EXPECT_EQ(m_entities->GetEntitysNum(), level);
    // Starting another scene shows more than the getters can: no hidden mark of the refused one
    // stands in its way.
    m_timelines->PlayTimeLine(kShortCutScene, nullptr, false);
    EXPECT_TRUE(m_timelines->IsPlaying());
    EXPECT_EQ(m_timelines->GetCurTimelineId(), kShortCutScene);
}

// So is one whose actor's model cannot be loaded, though its own timeline can: the start is taken back whole, the end
// callback and the end dialogue are not run, and the next cut-scene starts.
TEST_F(StageFlow, ACutSceneWhoseActorCannotBeMadeChangesNothing) {
    // No boss is placed here, so the cut-scene has to make its own actor, and with the model
    // changed to an unknown kind that is the step that fails.
    Start();
    auto odd = std::make_shared<ResInfo>(
        ResInfo{.nResID = 340000099, .strUrl = "mo/mo_odd", .strName = "mo_odd", .iType = "oddInfo", .m_size = 100});
    KavoGame::ResInfosResource::Table().m_mapIDResInfo.Set(odd->nResID, odd);
    const auto* monsters = KavoGame::CsvMgr::Find<KavoGame::CsvMonsterCfg>(KavoGame::eAC_CsvMonsterCfg);
    const_cast<KavoGame::MonsterCSV*>(monsters->GetMonsterCSV(kBoss))->nNpcModelID = odd->nResID;
    const size_t level = m_entities->GetEntitysNum();
    bool ended = false;
    EXPECT_THROW(m_timelines->PlayTimeLine(kDialogueCutScene, [&] { ended = true; }, false), Error);
    EXPECT_FALSE(m_timelines->IsPlaying());
    EXPECT_EQ(m_timelines->GetCurTimelineId(), 0);
    EXPECT_FALSE(m_logic.IsPause());
    // The timeline's entity exists already when the actor fails, so it must be removed again for
    // the count to match.
    EXPECT_EQ(m_entities->GetEntitysNum(), level) << "the timeline's entity goes again";
    // A scene that never started has no end: running the callback would tell the caller that it
    // had been played.
    EXPECT_FALSE(ended);
    EXPECT_NE(ChatMgr::CreateInstance(true)->GetCurChatId(), kEndDialogue) << "no end dialogue";
    m_timelines->PlayTimeLine(kShortCutScene, nullptr, false);
    EXPECT_TRUE(m_timelines->IsPlaying());
    EXPECT_EQ(m_timelines->GetCurTimelineId(), kShortCutScene);
}

TEST_F(StageFlow, TheFirstStagesOpeningCutSceneEndsByClearingTheBlackScreenAndResumingTheLevelsMusic) {
    Start();
    const SceneMgr& levels = *SceneMgr::CreateInstance(true);
    // The level's music has to be loaded first, or there would be no sound that the end of the
    // scene could resume.
    ASSERT_TRUE(FrameUntil([&] { return levels.GetBgm() && levels.GetBgm()->IsInited(); }));
    const std::shared_ptr<SoundEntity> music = levels.GetBgm();
    // Stopped beforehand, so that the music playing at the end must have been started by the end
    // of the cut-scene.
    CViewScene::SetBgm(false);
    MaskMgr& mask = *MaskMgr::Instance();
    mask.ShowBlackMask();
    // The id 1002 on the next line is that of a cut-scene; that the stage map has the same number
    // is of no account here.
    LayoutMgr::CreateInstance(true)->PlayTimeline1();
    EXPECT_EQ(m_timelines->GetCurTimelineId(), 1002);
    // Its asset never comes, so the time-out ends it.
    for (int32_t step = 0; step < 160 && m_timelines->IsPlaying(); ++step)
        m_logic.FixedUpdate();
    ASSERT_FALSE(m_timelines->IsPlaying());
    // The progress mark is written by the end of the scene even though it timed out, so the guide
    // does not hang on a missing asset.
    EXPECT_EQ(GameArchiveMgr::CreateInstance(false)->CurGameArchiveNode, GameArchiveNode::Stage3_Timeline1);
    EXPECT_TRUE(music->IsPlaying());

    const Ref<canvas::Image> image = mask.Mask().Image();
    // After 0.5 seconds the mask must be partly clear, which shows a fade and not a sudden cut.
    // Six more frames make 1.1 seconds, by which time it has to be gone.
    for (int32_t i = 0; i < 5; ++i)
        Frame(0.1f);
    EXPECT_TRUE(image->GetNode()->ActiveSelf());
    EXPECT_GT(image->GetColor().a, 0);
    EXPECT_LT(image->GetColor().a, 1);
    for (int32_t i = 0; i < 6; ++i)
        Frame(0.1f);
    EXPECT_FALSE(image->GetNode()->ActiveSelf()) << "hidden once clear";
}

}  // namespace
}  // namespace kavo::test
