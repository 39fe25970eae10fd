#include <benchmark/benchmark.h>

#include "core/bus/msg_manager.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/troops/c_slg_creature.h"
#include "fight/troops/c_team_battle_mgr.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "support.h"
#include "tests/fight/troops/troop_stage.h"

namespace kavo {
namespace {

constexpr float kFrameSeconds = 0.032f;
constexpr int32_t kMostFrames = 3000;
/// Two teams of 400 troops, 17 creatures each: the damage steps bring both down in about 900 logic frames.
constexpr std::string_view kBattle = R"({"m_pos": 5, "m_id": 3, "m_building_id": 77,
    "m_world_pos": {"x": 50, "z": 50}, "enemy_direction": 1,
    "self_info": [{"m_troop_list": [{"m_id": 5, "m_num": 400}]}],
    "enemy_info": [{"m_hero_id": 13, "m_troop_list": [{"m_id": 150, "m_num": 400}]}]})";

/// One logic frame and one render frame of the same length, as the host runs them.
void Frame(test::TroopStage& stage) {
    test::TroopStage::LogicFrame();
    engine::Time::Advance(kFrameSeconds);
    engine::Application::RunFrame();
    stage.Present(kFrameSeconds);
}

/// A whole troop battle from the scripts' message to the last team's removal. `simulated_s` is the fight time it
/// plays; the battle may take at most a hundredth of it.
void SlgBattleRun(benchmark::State& state) {
    bench::StartEngine();
    // A fight left running by an earlier benchmark, and its tables, are not this battle's.
    GameServerManager::Instance()->Stop();
    CMapMgr::Destroy();
    CThingMgr::CleanUp();
    KavoGame::CsvMgr::CreateInstance(false)->Destroy();
    test::TroopStage stage;
    stage.OpenMap();
    MsgManager::UnInit();
    CTeamMgr::InitListener();
    int32_t frames = 0;
    int32_t battles = 0;
    for (auto _ : state) {
        MsgManager::Broadcast("TeamBattle:action_input_slg_team_info", {{"str", Value(std::string(kBattle))}});
        int32_t frame = 0;
        while (++frame < kMostFrames) {
            Frame(stage);
            if (frame > 31 && CTeamMgr::GetAllTeam().empty() && !CTeamBattleMgr::IsBattleStart())
                break;
        }
        frames += frame;
        ++battles;
    }
    state.counters["simulated_s"] = static_cast<double>(frames) * kFrameSeconds / std::max(battles, 1);
    state.counters["frames"] = static_cast<double>(frames) / std::max(battles, 1);
    CTeamMgr::UnInitStatics();
}

BENCHMARK(SlgBattleRun)->Name("SlgBattle/run")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavo
