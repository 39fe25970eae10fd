/*
 * Checks the defending side: towers, land mines, a tank's turret, the notice that only the main
 * base is left, and the attack slots round units. Towers are built from a table record through the
 * manager, the way a battle gets its buildings, while other units come from Add or are put
 * together by hand. Most tests wait for a first hit with RunUntil and then count frames of 1/60 s
 * from it. A far-off defending troop appears in several tests only to keep the battle running
 * while the unit under test is watched.
 */
#include "battle/data/rts_battle_game_data.h"
#include "battle/data/rts_battle_level.h"
#include "battle/units/ai_character_field.h"
#include "battle/units/ai_character_kinds.h"
#include "battle/units/ai_character_tank.h"
#include "battle/units/ai_character_tower.h"
#include "battle/units/attack_point.h"
#include "battle/units/battle_units_test.h"
#include "net/proto/game_tables.pb.h"
#include "net/tables/database.h"
#include "platform/engine/object.h"

namespace kavo::battle {
namespace {

// Adds the building table and the game data to the battle, and a helper that makes a tower from a
// record.
class DefencesTest : public BattleUnitsTest {
protected:
    DefencesTest() {
        // Game data and tables are shared by the whole process, so they are reset before a test
        // and again after it.
        RTSBattleGameData::ResetForTests();
        Database::Init();
        // Ruins of fallen buildings are placed under this node.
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
        // The sixth value, 7, is the command points the tower yields when it falls.
        for (int32_t value : {0, 0, 0, 1, 1, 7, 1, 0, 1, 1, 1, 0, 0, 0})
            record->add_a(value);
        auto* property = record->mutable_b();
        // a0 holds the attack and a2 the hit points for level 1.
        property->add_a0(40);
        property->add_a1(0);
        property->add_a2(500);
        // Times and distances are in 10000ths: 20000 is the 2 s between bursts, 30000 the range of
        // 3 cells, and 2000 the 0.2 s between the 3 shots.
        for (int32_t value : {20000, 30000, 0, 0, 2000, 3})
            property->add_a3(value);
        for (int32_t i = 0; i < 4; ++i)
            property->add_counter(10000);
        // The record goes in as serialized bytes, the form the table keeps, and replaces whatever
        // it held. This must happen before InitBuildingAI, which builds the tower from it.
        Database::GetTable("game_building_rpg", false)->m_data = table.SerializeAsString();
        const Ref<Node> node = Node::Create("tower", m_root);
        node->SetPosition(RTSBattleUtil::GetPosition(cell));
        RTSBattleBuilding building;
        building.id = 8;
        building.level = 1;
        // The result of As is checked by the tests that depend on it with ASSERT_TRUE(tower).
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

    // The first hit sets the clock. The other two shots follow 0.2 s and 0.4 s later, so after 30
    // frames, 0.5 s, all three have landed: 1000 - 120 = 880.
    ASSERT_TRUE(RunUntil([&] { return troop->GetCurrentHP() < 1000; }));
    Step(30);
    EXPECT_EQ(troop->GetCurrentHP(), 1000 - 3 * 40);
    // At 1.5 s after the first hit the pause still holds; the second burst then brings the troop
    // to 760.
    Step(60);
    EXPECT_EQ(troop->GetCurrentHP(), 1000 - 3 * 40);
    ASSERT_TRUE(RunUntil([&] { return troop->GetCurrentHP() == 1000 - 6 * 40; }));

    // Stuns are counted, not switched: two begun and one ended leave the tower stunned. The 240
    // frames, 4 s, are longer than a whole burst and its pause, so a tower that was free would
    // have fired.
    tower->AddInPalsy();
    tower->AddInPalsy();
    tower->ReduceInPalsy();
    Step(240);
    EXPECT_EQ(troop->GetCurrentHP(), 1000 - 6 * 40);
    tower->ReduceInPalsy();
    ASSERT_TRUE(RunUntil([&] { return troop->GetCurrentHP() < 1000 - 6 * 40; }));

    // The hit equals the tower's 500 hit points and kills it outright.
    tower->OnAttacked(500, EnumAttackType::None, {}, Vector3(0), troop);
    EXPECT_TRUE(tower->IsDead());
    EXPECT_EQ(Count("RpgDispatchTroopsMain:action_add_command_point {\"add_command_point\":7"), 1);
    Step(10);
    // The tower's node stays, with its children hidden, and the ruin takes over its place on the
    // field.
    for (const Ref<Node>& child : tower->GetNode()->Children())
        EXPECT_FALSE(child->ActiveSelf());
    const Ref<Node> damage_root = m_root->Find("damage_root");
    ASSERT_EQ(damage_root->ChildCount(), 1);
    EXPECT_EQ(damage_root->Child(0)->Position(), tower->GetNode()->Position());
    // Taken after the fall, so that the 4 s that follow show whether a dead tower still fires.
    const int32_t hp = troop->GetCurrentHP();
    Step(240);
    EXPECT_EQ(troop->GetCurrentHP(), hp);
}

TEST_F(DefencesTest, AnAttackSpeedBoostShortensBothTheShotsAndThePauseOfABurstByItsShare) {
    const Ref<AICharacterTower> tower = Tower(50050);
    ASSERT_TRUE(tower);
    // 5000 of 10000: shots 0.1 s apart, and 1 s from a burst's last shot to the next burst.
    tower->SetAttackSpeedBuff(5000);
    const Ref<Post> troop = Add<Post>(50052, EnumAICharacterType::Solider, true, 1000, 0);
    Add<Post>(90090, EnumAICharacterType::Solider, false, 1000, 0);

    ASSERT_TRUE(RunUntil([&] { return troop->GetCurrentHP() < 1000; }));
    // The frames, of 1/60 s, at which the next three hits land after the first.
    std::vector<int32_t> hits;
    // Hits are expected near frames 6, 12 and 72, well inside the limit of 120. The limit keeps
    // the loop finite if the tower stops firing.
    for (int32_t frame = 1; frame <= 120 && hits.size() < 3; ++frame) {
        // Comparing hit points across a single frame gives the exact frame of each hit.
        const int32_t before = troop->GetCurrentHP();
        Step();
        if (troop->GetCurrentHP() < before)
            hits.push_back(frame);
    }
    ASSERT_EQ(hits.size(), 3u);
    // One frame either way is allowed, since a timer can run out just before or just after a
    // frame.
    EXPECT_NEAR(hits[0], 6, 1) << "0.1 s to the second shot";
    EXPECT_NEAR(hits[1] - hits[0], 6, 1);
    EXPECT_NEAR(hits[2] - hits[1], 60, 1) << "1 s from the burst's last shot to the next burst";
}

TEST_F(DefencesTest, AnIdleTowerTurnsToATroopExactlyAtItsSearchRangeButNotBeyond) {
    // Two cells wide, so that a troop whole cells away stands whole cells off its edge; at this place the squared
    // distance of five cells comes out exactly as the squared range.
    const Ref<AICharacterTower> tower = Tower(50014);
    // The tower reaches one cell from its centre at row 14. A troop at row 21 is 7 rows from the
    // centre and so 6 from the edge, and one at row 20 is 5 from the edge.
    tower->SetWidth(2);
    tower->SetHeight(2);
    tower->m_tower_rotate_search_range = 5;
    Add<Post>(90090, EnumAICharacterType::Solider, false, 1000, 0);
    Add<Post>(50021, EnumAICharacterType::Solider, true, 1000, 0);
    // The troop out of range is tested alone first; once the nearer one is there, the tower would
    // have a target anyway.
    Step(2);
    EXPECT_FALSE(tower->m_tower_rotate_search_target) << "six cells is beyond the range";
    const Ref<Post> at_range = Add<Post>(50020, EnumAICharacterType::Solider, true, 1000, 0);
    Step(2);
    // The range includes its limit: a distance of exactly 5 counts as within 5.
    EXPECT_EQ(tower->m_tower_rotate_search_target, at_range);
}

TEST_F(DefencesTest, AProjectileWithNothingLeftToAimAtGoesBackToThePool) {
    const Ref<AICharacterTower> tower = Tower(50050);
    const Ref<Post> troop = Add<Post>(50052, EnumAICharacterType::Solider, true, 1000, 0);
    Add<Post>(90090, EnumAICharacterType::Solider, false, 1000, 0);
    ASSERT_TRUE(RunUntil([&] { return troop->GetCurrentHP() < 1000; }));
    const Ref<Node> bullets = m_root->Find("bullet_root");
    // Shots that have landed stay under bullet_root as inactive children, so only active ones are
    // in flight.
    const auto flying = [&] {
        int32_t n = 0;
        for (const Ref<Node>& child : bullets->Children())
            n += child->ActiveSelf() ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(RunUntil([&] { return flying() == 0; })) << "landed shots go back";

    // The point the tower aims at is taken off the field while the tower still holds its target.
    const Ref<Node> aim = Node::Create("aim", troop->GetNode());
    // Puts a node of the test's own in place of the aim point, so it can be destroyed while the
    // troop itself lives on.
    tower->m_wait_attack_target_hitted_point = aim;
    engine::DestroyNow(aim);
    const int32_t hp = troop->GetCurrentHP();
    // Checked in every frame, since a shot that appeared and went back between two checks would be
    // missed by a look at the end.
    for (int32_t frame = 0; frame < 240; ++frame) {
        Step();
        ASSERT_EQ(flying(), 0) << "frame " << frame;
    }
    EXPECT_EQ(troop->GetCurrentHP(), hp);
}

TEST_F(DefencesTest, TheScriptsHearOnceWhenOnlyTheMainBaseStandsAndTheBattleGoesOn) {
    // A Post stands in for each building. It is moved from the troop list, where Add puts it, to
    // the list of buildings.
    const auto building = [&](int32_t cell, EnumAICharacterType type) {
        const Ref<Post> unit = Add<Post>(cell, type, false, 100, 0);
        std::erase(m_mgr->m_defender_troop_list, unit);
        m_mgr->m_defend_building_list.push_back(unit);
        return unit;
    };
    const Ref<Post> base = building(70070, EnumAICharacterType::Building);
    const Ref<Post> tower = building(70080, EnumAICharacterType::Tower);
    building(70090, EnumAICharacterType::Wall);
    m_mgr->m_main_base_building = base;
    Add<Post>(90090, EnumAICharacterType::Solider, false, 1000, 0);
    Add<Post>(10010, EnumAICharacterType::Solider, true, 1000, 0);
    const std::string notice = "RpgDispatchTroopsMain:action_destroy_all_building_except_main_building";
    // While the tower stands there is no notice.
    Step(3);
    EXPECT_EQ(Count(notice), 0);
    // Sets the hit points to 0 and has the unit check itself, which kills it without a hit or a
    // killer.
    tower->TestSetCurHP(0);
    tower->CheckDie({});
    Step(30);
    // The wall is still standing, so walls do not hold the notice back. In the 30 frames since the
    // fall it has been sent once, not once a frame.
    EXPECT_EQ(Count(notice), 1);
    EXPECT_EQ(m_mgr->GetBattleState(), EnumBattleState::Start);
}

TEST_F(DefencesTest, AStunThatEndsBeforeItsEffectArrivesLeavesNoEffectBehind) {
    const Ref<AICharacterTower> tower = Tower(50050);
    // Counts visible nodes below the tower with "onpalsy" in their name, leaving out the tower's
    // own node. Each true condition adds 1.
    const auto shown = [&] {
        int32_t n = 0;
        for (const Ref<Node>& node : tower->GetNode()->Subtree())
            n += node != tower->GetNode() && node->ActiveInHierarchy() &&
                 node->Name().find("onpalsy") != std::string::npos;
        return n;
    };
    // The stun begins and ends with no frame in between, so its effect has had no time to appear.
    // An effect that comes late must not be shown, nor kept in m_palsy_effect.
    tower->AddInPalsy();
    tower->ReduceInPalsy();
    Step(10);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(tower->m_palsy_effect);

    // Two stuns, the second begun and ended while the first still holds: one effect, gone with the first.
    tower->AddInPalsy();
    Step(10);
    tower->AddInPalsy();
    tower->ReduceInPalsy();
    Step(10);
    // The second stun neither adds an effect of its own nor takes away the one the first still
    // needs.
    EXPECT_EQ(shown(), 1);
    tower->ReduceInPalsy();
    Step(10);
    EXPECT_EQ(shown(), 0);
}

// The plane one cell away neither sets off the mine nor is harmed by it. The soldier two cells
// away, just within the blast range of 2, sets it off and is left with 100 - 60 = 40.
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
    // The dead mine's node stays on the field with its children hidden.
    Step(30);
    for (const Ref<Node>& child : mine->GetNode()->Children())
        EXPECT_FALSE(child->ActiveSelf());
}

TEST_F(DefencesTest, ATanksTurretFiresAndTheCounterHitFallsOnTheBody) {
    // The turret reads its turning speed from the config, so this is set before the tank is made.
    m_mgr->BattleConfig->tank_kanone_rotate_speed = 360;
    const Ref<Node> node = Node::Create("tank", m_root);
    // Add makes only the skin and the bone, and the tank also needs a head, so it is put together
    // by hand. The children exist before the component is added.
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
    // To the tank's right, so that the turret turns away from the body's heading to fire.
    const Ref<Post> target = Add<Post>(53050, EnumAICharacterType::Solider, true, 1000, 8);

    // Each shot costs the target 30, and its answer of 8 falls on the tank, not on the turret: 100
    // - 8 = 92, then 84.
    ASSERT_TRUE(RunUntil([&] { return target->GetCurrentHP() == 970; }));
    EXPECT_EQ(tank->GetCurrentHP(), 92);
    // The turret fires with the tank's attack value, which was set on the body alone.
    EXPECT_EQ(tank->m_kanone->GetAtk(), 30);
    ASSERT_TRUE(RunUntil([&] { return target->GetCurrentHP() == 940; }));
    EXPECT_EQ(tank->GetCurrentHP(), 84);
    // The target stands three columns to the side, along +x, so the turret must point there within
    // one degree.
    EXPECT_LT(BattleUtil::FlatAngle(tank->m_kanone->GetNode()->Forward(), Vector3(1, 0, 0)), 1);

    // When the body drops its fallen target, so does the turret, which swings back to the body's heading. The
    // simulator's battle goes on without attackers.
    BattleSceneMgr::IsSimulator = true;
    target->TestSetCurHP(0);
    target->CheckDie({});
    // Only the body is told to drop its target; the next check shows that the turret follows.
    tank->SetAttackTarget({});
    EXPECT_FALSE(tank->m_kanone->GetAttackTarget());
    tank->SetCurState(EnumAICharacterState::Idle);
    EXPECT_TRUE(
        RunUntil([&] { return BattleUtil::FlatAngle(tank->m_kanone->GetNode()->Forward(), node->Forward()) < 1; }));
    // The flag is static, so it has to be put back for later tests. The wait above uses EXPECT,
    // not ASSERT, so that a failure there still gets here.
    BattleSceneMgr::IsSimulator = false;
}

// Every answer about attack slots that is given from what an earlier question found is checked against a fresh look
// at the ring, while troops walk in past mines and towers and fight, and every unit is asked about every other in
// each frame. Far from the fight, the ring of a lone defender fills with reservations and empties, fills with one
// holder that is then carried off the field, and is closed off by a wall that comes down again.
TEST_F(DefencesTest, KeptSlotAnswersAgreeWithFreshLooksThroughABattle) {
    // The units that are asked and ask: soldiers first, then defenders, towers, mines and the lone
    // defender. units[0] has attack range 1, which the ring set up below depends on.
    std::vector<Ref<AICharacterBase>> units;
    for (int32_t i = 0; i < 8; ++i) {
        const auto soldier =
            Add<AICharacterSolider>(20040 + i * 2, EnumAICharacterType::Solider, true, 400, 15, 4 + 0.5f * (i % 3));
        soldier->SetAttackRange(1 + i % 2);
        units.push_back(soldier);
    }
    std::vector<Ref<AICharacterBase>> defenders;
    for (int32_t i = 0; i < 3; ++i)
        defenders.push_back(Add<Post>(50044 + i * 6, EnumAICharacterType::Solider, false, 3000, 5));
    units.insert(units.end(), defenders.begin(), defenders.end());
    for (const int32_t cell : {34044, 34056})
        units.push_back(Tower(cell));
    // The mines lie between the soldiers' start at column 20 and the defenders at column 50, so
    // they are met on the way.
    for (const int32_t cell : {27043, 29049}) {
        const auto mine = Add<AICharacterLandMine>(cell, EnumAICharacterType::LandMine, false, 1, 60);
        mine->SetScopeDamageRange(1);
        std::erase(m_mgr->m_defender_troop_list, mine);
        m_mgr->m_defender_landmine_list.push_back(mine);
        units.push_back(mine);
    }
    const Ref<Post> lone = Add<Post>(90010, EnumAICharacterType::Solider, false, 3000, 0);
    units.push_back(lone);
    // The holder is not in units, so it asks no questions itself and can be destroyed without
    // leaving a gap there.
    const Ref<Post> holder = Add<Post>(90090, EnumAICharacterType::Solider, true, 100, 0);
    // One tally is shared by all units, so its counts cover the whole field.
    AttackPointMgr::AnswerAudit audit;
    for (const Ref<AICharacterBase>& unit : units)
        unit->m_attack_point_mgr->m_audit = &audit;

    const std::shared_ptr<AStarMap>& map = m_mgr->NavigateMap();
    // Two rings of cells round the lone defender.
    std::vector<GridPtr> wall;
    // A block of 5 by 5 cells without its centre makes 24 cells, enough to cut the lone defender
    // off from the rest of the field.
    for (int32_t x = 88; x <= 92; ++x)
        for (int32_t y = 8; y <= 12; ++y)
            if (x != 90 || y != 10)
                wall.push_back(map->GetGrid(x, y));
    const std::shared_ptr<AttackPointMgr>& slots = lone->m_attack_point_mgr;
    // The first question lays out the ring for the asker's range of 1; only then can its slots be
    // counted.
    ASSERT_TRUE(lone->HasAttackPoint(units[0]));
    const size_t size = slots->m_atk_range_grid_dic.At(1).size();
    int64_t answers = 0;
    for (int32_t frame = 1; frame <= 600; ++frame) {
        // The step comes before the change, so the questions at the end of the same frame already
        // meet the new state.
        Step();
        switch (frame) {
            case 120:
            case 150:
                // Frame 120 reserves as many slots as the ring has, and frame 150 gives the same
                // number back, which closes the ring and opens it again.
                for (size_t i = 0; i < size; ++i)
                    frame == 120 ? slots->ReserveAttackPoint(1) : slots->ReleaseAttackPoint(1);
                break;
            case 200:
                // One unit takes every slot, so the ring is now full of real holders rather than
                // reservations.
                for (size_t i = 0; i < size; ++i)
                    slots->GetAttackPoint(holder);
                break;
            case 240:
                // Taken off the list before its node is destroyed, so that the manager does not go
                // on to use a unit that is gone.
                std::erase(m_mgr->m_attacker_troop_list, holder);
                engine::DestroyNow(holder->GetNode());
                break;
            case 300:
                // The cells are also marked dirty before the map is asked to update its paths with
                // the new obstacles.
                for (const GridPtr& cell : wall)
                    cell->IsObstacle = cell->IsDirty = true;
                map->UpdateAStarPath();
                break;
            case 420:
                map->SetGridWalkable(wall);
                break;
            default:
                break;
        }
        // Empty references are skipped because a unit may have been taken off the field during the
        // fight. The answers themselves are ignored here: the audit compares them.
        for (const Ref<AICharacterBase>& target : units)
            for (const Ref<AICharacterBase>& asker : units)
                if (target && asker && target != asker && !target->IsDead() && !asker->IsDead()) {
                    target->HasAttackPoint(asker);
                    ++answers;
                }
    }
    int32_t deaths = 0;
    for (const Ref<AICharacterBase>& unit : units)
        deaths += unit && unit->IsDead() ? 1 : 0;
    // Without a death the fight would not have tested how answers hold up when units fall.
    EXPECT_GT(deaths, 0);
    EXPECT_FALSE(holder);
    // More than half of the answers must come from kept results, or the check for wrong ones would
    // prove little.
    EXPECT_GT(audit.m_kept, answers / 2);
    EXPECT_EQ(audit.m_wrong, 0);
}

}  // namespace
}  // namespace kavo::battle
