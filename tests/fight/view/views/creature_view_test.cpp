/*
 * Tests how the view of a creature turns what the logic does into movement, animation, effects and
 * coins on a loaded model. Some tests act on the logic, by messages, kills or property changes,
 * and watch the view follow; others hand commands to DoCmd, which needs no logic step in between.
 * Start must come first, and the model has to be loaded before its position, bones or animator are
 * read, which LoadedHero and FrameUntil take care of. Effects and views are counted before and
 * after an action, so a count has to be taken right before the step it judges.
 */
#include <gtest/gtest.h>

#include "fight/ai/brains/c_ai_master_player.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/fight_test_support.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/view/views/c_thing_head.h"
#include "fight/view/views/c_view_drop_coins.h"
#include "fight/view/views/views_fixture.h"
#include "platform/engine/animation/animator.h"

namespace kavo::test {
namespace {

using KavoGame::Vector2d;

class CreatureViews : public FightViews {
protected:
    // The callback runs once the model has loaded, which is frames after this returns. A caller
    // that touches the model has to wait, by the callback or by asking the entity whether it is
    // inited.
    std::shared_ptr<CMonster> Grunt(CMap& scene, Vector2d pos, std::function<void(CMonster&)> loaded = nullptr) {
        return scene.CreateMonster(kGrunt, pos, 0, 1, 1, 0, std::move(loaded), {});
    }
    static Vector3 WorldOf(const CObject& thing) { return CMapMgr::GetMainScene()->ToWorldPos(thing.GetPos()); }
};

TEST_F(CreatureViews, AWalkingHeroStaysWithinFiveLogicStepsOfItsLogicPosition) {
    ASSERT_TRUE(Start());
    const std::shared_ptr<CMasterPlayer> hero = LoadedHero();
    const std::shared_ptr<CViewCreature> view = ViewOf(*hero);
    const std::shared_ptr<BattleEntity> model = ModelOf(*hero);
    const Vector3 start = model->GetPos();
    // The stage's heroes amble; this one runs at 7 logic units a second.
    hero->SetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL, 700);
    // Sent as a player's message and not as a view command, so the move takes the whole way
    // through the logic before the model walks.
    BattleNetRunTime::CreateInstance(true)->SendMessage(Move(0, Vector2d::FromInts(1, 0)));

    float worst = 0;
    float allowed = 0;
    for (int32_t frame = 0; frame < 5 * 60; ++frame) {
        Frame();
        const MtBaseMoveInfo& segment = *view->GetMoveInfo(0);
        // The limit is the distance covered in five logic steps of 0.032 s: at a segment speed of
        // 7 that is 7 * 0.032 * 5 = 1.12. The largest limit seen is kept, because the speed of the
        // current segment can change along the way.
        allowed = std::max(allowed, segment.m_speed * 0.032f * 5);
        worst = std::max(worst, glm::length(model->GetPos() - WorldOf(*hero)));
    }
    EXPECT_EQ(view->m_state, eMTState::Move);
    EXPECT_GT(allowed, 0);
    EXPECT_LE(worst, allowed) << "the model drifted " << worst;
    EXPECT_GT(glm::length(model->GetPos() - start), 1) << "it walked";
    EXPECT_TRUE(model->HasAnimatorBlendTree);
    EXPECT_FLOAT_EQ(model->GetAnimator()->GetFloat("forward"), 5) << "running forward, out of combat";

    BattleNetRunTime::CreateInstance(true)->SendMessage(Stop(0));
    Frames(40);
    EXPECT_EQ(view->m_state, eMTState::Idle);
    EXPECT_FLOAT_EQ(model->GetAnimator()->GetFloat("forward"), 0);
    EXPECT_LE(glm::length(model->GetPos() - WorldOf(*hero)), allowed) << "and stops where the logic stopped";
}

TEST_F(CreatureViews, AMoveAndAStopBeforeTheNextFrameLeaveTheHeroStanding) {
    ASSERT_TRUE(Start());
    const std::shared_ptr<CMasterPlayer> hero = LoadedHero();
    const std::shared_ptr<CViewCreature> view = ViewOf(*hero);
    const std::shared_ptr<BattleEntity> model = ModelOf(*hero);
    // Both commands arrive with no frame between them, so the stop meets a move whose animator
    // blend has been started but not yet advanced.
    view->DoCmd(CmdFspMove(Vector3(1, 0, 0)));
    view->DoCmd(CmdFspStopMove{});
    Frames(60);
    EXPECT_EQ(view->m_state, eMTState::Idle);
    EXPECT_FLOAT_EQ(model->GetAnimator()->GetFloat("forward"), 0) << "the stop ends the blend that the move began";
}

TEST_F(CreatureViews, AHerosModelIdIsTheResourceOfItsModel) {
    ASSERT_TRUE(Start());
    const std::shared_ptr<CMasterPlayer> hero = LoadedHero();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->GetModelID(), kHeroModel);
}

TEST_F(CreatureViews, TheHeroStopsPlayingItselfWhileTheResultOfItsLastWaveWaits) {
    const std::shared_ptr<CMap> scene = Start();
    ASSERT_TRUE(scene);
    const std::shared_ptr<CAiMasterPlayer> brain = LoadedHero()->GetAiMaster();
    ASSERT_TRUE(brain);
    // Switched on by hand first; otherwise the check below could pass without the end of the wave
    // doing anything.
    brain->IsAiMode = true;
    scene->OnAllShotOver(0);
    EXPECT_FALSE(brain->IsAiMode);
}

TEST_F(CreatureViews, AMonsterIsHeardOnceItsModelHasLoadedAndItsDeathInCampTwoDropsCoinsThatTheHeroCollects) {
    const std::shared_ptr<CMap> scene = Start();
    ASSERT_TRUE(scene);
    const std::shared_ptr<CMasterPlayer> hero = LoadedHero();
    int32_t heard = 0;
    const std::shared_ptr<CMonster> grunt =
        Grunt(*scene, hero->GetPos() + Vector2d::FromInts(6, 0), [&](CMonster&) { ++heard; });
    EXPECT_EQ(heard, 0) << "not before the model is there";
    ASSERT_TRUE(FrameUntil([&] { return heard > 0; }));
    // The extra frames would show a callback that is called again after the load.
    Frames(5);
    EXPECT_EQ(heard, 1);
    const std::shared_ptr<CViewCreature> view = ViewOf(*grunt);
    ASSERT_TRUE(view->m_head);
    EXPECT_EQ(view->m_head->headType, eShowHeadType::Player_AllShow);
    EXPECT_FLOAT_EQ(ModelOf(*grunt)->m_headPos, 2.2f);
    // The entity manager must lead from a model's handle back to the id of its logic object, which
    // lets a hit on the model find its owner.
    EXPECT_EQ(EntityMgr::CreateInstance(true)->GetObjIdByEntityId(view->m_listEnt[0]), grunt->GetId());

    const int32_t effectsBefore = Effects();
    grunt->KillSelf();
    Frame();
    ASSERT_TRUE(view->m_bDead);
    EXPECT_TRUE(ModelOf(*grunt)->m_dead);
    EXPECT_NE(view->m_deadEffectHid, 0) << "a monster shows its death effect";
    std::shared_ptr<CViewDropCoins> drop;
    // The coins are a view of their own that the death registers with the manager, so they have to
    // be searched for by type in its list.
    for (const auto& registered : CViewObjectMgr::CreateInstance(true)->GetList())
        if (const auto coins = std::dynamic_pointer_cast<CViewDropCoins>(registered))
            drop = coins;
    ASSERT_TRUE(drop) << "a creature of camp 2 drops coins";
    ASSERT_GE(drop->_coins.size(), 3u);
    ASSERT_LE(drop->_coins.size(), 4u);
    for (const CViewDropCoins::Coin& coin : drop->_coins) {
        EXPECT_GE(coin.dropTime, 1.0f);
        EXPECT_LE(coin.dropTime, 1.3f);
        EXPECT_LE(glm::length(coin.dropPos - drop->_obj.lock()->GetPos(0)), CViewDropCoins::Radius + 1e-4f);
    }

    // Drop times lie between 1.0 and 1.3 s. With the frame after the kill, 51 frames are 0.85 s,
    // before the earliest drop; 40 more make 91 frames or about 1.52 s, after the latest.
    Frames(50);
    EXPECT_FALSE(drop->_coins[0].dropped) << "nothing falls in the first second";
    Frames(40);
    for (const CViewDropCoins::Coin& coin : drop->_coins)
        EXPECT_TRUE(coin.dropped);
    const NewEntityPtr first = EntityMgr::CreateInstance(true)->GetEnity(drop->_coins[0].entHid);
    ASSERT_TRUE(first && first->GetObject());
    EXPECT_TRUE(first->GetObject()->Find("Particle")->ActiveSelf()) << "only the first coin sparkles";
    const NewEntityPtr second = EntityMgr::CreateInstance(true)->GetEnity(drop->_coins[1].entHid);
    EXPECT_FALSE(second->GetObject()->Find("Particle")->ActiveSelf());

    const std::weak_ptr<CViewDropCoins> dropped = drop;
    // The test's own shared pointer would keep the view alive for ever, so just a weak one is left
    // before waiting for it to expire.
    drop.reset();
    ASSERT_TRUE(FrameUntil([&] { return dropped.expired(); })) << "the coins reach the hero and the view ends";
    EXPECT_GE(Effects(), effectsBefore) << "the death, sprinkle and collect effects may still show";
    // first still holds the entity object, so its handle can be read here although the manager no
    // longer knows it.
    EXPECT_FALSE(EntityMgr::CreateInstance(true)->GetEnity(first->GetHandle())) << "the coins went back";
}

TEST_F(CreatureViews, ABarrierMonsterPlacesItsModelWhereItsDataSays) {
    const std::shared_ptr<CMap> scene = Start();
    ASSERT_TRUE(scene);
    const std::shared_ptr<CMonster> grunt = Grunt(*scene, Vector2d::FromInts(6, 0));
    // The node does not exist until the model is in, and the barrier data is written to that node.
    ASSERT_TRUE(FrameUntil([&] { return ModelOf(*grunt) && ModelOf(*grunt)->IsInited(); }));
    // The arguments are the position (1, 2, 3), a yaw of 45 degrees and the scale (2, 1, 2), in
    // that order.
    grunt->SetBarrierData(1, 2, 3, 45, 2, 1, 2);
    const Ref<Node> object = ModelOf(*grunt)->GetObject();
    EXPECT_EQ(object->Tag(), "Fight_Obstacle");
    EXPECT_EQ(object->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(object->LocalEulerAngles().y, 45, 1e-3);
    EXPECT_EQ(object->LocalScale(), Vector3(2, 1, 2));

    // Built directly and not through the scene, so it has no view. The call must neither fail on
    // that nor make a view.
    CMonster viewless(kGrunt, 99);
    viewless.SetBarrierData(1, 2, 3, 45, 2, 1, 2);
    EXPECT_FALSE(viewless.GetMtBase());
}

TEST_F(CreatureViews, DeathsThatDropNoCoins) {
    ASSERT_TRUE(Start());
    struct Case {
        int32_t camp;
        eMonsterType type;
        bool deathEffect;
    };
    for (const Case c : {Case{2, eMonsterType::CanDestroyedPoliceCar, true}, Case{2, eMonsterType::OilDrum, true},
                         Case{1, eMonsterType::MONSTER_TYPE_MONSTER, true}}) {
        const size_t before = Views();
        const auto view = CViewObjectMgr::Create<CViewCreature>();
        // The view is made by hand without a logic object, so the test supplies its first move
        // segment itself.
        view->AddMoveInfo({});
        CmdFspLife death;
        death.realCampId = c.camp;
        death.monsterType = c.type;
        view->DoCmd(death);
        // The count was taken before the view was created, so the one extra view is the creature
        // itself. A coin view would make it two.
        EXPECT_EQ(Views(), before + 1) << "no coin view for camp " << c.camp;
        EXPECT_EQ(view->m_deadEffectHid != 0, c.deathEffect);
        // Ends this case's view and lets a frame remove it, so the next case counts from a settled
        // list.
        view->DoCmd(CmdFspMtBaseDestory{});
        Frame();
    }
    // A creature of type 0 in camp 2 still drops coins: only the police car and the oil drum keep theirs.
    const auto view = CViewObjectMgr::Create<CViewCreature>();
    view->AddMoveInfo({});
    CmdFspLife death;
    death.realCampId = 2;
    // Taken after the creature's view exists, unlike in the loop above, so the one extra view here
    // is the coins.
    const size_t before = Views();
    view->DoCmd(death);
    EXPECT_EQ(Views(), before + 1);
    EXPECT_EQ(view->m_deadEffectHid, 0) << "and shows no death effect";
}

TEST_F(CreatureViews, CommandsTurnShowAndFlashTheModel) {
    ASSERT_TRUE(Start());
    const std::shared_ptr<CMasterPlayer> hero = LoadedHero();
    const std::shared_ptr<CViewCreature> view = ViewOf(*hero);
    const std::shared_ptr<BattleEntity> model = ModelOf(*hero);

    // The direction (1, 0, 0) is a yaw of 90 degrees, and true applies it at once, with no frame
    // needed. With false the turn is spread over time.
    view->DoCmd(CmdFspRotation(Vector3(1, 0, 0), true));
    EXPECT_NEAR(model->GetRotate().y, 90, 1e-3);
    view->DoCmd(CmdFspRotation(Vector3(0), true));
    view->DoCmd(CmdFspRotation(Vector3(0), false));
    EXPECT_NEAR(model->GetRotate().y, 90, 1e-3) << "a zero direction is ignored";
    view->DoCmd(CmdFspRotation(Vector3(0, 0, -1), false));
    // A smoothed turn takes 0.2 s.
    Frame(0.1f);
    EXPECT_TRUE(view->m_bRotateing);
    // Halfway through the turn from 90 to 180 degrees: 90 + 90 * 0.1 / 0.2 = 135.
    EXPECT_NEAR(model->GetRotate().y, 135, 1e-3);
    Frame(0.1f);
    EXPECT_FALSE(view->m_bRotateing);
    EXPECT_NEAR(model->GetRotate().y, 180, 1e-3);

    const auto state = [&](eMTShowState type, bool add) {
        CmdFspState cmd;
        cmd.type = type;
        cmd.bAdd = add;
        view->DoCmd(cmd);
    };
    const auto buff = [&](int32_t effect, bool add, int32_t bind) {
        CmdFspBuff cmd;
        cmd.effectId = effect;
        cmd.bAdd = add;
        cmd.bindType = bind;
        view->DoCmd(cmd);
    };
    state(eMTShowState::AlphaToHide, true);
    EXPECT_FALSE(view->IsVisible());
    buff(330000008, true, 3);
    // The dictionary keeps a list of effect handles for an effect id. Get falls back to an empty
    // list, on which at(0) throws, so a missing buff ends the test here.
    const int32_t hidden = view->m_dicBuff->Get(330000008, {}).at(0);
    ASSERT_NE(hidden, 0);
    EXPECT_FALSE(CEffectMgr::CreateInstance(true)->GetEffect(hidden)->GetEntity()->GetActive())
        << "a buff added while hidden starts hidden";
    CmdFspUIHead headEffect;
    headEffect.type = 11;
    headEffect.effectId = 330000012;
    const int32_t effects = Effects();
    view->DoCmd(headEffect);
    EXPECT_EQ(Effects(), effects) << "no head effect while hidden";
    state(eMTShowState::AlphaToHalf, true);
    EXPECT_FALSE(view->CheckState(eMTShowState::AlphaToHide)) << "half transparency ends the hiding at once";
    EXPECT_TRUE(model->GetActive());

    buff(330000008, true, 3);
    EXPECT_EQ(view->m_dicBuff->Get(330000008, {}), std::vector<int32_t>{hidden}) << "a second add keeps the first";
    // This buff was never added; taking it off must leave the view and its other buff as they are.
    buff(330000011, false, 3);
    buff(330000008, false, 3);
    EXPECT_FALSE(CEffectMgr::CreateInstance(true)->GetEffect(hidden));
    buff(330000012, true, static_cast<int32_t>(KavoGame::SBindPont::eBindType::CreaturePos));
    const int32_t follower = view->m_dicBuff->Get(330000012, {}).at(0);
    // The logic position jumps and the model catches up over the next frames. The effect is
    // compared with the model and not with the logic, so the check does not depend on how far the
    // model has come.
    hero->SetPos(hero->GetPos() + Vector2d::FromInts(4, 0));
    Frames(30);
    EXPECT_LT(
        glm::length(CEffectMgr::CreateInstance(true)->GetEffect(follower)->GetEntity()->GetPos() - model->GetPos()),
        1e-4)
        << "a buff at the creature's position follows its feet";

    state(eMTShowState::SealFlag, true);
    EXPECT_TRUE(view->m_stateFly);
    // This comes last because death cannot be undone here: a dead view refuses the move that
    // follows.
    CmdFspLife death;
    view->DoCmd(death);
    view->DoCmd(CmdFspMove(Vector3(1, 0, 0)));
    EXPECT_NE(view->m_state, eMTState::Move) << "the dead do not walk";
}

TEST_F(CreatureViews, TheLogicsCallsOnAThingsMainModelReachItThroughItsViewAndAViewWithoutOneIgnoresThem) {
    ASSERT_TRUE(Start());
    const std::shared_ptr<CMasterPlayer> hero = LoadedHero();
    const std::shared_ptr<BattleEntity> model = ModelOf(*hero);
    const Ref<engine::Animator>& animator = model->GetAnimator();
    // Held as the base type the logic works with, so the calls below reach the model through the
    // interface and not through the creature's own class.
    LogicView& view = *hero->GetMtBase();
    EXPECT_TRUE(view.HasModel());
    hero->PlayWalk(true);
    hero->ChangeWeapon(2);
    view.ModelTrigger("attack");
    EXPECT_TRUE(animator->GetBool("walk"));
    EXPECT_EQ(animator->GetInteger("gunpos"), 2);
    EXPECT_TRUE(animator->GetBool("attack"));
    const int32_t effects = Effects();
    view.CreateBoneEffect(330000012, "hit");
    EXPECT_EQ(Effects(), effects + 1);
    view.RageLooks(0, 2, 0.1f);
    Frames(12);
    EXPECT_TRUE(Approximately(model->GetObject()->LocalScale(), Vector3(2)));

    // A bare LogicView stands for a thing without a model. Its calls must do nothing, and the
    // unchanged effect count at the end proves it for the bone effect.
    LogicView none;
    none.ModelTrigger("attack");
    none.CreateBoneEffect(330000012, "hit");
    EXPECT_FALSE(none.HasModel());
    EXPECT_EQ(none.ModelId(), 0);
    EXPECT_EQ(Effects(), effects + 1);
}

TEST_F(CreatureViews, TheUsersHeroIsFollowedByTheCameraAndItsModelIsHandedToTheControls) {
    const LayoutMgr& layout = *LayoutMgr::CreateInstance(true);
    const auto controls = layout.GetLogicModule<BattleControlModule>(LogicModuleIndex::eLM_PanelJoyStick);
    ASSERT_TRUE(Start());
    const std::shared_ptr<CMasterPlayer> hero = LoadedHero();
    EXPECT_EQ(CameraMgr::Instance()->m_hero.lock(), ViewOf(*hero));
    EXPECT_EQ(controls->m_battleEnt.lock(), ModelOf(*hero));
    EXPECT_NE(controls->Status(), WidgetStatus::Initialize) << "the controls were opened";
}

TEST_F(CreatureViews, TheControlsTakingOverAHeroKeepItsModelAndTakeOffItsCampRing) {
    ASSERT_TRUE(Start());
    const std::shared_ptr<CMasterPlayer> hero = LoadedHero();
    const std::shared_ptr<CViewCreature> view = ViewOf(*hero);
    const int32_t before = Effects();
    constexpr int32_t kRing = 330000002;
    // The ring is made by hand and its handle stored in the view, where ChangeMaster looks for it.
    // The effect counts as soon as it is created, before its resource has loaded.
    view->m_footHid = CEffectMgr::CreateInstance(true)->Create(kRing, Vector3(0), Vector3(0));
    ASSERT_EQ(Effects(), before + 1);

    // A module of the test's own, apart from the one in the layout, so it has no master until
    // ChangeMaster is called.
    const auto controls = std::static_pointer_cast<BattleControlModule>(BattleControlModule::CreateLogicModule());
    controls->ChangeMaster(hero);
    EXPECT_EQ(controls->m_battleEnt.lock(), ModelOf(*hero));
    EXPECT_EQ(controls->m_master.lock(), hero) << "and steers it";
    EXPECT_EQ(view->m_footHid, 0);
    Frame();
    EXPECT_EQ(Effects(), before);

    // A null master is a valid call: the module lets go of the model it held.
    controls->ChangeMaster(nullptr);
    EXPECT_FALSE(controls->m_battleEnt.lock());
}

}  // namespace
}  // namespace kavo::test
