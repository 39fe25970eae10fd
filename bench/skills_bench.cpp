#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "fight/ai/skills/c_impact.h"
#include "fight/ai/skills/c_scan_mgr.h"
#include "fight/ai/skills/c_skill_object_mgr.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/config/tables/csv_list_resource.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/fight_session.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight_bench_support.h"
#include "support.h"
#include "tools/packer/table_pack.h"

namespace kavo {
namespace {

using KavoGame::Vector2d;

constexpr int32_t kGrunt = 9001;
constexpr int32_t kBolt = 3601;
// A faint, a mark, a heal, a jump and a charge of the test stage, held for the whole run: five impacts with logics
// that kill nobody here. Without targets the jump and the charge stay put, and the charge finds no enemy round it.
constexpr int32_t kImpacts[] = {34001, 1500101012, 33020, 33006, 33019};
constexpr int32_t kLastingMs = 100'000'000;
constexpr int32_t kRefreshEvery = 50;
constexpr int32_t kSpacing = 30;

void LoadStage() {
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    KavoGame::CsvMgr& registry = *KavoGame::CsvMgr::CreateInstance(false);
    registry.Init();
    KavoGame::CsvListResource::SetCsvList(registry.m_mapCSV);
    const auto stage = std::filesystem::path(KAVO_SOURCE_DIR) / "tests/fight/config/tables/stage";
    KavoGame::CsvListResource().OnLoadedLogic(packer::PackTableFolder(stage));
    CLogicMgr::CreateInstance(false)->Init();
    CScanMgr::CreateInstance(false)->Init();
    FG_EventSystemMgr::CreateInstance(false);
}

void Hold(CCreature& holder, int32_t impactId) {
    const auto impact = std::make_shared<KavoGame::CImpact>();
    if (KavoGame::CImpactMgr::InitImpactFromData(impactId, 0, *impact, &holder, {}, kLastingMs))
        holder.ImpactRegisterImpact(impact);
}

/// One logic frame of a scene with N creatures holding five impacts each and 2N bullets in flight, each bullet
/// scanning the 5 × 5 zones round it. The creatures stand at a fixed spacing, in a square that grows with them, so a
/// bullet's zones hold about as many at any count; a bullet never meets an enemy, flies its range and is replaced.
void SkillsFrame(benchmark::State& state) {
    // The fight reads the device's settings as it runs.
    bench::StartEngine();
    LoadStage();
    const auto count = static_cast<int32_t>(state.range(0));
    const auto context = std::make_shared<GameServerContext>();
    FightSession::Current().m_server.context = context;
    GameServerManager::Instance()->SetRandSeed(7);
    const std::shared_ptr<CMap> scene = CMapMgr::Create<CMap>(1001, 1001);
    scene->CreateScene();
    // A square as near as can be, so that the scene's density is the same at any count.
    int32_t perRow = 1;
    while (perRow * perRow < count)
        ++perRow;
    std::vector<std::shared_ptr<CMonster>> creatures;
    for (int32_t i = 0; i < count; ++i) {
        const Vector2d pos = Vector2d::FromInts(15 + (i % perRow) * kSpacing, 15 + (i / perRow) * kSpacing);
        const std::shared_ptr<CMonster> creature = scene->CreateMonster(kGrunt, pos, 0, 1.0f, 1.0f, 0, nullptr, {});
        creature->SetPropNum(CREATURE_PROPID_HPMAXCUR, 1'000'000'000);
        creature->SetHp(1'000'000'000);
        creature->SetPropNum(CREATURE_PROPID_REALCAMP, 1);
        creatures.push_back(creature);
    }
    int32_t frame = 0;
    int32_t shot = 0;
    const auto frameStep = [&] {
        context->currentFrameIndex = ++frame;
        CMapMgr::EnterFrame(frame);
    };
    const auto topUp = [&] {
        if (frame % kRefreshEvery == 1)
            for (const std::shared_ptr<CMonster>& creature : creatures)
                for (const int32_t impact : kImpacts)
                    Hold(*creature, impact);
        while (static_cast<int32_t>(CSkillObjectMgr::Table().Count()) < 2 * count) {
            CMonster& caster = *creatures[static_cast<size_t>(shot % count)];
            const Vector2d dir = Vector2d::CreateRotation((shot * 37) % 360);
            CSkillObjectMgr::CreateSkillObject(nullptr, kBolt, caster, caster.GetPos(), dir);
            ++shot;
        }
    };
    topUp();
    frameStep();
    for (auto _ : state) {
        state.PauseTiming();
        topUp();
        state.ResumeTiming();
        frameStep();
    }
    state.counters["bullets"] = static_cast<double>(CSkillObjectMgr::Table().Count());
    state.counters["impacts"] = static_cast<double>(creatures.front()->ImpactGetSize());
    bench::EndFight();
    FightSession::Current().m_server.context = nullptr;
}
BENCHMARK(SkillsFrame)->Name("Skills/frame")->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavo
