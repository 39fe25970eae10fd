/*
 * Runs the battle scene manager's searches, orders, tomb placement, building set-up and touch
 * effects on a small real scene, and checks the results from C++ and from Lua scripts. Three
 * fixtures build on each other: the first makes the grid, the manager and hand-filled rosters, the
 * second adds the shipped building table, and the third adds effects, a camera and a recorder for
 * notices to Lua. Tests place units by cell number, change one thing, then ask the manager again.
 * Effects load over several frames, so those tests must step the engine before they look.
 */
#include "base/files.h"
#include "battle/battle_test.h"
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_battle_game_data.h"
#include "battle/data/rts_battle_level.h"
#include "battle/data/rts_battle_scene_manager.h"
#include "battle/data/rts_battle_util.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/units/attack_point.h"
#include "core/bus/msg_manager.h"
#include "net/proto/game_tables.pb.h"
#include "net/tables/database.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/node.h"
#include "platform/engine/render/camera.h"
#include "platform/pathfinding/path_grid.h"

namespace kavo::battle {
namespace {

/// A unit that records the orders it hears.
class ListeningUnit : public AICharacterBase {
public:
    void PreMove() override { m_heard.push_back("move"); }
    void PreIdle() override { m_heard.push_back("idle"); }
    void GeneralTower3Open(float speed) override { m_heard.push_back("open " + std::to_string(speed)); }

    // Orders in the sequence they were heard, so back() is the latest. Speeds go through
    // std::to_string, which prints six decimals.
    std::vector<std::string> m_heard;
};

class BattleQueriesTest : public test::BattleTest {
protected:
    // The path grid is built before InitAStarMap, so a map exists for the manager to take over.
    // Its centre follows from its size: 100 nodes of 0.992 are 99.2 long, and half of that is
    // 49.6, which puts one corner at the origin.
    BattleQueriesTest() {
        Build(R"({"name": "graph", "components": [{"type": "PathGrid", "width": 100, "depth": 100,
            "node_size": 0.99200004, "center": [49.6, 0, 49.6]}]})");
        m_root = Node::Create("battle");
        m_mgr = m_root->AddComponent<BattleSceneMgr>();
        // Set before Init. The 2 is recognisable later, when a tower hears it as its opening
        // speed.
        m_mgr->BattleConfig = RTSBattleConfig::Parse(R"({"general_tower3_attack_open_close_speed": 2})");
        m_mgr->Init();
        m_mgr->InitAStarMap(20001);
    }

    // Places a unit on a cell and enters it in a roster by hand. A cell number is one coordinate
    // times 1000 plus the other, so 50055 is (50, 55). Type, side, size and map are set before
    // Init. An attacker joins the attacker roster whatever its type; a defender joins the troops
    // or the buildings by its type. Units are appended, so the order of the calls in a test is the
    // roster order, which decides ties.
    Ref<ListeningUnit> Unit(int32_t cell, EnumAICharacterType type, bool attacker, int32_t size = 1) {
        const Ref<Node> node = Node::Create("unit", m_root);
        node->SetPosition(RTSBattleUtil::GetPosition(cell));
        const Ref<ListeningUnit> unit = node->AddComponent<ListeningUnit>();
        unit->SetCharacterType(type);
        unit->SetIsAttacker(attacker);
        unit->SetWidth(size);
        unit->SetHeight(size);
        unit->SetMaxHP(10);
        unit->SetAStarMap(m_mgr->NavigateMap());
        unit->SetBattleSceneMgr(m_mgr);
        unit->Init();
        (attacker                  ? m_mgr->m_attacker_troop_list
         : BattleUtilIsTroop(type) ? m_mgr->m_defender_troop_list
                                   : m_mgr->m_defend_building_list)
            .push_back(unit);
        return unit;
    }
    // Counts type values up to 6 as troops. It only picks a defender's roster here; attackers
    // never reach it.
    static bool BattleUtilIsTroop(EnumAICharacterType type) { return static_cast<int32_t>(type) < 7; }

    Ref<Node> m_root;
    Ref<BattleSceneMgr> m_mgr;
};

// The attacker stands at (50, 50). The rider at (50, 55) and the soldier at (55, 50) are both five
// cells away, so the earlier roster entry, the rider, wins the tie. The third defender, at (60,
// 60), is about 14 cells away and is chosen only when the other two are ruled out.
TEST_F(BattleQueriesTest, TheNearestEnemyWinsTiesGoToTheRosterAndExcludedKindsAreSkipped) {
    const Ref<ListeningUnit> attacker = Unit(50050, EnumAICharacterType::Solider, true);
    const Ref<ListeningUnit> first = Unit(50055, EnumAICharacterType::Rider, false);
    const Ref<ListeningUnit> second = Unit(55050, EnumAICharacterType::Solider, false);
    const Ref<ListeningUnit> far = Unit(60060, EnumAICharacterType::Solider, false);
    EXPECT_EQ(m_mgr->FindTarget(attacker), first);
    OrderedMap<int32_t, bool> riders;
    // The key alone excludes a kind: the value is false here and true in a script further down,
    // with the same effect.
    riders[static_cast<int32_t>(EnumAICharacterType::Rider)] = false;
    EXPECT_EQ(m_mgr->FindTarget(attacker, &riders), second);
    // A script's table excludes the kinds that are its keys, as the controller's own does.
    Lua().SetGlobal("mgr", Value(m_mgr));
    Lua().SetGlobal("attacker", Value(attacker));
    EXPECT_EQ(RunLua("return mgr:FindTarget(attacker, {[2] = false})").To<Ref<AICharacterBase>>(), second);
    // An empty table and no table at all both exclude nothing, so the tie goes to the rider again.
    EXPECT_EQ(RunLua("return mgr:FindTarget(attacker, {})").To<Ref<AICharacterBase>>(), first);
    EXPECT_EQ(RunLua("return mgr:FindTarget(attacker)").To<Ref<AICharacterBase>>(), first);
    Lua().SetGlobal("rider", Value(first));
    // Lua has no reference parameters, so the best distance and the nearest unit come back as two
    // results. The attacker is of kind 1, so excluding that key leaves nobody and the unit is nil.
    RunLua(R"(
        local _, nearest = mgr:BuildingFindNearestTarget(rider, 10, 1e9, nil)
        assert(nearest == attacker)
        _, nearest = mgr:BuildingFindNearestTarget(rider, 10, 1e9, nil, {[1] = true})
        assert(nearest == nil)
    )");
    // Zero hit points followed by CheckDie is how these tests kill a unit. With the riders
    // excluded and this soldier dead, only the distant one is left.
    second->TestSetCurHP(0);
    second->CheckDie({});
    EXPECT_EQ(m_mgr->FindTarget(attacker, &riders), far);
    EXPECT_EQ(m_mgr->FindTarget(first), attacker);

    // The distance passed in is a bound that a candidate must beat. The attacker is about five
    // cells away, so 0.5 rejects it and the unit stays null; with 1e9 the same call finds it. The
    // bound is set again before the second call.
    float best = 0.5f;
    Ref<AICharacterBase> nearest;
    m_mgr->BuildingFindNearestTarget(first, 10, best, nearest);
    EXPECT_FALSE(nearest);
    best = 1e9f;
    m_mgr->BuildingFindNearestTarget(first, 10, best, nearest);
    EXPECT_EQ(nearest, attacker);
}

// BattleConfig is a field that scripts can set to nil, while Config() still has to return usable
// values afterwards. Adding a command point exercises that path, not just the getter.
TEST_F(BattleQueriesTest, ATuningThatAScriptClearedGivesWayToTheDefaults) {
    Lua().SetGlobal("mgr", Value(m_mgr));
    RunLua("mgr.BattleConfig = nil");
    ASSERT_FALSE(m_mgr->BattleConfig);
    // Command points fly to their counter for the default 1.5 s.
    RunLua("mgr:AddCommandPoint(3, mgr.node)");
    EXPECT_FLOAT_EQ(m_mgr->Config().command_num_fly_time, 1.5f);
}

// Each step changes one fact between two searches, so an answer remembered from an earlier search
// would show up as the wrong target. From the tower at (80, 80), a, b and c stand about 14, 21 and
// 28 cells away, which makes the expected order a, b, c.
TEST_F(BattleQueriesTest, RepeatedSearchesSeeMovesDeathsSizesFullRingsAndRosterChanges) {
    const Ref<ListeningUnit> tower = Unit(80080, EnumAICharacterType::Tower, false);
    const Ref<ListeningUnit> a = Unit(70070, EnumAICharacterType::Solider, true);
    const Ref<ListeningUnit> b = Unit(65065, EnumAICharacterType::Solider, true);
    const Ref<ListeningUnit> c = Unit(60060, EnumAICharacterType::Solider, true);
    // Starts with a fresh bound and an empty result on each call, because the search takes both by
    // reference and an old bound would hide farther units.
    const auto nearest_in_reach = [&](int32_t range) {
        float best = 1e9f;
        Ref<AICharacterBase> nearest;
        m_mgr->BuildingFindNearestTarget(tower, range, best, nearest);
        return nearest;
    };
    EXPECT_EQ(m_mgr->FindTarget(tower), a);
    EXPECT_EQ(m_mgr->FindTarget(tower), a) << "a second look sees the same";
    EXPECT_EQ(nearest_in_reach(45), a);

    // Cell (10, 10) is about 99 cells from the tower, so a is now the farthest attacker and also
    // outside the reach of 45.
    a->GetNode()->SetPosition(RTSBattleUtil::GetPosition(10010));
    EXPECT_EQ(m_mgr->FindTarget(tower), b) << "a unit that moved away is no longer nearest";
    EXPECT_EQ(nearest_in_reach(45), b);
    b->TestSetCurHP(0);
    b->CheckDie({});
    EXPECT_EQ(m_mgr->FindTarget(tower), c);
    EXPECT_EQ(nearest_in_reach(45), c);

    // A target whose ring is taken gives way to the next nearest; freed, it wins again.
    const int32_t range = tower->GetAttackRange();
    // The answer is not used. The call comes first so that c has a ring for the tower's range when
    // At looks it up on the next line.
    c->HasAttackPoint(tower);
    const size_t slots = c->m_attack_point_mgr->GetAttackPointDic().At(range).size();
    for (size_t i = 0; i < slots; ++i)
        c->m_attack_point_mgr->ReserveAttackPoint(range);
    // FindTarget has no limit of reach: with b dead and c's ring full, it settles for a on the far
    // side of the field.
    EXPECT_EQ(m_mgr->FindTarget(tower), a);
    for (size_t i = 0; i < slots; ++i)
        c->m_attack_point_mgr->ReleaseAttackPoint(range);
    EXPECT_EQ(m_mgr->FindTarget(tower), c);

    const Ref<ListeningUnit> d = Unit(75075, EnumAICharacterType::Solider, true);
    EXPECT_EQ(m_mgr->FindTarget(tower), d) << "a newcomer is seen";
    // The destroyed unit's entry stays in the roster, so the search has to step over a reference
    // whose object is gone.
    engine::DestroyNow(d->GetNode());
    EXPECT_EQ(m_mgr->FindTarget(tower), c) << "a destroyed unit is passed over";
    // The roster is a, b, c, d, since dead and destroyed units keep their places. Index 2 is
    // therefore c, and a is the only live attacker left.
    m_mgr->m_attacker_troop_list.erase(m_mgr->m_attacker_troop_list.begin() + 2);
    EXPECT_EQ(m_mgr->FindTarget(tower), a);

    // A troop measures to the footprint of its target, which grows.
    const Ref<ListeningUnit> near = Unit(10020, EnumAICharacterType::Building, false);
    // From a at (10, 10), the building is 10 cells away and this soldier 20, yet the soldier is
    // chosen while the building stands only in the building roster. Once the building is put among
    // the troops, it wins by distance.
    const Ref<ListeningUnit> large = Unit(10030, EnumAICharacterType::Solider, false);
    EXPECT_EQ(m_mgr->FindTarget(a), large);
    m_mgr->m_defender_troop_list.insert(m_mgr->m_defender_troop_list.begin(), near);
    EXPECT_EQ(m_mgr->FindTarget(a), near);
    // Half of 39 is about 19 cells, which brings the soldier's edge to within a cell or so of a,
    // nearer than the building at 10 cells.
    large->SetHeight(39);
    EXPECT_EQ(m_mgr->FindTarget(a), large);
}

// FindRangeTargetList collects units on the side of its first argument, that unit included. Among
// the attackers the dead neighbour one cell away is left out; among the defenders the dead soldier
// two cells away is kept, listed after the building.
TEST_F(BattleQueriesTest, AreaListsKeepDeadDefendersButNotDeadAttackers) {
    const Ref<ListeningUnit> a = Unit(30030, EnumAICharacterType::Solider, true);
    const Ref<ListeningUnit> b = Unit(31030, EnumAICharacterType::Solider, true);
    // A plane flies above the ground's circle.
    Unit(30031, EnumAICharacterType::Plane, true);
    b->TestSetCurHP(0);
    b->CheckDie({});
    const Vector3 centre = RTSBattleUtil::GetPosition(30030);
    EXPECT_EQ(m_mgr->FindRangeTargetList(a, 3, centre), AIList({a}));
    const Ref<ListeningUnit> tower = Unit(70070, EnumAICharacterType::Tower, false, 3);
    const Ref<ListeningUnit> defender = Unit(72070, EnumAICharacterType::Solider, false);
    defender->TestSetCurHP(0);
    defender->CheckDie({});
    EXPECT_EQ(m_mgr->FindRangeTargetList(tower, 3, RTSBattleUtil::GetPosition(70070)), AIList({tower, defender}));
    EXPECT_EQ(m_mgr->FindRangeTargetListLandMine(a, 2).size(), 2u);

    // The tower is three cells wide, so it covers 69 to 71. Cell 75 is four cells from that edge,
    // though five from the centre, and is within the range of 4; cell 80 is nine away and finds
    // nothing.
    tower->SetCanBeAttackedTarget(true);
    EXPECT_EQ(m_mgr->FindEnemyBuilding(m_mgr->NavigateMap()->GetGrid(75, 70), 4), tower);
    EXPECT_FALSE(m_mgr->FindEnemyBuilding(m_mgr->NavigateMap()->GetGrid(80, 70), 4));
}

// Both defenders carry the number 3 and only the second is targeted, so a comparison by number
// would wrongly report an attacker for the first as well.
TEST_F(BattleQueriesTest, WhoAttacksMeIsFoundByTheUnitItselfNotItsNumber) {
    const Ref<ListeningUnit> me = Unit(40040, EnumAICharacterType::Solider, false);
    me->SetID(3);
    const Ref<ListeningUnit> decoy = Unit(45040, EnumAICharacterType::Solider, false);
    decoy->SetID(3);
    const Ref<ListeningUnit> attacker = Unit(42040, EnumAICharacterType::Solider, true);
    attacker->SetAttackTarget(decoy);
    EXPECT_EQ(m_mgr->FindMovingAttackMeEnemies(me).size(), 0u);
    EXPECT_EQ(m_mgr->FindMovingAttackMeEnemies(decoy).size(), 1u);
    EXPECT_EQ(m_mgr->FindOccupyingMyAtkPointEnemies(decoy).size(), 0u);

    // Scripts get the lists under their keys: the kind, and the attack range.
    attacker->SetAttackRange(4);
    // Holding a point is what moves the attacker into the occupying list; before this line that
    // list was empty. A default point will do.
    attacker->m_occupied_attack_point = std::make_shared<AttackPoint>();
    m_mgr->Instance = m_mgr;
    // Lists count from 0 here, so GetDefendTroop()[1] is the second defender, the decoy. In
    // moving[1][0] the 1 is a key, the soldier kind, and the 0 is a position. The key 4 is the
    // attack range set above.
    RunLua(R"(
        local mgr = BattleSceneMgr.Instance
        local decoy = mgr:GetDefendTroop()[1]
        local moving = mgr:FindMovingAttackMeEnemies(decoy)
        assert(moving.Count == 1 and moving[1].Count == 1 and moving[1][0] == mgr:GetMyAttackerTroop()[0])
        local occupying = mgr:FindOccupyingMyAtkPointEnemies(decoy)
        assert(occupying.Count == 1 and occupying[4].Count == 1)
    )");
    // Asked again before its lists are given back, the table is the same one, filled afresh.
    const auto* first = &m_mgr->FindOccupyingMyAtkPointEnemies(decoy);
    // If the lists were not emptied before refilling, the single attacker would appear twice under
    // key 4.
    const auto& again = m_mgr->FindOccupyingMyAtkPointEnemies(decoy);
    EXPECT_EQ(&again, first);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again.At(4)->size(), 1u);
    attacker->m_occupied_attack_point.reset();
}

// A flare skips a unit that is retreating: its state and its signal flag stay as they were. The
// end of the signal clears the flag but not the attack target the flare gave.
TEST_F(BattleQueriesTest, FlaresMoveTheTroopsThatFollowOrdersAndTheirEndKeepsTargets) {
    const Ref<ListeningUnit> walker = Unit(20020, EnumAICharacterType::Solider, true);
    const Ref<ListeningUnit> leaving = Unit(21020, EnumAICharacterType::Solider, true);
    leaving->SetCurState(EnumAICharacterState::Retreat);
    m_mgr->NotifySignalToGround(m_mgr->NavigateMap()->GetGrid(50, 50), 5);
    EXPECT_EQ(walker->GetCurState(), EnumAICharacterState::Move);
    EXPECT_TRUE(walker->IsInSignal);
    EXPECT_EQ(walker->m_move_to_pos, RTSBattleUtil::GetPosition(50050));
    EXPECT_EQ(walker->m_move_to_dis, 5);
    EXPECT_EQ(leaving->GetCurState(), EnumAICharacterState::Retreat);
    EXPECT_FALSE(leaving->IsInSignal);

    const Ref<ListeningUnit> building = Unit(60060, EnumAICharacterType::Building, false, 2);
    m_mgr->NotifySignalToBuilding(building);
    EXPECT_EQ(walker->GetAttackTarget(), building);
    m_mgr->NotifySignalEnd();
    EXPECT_EQ(walker->GetAttackTarget(), building);
    EXPECT_FALSE(walker->IsInSignal);

    const Ref<ListeningUnit> tower = Unit(65065, EnumAICharacterType::Tower, false);
    // Sorts the building roster into its groups, towers among them. It runs after the tower is
    // added and before the order that the tower must hear.
    m_mgr->DivideBuilding();
    m_mgr->NotifyGeneralTower3Open();
    EXPECT_EQ(tower->m_heard.back(), "open 2.000000");
}

// Each successful search also marks its cell as taken, so the same call gives a new cell every
// time. From the corner (1, 1) the next ring partly lies off the field, and the first free cells
// there are (1, 2) and (2, 1).
TEST_F(BattleQueriesTest, TombstonesFillRingByRingAndGiveUpBeyondTwentyNine) {
    const Ref<ListeningUnit> unit = Unit(1001, EnumAICharacterType::Solider, true);
    EXPECT_EQ(m_mgr->FindNearestPlaceTombGrid(unit)->grid_id, 1001);
    EXPECT_EQ(m_mgr->FindNearestPlaceTombGrid(unit)->grid_id, 1002);
    EXPECT_EQ(m_mgr->FindNearestPlaceTombGrid(unit)->grid_id, 2001);
    // Marks the whole field as taken, so the search runs out of rings and returns null.
    m_mgr->m_tomb_data.assign(m_mgr->m_tomb_data.size(), 1);
    EXPECT_FALSE(m_mgr->FindNearestPlaceTombGrid(unit));
    EXPECT_FALSE(m_mgr->FindNonTombstoneGrid(50, 50));

    // Off the field there is no centre cell, so no ring to search either.
    m_mgr->m_tomb_data.assign(m_mgr->m_tomb_data.size(), 0);
    const Ref<ListeningUnit> stray = Unit(50050, EnumAICharacterType::Solider, true);
    // Fifty units past the last cell there is no cell under the unit. The search must return null
    // and also leave the tomb data untouched, which the count checks.
    stray->GetNode()->SetPosition(RTSBattleUtil::GetPosition(100100) + Vector3(50, 0, 50));
    EXPECT_FALSE(m_mgr->FindNearestPlaceTombGrid(stray));
    EXPECT_EQ(std::ranges::count(m_mgr->m_tomb_data, 1), 0);
    // Coordinates run from 1 to 100, so 0 and 101 fall just outside on either end.
    EXPECT_FALSE(m_mgr->FindNonTombstoneGrid(0, 50));
    EXPECT_FALSE(m_mgr->FindNonTombstoneGrid(101, 50));

    const GridPtr cell = m_mgr->NavigateMap()->GetGrid(5, 5);
    cell->IsObstacle = true;
    m_mgr->SetSoliderAStarMapWalkable({cell});
    // The change is deferred: the cell remains an obstacle until the next step applies it.
    EXPECT_TRUE(cell->IsObstacle);
    Step();
    EXPECT_FALSE(cell->IsObstacle);
}

}  // namespace
}  // namespace kavo::battle

namespace kavo::battle {
namespace {

// Adds the shipped building table to the battle scene. The game data and the database are shared
// beyond one test, so both are set up in the constructor and cleared in the destructor.
class BuildingSetUpTest : public BattleQueriesTest {
protected:
    BuildingSetUpTest() {
        RTSBattleGameData::ResetForTests();
        Database::Init();
        const auto shipped = engine::Resources::Load<engine::TextAsset>("UI/Scene/RTSBattle/game_building_rpg");
        // The table keeps its content as serialized bytes, so a test can parse them, add a record
        // and store them again.
        Database::GetTable("game_building_rpg", false)->m_data = shipped->GetBytes();
    }
    ~BuildingSetUpTest() override {
        RTSBattleGameData::ResetForTests();
        Database::UnInit();
    }

    // Creates a building through the manager, which enters it in the building roster itself,
    // unlike Unit. The 100 hit points of the record do not set the maximum: building 8 at level 2
    // gets 2100 from the table.
    Ref<AICharacterBase> Place(int32_t id, int32_t level) {
        RTSBattleBuilding record;
        record.id = id;
        record.level = level;
        record.hp = 100;
        return m_mgr->InitBuildingAI(Node::Create("building", m_root), id, false, record);
    }
};

TEST_F(BuildingSetUpTest, TheShippedTableGivesBuildingsTheirStatsByLevelAndTheCampIsTheMainBase) {
    const Ref<AICharacterBase> tower = Place(8, 2);
    EXPECT_EQ(tower->GetCharacterType(), EnumAICharacterType::Tower);
    EXPECT_EQ(tower->GetMaxHP(), 2100);
    EXPECT_EQ(tower->GetAtk(), 80);
    EXPECT_EQ(tower->GetAttackRange(), 6);
    EXPECT_EQ(tower->m_attack_continue_times, 3);
    EXPECT_NEAR(tower->SkillDamageReduction, 0.05f, 1e-6f);
    EXPECT_EQ(tower->GetNode()->Name(), "[" + std::to_string(tower->GetID()) + "]building");
    // Level 0 is raised to 1 before the table is read.
    const Ref<AICharacterBase> base = Place(1, 0);
    EXPECT_EQ(base->m_level, 1);
    EXPECT_EQ(base->GetMaxHP(), 3100);
    EXPECT_EQ(m_mgr->m_defend_building_list.size(), 2u);
    // The main base and the tower list are read only after this call has sorted the roster.
    m_mgr->DivideBuilding();
    EXPECT_EQ(m_mgr->m_main_base_building, base);
    EXPECT_EQ(m_mgr->GetTowerList(), AIList({tower}));

    // On the sea island the island's own level replaces the record's: a building recorded at level
    // 1 gets the 2500 hit points of level 3.
    m_mgr->m_is_sea_island_floor = true;
    m_mgr->m_sea_island_building_lv = 3;
    EXPECT_EQ(Place(8, 1)->GetMaxHP(), 2500);
}

TEST_F(BuildingSetUpTest, AShortRecordRaisesBeforeItChangesTheNodeOrUsesUpAUnitNumber) {
    game_main::game_building_rpg table;
    ASSERT_TRUE(table.ParseFromString(*Database::GetTable("game_building_rpg", false)->m_data));
    auto& short_record = *table.add_list();
    short_record.set_id(999);
    // Four values fill entries 0 to 3 only, so reading entry 6 must raise an error.
    for (const int32_t entry : {0, 0, 0, 1})
        short_record.add_a(entry);
    auto& property = *short_record.mutable_b();
    property.add_a0(5);
    property.add_a1(5);
    property.add_a2(100);
    // Drops anything already read from the shipped bytes, so that the edited table is the one
    // consulted.
    RTSBattleGameData::ResetForTests();
    Database::GetTable("game_building_rpg", false)->m_data = table.SerializeAsString();

    const int32_t next_id = m_mgr->m_ai_id;
    const Ref<Node> node = Node::Create("building", m_root);
    RTSBattleBuilding record;
    record.id = 999;
    record.level = 1;
    // A plain try block allows the message to be compared. ADD_FAILURE is reached only if nothing
    // was thrown.
    try {
        m_mgr->InitBuildingAI(node, 999, false, record);
        ADD_FAILURE() << "a record without entry 6 is refused";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "building record a has no entry 6");
    }
    // The refusal must come before any change: no component, no new name, no used number and no
    // roster entry. A half-built building would otherwise stay in the battle.
    EXPECT_TRUE(node->GetComponents<engine::Component>().empty());
    EXPECT_EQ(node->Name(), "building");
    EXPECT_EQ(m_mgr->m_ai_id, next_id);
    EXPECT_TRUE(m_mgr->m_defend_building_list.empty());
    EXPECT_EQ(Place(8, 2)->GetID(), next_id) << "the next building takes the number";
}

}  // namespace
}  // namespace kavo::battle

namespace kavo::battle {
namespace {

class TouchTest : public BuildingSetUpTest {
protected:
    TouchTest() {
        m_effects =
            Build(R"({"name": "effects", "components": [{"type": "RTSEffectMgr"}]})")->GetComponent<RTSEffectMgr>();
        // Key and text are joined by a space, so a notice with empty text ends in one, as the
        // expected close notices do.
        MsgManager::SetMsgToLuaCbk(
            [this](std::string key, std::string text) { m_notices.push_back(key + " " + text); });
        m_mgr->m_effect_root = Node::Create("effect_root", m_root);
        m_mgr->m_camera = Node::Create("UICamera", m_root)->AddComponent<engine::Camera>();
        Step();
    }

    /// A building of the level with its collider two levels below it.
    Ref<Node> Building(int32_t id, int32_t level) {
        const Ref<Node> node = Node::Create("block_item", m_root);
        // The building's data sits on the top node while a touch delivers the collider, so the
        // manager has to climb two levels to find it.
        const Ref<RTSBattleSceneBuilding> scene = node->AddComponent<RTSBattleSceneBuilding>();
        scene->battleBuilding.id = id;
        scene->battleBuilding.level = level;
        Node::Create("block_collider", Node::Create("block_collider_root", node));
        return node;
    }

    // Sends a click as the scene would: a JSON text with position and name, and the touched node
    // itself under "trans".
    void Touch(const Ref<Node>& building) {
        Params param{{"str", Value(R"({"position": {"x": 1, "y": 0, "z": 1}, "name": "block_collider"})")},
                     {"trans", Value(building->Find("block_collider_root/block_collider"))}};
        m_mgr->OnSceneClicked(param);
    }

    Ref<RTSEffectMgr> m_effects;
    std::vector<std::string> m_notices;
};

TEST_F(TouchTest, BuildingInformationShowsItsRangeRingAndAClosedRingIsReleasedOnce) {
    const Ref<Node> tower = Building(8, 2);
    Touch(tower);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(m_mgr->m_investigate_effect); }));
    // The ring is scaled to a diameter: an attack range of 6 gives 12.
    EXPECT_EQ(m_mgr->m_investigate_effect->LocalScale(), Vector3(12));
    EXPECT_TRUE(m_notices.back().starts_with("RpgInvestigateTipsPop:action_open"));
    // The hp is 0 because Building fills in only id and level; the attack of 80 comes from the
    // table.
    EXPECT_NE(m_notices.back().find("\"id\":8,\"lv\":2,\"hp\":0,\"atk\":80"), std::string::npos) << m_notices.back();

    m_mgr->CloseInvestigateEffect();
    // The second close must do nothing. Releasing the ring twice would put it in the pool twice
    // and hand the same node to two users.
    m_mgr->CloseInvestigateEffect();
    EXPECT_EQ(m_effects->PoolCount("rts_investigate_range"), 1);
    EXPECT_EQ(m_notices.back(), "RpgInvestigateTipsPop:action_close ");

    // A wall does not shoot: no ring and no attack in the notice; outside scouting nothing opens.
    Touch(Building(13, 1));
    EXPECT_EQ(m_notices.back().find("atk"), std::string::npos);
    m_mgr->SetSceneState(EnumSceneState::SendTroop);
    // Outside scouting a touch adds exactly one notice, the close one, and no open notice follows
    // it.
    const size_t before = m_notices.size();
    Touch(tower);
    EXPECT_EQ(m_notices.size(), before + 1);
    EXPECT_EQ(m_notices.back(), "RpgInvestigateTipsPop:action_close ");
}

TEST_F(TouchTest, TheLandingAreaCircleFirstShowsAfterHalfItsRepeatTime) {
    m_mgr->action_click_send_troop_area_circle_effect(
        Params{{"str", Value(R"({"world_pos": {"x": 5, "y": 0, "z": 5}, "repeat_time": 2})")}});
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(m_mgr->m_circle_effect); }));
    const Ref<Node> circle = m_mgr->m_circle_effect;
    EXPECT_FALSE(circle->ActiveSelf());
    // Half of the repeat time of 2 is one second; the extra 0.05 steps just past it.
    RunFor(1.05);
    EXPECT_TRUE(circle->ActiveSelf());
    m_mgr->action_destroy_send_troop_area_circle_effect(nullptr);
    // The removal takes effect with the step, after which the reference tests false. The repeating
    // call must be cancelled too, or it would run with no circle to show.
    Step();
    EXPECT_FALSE(circle);
    EXPECT_FALSE(m_mgr->IsInvoking("ReplayCircleEffect"));
}

// The ring and the circle load over some frames; what is closed or removed meanwhile stays closed.
TEST_F(TouchTest, ARingOrACircleThatArrivesAfterItsRemovalIsNotShown) {
    const Ref<Node> tower = Building(8, 2);
    Touch(tower);
    // Closes before any frame has passed, so the ring is still loading. The second that follows
    // gives it time to arrive and be turned away.
    m_mgr->CloseInvestigateEffect();
    RunFor(1);
    EXPECT_FALSE(m_mgr->m_investigate_effect);
    // Checks what is visible, not only the manager's field: a ring node may hang under the
    // building as long as it is inactive.
    for (const Ref<Node>& node : tower->Subtree())
        EXPECT_FALSE(node != tower && node->ActiveInHierarchy() &&
                     node->Name().find("investigate") != std::string::npos)
            << node->Name();

    const auto ask = [&] {
        m_mgr->action_click_send_troop_area_circle_effect(
            Params{{"str", Value(R"({"world_pos": {"x": 5, "y": 0, "z": 5}, "repeat_time": 2})")}});
    };
    ask();
    m_mgr->action_destroy_send_troop_area_circle_effect(nullptr);
    RunFor(3);
    EXPECT_FALSE(m_mgr->m_circle_effect);
    EXPECT_FALSE(m_mgr->IsInvoking("ReplayCircleEffect"));
    EXPECT_EQ(m_mgr->m_effect_root->ChildCount(), 0);

    // Asked for twice, one circle shows, and its removal leaves none.
    ask();
    ask();
    // Two requests overlap while loading and a third comes once a circle is showing. Counting the
    // children of the effect root catches a spare circle that the manager's single field would not
    // reveal.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(m_mgr->m_circle_effect); }));
    RunFor(1);
    ask();
    RunFor(1);
    EXPECT_EQ(m_mgr->m_effect_root->ChildCount(), 1);
    m_mgr->action_destroy_send_troop_area_circle_effect(nullptr);
    Step();
    EXPECT_EQ(m_mgr->m_effect_root->ChildCount(), 0);
}

}  // namespace
}  // namespace kavo::battle
