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
    Ref<Node> SkillNode(int32_t cell) {
        const Ref<Node> node = Node::Create("skill", m_root);
        node->SetPosition(RTSBattleUtil::GetPosition(cell));
        return node;
    }
};

TEST_F(SkillsTest, AMissileOpensItsAimStrikesWhereFiredAndEnds) {
    const Ref<Post> near = Add<Post>(50052, EnumAICharacterType::Solider, false, 500, 0);
    const Ref<Post> far = Add<Post>(50070, EnumAICharacterType::Solider, false, 500, 0);
    const Ref<AICharacterLandMine> mine = Add<AICharacterLandMine>(50051, EnumAICharacterType::LandMine, false, 1, 0);
    mine->SetBonus(5);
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
    engine::DestroyNow(second);
    MsgManager::Broadcast("RTSBattle:action_hellfire_missile_fire",
                          Params{{"target_position", Value::From(RTSBattleUtil::GetPosition(50050))}});
    EXPECT_EQ(near->GetCurrentHP(), 450);
}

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
    EXPECT_TRUE(guard->GetAttackTarget()->IsInvincible);
    doomed->OnAttacked(500, EnumAttackType::None, {}, Vector3(0), {});

    Step(150);
    EXPECT_FALSE(guard->m_is_taunted);
    EXPECT_FALSE(guard->GetAttackTarget() && guard->GetAttackTarget()->IsInvincible);
    EXPECT_FALSE(doomed->m_is_taunted);
    EXPECT_TRUE(doomed->IsDead());
}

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
    Step(330);
    EXPECT_EQ(troop->AttackSpeedBuff(), 0);
    EXPECT_FALSE(AISkillSoliderAddAtkSpeed::Current);
}

}  // namespace
}  // namespace kavo::battle
