/*
 * Tests the views that skills open for their bullets, from the shot to the last effect. Shoot
 * sends the hero through the real skill code, the logic creates a view, and the tests find it with
 * Newest and keep a weak pointer, because a view must end by itself. The fixture records how many
 * views and effects stand before a shot, and BackToStart compares with that. Other tests hand
 * commands straight to a view, or check the firing rule of the controls and the curve on which
 * shells fly.
 */
#include <gtest/gtest.h>

#include "base/logic/c_algo.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/view/views/c_view_skill.h"
#include "fight/view/views/views_fixture.h"

namespace kavo::test {
namespace {

using KavoGame::Vector2d;

// The skill decides which view opens: kRifle a single bullet, kSpread three bullets in one view,
// kMortar a curve view with three shells.
constexpr int32_t kRifle = 3801;
constexpr int32_t kSpread = 3802;
constexpr int32_t kMortar = 3803;
constexpr int32_t kSpark = 330000012;

/// The hero shoots at a grunt six units ahead, inside the scene's zones; both models are in.
class SkillViews : public FightViews {
protected:
    SkillViews() {
        m_scene = Start();
        m_hero = LoadedHero();
        // Inside the scene's zones, where the scans look.
        m_hero->Teleport(Vector2d::FromInts(40, 40), 0);
        m_grunt = m_scene->CreateMonster(kGrunt, m_hero->GetPos() + Vector2d::FromInts(6, 0), 0, 1, 1, 0, nullptr, {});
        // EXPECT and not ASSERT, because the fatal gtest macros return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(FrameUntil([&] { return ModelOf(*m_grunt) && ModelOf(*m_grunt)->IsInited(); }));
        Frames(3);
        // Taken after a few settling frames with both models in. A count taken earlier could
        // differ from the one the scene returns to.
        m_views = Views();
        m_effects = Effects();
    }

    // The skill is added first so that the hero has it to use. No target is passed, just the
    // direction to the grunt, so a hit has to come from the bullet's flight.
    SystemMessageKey Shoot(int32_t skill) {
        m_hero->skillAddSkill(skill, 1);
        const Vector2d dir = KavoGame::CAlgo::CalcDir(m_grunt->GetPos(), m_hero->GetPos());
        // A shot in a direction starts where the request aims it from: the hero.
        return m_hero->DoUseSkill(skill, 1, nullptr, m_hero->GetPos(), m_hero->GetPos(), dir);
    }
    // The last match in the manager's list wins, and the result is null when there is none.
    // Storing it as a shared pointer would keep the view alive and spoil a check that it ends.
    template <class View>
    static std::shared_ptr<View> Newest() {
        std::shared_ptr<View> found;
        for (const auto& view : CViewObjectMgr::CreateInstance(true)->GetList())
            if (const auto match = std::dynamic_pointer_cast<View>(view))
                found = match;
        return found;
    }
    /// Whether an effect stands on that bone of the model.
    static bool EffectOnBone(const BattleEntity& model, const std::string& bone) {
        // GetBone is not a const method, hence the cast. Any child of the bone counts as an
        // effect.
        const Ref<Node> node = const_cast<BattleEntity&>(model).GetBone(bone);
        return node && node->ChildCount() > 0;
    }
    bool BackToStart() const { return Views() == m_views && Effects() == m_effects; }

    std::shared_ptr<CMap> m_scene;
    std::shared_ptr<CMasterPlayer> m_hero;
    std::shared_ptr<CMonster> m_grunt;
    size_t m_views = 0;
    int32_t m_effects = 0;
};

TEST_F(SkillViews, ABulletShowsItsCastFlightAndHitEffectsAndLeavesNothingBehind) {
    ASSERT_EQ(Shoot(kRifle), SystemMessageKey::SYSMSG_OK);
    const std::weak_ptr<CViewSkillSingleBullet> view = Newest<CViewSkillSingleBullet>();
    ASSERT_FALSE(view.expired());
    EXPECT_EQ(view.lock()->m_mtType, eMtType::MtSkill_SingleBullet);
    const int32_t hp = m_grunt->GetHP();
    bool cast = false;
    bool flight = false;
    bool hit = false;
    // The three sights are short and do not overlap in time, so the flags keep what any frame has
    // seen. The loop ends with the view or after two seconds.
    for (int32_t frame = 0; frame < 120 && !view.expired(); ++frame) {
        Frame();
        cast = cast || EffectOnBone(*ModelOf(*m_hero), "blood");
        hit = hit || EffectOnBone(*ModelOf(*m_grunt), "hit");
        if (const auto bullet = view.lock(); bullet && !bullet->m_flyEnt.empty())
            flight = flight || (bullet->m_flyEnt[0]->IsInited() &&
                                glm::length(bullet->m_flyEnt[0]->GetPos() - bullet->m_curSkillCmd.m_startPos) > 0.5f);
    }
    EXPECT_TRUE(cast) << "the muzzle flash on the hero's blood bone";
    EXPECT_TRUE(flight) << "the tracer flies off";
    EXPECT_TRUE(hit) << "the spark on the grunt's hit bone";
    EXPECT_LT(m_grunt->GetHP(), hp);
    EXPECT_TRUE(view.expired()) << "the view ends with its bullet";
    EXPECT_TRUE(FrameUntil([&] { return BackToStart(); })) << Views() << " views, " << Effects() << " effects";
}

TEST_F(SkillViews, AMultiBulletViewEndsWhenTheLastOfItsEffectsIsRemoved) {
    ASSERT_EQ(Shoot(kSpread), SystemMessageKey::SYSMSG_OK);
    const std::weak_ptr<CViewSkillMultiBullet> view = Newest<CViewSkillMultiBullet>();
    ASSERT_FALSE(view.expired());
    EXPECT_TRUE(view.lock()->IsDynamicEffect());
    EXPECT_EQ(view.lock()->m_listExit.size(), 3u);
    size_t most = 0;
    for (int32_t frame = 0; frame < 200 && !view.expired(); ++frame) {
        Frame();
        if (const auto spread = view.lock())
            most = std::max(most, spread->m_flyEnt.size());
    }
    EXPECT_EQ(most, 3u) << "each bullet brings its effect when it starts";
    EXPECT_TRUE(view.expired());
    EXPECT_TRUE(FrameUntil([&] { return BackToStart(); })) << Views() << " views, " << Effects() << " effects";
}

TEST_F(SkillViews, ACurveSkillFliesItsShellsAlongArcsAndLeavesThemWhereTheyLanded) {
    ASSERT_EQ(Shoot(kMortar), SystemMessageKey::SYSMSG_OK);
    const std::weak_ptr<CViewSkillCurve> view = Newest<CViewSkillCurve>();
    ASSERT_FALSE(view.expired());
    EXPECT_EQ(view.lock()->m_mtType, eMtType::MtSkill_MultiBullet);
    bool landed = false;
    int32_t charges = 0;
    for (int32_t frame = 0; frame < 200 && !view.expired(); ++frame) {
        Frame();
        // The peak is kept, since the marks on the ground are gone again by the end.
        charges = std::max(charges, Effects() - m_effects);
        const auto curve = view.lock();
        // Until the three curves exist there is nothing to judge, and an incomplete list could
        // count as landed.
        if (!curve || !curve->m_LstTweencurve || curve->m_LstTweencurve->size() < 3)
            continue;
        EXPECT_EQ(curve->m_LstTweencurve->front().front, Vector3(0, 5, 0));
        const bool over =
            std::ranges::all_of(*curve->m_LstTweencurve, [](const TweenCurve& c) { return c.mFactor >= 1; });
        if (!over || curve->GetIsDestory())
            continue;
        // Proves that the loop below ran; if no frame caught the shells landed, the position check
        // would pass without testing anything.
        landed = true;
        for (int32_t i = 0; i < static_cast<int32_t>(curve->m_listEnt.size()); ++i)
            if (const NewEntityPtr shell = curve->GetEnt(i))
                EXPECT_NE(shell->GetPos(), Vector3(0)) << "a shell that landed stays, not at the world's origin";
    }
    EXPECT_TRUE(landed);
    EXPECT_GE(charges, 3) << "each delayed shell marks where it will land";
    EXPECT_TRUE(view.expired());
    EXPECT_TRUE(FrameUntil([&] { return BackToStart(); })) << Views() << " views, " << Effects() << " effects";
}

TEST_F(SkillViews, AutoFireShootsOnceALogicFrameForTheControlsAndTheBrainTogetherAndDropsTheTargetOnRelease) {
    // Counts the skill messages in the replay frames, so it sees what was really sent and not what
    // the controls intended.
    const auto sent = [] {
        int32_t count = 0;
        for (const KavoGame::FSPFramePtr& frame : GameServerManager::Instance()->GetReplayFrames().Values())
            for (const KavoGame::NetMessagePtr& message : frame->vkeys)
                count += std::dynamic_pointer_cast<KavoGame::FspPlayerSkill>(message) != nullptr;
        return count;
    };
    const auto controls = std::make_shared<BattleControlModule>();
    controls->OnLoadSelect();
    m_hero->SetPropNum(CREATURE_PROPID_BULLETNUM, 10);
    ASSERT_TRUE(m_hero->IsSkillCDByIndex(0));
    const int32_t before = sent();
    const int32_t frame = GameServerManager::CurrentFrameIndex();
    BattleControlModule::isPressShooting() = true;
    // False is the call of the controls and true that of the brain. Both come in the same logic
    // frame, and lastShootFrameIndex lets the second one see that a shot has been made.
    controls->UpdateMasterBattle(false);
    controls->UpdateMasterBattle(true);
    EXPECT_EQ(controls->lastShootFrameIndex, frame);
    // Waits past the next logic frame, so that a second message, had there been one, would be in
    // the replay too.
    ASSERT_TRUE(FrameUntil([&] { return GameServerManager::CurrentFrameIndex() > frame + 1; }));
    EXPECT_EQ(sent(), before + 1) << "one shot for both callers of one logic frame";

    m_hero->SetTarget(m_grunt.get());
    BattleControlModule::isPressShooting() = false;
    controls->UpdateMasterBattle(true);
    EXPECT_EQ(m_hero->GetCurTarget(), m_grunt.get()) << "the brain keeps shooting at it";
    controls->UpdateMasterBattle(false);
    EXPECT_FALSE(m_hero->GetCurTarget()) << "with every shoot input released";
}

TEST_F(SkillViews, LeavingTheFightMidFlightLeavesNoViewEffectOrEntity) {
    ASSERT_EQ(Shoot(kSpread), SystemMessageKey::SYSMSG_OK);
    ASSERT_EQ(Shoot(kRifle), SystemMessageKey::SYSMSG_OK);
    Frames(4);
    // Makes sure something is in flight, or leaving would have nothing to clean up.
    ASSERT_GT(Effects(), m_effects);
    CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
    Frame();
    EXPECT_EQ(Views(), 0u);
    EXPECT_EQ(Effects(), 0);
    // The level's music fades out before its entity goes.
    EXPECT_TRUE(FrameUntil([] { return EntityMgr::CreateInstance(true)->GetEntitysNum() == 0; }));
}

TEST_F(SkillViews, RemovingAnIndexWithoutEntityStillCountsDown) {
    auto view = CViewObjectMgr::Create<CViewSkillMultiBullet>();
    // One entry of flight data serves both create commands, so two effects stand and the counter
    // is 2.
    view->m_flyData.emplace(1);
    view->m_flyData->front().effectId = kSpark;
    CmdFspDynamicEffect create;
    view->DoCmd(create);
    view->DoCmd(create);
    ASSERT_EQ(view->m_dynimacEffectNum, 2);
    const int32_t shown = Effects();
    // The plain bullets 0 and 1 of a multi-bullet skill send -2 and -1.
    CmdFspDynamicEffect remove;
    remove.bCreate = false;
    remove.index = -2;
    view->DoCmd(remove);
    EXPECT_EQ(view->m_dynimacEffectNum, 1);
    EXPECT_FALSE(view->GetIsDestory());
    remove.index = -1;
    // The counter reaches 0 and marks the view for destruction, though both effects still show.
    // They go when the view itself is released in the next frame.
    view->DoCmd(remove);
    EXPECT_TRUE(view->GetIsDestory()) << "the last one went";
    EXPECT_EQ(Effects(), shown) << "no entity behind a negative index";
    const std::weak_ptr<CViewSkillMultiBullet> weak = view;
    view.reset();
    Frame();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(Effects(), shown - 2) << "the view takes its effects down when it ends";
}

TEST_F(SkillViews, AHitOnAPoliceCarTakesTheStepsMetalEffectAndABossHitFlashesItsView) {
    const auto view = CViewObjectMgr::Create<CViewSkillBase>();
    view->m_hitData.emplace();
    // The plain effect has no row and shows nothing; only the metal one can be seen.
    view->m_hitData->effectId = 4242;
    view->m_hitData->effectIdOnMetal = kSpark;
    const std::shared_ptr<CViewCreature> target = ViewOf(*m_grunt);
    struct Case {
        int32_t creatureType;
        eMonsterType monsterType;
        bool metal;
    };
    // The metal effect needs creature type 1 together with the police car. Changing either of the
    // two falls back to the plain effect, which adds nothing to the count.
    for (const Case c :
         {Case{1, eMonsterType::CanDestroyedPoliceCar, true}, Case{1, eMonsterType::MONSTER_TYPE_MONSTER, false},
          Case{2, eMonsterType::CanDestroyedPoliceCar, false}}) {
        // Cleared for each case, or the flash of the previous hit would satisfy the check below.
        target->SetShowState(eMTShowState::OnHit, false);
        CmdFspHit hit;
        hit.bPlayer = true;
        hit.nCreatureType = c.creatureType;
        hit.hid = ModelOf(*m_grunt)->GetHandle();
        hit.hitMt = target;
        hit.monsterType = c.monsterType;
        const int32_t effects = Effects();
        view->DoCmd(hit);
        EXPECT_EQ(Effects(), effects + (c.metal ? 1 : 0))
            << c.creatureType << "/" << static_cast<int32_t>(c.monsterType);
        EXPECT_TRUE(target->CheckState(eMTShowState::OnHit));
    }
}

TEST_F(SkillViews, ACommandWhileTheLogicFastForwardsIsDropped) {
    const auto view = CViewObjectMgr::Create<CViewSkillBase>();
    m_logic.SetGameInitState(6);
    ASSERT_TRUE(m_logic.IsSpeedUpInLoading());
    // Even the command to end the view is dropped, which shows that the test for fast-forwarding
    // comes before any handling.
    view->DoCmd(CmdFspMtBaseDestory{});
    EXPECT_FALSE(view->GetIsDestory());
}

TEST(TweenCurve, WalksItsCurveAtTheRateOfItsDurationAndSaysWhenTheFlightIsOver) {
    TweenCurve curve;
    curve.from = Vector3(0);
    // The control points are (1, 2, 0) from the start and (3, 2, 0) from the end. The rate is 1 /
    // 0.5 = 2, so 0.25 s reach the middle: x = (0 + 3 * 1 + 3 * 3 + 2) / 8 = 1.75 and y = (3 * 2 +
    // 3 * 2) / 8 = 1.5.
    curve.front = curve.back = Vector3(1, 2, 0);
    curve.to = Vector3(2, 0, 0);
    curve.duration = 0.5f;
    curve.Play(true);
    EXPECT_FLOAT_EQ(curve.amountPerDelta(), 2);
    const Vector3 half = curve.OnUpdate(0.25f);
    EXPECT_NEAR(half.x, 1.75f, 1e-5) << "the control points are offsets from the ends";
    EXPECT_NEAR(half.y, 1.5f, 1e-5);
    // At the end of the curve the result is zero and not the end point (2, 0, 0). It marks the
    // flight as over, and a caller that used it as a position would move the shell to the origin.
    EXPECT_EQ(curve.OnUpdate(0.25f), Vector3(0));

    TweenCurve still;
    still.duration = 0;
    still.Play(true);
    EXPECT_FLOAT_EQ(still.amountPerDelta(), 1) << "a duration of 0 is the rate stored when made";
}

}  // namespace
}  // namespace kavo::test
