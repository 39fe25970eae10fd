/*
 * Times whole engine frames of a battle scene that is built by hand from pairs of infantrymen,
 * with or without towers and land mines. BattleFrame starts the engine, fills the scene manager's
 * lists with units from Place, runs 120 frames off the clock and then measures one frame per
 * iteration. The registered benchmarks differ only in troop count and defences, so comparing them
 * shows what the defences cost and how the time grows with the troops.
 */
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "app/manager.h"
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_battle_util.h"
#include "battle/units/ai_character_field.h"
#include "battle/units/ai_character_kinds.h"
#include "battle/units/ai_character_tower.h"
#include "core/config/config_util.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"
#include "platform/script/module.h"
#include "resources/audio/sound_manager.h"
#include "resources/facade/res_mgr.h"
#include "resources/legacy/resource_manager.h"
#include "support.h"

namespace kavo {
namespace {

using battle::AICharacterBase;
using battle::EnumAICharacterType;

constexpr int32_t kTroops = 50;
// Counts towers and mines separately: 20 of each, so 40 units in all.
constexpr int32_t kDefences = 20;

void StartBattleEngine() {
    bench::StartEngine();
    // The lookup stands in for a flag: once the class is registered, everything below is skipped,
    // so that benchmarks sharing the process don't register and initialise twice.
    if (engine::FindClass("BattleSceneMgr"))
        return;
    RegisterGame(script::Bindings());
    ConfigUtil::Init();
    Manager::SetManagerObj(Node::Create("ManagerHelper"));
    ResourceManager::Init();
    ResMgr::Init();
    SoundManager::Init();
    // The graph is served from memory, so that Load finds it like any other asset. 100 nodes of
    // 0.992 span 99.2, twice the centre's 49.6, so the grid starts at 0 on both axes.
    engine::Resources::Library().AddFile("battle_graph.node.json", "battle_graph.node.json", [] {
        const std::string text = R"({"name": "graph", "components": [{"type": "PathGrid", "width": 100,
            "depth": 100, "node_size": 0.99200004, "center": [49.6, 0, 49.6]}]})";
        return Bytes(text.begin(), text.end());
    });
    engine::Instantiate(engine::Resources::Load<Node>("battle_graph"));
}

// Builds a unit at the given cell and calls Init last, once the map, ID and stats are in place.
// The caller still has to add the unit to the scene manager's matching list.
template <class Unit>
Ref<Unit> Place(Ref<battle::BattleSceneMgr> mgr, Ref<Node> root, int32_t cell, EnumAICharacterType type,
                bool attacker) {
    const Ref<Node> node = Node::Create("unit", root);
    node->SetPosition(battle::RTSBattleUtil::GetPosition(cell));
    const Ref<Unit> unit = node->template AddComponent<Unit>();
    unit->SetBattleSceneMgr(mgr);
    unit->SetAStarMap(mgr->NavigateMap());
    unit->SetID(mgr->GetAssignedID());
    unit->SetCharacterType(type);
    unit->SetIsAttacker(attacker);
    // A unit that died would make later frames cheaper, so hit points are a million against an
    // attack of 1.
    unit->SetMaxHP(1000000);
    unit->SetAtk(1);
    unit->SetAttackInterval(0.5f);
    unit->SetAttackRange(2);
    unit->SetWidth(1);
    unit->SetHeight(1);
    unit->SetTroopCounter({10000, 10000, 10000, 10000});
    unit->Init();
    return unit;
}

/// One frame of `troops` landed infantrymen a side, each trading shots with the defender beside it, out of every
/// tower's and mine's reach, with or without 20 towers and 20 land mines that look for targets among them every frame.
void BattleFrame(benchmark::State& state, int32_t troops, bool defences) {
    StartBattleEngine();
    const Ref<Node> root = Node::Create("battle");
    Node::Create("effect_root", root);
    Node::Create("bullet_root", root);
    const Ref<battle::BattleSceneMgr> mgr = root->AddComponent<battle::BattleSceneMgr>();
    mgr->BattleConfig =
        battle::RTSBattleConfig::Parse(R"({"hitted_point_offset_limit": [0], "solider_rotate_speed": 3600})");
    mgr->Init();
    mgr->InitAStarMap(20001);
    // The win and loss checks are not what is measured.
    mgr->SetEnabled(false);
    // The states are set directly, since nothing here plays the battle's opening.
    mgr->m_battle_state = battle::EnumBattleState::Start;
    mgr->m_scene_state = battle::EnumSceneState::Normal;
    for (int32_t i = 0; i < troops; ++i) {
        // One coordinate goes in the thousands, the other below: i = 23 gives (10 + 9) * 1000 + 10
        // + 6 = 19016, and its defender stands at 19017. Even 100 pairs end at 37038, well short
        // of the first tower at 60060.
        const int32_t cell = (10 + i % 10 * 3) * 1000 + 10 + i / 10 * 3;
        for (const bool attacker : {true, false}) {
            const auto troop = Place<battle::AICharacterSolider>(mgr, root, cell + (attacker ? 0 : 1),
                                                                 EnumAICharacterType::Solider, attacker);
            troop->m_can_update = true;
            (attacker ? mgr->m_attacker_troop_list : mgr->m_defender_troop_list).push_back(troop);
        }
    }
    // Without defences the condition fails at once and nothing is placed. Each mine lies four
    // cells beyond its tower on both axes: i = 7 puts the tower at 76068 and the mine at 80072.
    for (int32_t i = 0; defences && i < kDefences; ++i) {
        const auto tower = Place<battle::AICharacterTower>(mgr, root, (60 + i % 5 * 8) * 1000 + 60 + i / 5 * 8,
                                                           EnumAICharacterType::Tower, false);
        mgr->m_defender_tower_list.push_back(tower);
        const auto mine = Place<battle::AICharacterLandMine>(mgr, root, (64 + i % 5 * 8) * 1000 + 64 + i / 5 * 8,
                                                             EnumAICharacterType::LandMine, false);
        mgr->m_defender_landmine_list.push_back(mine);
    }
    // Every pair has found its target and is trading shots.
    for (int32_t i = 0; i < 120; ++i)
        bench::RunFrame();
    for (auto _ : state)
        bench::RunFrame();
    // The manager is shut down while its units still exist; destroying their common root comes
    // after that.
    mgr->Uninit();
    engine::DestroyNow(root);
}

void BattleFrameNoTowers(benchmark::State& state) {
    BattleFrame(state, kTroops, false);
}
void BattleFrameTowers(benchmark::State& state) {
    BattleFrame(state, kTroops, true);
}
// Ten times the troops a side may cost at most fifteen times as much: no search may grow with their square.
void BattleFrame10v10(benchmark::State& state) {
    BattleFrame(state, 10, false);
}
void BattleFrame100v100(benchmark::State& state) {
    BattleFrame(state, 100, false);
}

BENCHMARK(BattleFrameNoTowers)->Name("Battle/frame/no_towers")->Unit(benchmark::kMicrosecond);
BENCHMARK(BattleFrameTowers)->Name("Battle/frame/towers")->Unit(benchmark::kMicrosecond);
BENCHMARK(BattleFrame10v10)->Name("Battle/frame/10v10")->Unit(benchmark::kMicrosecond);
BENCHMARK(BattleFrame100v100)->Name("Battle/frame/100v100")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavo
