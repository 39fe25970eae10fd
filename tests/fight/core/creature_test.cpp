/*
 * Puts a monster through hits, heals, timed impacts and property changes, then checks its numbers
 * and what its view was told. Each call on the target changes properties first-hand, and the
 * resulting commands travel to the recording view, whose lists the tests compare as text. The
 * halving logic sits in between as an impact hook, so its effect on a hit and its fade-out can
 * both be counted. The last two tests leave the fixture aside and pin the fixed-point arithmetic
 * behind property bonuses and combat damage.
 */
#include <limits>

#include <gtest/gtest.h>

#include "fight/ai/skills/c_impact.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_player.h"
#include "fight/core/combat.h"
#include "fight/sync/fsp_commands.h"
#include "fight/view/views/c_view_object.h"
#include "support/log_capture.h"

namespace kavo {
namespace {

using KavoGame::CImpact;

// Keeps the head-bar texts and life commands that reach it.
struct RecordingView : CViewObject {
    // The base handles the command first and the recording follows, so the view behaves as usual
    // while being watched.
    void DoCmd(const IFspCmdType& cmd) override {
        CViewObject::DoCmd(cmd);
        if (cmd.GetCmdType() == CmdFspEnum::eUIHead && cmd.As<CmdFspUIHead>().type == 4)
            huds.push_back(cmd.As<CmdFspUIHead>().hudText);
        // A life command whose state is false adds one and one whose state is true adds zero, so
        // this counts reported deaths and ignores revivals.
        if (cmd.GetCmdType() == CmdFspEnum::eLife)
            deaths += !cmd.As<CmdFspLife>().state;
        // The sign and the effect id form one string, such as "+77" for an added buff and "-77"
        // for its removal, which keeps order and direction in a single list.
        if (cmd.GetCmdType() == CmdFspEnum::eBuff)
            buffs.push_back((cmd.As<CmdFspBuff>().bAdd ? "+" : "-") + std::to_string(cmd.As<CmdFspBuff>().effectId));
    }
    std::vector<std::string> huds;
    std::vector<std::string> buffs;
    int32_t deaths = 0;
};

// Halves every damage that reaches its holder, and counts its fade-outs.
struct HalvingLogic : KavoGame::CImpactLogic {
    // Integer division drops the remainder: 50 becomes 25, and an odd 51 would also become 25.
    void onDamage(CImpact&, CCreature&, CCreature*, int32_t& damage, int32_t, CImpact*) override { damage /= 2; }
    void onFadeOut(CImpact&, CCreature&) override { ++fadeOuts; }
    int32_t fadeOuts = 0;
};

// Counts the OnDie calls before passing them on, so a test can tell one death from a repeated one
// even when health stays at 0.
struct Monster : CMonster {
    using CMonster::CMonster;
    void OnDie(CCreature* killer) override {
        ++dies;
        CMonster::OnDie(killer);
    }
    int32_t dies = 0;
};

// Builds a continuing impact without any table: the row has to be emplaced before its fields are
// written. The logic object is shared, so impacts made with the same one add to the same fade-out
// count.
std::shared_ptr<CImpact> Timed(const std::shared_ptr<KavoGame::CImpactLogic>& logic, int32_t typeId,
                               int32_t effect = 0) {
    auto impact = std::make_shared<CImpact>();
    impact->m_row.emplace();
    impact->m_row->IsCont = true;
    impact->m_row->Stand = 1;
    impact->m_row->EffectId = effect;
    impact->m_logic = logic;
    impact->m_typeId = typeId;
    return impact;
}

// The target starts at 50 of 100 health behind a shield of 100, in another camp than the master.
// The view is bound first, so commands raised by later calls reach it.
class Creatures : public testing::Test {
protected:
    Creatures() {
        m_target->SetMtBase(m_view, 0);
        m_target->SetPropNum(CREATURE_PROPID_HPMAXCUR, 100);
        m_target->SetPropNum(CREATURE_PROPID_HPCUR, 50);
        m_target->SetPropNum(CREATURE_SHIELD, 100);
        m_target->SetPropNum(CREATURE_PROPID_REALCAMP, 2);
        m_master->SetPropNum(CREATURE_PROPID_REALCAMP, 1);
    }

    std::shared_ptr<RecordingView> m_view = std::make_shared<RecordingView>();
    std::shared_ptr<Monster> m_target = std::make_shared<Monster>(0, 3);
    std::shared_ptr<CMasterPlayer> m_master = std::make_shared<CMasterPlayer>(0);
    std::shared_ptr<HalvingLogic> m_halving = std::make_shared<HalvingLogic>();
};

TEST_F(Creatures, AHitGoesThroughShieldHooksAndHealthAndDeathHappensOnce) {
    ASSERT_TRUE(m_target->ImpactRegisterImpact(Timed(m_halving, 8)));

    // The shield takes 100 of the 150, the hook sees the remaining 50 and halves it, and health
    // falls from 50 to 25.
    m_target->OnDamage(150, m_master.get(), false, 0, nullptr, false, false);
    EXPECT_EQ(m_target->GetPropNum(CREATURE_SHIELD), 0);
    EXPECT_EQ(m_target->GetHP(), 25) << "100 absorbed, the rest halved";

    // With the shield gone the hook halves 60 to 30, more than the 25 health left, so health stops
    // at 0 and the creature dies.
    m_target->OnDamage(60, m_master.get(), false, 0, nullptr, false, false);
    EXPECT_EQ(m_target->GetHP(), 0);
    EXPECT_TRUE(m_target->IsDie());
    EXPECT_EQ(m_halving->fadeOuts, 1) << "death fades the timed impacts";

    // A hit on the dead creature still shows its number, yet it must not raise a second death in
    // the creature or in the view.
    m_target->OnDamage(40, m_master.get(), false, 0, nullptr, false, false);
    EXPECT_EQ(m_target->dies, 1);
    EXPECT_EQ(m_view->deaths, 1);
    // The numbers show damage after the hook, not health lost: "-30" appears although 25 was left.
    // "-40" is not halved because the halving impact faded at death.
    EXPECT_EQ(m_view->huds, (std::vector<std::string>{"-25", "-30", "-40"}));
    EXPECT_EQ(m_target->CurTauntId(), 0) << "the master, uid 0, is the one it turns on";
}

TEST_F(Creatures, AnInvincibleCreatureLosesShieldButNoHealth) {
    m_target->SetState(DState::State_Unbreakable, true);
    // The shield absorbs 100 of the 130, and the 30 that pass it are dropped without a number on
    // the head bar.
    m_target->OnDamage(130, m_master.get(), false, 0, nullptr, false, false);
    EXPECT_EQ(m_target->GetPropNum(CREATURE_SHIELD), 0);
    EXPECT_EQ(m_target->GetHP(), 50);
    EXPECT_TRUE(m_view->huds.empty());
    // The lambda is called on the spot to alter one field of the impact. With Stand at 0,
    // registration is refused while the creature is in this state.
    EXPECT_FALSE(m_target->ImpactRegisterImpact([&] {
        auto impact = Timed(m_halving, 9);
        impact->m_row->Stand = 0;
        return impact;
    }()));
}

TEST_F(Creatures, AShieldThatHoldsKeepsTheRestAndHealsShowOnlyWhenAnotherGivesThem) {
    m_target->OnDamage(30, m_master.get(), false, 0, nullptr, false, false);
    EXPECT_EQ(m_target->GetPropNum(CREATURE_SHIELD), 70);
    EXPECT_EQ(m_target->GetHP(), 50);

    // Empties the list so that the final comparison covers just the heals and the creature's end.
    m_view->huds.clear();
    m_target->HealthIncrement(20, m_master.get(), false, false, 0, false);
    EXPECT_EQ(m_target->GetHP(), 70);
    m_target->HealthIncrement(10, m_target.get(), false, false, 0, false);
    EXPECT_EQ(m_target->GetHP(), 80);
    // Health goes from 80 straight to 0 although 70 shield points remain, so ending itself does
    // not pass through the shield.
    m_target->KillSelf();
    EXPECT_EQ(m_target->GetHP(), 0);
    EXPECT_EQ(m_target->dies, 1);
    EXPECT_EQ(m_view->huds, std::vector<std::string>{"+20"}) << "a creature's own heal and end show no number";
}

TEST_F(Creatures, TimedImpactsRefreshCapAndDispelOnlyWhatIsLive) {
    ASSERT_TRUE(m_target->ImpactRegisterImpact(Timed(m_halving, 5, 77)));
    // A non-zero elapsed time is planted so that the second registration of type 5 has something
    // to reset; the list keeps one entry and no second "+77" is sent.
    m_target->ImpactGetImpactList()[0]->m_continuanceElapsed = 500;
    ASSERT_TRUE(m_target->ImpactRegisterImpact(Timed(m_halving, 5, 77)));
    EXPECT_EQ(m_target->ImpactGetSize(), 1);
    EXPECT_EQ(m_target->ImpactGetImpactList()[0]->m_continuanceElapsed, 0);
    EXPECT_EQ(m_view->buffs, (std::vector<std::string>{"+77"}));

    // Types 100 to 138 are 39 impacts, which together with type 5 fill the list to 40.
    for (int32_t type = 100; type < 139; ++type)
        ASSERT_TRUE(m_target->ImpactRegisterImpact(Timed(m_halving, type)));
    EXPECT_FALSE(m_target->ImpactRegisterImpact(Timed(m_halving, 200))) << "the 41st is refused";

    // Dispelling fades the impact and reports "-77" at once, but the entry stays in the list. A
    // second dispel therefore finds it and must return 0 without fading it again.
    EXPECT_EQ(m_target->ImpactDispelSpecificImpactByTypeId(5, 0), 1);
    EXPECT_EQ(m_view->buffs.back(), "-77");
    EXPECT_EQ(m_target->ImpactDispelSpecificImpactByTypeId(5, 0), 0) << "a faded impact is not dispelled again";
    EXPECT_EQ(m_halving->fadeOuts, 1);
    EXPECT_NE(m_target->ImpactGetFirstImpactOfSpecificTypeId(5), nullptr) << "it waits for the next frame";
    // The frame step removes what has faded, which takes the list from 40 to 39.
    m_target->ImpactEnterFrame(1);
    EXPECT_EQ(m_target->ImpactGetFirstImpactOfSpecificTypeId(5), nullptr);
    EXPECT_EQ(m_target->ImpactGetSize(), 39);
}

TEST_F(Creatures, PropertiesClampAndRefuseIdsOutsideTheArray) {
    test::LogCapture log;
    struct Case {
        int32_t prop, base, bonus, add, expected;
    };
    // Health is held between 0 and its maximum: 90 + 50 gives 100 and 90 - 200 gives 0. Bonuses
    // count in thousandths, so 250 turns 100 into 125 and -1000 turns it into 0.
    for (const Case c :
         {Case{CREATURE_PROPID_HPCUR, 90, 0, 50, 100}, Case{CREATURE_PROPID_HPCUR, 90, 0, -200, 0},
          Case{CREATURE_PROPID_ENERGY, 0, 0, 30, 0}, Case{CREATURE_PROPID_RUNE_ATTACK, 100, 250, 0, 125},
          Case{CREATURE_PROPID_RUNE_ATTACK, 100, 1000, 0, 200}, Case{CREATURE_PROPID_RUNE_ATTACK, 100, -1000, 0, 0}}) {
        // A fresh creature for each case keeps one bonus from leaking into the next.
        Monster creature(0, 9);
        creature.SetPropNum(CREATURE_PROPID_HPMAXCUR, 100);
        creature.SetPropNum(c.prop, c.base);
        creature.AddPropPercenet(c.prop, c.bonus);
        creature.AddPropNum(c.prop, c.add);
        EXPECT_EQ(creature.GetPropNum(c.prop), c.expected) << c.prop << " " << c.add;
    }
    Monster creature(0, 9);
    creature.SetPropNum(CREATURE_PROPID_HPMAXCUR, 100);
    creature.SetPropNum(CREATURE_PROPID_HPCUR, 150);
    EXPECT_EQ(creature.GetHP(), 150) << "only additions clamp";

    // Reads outside the array return 0 and log one message each instead of touching memory.
    EXPECT_EQ(creature.GetPropNum(-1), 0);
    EXPECT_EQ(creature.GetPropNum(34), 0);
    EXPECT_EQ(log.Count("GetPropNum 生物没有这个值"), 2);
    EXPECT_TRUE(log.Contains("proptype = CREATURE_PROPID_MAX")) << "a refused property is named";
    creature.SetPropNum(40, 1);
    EXPECT_TRUE(log.Contains("SetPropNum  proptype = 40越界"));
}

TEST(CreatureProperties, APropertyWithoutBonusReadsAsTheFullFormulaGivesIt) {
    namespace FixedMath = KavoGame::FixedMath;
    // The ends of the int range and the values around 65536 would expose a lost high bit or a
    // wrong rounding of negative numbers.
    for (const int32_t base : {std::numeric_limits<int32_t>::min(), -65537, -1, 0, 1, 999, 65536, 123456789,
                               std::numeric_limits<int32_t>::max()}) {
        const KavoGame::Fixed whole = FixedMath::Div(FixedMath::Create(1000), FixedMath::Create(1000));
        const KavoGame::Fixed none = FixedMath::Div(FixedMath::Create(0), FixedMath::Create(1000));
        // With no bonus the full formula is (1 + 0) x base x 1. A property without a bonus has to
        // match it bit for bit, and both must give back the base itself.
        const int32_t formula =
            FixedMath::ToInt(FixedMath::Mul(FixedMath::Mul(FixedMath::One + none, FixedMath::Create(base)), whole));
        Monster creature(0, 9);
        creature.SetPropNum(CREATURE_PROPID_RUNE_ATTACK, base);
        EXPECT_EQ(creature.GetPropNum(CREATURE_PROPID_RUNE_ATTACK), formula) << base;
        EXPECT_EQ(formula, base);
    }
}

TEST(Combat, DamageRoundsInItsFixedOrder) {
    struct Case {
        int32_t attack, defence, reduction, increase;
        bool critical;
        int32_t expected;
    };
    // Defence 100 and 200 both leave 19 of an attack of 100, so damage has a floor. A reduction of
    // 20 percent turns 59 into 47, while a reduction of 150 or an increase of -150 ends at 0 and
    // not below.
    for (const Case c :
         {Case{100, 50, 0, 0, false, 59}, Case{100, 200, 0, 0, false, 19}, Case{100, 100, 0, 0, false, 19},
          Case{1000, 0, 0, 0, false, 1000}, Case{100, 50, 0, 0, true, 89}, Case{100, 50, 20, 0, false, 47},
          Case{100, 50, 150, 0, false, 0}, Case{100, 50, 0, -150, false, 0}}) {
        Monster attacker(0, 1);
        Monster defencer(0, 2);
        attacker.SetPropNum(CREATURE_PROPID_RUNE_ATTACK, c.attack);
        attacker.SetPropNum(CREATURE_PROPID_CRITICAL_ADDPER, 50);
        attacker.SetPropNum(CREATURE_PROPID_DAMAGE_INCREASE, c.increase);
        defencer.SetPropNum(CREATURE_PROPID_RUNE_DEFENCE, c.defence);
        defencer.SetPropNum(CREATURE_PROPID_DAMAGE_REDUCTION, c.reduction);
        EXPECT_EQ(Combat::CalcDamage(attacker, defencer, 100, c.critical), c.expected)
            << c.attack << " against " << c.defence;
    }
}

}  // namespace
}  // namespace kavo
