#include "battle/data/rts_battle_game_data.h"
#include "battle/data/rts_battle_level.h"
#include "battle/units/ai_character_field.h"
#include "battle/units/ai_character_tank.h"
#include "battle/units/ai_character_tower.h"
#include "battle/units/battle_units_test.h"
#include "net/proto/game_tables.pb.h"
#include "net/tables/database.h"

namespace kavo::battle {
namespace {

class DefencesTest : public BattleUnitsTest {
protected:
    DefencesTest() {
        RTSBattleGameData::ResetForTests();
        Database::Init();
        Node::Create("damage_root", m_root);
    }
    ~DefencesTest() override {
        RTSBattleGameData::ResetForTests();
        Database::UnInit();
    }

    /// A soldier tower of 500 hit points and 40 attack that fires bursts of three shots 0.2 s apart every 2 s at
    /// 3 cells, and yields 7 command points.
    Ref<AICharacterTower> Tower(int32_t cell) {
        game_main::game_building_rpg table;
        auto* record = table.add_list();
        record->set_id(8);
        for (int32_t value : {0, 0, 0, 1, 1, 7, 1, 0, 1, 1, 1, 0, 0, 0})
            record->add_a(value);
        auto* property = record->mutable_b();
        property->add_a0(40);
        property->add_a1(0);
        property->add_a2(500);
        for (int32_t value : {20000, 30000, 0, 0, 2000, 3})
            property->add_a3(value);
        for (int32_t i = 0; i < 4; ++i)
            property->add_counter(10000);
        Database::GetTable("game_building_rpg", false)->m_data = table.SerializeAsString();
        const Ref<Node> node = Node::Create("tower", m_root);
        node->SetPosition(RTSBattleUtil::GetPosition(cell));
        RTSBattleBuilding building;
        building.id = 8;
        building.level = 1;
        const Ref<AICharacterTower> tower = m_mgr->InitBuildingAI(node, 8, false, building).As<AICharacterTower>();
        m_mgr->m_defender_tower_list.push_back(tower);
        return tower;
    }
};

TEST_F(DefencesTest, ATowerFiresBurstsFallsSilentWhileStunnedAndLeavesARuinWithItsReward) {
    const Ref<AICharacterTower> tower = Tower(50050);
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->GetMaxHP(), 500);
    const Ref<Post> troop = Add<Post>(50052, EnumAICharacterType::Solider, true, 1000, 0);
    // A defending troop far off keeps the battle from being won.
    Add<Post>(90090, EnumAICharacterType::Solider, false, 1000, 0);

    ASSERT_TRUE(RunUntil([&] { return troop->GetCurrentHP() < 1000; }));
    Step(30);
    EXPECT_EQ(troop->GetCurrentHP(), 1000 - 3 * 40);
    Step(60);
    EXPECT_EQ(troop->GetCurrentHP(), 1000 - 3 * 40);
    ASSERT_TRUE(RunUntil([&] { return troop->GetCurrentHP() == 1000 - 6 * 40; }));

    tower->AddInPalsy();
    tower->AddInPalsy();
    tower->ReduceInPalsy();
    Step(240);
    EXPECT_EQ(troop->GetCurrentHP(), 1000 - 6 * 40);
    tower->ReduceInPalsy();
    ASSERT_TRUE(RunUntil([&] { return troop->GetCurrentHP() < 1000 - 6 * 40; }));

    tower->OnAttacked(500, EnumAttackType::None, {}, Vector3(0), troop);
    EXPECT_TRUE(tower->IsDead());
    EXPECT_EQ(Count("RpgDispatchTroopsMain:action_add_command_point {\"add_command_point\":7"), 1);
    Step(10);
    for (const Ref<Node>& child : tower->GetNode()->Children())
        EXPECT_FALSE(child->ActiveSelf());
    const Ref<Node> damage_root = m_root->Find("damage_root");
    ASSERT_EQ(damage_root->ChildCount(), 1);
    EXPECT_EQ(damage_root->Child(0)->Position(), tower->GetNode()->Position());
    const int32_t hp = troop->GetCurrentHP();
    Step(240);
    EXPECT_EQ(troop->GetCurrentHP(), hp);
}

TEST_F(DefencesTest, ALandMineIgnoresPlanesAndBlowsUpUnderAGroundTroopOnce) {
    const Ref<AICharacterLandMine> mine = Add<AICharacterLandMine>(50050, EnumAICharacterType::LandMine, false, 1, 60);
    mine->SetScopeDamageRange(2);
    mine->SetBonus(5);
    std::erase(m_mgr->m_defender_troop_list, mine);
    m_mgr->m_defender_landmine_list.push_back(mine);
    const Ref<Post> plane = Add<Post>(50051, EnumAICharacterType::Plane, true, 100, 0);
    Step(10);
    EXPECT_FALSE(mine->IsDead());
    EXPECT_EQ(plane->GetCurrentHP(), 100);

    const Ref<Post> soldier = Add<Post>(50052, EnumAICharacterType::Solider, true, 100, 0);
    Step(2);
    EXPECT_TRUE(mine->IsDead());
    EXPECT_EQ(soldier->GetCurrentHP(), 40);
    EXPECT_EQ(Count("RpgDispatchTroopsMain:action_add_command_point"), 1);
    Step(30);
    for (const Ref<Node>& child : mine->GetNode()->Children())
        EXPECT_FALSE(child->ActiveSelf());
}

TEST_F(DefencesTest, ATanksTurretFiresAndTheCounterHitFallsOnTheBody) {
    const Ref<Node> node = Node::Create("tank", m_root);
    Node::Create("head", node);
    Node::Create("bone", Node::Create("skin", node));
    node->SetPosition(RTSBattleUtil::GetPosition(50050));
    const Ref<AICharacterTank> tank = node->AddComponent<AICharacterTank>();
    tank->SetBattleSceneMgr(m_mgr);
    tank->SetAStarMap(m_mgr->NavigateMap());
    tank->SetCharacterType(EnumAICharacterType::Tank);
    tank->SetMaxHP(100);
    tank->SetAtk(30);
    tank->SetAttackRange(2);
    tank->SetAttackInterval(1);
    tank->SetTroopCounter({10000, 10000, 10000, 10000});
    tank->Init();
    m_mgr->m_defender_troop_list.push_back(tank);
    const Ref<Post> target = Add<Post>(50053, EnumAICharacterType::Solider, true, 1000, 8);

    ASSERT_TRUE(RunUntil([&] { return target->GetCurrentHP() == 970; }));
    EXPECT_EQ(tank->GetCurrentHP(), 92);
    EXPECT_EQ(tank->m_kanone->GetAtk(), 30);
    ASSERT_TRUE(RunUntil([&] { return target->GetCurrentHP() == 940; }));
    EXPECT_EQ(tank->GetCurrentHP(), 84);
}

}  // namespace
}  // namespace kavo::battle
