/*
 * Measures the cost of one client frame over a populated battle view. ViewsUpdate fills the view,
 * entity and effect managers, which are shared instances, then times a loop that moves the objects
 * and updates all three managers before running an engine frame. Every entity gets the same box
 * resource by hand, so nothing waits for a load. The two registered benchmarks differ just in the
 * scale they pass, and the managers are emptied at the end so that the next run starts from its
 * own objects.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "fight/config/tables/csv_mgr.h"
#include "fight/view/c_effect_mgr.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/views/c_view_creature.h"
#include "fight/view/views/c_view_object_mgr.h"
#include "fight/view/views/c_view_skill.h"
#include "fight_bench_support.h"
#include "support.h"

namespace kavo {
namespace {

// Must match the Id of the one row in the effect table that ViewsUpdate loads.
constexpr int32_t kEffect = 1;
constexpr float kFrame = 1.0f / 60;

/// The entity of a handle, loaded from the box.
void Load(int32_t handle, const KavoGame::ResourcePtr& box) {
    // An entity that is gone or already initialised is left alone, so the resource is never
    // applied twice.
    if (const NewEntityPtr entity = EntityMgr::CreateInstance(true)->GetEnity(handle); entity && !entity->IsInited())
        entity->ResourceLoaded(box);
}

/// A render frame of the views, the entities and the effects with `scale` tenths of 60 creatures walking, 100
/// projectiles flying and 200 effects, half of them following a creature. The logic moves everything every other
/// frame.
void ViewsUpdate(benchmark::State& state, int32_t tenths) {
    bench::StartEngine();
    KavoGame::CsvMgr& tables = *KavoGame::CsvMgr::CreateInstance(false);
    tables.Init();
    // The row gives effect 1 the resource 7, the same number that the box, the creatures and the
    // bullets use.
    tables.GetOrCreateGetCsv(KavoGame::eAC_CsvEffectCfg)
        ->Load(std::string_view("Id,ResId,ResName,LifeTime,SoundId,Shake,Remark\n0,1,2,3,4,5,6\n"
                                "int,int,string,float,int,int,string\n1,7,box,0,0,0,\n"));
    const KavoGame::ResourcePtr box = bench::BoxResource(7);
    CViewObjectMgr& views = *CViewObjectMgr::CreateInstance(true);
    EntityMgr& entities = *EntityMgr::CreateInstance(true);
    CEffectMgr& effects = *CEffectMgr::CreateInstance(true);

    std::vector<std::shared_ptr<CViewObject>> movers;
    std::vector<std::shared_ptr<CViewCreature>> creatures;
    // Creatures come first because the odd effects below attach to them; tenths must be at least
    // 1, or the modulo there divides by zero.
    for (int32_t i = 0; i < 6 * tenths; ++i) {
        const auto creature = CViewObjectMgr::Create<CViewCreature>();
        MtCreatureInfo info;
        info.resId = 7;
        info.bodyScale = Vector3(1);
        creature->Create(info, nullptr);
        Load(creature->m_listEnt[0], box);
        creature->SetSpeed(3, 0, false);
        creature->SetDir(Vector3(1, 0, 0), 0);
        creature->PlayMove(MoveEnum::eFront, false, false, false);
        creatures.push_back(creature);
        movers.push_back(creature);
    }
    for (int32_t i = 0; i < 10 * tenths; ++i) {
        const auto bullet = CViewObjectMgr::Create<CViewSkillSingleBullet>();
        bullet->m_showType = KavoGame::eSkillShowType::SingleBullet;
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_resID = 7;
        const int32_t handle = entities.CreateEntity(eEntityType::eEffectEntity, info, {});
        Load(handle, box);
        bullet->AddEnt(handle);
        // The frame loop dereferences GetMoveInfo(0) of every mover, so the bullet is given a
        // segment before its speed and direction are set.
        bullet->AddMoveInfo({});
        bullet->SetSpeed(20, 0, false);
        bullet->SetDir(Vector3(0, 0, 1), 0);
        movers.push_back(bullet);
    }
    for (int32_t i = 0; i < 20 * tenths; ++i) {
        // Even effects stand at x = i, odd ones follow a creature. With tenths = 1 there are 6
        // creatures, so i = 7 picks creature 1 and the ten followers share creatures 1, 3 and 5.
        const int32_t hid =
            i % 2 == 0 ? effects.Create(kEffect, Vector3(static_cast<float>(i), 0, 0), Vector3(0))
                       : effects.CreateByCreaturePos(
                             kEffect, creatures[static_cast<size_t>(i) % creatures.size()]->GetEnt(), 1, nullptr);
        Load(hid, box);
    }

    int32_t frame = 0;
    for (auto _ : state) {
        // Two frames of 1/60 s last about 0.033 s, close to the 0.032 s step used here, so a
        // creature at speed 3 advances 0.096 and a bullet at speed 20 advances 0.64.
        if (frame % 2 == 0)
            for (const std::shared_ptr<CViewObject>& mover : movers) {
                MtBaseMoveInfo& segment = *mover->GetMoveInfo(0);
                mover->SetPos(segment.m_pos + segment.m_dir * (segment.m_speed * 0.032f), 0);
            }
        views.Update(0, kFrame);
        entities.Update(0, kFrame);
        effects.Update(0, kFrame);
        bench::RunFrame();
        ++frame;
    }
    // Counted before the managers are destroyed below.
    state.counters["views"] = static_cast<double>(views.GetList().size());
    state.counters["effects"] = effects.Count();
    views.Destroy();
    effects.Destroy();
    entities.ClearCache();
}

void ViewsTenth(benchmark::State& state) {
    ViewsUpdate(state, 1);
}
void ViewsFull(benchmark::State& state) {
    ViewsUpdate(state, 10);
}

BENCHMARK(ViewsTenth)->Name("Views/update/tenth")->Unit(benchmark::kMicrosecond);
BENCHMARK(ViewsFull)->Name("Views/update/full")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavo
