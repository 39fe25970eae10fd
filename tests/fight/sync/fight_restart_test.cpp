/*
 * Checks that a fight's start does not depend on how the fight before it ended. A reference
 * opening is played first; then, for each way of ending, another fight is played to that end and
 * the opening is played again. The start's readings and the state's parts after each frame must
 * equal the reference. All fights share the GameServerManager singleton and the static managers,
 * so whatever an earlier fight leaves in them can show up as a difference.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/logic/state_fold.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/state_hash.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/frame/scene_switch.h"
#include "tests/fight/stage_fight.h"

namespace kavo {
namespace {

using KavoGame::StateFold;

// The openings use this seed and the fights between them use the next one, 12, so random state
// carried over would not match by chance.
constexpr int32_t kSeed = 11;
constexpr int32_t kMonsters = 12;
constexpr int32_t kOpeningFrames = 150;

GameServerManager& Logic() {
    return *GameServerManager::Instance();
}

// A plain function, because it also serves as a timer callback in one of the endings.
void Leave() {
    CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
}

/// What the fight's way in reads right after a start.
std::vector<int64_t> StartReads() {
    // Flags, ids and counters are all widened to int64_t so that one vector comparison covers
    // them. With no context, -1 and false take the place of its two values.
    const GameServerManager& logic = Logic();
    const std::shared_ptr<GameServerContext>& context = logic.Context();
    return {logic.IsRunning(),
            logic.IsPve(),
            logic.IsPaused(),
            logic.IsPause(),
            logic.IsSpeedUpInLoading(),
            logic.IsSycOk(),
            logic.GetControlFrameID(),
            logic.GetMainPlayerId(),
            logic.GetBattleRoomID(),
            logic.GetTestScenID(),
            logic.MapId(),
            context ? context->currentFrameIndex : -1,
            context && context->isBeignControl,
            GameServerManager::SyncFrameIndex(),
            static_cast<int64_t>(logic.GetReplayFrames().size()),
            CMonsterMgr::GetSelectedMonster(),
            CPlayerMgr::GetMasterId()};
}

/// A single-player stage fight: how it reads as it starts, and its state's parts after each of its first frames.
struct Opening {
    std::vector<int64_t> m_reads;
    std::vector<std::vector<StateFold::Part>> m_frames;
};

Opening PlayOpening() {
    const std::shared_ptr<CMap> scene = test::StartStageFight(0, kSeed);
    EXPECT_TRUE(scene);
    // ASSERT macros work only in functions that return void, so a missing scene is reported above
    // and an empty opening is returned.
    if (!scene)
        return {};
    // The reads are taken before monsters are added or a frame is stepped, so they show the start
    // alone.
    Opening opening{StartReads(), {}};
    test::AddStageMonsters(*scene, kMonsters);
    for (int32_t frame = 1; frame <= kOpeningFrames; ++frame) {
        // Movement and inputs go in before the step and the hash is taken after it. Both openings
        // need this same order, or their frames could not be compared.
        test::WalkMonstersToHeroes(frame);
        test::PlayStageInputs(frame);
        Logic().FixedUpdate();
        opening.m_frames.push_back(HashFightState().Parts());
    }
    Leave();
    return opening;
}

/// A fight that ends some way, and how the next one must start all the same.
struct Ending {
    const char* m_name;
    /// A fight on server frames rather than a single-player one.
    bool m_online = false;
    bool m_control = true;
    int32_t m_frames = 0;
    /// After the step of each frame.
    std::function<void(CMap& scene, int32_t frame)> m_each;
    // When false, the fight is still running as the next one starts, so the start itself has to
    // clear it away.
    bool m_left = true;
};

void PlayToItsEnd(const Ending& ending) {
    const std::shared_ptr<CMap> scene =
        test::StartStageFight(ending.m_online ? 1 : 0, kSeed + 1, test::kStageMap, ending.m_control);
    ASSERT_TRUE(scene) << ending.m_name;
    test::AddStageMonsters(*scene, kMonsters);
    for (int32_t frame = 1; frame <= ending.m_frames; ++frame) {
        test::PlayStageInputs(frame);
        Logic().FixedUpdate();
        if (ending.m_each)
            ending.m_each(*scene, frame);
    }
    if (ending.m_left)
        Leave();
}

TEST(FightRestart, TheNextFightStartsAsTheFirstDidHoweverTheLastOneWasLeft) {
    const Opening first = PlayOpening();
    // Guards the reference: if no opening could start, two empty ones would compare equal and
    // prove nothing.
    ASSERT_EQ(first.m_frames.size(), static_cast<size_t>(kOpeningFrames));

    const std::vector<Ending> endings = {
        {.m_name = "left before the control start", .m_control = false, .m_frames = 20},
        {.m_name = "left in the middle",
         .m_frames = 90,
         .m_each =
             [](CMap&, int32_t frame) {
                 // The selected monster is among the start's reads, so a lock that outlives the
                 // fight is noticed.
                 if (frame == 40)
                     CMonsterMgr::SetSelectMonster(3);
             }},
        {.m_name = "left paused",
         .m_frames = 40,
         .m_each =
             [](CMap&, int32_t frame) {
                 if (frame == 30)
                     Logic().PauseOrResume(true, false);
             }},
        {.m_name = "left while the clock stands",
         .m_frames = 40,
         .m_each =
             [](CMap&, int32_t frame) {
                 if (frame == 30)
                     Logic().PauseOrResume(true, true);
             }},
        {.m_name = "left after its end",
         .m_frames = 120,
         .m_each =
             [](CMap& scene, int32_t frame) {
                 if (frame == 10)
                     scene.OnAllShotOver(0);
             }},
        {.m_name = "left while its shots play and a spawn group releases",
         .m_frames = 40,
         .m_each =
             [](CMap& scene, int32_t frame) {
                 if (frame == 10)
                     scene.BeginShot();
             }},
        {.m_name = "left inside a frame step, then again",
         .m_frames = 60,
         .m_each =
             [](CMap&, int32_t frame) {
                 // The timer fires within FixedUpdate, so the fight is torn down in the middle of
                 // a step. The loop goes on stepping without a fight, and Leave then runs a second
                 // time at the end.
                 if (frame == 20)
                     CFrameTimeMgr::CreateInstance(true)->RegisterEvent(500, Leave);
             }},
        {.m_name = "started over without leaving", .m_frames = 50, .m_left = false},
        {.m_name = "an online fight left in the middle", .m_online = true, .m_frames = 30},
    };
    for (const Ending& ending : endings) {
        PlayToItsEnd(ending);
        const Opening next = PlayOpening();
        EXPECT_EQ(next.m_reads, first.m_reads) << ending.m_name;
        const std::optional<FightDivergence> divergence = FirstDivergence(first.m_frames, next.m_frames);
        // The message is built only when the expectation fails, which is when divergence holds a
        // value to describe.
        EXPECT_FALSE(divergence) << ending.m_name << ": " << divergence->Describe();
    }
}

}  // namespace
}  // namespace kavo
