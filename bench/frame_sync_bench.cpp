/*
 * Times battle playback by frame synchronisation in two ways and then plays a whole stage fight.
 * The first way encodes a stream of server bundles once, then on each iteration parses it, queues
 * the bundles and steps the server manager until the last frame has run. The second pushes the
 * same moves straight into the hero's command queue, so the gap between the two is the cost of
 * parsing and frame buffering. All three work on the one GameServerManager instance, so the logic
 * and tables must be set up before a fight starts.
 */
#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/logic/game_stream.h"
#include "base/logic/stream.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/core/c_player.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/stage_fight.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/cmd_root_sink_mgr.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"
#include "support.h"

namespace kavo {
namespace {

using KavoGame::Vector2d;

// Stream writes frame numbers as 16 bits, so this has to stay below 65,536.
constexpr int32_t kFrames = 10'000;
constexpr int32_t kInputs = 4;
// Has to divide kFrames, since Stream writes whole bundles only, and has to keep a bundle within
// the 16-bit length in front of it.
constexpr int32_t kFramesPerBundle = 100;

/// A hero that can move and folds each direction its command handling moves it in.
struct SummingHero final : CPlayer {
    explicit SummingHero(int64_t uid) : CPlayer(uid) {
        InitPropNum(CREATURE_PROPID_HPMAXCUR, 100);
        InitPropNum(CREATURE_PROPID_HPCUR, 100);
    }
    bool DoMove(KavoGame::Fixed speed, int32_t skillId, Vector2d dir, KavoGame::Fixed addSpeedTime, bool isBarrier,
                bool changeDir, int32_t from, MoveEnum moveEnum) override {
        // Added before the base class decides about the move, so a move it turns down counts as
        // well.
        m_sum += dir.x.Raw();
        return CPlayer::DoMove(speed, skillId, dir, addSpeedTime, isBarrier, changeDir, from, moveEnum);
    }
    int64_t m_sum = 0;
};

Vector2d Direction(int32_t frame, int32_t input) {
    // Frame 3, input 2 gives raw (23, 2). As inputs stay below 7, no two moves of the run share an
    // x.
    return Vector2d::FromRaw(frame * 7 + input, input);
}

/// The battle stream of 10,000 server frames, each with four moves of hero 0, in bundles of 100 frames.
Bytes Stream() {
    Bytes bytes;
    for (int32_t first = 1; first <= kFrames; first += kFramesPerBundle) {
        KavoGame::JGameStream body(std::make_shared<KavoGame::MemoryStream>());
        body.WriteUShort(KavoGame::kRootFsp);
        body.WriteUShort(static_cast<uint16_t>(KavoGame::FspGameKey::FspPlayerFrame));
        body.WriteUShort(kFramesPerBundle);
        for (int32_t frame = first; frame < first + kFramesPerBundle; ++frame) {
            body.WriteUShort(static_cast<uint16_t>(frame));
            body.WriteByte(kInputs);
            for (int32_t input = 0; input < kInputs; ++input) {
                KavoGame::FspPlayerMove move;
                move.m_thingType = static_cast<uint8_t>(EThingType::THINGCLASS_ACTOR);
                move.m_dir = Direction(frame, input);
                move.IsReplayMessage = true;
                body.WriteUShort(static_cast<uint16_t>(move.GetMsgId()));
                move.ToByte(body);
            }
        }
        // The cast holds because the body was created on a MemoryStream a few lines up.
        const auto& memory = static_cast<const KavoGame::MemoryStream&>(*body.GetStream());
        // Cuts the buffer to the stream's length, so that no spare bytes behind it get into the
        // bundle.
        const Bytes envelope = memory.Buffer()->substr(0, static_cast<size_t>(memory.Length()));
        const uint16_t length = static_cast<uint16_t>(envelope.size());
        // The length goes low byte first and doesn't count its own two bytes: an envelope of 300
        // bytes starts with 0x2C, 0x01.
        bytes += Bytes{static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)} + envelope;
    }
    return bytes;
}

/// A fight starts only on a map of the tables: map 1 and its scene, nothing else.
void LoadStage() {
    // Three heading lines (names, column numbers, types) come before the single row, and cells go
    // by position: 260,260 are W and H, and 10;20 is CreatePos.
    constexpr std::string_view maps =
        "Id,CId,Name,MonsterPath,W,H,CreatePos,CreateDir,MiniRes,MiniX,MiniY,MiniW,MiniH,LockHP,WeakGuide,LoadingBG,"
        "MoveShoot,BossHP\n"
        "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\n"
        "int,int,string,string,int,int,string,int,int,float,float,float,float,bool,bool,string,bool,bool\n"
        "1,1,stage,,260,260,10;20,90,0,0,0,0,0,1,0,,0,0\n";
    constexpr std::string_view scenes =
        "SceneId,ResId,Size,LightMap,FogColor,FogDist,Bgm,SceneType,Static,Height,Unused,PreMonsters,PreTimelines,"
        "PreEffects,PreSounds\n"
        "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14\n"
        "uint,uint,string,int,string,string,int,int,int,int,int,string,string,string,string\n"
        "1,100,1_1_1,0,0.5_0.5_0.6_1,,0,1,0,0,0,,,,\n";
    KavoGame::CsvMgr& tables = *KavoGame::CsvMgr::CreateInstance(false);
    // The benchmark library may call a benchmark function several times in one process, and two of
    // them load this stage, so the shared registry is torn down before it is filled again.
    tables.Destroy();
    tables.Init();
    tables.GetOrCreateGetCsv(KavoGame::eAC_CsvMapCfg)->Load(maps);
    tables.GetOrCreateGetCsv(KavoGame::eAC_CsvSceneCfg)->Load(scenes);
}

// Begins a new fight and then adds a fresh hero under id 0, so that m_sum starts from zero on each
// iteration. The caller shares ownership in order to read the sum at the end.
std::shared_ptr<SummingHero> Start(int32_t gameId) {
    KavoGame::PVPStartParam param;
    param.gameParam = {gameId, 1, 7, 1, 1};
    GameServerManager::Instance()->Start(param);
    auto hero = std::make_shared<SummingHero>(0);
    CThingMgr::AddThing(EThingType::THINGCLASS_ACTOR, 0, hero);
    return hero;
}

/// Parses the stream, hands its bundles to the frame buffer and runs every frame by fixed steps.
void FrameSyncRun(benchmark::State& state) {
    GameServerManager::Instance()->InitServerLogic();
    LoadStage();
    // Encoded once outside the timed loop, so only the reading side is measured.
    const Bytes bytes = Stream();
    for (auto _ : state) {
        const auto hero = Start(1);
        SocketInputStream input;
        // Stream writes plain bytes, so the input must not try to decipher them.
        input.m_IsNeedCrypter = false;
        std::vector<KavoGame::NetMessagePtr> bundles;
        // Chunks of 8,192 bytes ignore bundle borders: a bundle may begin in one Fill and be
        // completed by a later one. The last chunk may be shorter, as substr stops at the end.
        for (size_t at = 0; at < bytes.size(); at += 8192) {
            input.Fill(BytesView(bytes).substr(at, 8192));
            input.GenMsg(bundles);
        }
        for (const KavoGame::NetMessagePtr& bundle : bundles)
            GameServerManager::Instance()->AddServerFrameMsg(bundle);
        const KavoGame::FSPManager& frames = *GameServerManager::Instance()->GetFSPManager();
        // The index counts logic frames, two to a server frame, so 10,000 server frames end at
        // 20,000. Nothing else ends the loop, hence all bundles are queued before it.
        while (frames.GetCurrentFrameIndex() < kFrames * 2)
            GameServerManager::Instance()->FixedUpdate();
        benchmark::DoNotOptimize(hero->m_sum);
    }
}
BENCHMARK(FrameSyncRun)->Name("FrameSync/run")->Unit(benchmark::kMillisecond);

/// The same commands handed straight to the hero, with the same logic steps.
void FrameSyncDirect(benchmark::State& state) {
    GameServerManager::Instance()->InitServerLogic();
    LoadStage();
    for (auto _ : state) {
        const auto hero = Start(0);
        for (int32_t frame = 1; frame <= kFrames * 2; ++frame) {
            // The moves of server frame n go in at logic frame 2n: frame 2 takes those of server
            // frame 1, frame 20,000 those of 10,000. They are pushed before EnterFrame, so that
            // this same step finds them.
            if (frame % 2 == 0)
                for (int32_t input = 0; input < kInputs; ++input)
                    hero->PushCommand(std::make_shared<CmdFspLogicMove>(Direction(frame / 2, input), MoveEnum::eFront));
            GameServerManager::Instance()->EnterFrame(frame);
        }
        benchmark::DoNotOptimize(hero->m_sum);
    }
}
BENCHMARK(FrameSyncDirect)->Name("FrameSync/direct")->Unit(benchmark::kMillisecond);

/// Three heroes and a hundred monsters of the stage for three minutes of fight: the monsters walk towards the heroes,
/// who walk about and strike, all through the frames' inputs. `simulated_s` is the fight time that one run plays.
void FightStage(benchmark::State& state) {
    constexpr int32_t kStageFrames = 5'600;
    constexpr int32_t kMonsters = 100;
    constexpr double kFrameSeconds = 0.032;
    // The funnel steps of a kill read the settings.
    bench::StartEngine();
    for (auto _ : state) {
        // Building the stage and adding the monsters stay out of the measured time.
        state.PauseTiming();
        const std::shared_ptr<CMap> scene = test::StartStageFight(0, 11);
        if (!scene) {
            state.SkipWithError("the stage does not start");
            return;
        }
        test::AddStageMonsters(*scene, kMonsters);
        state.ResumeTiming();
        for (int32_t frame = 1; frame <= kStageFrames; ++frame) {
            // Walking orders and inputs are given before the update, so that the step for this
            // frame can act on them.
            test::WalkMonstersToHeroes(frame);
            test::PlayStageInputs(frame);
            GameServerManager::Instance()->FixedUpdate();
        }
    }
    // 5,600 frames of 0.032 s make 179.2 s, whatever the number of iterations.
    state.counters["simulated_s"] = kStageFrames * kFrameSeconds;
    // The fight ran every frame, and what was left standing.
    const std::shared_ptr<GameServerContext>& context = GameServerManager::Instance()->Context();
    // Read after the loop, so this and the next counter describe the fight of the last iteration.
    state.counters["frames_run"] = context ? context->currentFrameIndex : 0;
    const auto monsters = CMonsterMgr::Table().All();
    state.counters["monsters_standing"] =
        static_cast<double>(std::ranges::count_if(monsters, [](const auto& monster) { return !monster->IsDie(); }));
}
BENCHMARK(FightStage)->Name("Fight/stage")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavo
