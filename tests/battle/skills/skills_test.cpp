/*
 * Runs battle skills in a small simulated battle and checks what they do to the units around them.
 * A test places units with Add, puts a skill on a node of its own through AddSkillComponent or
 * InitSkill, and then lets time pass with Step or RunUntil. A skill has ended when its node is
 * gone, which a Ref to the node shows by turning false. Missiles also need a broadcast message,
 * since they strike at the position it carries.
 */
#include "battle/data/rts_battle_level.h"
#include "battle/skills/ai_skill_signal.h"
#include "battle/skills/ai_skill_strike.h"
#include "battle/skills/ai_skill_support.h"
#include "battle/units/ai_character_field.h"
#include "battle/units/ai_character_kinds.h"
#include "battle/units/battle_units_test.h"
#include "platform/engine/object.h"

namespace kavo::battle {
namespace {

class SkillsTest : public BattleUnitsTest {
protected:
    // A cell number is column * 1000 + row, so 50052 lies two rows from 50050. The node hangs
    // under the battle's root but carries no skill until a test adds one.
    Ref<Node> SkillNode(int32_t cell) {
        const Ref<Node> node = Node::Create("skill", m_root);
        node->SetPosition(RTSBattleUtil::GetPosition(cell));
        return node;
    }
};

// The shot lands on cell 50050 and reaches 2 cells. The soldier two cells away loses 100 * 0.5 =
// 50 of its 500 hit points, the one 20 cells away loses none, and the mine one cell away blows up
// and reports its bonus.
TEST_F(SkillsTest, AMissileOpensItsAimStrikesWhereFiredAndEnds) {
    const Ref<Post> near = Add<Post>(50052, EnumAICharacterType::Solider, false, 500, 0);
    const Ref<Post> far = Add<Post>(50070, EnumAICharacterType::Solider, false, 500, 0);
    const Ref<AICharacterLandMine> mine = Add<AICharacterLandMine>(50051, EnumAICharacterType::LandMine, false, 1, 0);
    mine->SetBonus(5);
    // Add lists each unit among the troops of its side, so the mine has to be moved to the list of
    // mines by hand.
    std::erase(m_mgr->m_defender_troop_list, mine);
    m_mgr->m_defender_landmine_list.push_back(mine);
    const Ref<Node> node = SkillNode(20020);
    SkillParams params;
    params.range = 2;
    params.value = 100;
    params.coefficients = {0.5f, 1, 1, 1, 2};
    AddSkillComponent(m_mgr, node, EnumAISkillType::Missle, params);
    EXPECT_TRUE(m_mgr->IsHellFireMissleGoing);
    EXPECT_EQ(Count("MissileControlMain:action_open {\"x\":"), 1);
    // Two seconds without a shot do not end the missile: it waits for the message.
    Step(120);
    EXPECT_TRUE(node);

    MsgManager::Broadcast("RTSBattle:action_hellfire_missile_fire",
                          Params{{"target_position", Value::From(RTSBattleUtil::GetPosition(50050))}});
    EXPECT_EQ(near->GetCurrentHP(), 450);
    EXPECT_EQ(far->GetCurrentHP(), 500);
    EXPECT_TRUE(mine->IsDead());
    EXPECT_EQ(Count("RpgDispatchTroopsMain:action_add_command_point"), 1);
    ASSERT_TRUE(RunUntil([&] { return !node; }));
    EXPECT_FALSE(m_mgr->IsHellFireMissleGoing);

    // A missile destroyed before its end hears no later shot.
    const Ref<Node> second = SkillNode(20020);
    AddSkillComponent(m_mgr, second, EnumAISkillType::Missle, params);
    // DestroyNow takes the node away at once, so the broadcast below finds no missile and the
    // soldier keeps its 450.
    engine::DestroyNow(second);
    MsgManager::Broadcast("RTSBattle:action_hellfire_missile_fire",
                          Params{{"target_position", Value::From(RTSBattleUtil::GetPosition(50050))}});
    EXPECT_EQ(near->GetCurrentHP(), 450);
}

TEST_F(SkillsTest, EachMissileShotBlastsWhereItLandsAndAShotWithoutATargetLeavesNothing) {
    const Ref<Node> node = SkillNode(20020);
    SkillParams params;
    params.range = 2;
    params.value = 100;
    params.coefficients = {1, 1, 1, 1, 1};
    AddSkillComponent(m_mgr, node, EnumAISkillType::Missle, params);
    // Positions of the blast nodes under the skill node, in the order Subtree visits them. The
    // checks below rely on the first shot coming first.
    auto blasts = [&] {
        std::vector<Vector3> at;
        for (const Ref<Node>& child : node->Subtree())
            if (child->Name() == "effect_skill_4")
                at.push_back(child->Position());
        return at;
    };
    auto fire = [](const Value& target) {
        MsgManager::Broadcast("RTSBattle:action_hellfire_missile_fire", Params{{"target_position", target}});
    };
    // The number 3 is no position: reading it throws, and this must happen before a blast node is
    // made.
    EXPECT_THROW(fire(Value(3)), Error);
    EXPECT_TRUE(blasts().empty());
    fire(Value::From(RTSBattleUtil::GetPosition(30030)));
    fire(Value::From(RTSBattleUtil::GetPosition(60060)));
    const std::vector<Vector3> at = blasts();
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(glm::distance(at[0], RTSBattleUtil::GetPosition(30030)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(at[1], RTSBattleUtil::GetPosition(60060)), 0, 1e-4f);
}

TEST_F(SkillsTest, StrikesAndFlaresWhoseEffectsTheRecordsDoNotKnowStillActAndEnd) {
    const Ref<Post> target = Add<Post>(50050, EnumAICharacterType::Solider, false, 500, 0);
    // Replaces the fixture's effect records with one that maps only "onheal", so the strikes and
    // the flare find no record for their own effects.
    m_effects->InitFromText(R"({"effect": [{"name": "fx_any", "duration": 1, "mapping": ["onheal"]}]})");
    SkillParams params;
    params.range = 2;
    params.value = 100;
    params.duration = 2;
    params.coefficients = {0.5f, 1, 1, 1, 2};
    const Ref<Node> cannon = SkillNode(50050);
    AddSkillComponent(m_mgr, cannon, EnumAISkillType::Cannon, params);
    Step();
    EXPECT_EQ(target->GetCurrentHP(), 450);
    Step(100);
    // By now 101 frames, about 1.7 s, have passed, which is still short of the 2 s duration.
    EXPECT_TRUE(cannon);
    ASSERT_TRUE(RunUntil([&] { return !cannon; }));

    const Ref<Node> missile = SkillNode(20020);
    AddSkillComponent(m_mgr, missile, EnumAISkillType::Missle, params);
    MsgManager::Broadcast("RTSBattle:action_hellfire_missile_fire",
                          Params{{"target_position", Value::From(RTSBattleUtil::GetPosition(50050))}});
    // The missile takes the same 100 * 0.5 as the cannon did: 450 - 50 = 400.
    EXPECT_EQ(target->GetCurrentHP(), 400);
    ASSERT_TRUE(RunUntil([&] { return !missile; }));
    EXPECT_FALSE(m_mgr->IsHellFireMissleGoing);

    // So does a flare: its order goes out at once and ends with it.
    params.range = 1;
    const Ref<Node> flare = SkillNode(50050);
    AddSkillComponent(m_mgr, flare, EnumAISkillType::Signal, params);
    Step();
    EXPECT_TRUE(m_mgr->GetCurrentSignal());
    ASSERT_TRUE(RunUntil([&] { return !flare; }));
    EXPECT_FALSE(m_mgr->GetCurrentSignal());
}

// With range 3 the decoy on 50050 draws the soldiers two cells away on either side, but not the
// one 30 cells away.
TEST_F(SkillsTest, ADecoyDrawsTheDefendersNearItAndOneKilledMeanwhileStaysDead) {
    const Ref<AICharacterSolider> guard = Add<AICharacterSolider>(50052, EnumAICharacterType::Solider, false, 100, 0);
    const Ref<AICharacterSolider> doomed = Add<AICharacterSolider>(50048, EnumAICharacterType::Solider, false, 100, 0);
    const Ref<AICharacterSolider> away = Add<AICharacterSolider>(50080, EnumAICharacterType::Solider, false, 100, 0);
    SkillParams params;
    params.range = 3;
    params.duration = 2;
    AddSkillComponent(m_mgr, SkillNode(50050), EnumAISkillType::TauntEnemy, params);
    Step();
    EXPECT_TRUE(guard->m_is_taunted);
    EXPECT_TRUE(doomed->m_is_taunted);
    EXPECT_FALSE(away->m_is_taunted);
    // The decoy is recognised by being invincible, as no other unit here is.
    EXPECT_TRUE(guard->GetAttackTarget()->IsInvincible);
    doomed->OnAttacked(500, EnumAttackType::None, {}, Vector3(0), {});

    // 150 frames are 2.5 s, past the decoy's 2 s. Ending the taunt must also clear the mark on the
    // dead soldier without bringing it back to life.
    Step(150);
    EXPECT_FALSE(guard->m_is_taunted);
    EXPECT_FALSE(guard->GetAttackTarget() && guard->GetAttackTarget()->IsInvincible);
    EXPECT_FALSE(doomed->m_is_taunted);
    EXPECT_TRUE(doomed->IsDead());
}

// The shield holds 100. A hit of 30 leaves it 70 and costs no hit points. The next hit of 80
// exceeds the 70, so the shield goes and the whole 80 lands, not just the 10 left over: 200 - 80 =
// 120.
TEST_F(SkillsTest, AShieldPassesNothingUntilTheHitThatEmptiesIt) {
    const Ref<AICharacterSolider> troop = Add<AICharacterSolider>(50050, EnumAICharacterType::Solider, true, 200, 0);
    SkillParams params;
    params.range = 3;
    params.value = 100;
    params.duration = 5;
    AddSkillComponent(m_mgr, SkillNode(50050), EnumAISkillType::Shield, params);
    ASSERT_TRUE(troop->m_cur_shield);
    troop->OnAttacked(30, EnumAttackType::None, {}, Vector3(0), {});
    EXPECT_EQ(troop->GetCurrentHP(), 200);
    EXPECT_EQ(troop->m_cur_shield->m_cur_value, 70);
    troop->OnAttacked(80, EnumAttackType::None, {}, Vector3(0), {});
    EXPECT_EQ(troop->GetCurrentHP(), 120);
    EXPECT_FALSE(troop->m_cur_shield);
}

// Boosts do not add up: 3000 replaces 2000 instead of making 5000. The skill nodes stand 49
// columns from the troop, which is boosted all the same.
TEST_F(SkillsTest, ANewerBoostReplacesTheOlderAndEachTakesBackOnlyItsOwn) {
    const Ref<AICharacterSolider> troop = Add<AICharacterSolider>(50050, EnumAICharacterType::Solider, true, 200, 0);
    SkillParams params;
    params.duration = 5;
    params.value = 2000;
    AddSkillComponent(m_mgr, SkillNode(1001), EnumAISkillType::SoliderAddAtkSpeed, params);
    EXPECT_EQ(troop->AttackSpeedBuff(), 2000);
    params.value = 3000;
    AddSkillComponent(m_mgr, SkillNode(1001), EnumAISkillType::SoliderAddAtkSpeed, params);
    EXPECT_EQ(troop->AttackSpeedBuff(), 3000);
    // 330 frames are 5.5 s, so both boosts of 5 s have run out. Current is static and has to be
    // empty again, or it would carry over into the next battle.
    Step(330);
    EXPECT_EQ(troop->AttackSpeedBuff(), 0);
    EXPECT_FALSE(AISkillSoliderAddAtkSpeed::Current);
}

TEST_F(SkillsTest, ACastTakesItsNumbersFromTheSkillRecord) {
    auto record = std::make_shared<RTSSkillInfo>();
    record->m_id = 31;
    record->m_type = static_cast<int32_t>(EnumAISkillType::Heal);
    record->value = 10;
    record->range = 3;
    record->m_duration = 2;
    record->frequency = 2;
    record->effect_scale = 15000;
    m_mgr->m_skill_info_list.push_back(record);
    const Ref<AICharacterSolider> troop = Add<AICharacterSolider>(50050, EnumAICharacterType::Solider, true, 100, 0);
    troop->TestSetCurHP(50);
    const Ref<Node> node = SkillNode(50050);
    m_mgr->InitSkill(node, EnumAISkillType::Heal, 31);
    const Ref<AISkillHeal> heal = node->GetComponent<AISkillHeal>();
    ASSERT_TRUE(heal);
    // A frequency of 2 a second becomes a pause of 1 / 2 = 0.5 s between heals.
    EXPECT_FLOAT_EQ(heal->m_rate, 0.5f);
    // A heal keeps scale 1 although the record says 15000; the cannon below does take it, as 15000
    // / 10000 = 1.5.
    EXPECT_FLOAT_EQ(heal->m_scale, 1);
    // 27 frames are 0.45 s, just before the first heal, and 6 more make 0.55 s, just after it. At
    // 96 frames, 1.6 s, three heals of 10 have been given: 50 + 30 = 80.
    Step(27);
    EXPECT_EQ(troop->GetCurrentHP(), 50);
    Step(6);
    EXPECT_EQ(troop->GetCurrentHP(), 60);
    Step(63);
    EXPECT_EQ(troop->GetCurrentHP(), 80);
    ASSERT_TRUE(RunUntil([&] { return !node; }));

    record->m_type = static_cast<int32_t>(EnumAISkillType::Cannon);
    SkillParams cannon = SkillParamsFor(*m_mgr, EnumAISkillType::Cannon, 31);
    EXPECT_FLOAT_EQ(cannon.scale, 1.5f);
    // No record has the id 32, so asking for its numbers throws instead of giving defaults.
    EXPECT_THROW(SkillParamsFor(*m_mgr, EnumAISkillType::Cannon, 32), Error);
}

}  // namespace
}  // namespace kavo::battle
