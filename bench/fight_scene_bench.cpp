#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/logic/c_algo.h"
#include "fight/ai/skills/c_scan_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_map_area_obj.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/view/views/c_view_object.h"
#include "fight_bench_support.h"

namespace kavo {
namespace {

using KavoGame::Fixed;
using KavoGame::Vector2d;
namespace FixedMath = KavoGame::FixedMath;

constexpr int32_t kBarriers = 30;
constexpr int32_t kScanEvery = 10;
constexpr int32_t kFrames = 100;

// A scene with its zone grid, as the level's creation leaves it.
class BenchScene : public CMap {
public:
    BenchScene(int32_t sceneId, int32_t typeId) : CMap(sceneId, typeId) {
        m_ZoneInfo = {kZoneGrid, kZoneGrid, kZoneGrid * kZoneGrid};
        BuildRings();
    }
};

// A monster without a row of the monster table, which enters the scene as any creature does: it is filed with the
// thing manager, walks at every frame and can be found by a scan.
class BenchCreature final : public CMonster {
public:
    using CMonster::CMonster;
    bool CreateRenderInterface() override { return CCreature::CreateRenderInterface(); }
};

uint32_t Next(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// Up to 15 units either way of a coordinate, within 10 and 250. From the coordinate itself: from its whole part,
// every step would lose half a unit on average, and the walkers would all end in a corner.
Fixed Wander(Fixed coordinate, uint32_t& seed) {
    const Fixed offset = FixedMath::Create(static_cast<int32_t>(Next(seed) % 31) - 15);
    return std::clamp(coordinate + offset, FixedMath::Create(10), FixedMath::Create(250));
}

/// One logic frame of a scene of N walking creatures among 30 walls, each looking for an enemy every 10 frames with
/// the fight's own enemy scan.
void FightSceneStep(benchmark::State& state) {
    const auto count = static_cast<int32_t>(state.range(0));
    CScanMgr::CreateInstance(false)->Init();
    const auto scene = CMapMgr::Create<BenchScene>(1, 1);
    uint32_t seed = 7;
    for (int32_t i = 0; i < kBarriers; ++i) {
        const auto wall = std::make_shared<CMapAreaObj>(0, i + 1);
        wall->SetPos(Vector2d::FromInts(static_cast<int32_t>(20 + Next(seed) % 220),
                                        static_cast<int32_t>(20 + Next(seed) % 220)));
        wall->SetBarrierSize(FixedMath::Create(2), FixedMath::Create(5), Vector2d::up);
        wall->CalcBarrier();
        scene->SetPropBarrier(wall, true);
    }
    std::vector<std::shared_ptr<CMonster>> creatures;
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<CMonster> creature = std::make_shared<BenchCreature>(0, i + 1);
        auto view = std::make_shared<CViewObject>();
        view->AddMoveInfo({});
        creature->SetMtBase(view, 0);
        creature->SetPropNum(CREATURE_PROPID_HPMAXCUR, 100);
        creature->SetPropNum(CREATURE_PROPID_HPCUR, 100);
        creature->SetPropNum(CREATURE_PROPID_REALCAMP, 1 + i % 2);
        creature->SetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL, 400);
        creature->SetPos(Vector2d::FromInts(static_cast<int32_t>(10 + Next(seed) % 240),
                                            static_cast<int32_t>(10 + Next(seed) % 240)));
        if (!scene->Enter(creature)) {
            state.SkipWithError("a creature did not enter the scene");
            return;
        }
        creatures.push_back(creature);
    }
    int32_t frame = 0;
    const auto step = [&] {
        ++frame;
        for (int32_t i = 0; i < count; ++i) {
            CMonster& creature = *creatures[static_cast<size_t>(i)];
            if ((frame + i) % kScanEvery == 0) {
                benchmark::DoNotOptimize(scene->ScanEnemy(creature, FixedMath::Create(2)));
                // A step of a random walk kept on the grid: heading for random points of the whole grid would
                // gather everybody in its middle, and the scene would grow denser the longer it ran.
                const Vector2d target(Wander(creature.GetPos().x, seed), Wander(creature.GetPos().y, seed));
                creature.MoveTo(target, {}, 0);
            }
        }
        CMapMgr::EnterFrame(frame);
    };
    for (auto _ : state)
        for (int32_t i = 0; i < kFrames; ++i)
            step();
    state.counters["frames"] = kFrames;
    bench::EndFight();
}
BENCHMARK(FightSceneStep)->Name("FightScene/step")->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavo
