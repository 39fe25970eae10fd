#include <gtest/gtest.h>

#include "fight/ai/skills/c_skill_object_base.h"
#include "fight/core/c_global_common_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_player.h"
#include "fight/core/debuger.h"
#include "fight/host/client_init.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/frame/scene_switch.h"
#include "fight/ui/hud/head_module.h"
#include "fight/ui/hud/rotate_tip_module.h"
#include "fight/ui/hud/ui_hud.h"
#include "fight/view/override_function.h"
#include "fight/view/views/c_thing_head.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/engine/render/sprite.h"
#include "tests/fight/sync/fight_test_support.h"
#include "tests/fight/ui/battle_panels_fixture.h"

namespace kavo::test {
namespace {

using enum LogicModuleIndex;
using KavoGame::OverrideFunction::ActiveSelfNew;

constexpr std::string_view kBosses =
    "Index,Icon,Level,Name,NameIndex\n0,1,2,3,4\nint,int,string,string,int\n"
    "0,0,Lv.9,boss,0\n"
    "10502,0,Lv.42,warden,0\n"
    "10605,0,Lv.60,stranger,0\n";

/// The panels of the controls, heads and tips, all loaded once as at a fight's first loading, over a started fight.
class HudPanels : public BattlePanelsTest {
protected:
    HudPanels() {
        StartFight();
        KavoGame::CsvMgr::Instance()->GetOrCreateGetCsv(KavoGame::eAC_CsvBossInfoCfg)->Load(kBosses);
        AddBattlePanels();
        LayoutMgr& layout = StartPanels();
        ClientInit::isFirstLoading = true;
        int32_t loaded = 0;
        layout.OnLoadFristUI([&](int32_t cur, int32_t /*max*/) { loaded = cur; });
        EXPECT_TRUE(TickUntil([&] { return loaded == 7; }));
        ClientInit::isFirstLoading = false;
        m_heads = layout.GetLogicModule<HeadModule>(eLM_PanelHead);
        m_tips = layout.GetLogicModule<RotateTipModule>(eLM_PanelRotateTip);
    }

    /// Engine frames of a sixtieth of a second.
    static void Seconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    std::shared_ptr<HeadModule> m_heads;
    std::shared_ptr<RotateTipModule> m_tips;
};

TEST_F(HudPanels, TappingTheEnemyWarningEntersTheFightWhenItHasSlidOut) {
    LayoutMgr& layout = *LayoutMgr::Instance();
    layout.OnStartGame();
    ASSERT_TRUE(m_tips->IsShow());
    m_tips->ShowEnemyWarning();
    const Ref<canvas::Button> warning = m_tips->m_ui->m_EnemyWarningButton;
    EXPECT_FALSE(warning->m_interactable) << "not while it slides in";
    Seconds(0.65);
    ASSERT_TRUE(warning->m_interactable);
    GameServerManager::Instance()->PauseOrResume(true, false);

    warning->OnPointerClick({});
    EXPECT_FALSE(warning->m_interactable);
    Seconds(0.55);
    EXPECT_FALSE(layout.GetLogicModule(eLM_PanelJoyStick)->IsShow());
    EXPECT_FALSE(m_heads->IsShow());
    Seconds(0.1);
    EXPECT_TRUE(layout.GetLogicModule(eLM_PanelJoyStick)->IsShow());
    EXPECT_TRUE(m_heads->IsShow());
    EXPECT_FALSE(m_tips->m_ui->m_EnemyWarning->ActiveSelf());
    EXPECT_FALSE(GameServerManager::Instance()->IsPause()) << "the fight resumes";
}

TEST_F(HudPanels, InAutoFightTheEnemyWarningClosesItselfOnceAfterThreeSecondsOfLogic) {
    CGlobalCommonMgr::autoFightStatus = CGlobalCommonMgr::eAutoFightStatus::Enable;
    LayoutMgr::Instance()->OpenPanel(eLM_PanelRotateTip);
    m_tips->ShowEnemyWarning();
    Seconds(0.7);
    for (int32_t ms = 0; ms < 3000; ms += CFrameTimeMgr::kStepMs)
        CFrameTimeMgr::CreateInstance(true)->Advance();
    EXPECT_FALSE(m_tips->m_ui->m_EnemyWarningButton->m_interactable) << "clicked for the player";
    EXPECT_FALSE(m_tips->m_ui->CloseEnemyWarningTimer.IsValid());
    Seconds(0.7);
    EXPECT_TRUE(m_heads->IsShow());
    CGlobalCommonMgr::autoFightStatus = CGlobalCommonMgr::eAutoFightStatus::Hide;
}

TEST_F(HudPanels, TheBossBarEasesToEachNewHealthWithinASecond) {
    LayoutMgr::Instance()->OpenPanel(eLM_PanelRotateTip);
    const auto boss = std::make_shared<CMonster>(1, 70);
    boss->InitPropNum(CREATURE_PROPID_HPMAXCUR, 100);
    boss->InitPropNum(CREATURE_PROPID_HPCUR, 100);
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::CreateBoss, boss);
    const Ref<UIPanelRotateTip> view = m_tips->m_ui;
    EXPECT_TRUE(m_tips->isBossCreate);
    ASSERT_TRUE(view->isShowBossHP);
    Seconds(3.7);
    EXPECT_EQ(view->BossHPRoot->AnchoredPosition(), view->HPBottomPosition) << "slid in after 3 s";

    boss->SetPropNum(CREATURE_PROPID_HPCUR, 40);
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::BossHPChanged, boss->GetId());
    Seconds(0.5);
    EXPECT_NEAR(view->BossHPSlider->GetValue(), 0.7f, 1e-4f);
    Seconds(0.5);
    EXPECT_NEAR(view->BossHPSlider->GetValue(), 0.4f, 1e-4f);

    boss->SetPropNum(CREATURE_PROPID_HPCUR, 0);
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::BossHPChanged, boss->GetId());
    Seconds(1.0 / 60);
    EXPECT_FLOAT_EQ(view->BossHPSlider->GetValue(), 0) << "none left: at once";
    EXPECT_FALSE(view->isShowBossHP) << "a dead boss's bar leaves";
    Seconds(0.7);
    EXPECT_FALSE(view->BossHPRoot->GetNode()->ActiveSelf());
}

TEST_F(HudPanels, ASecondBossFillsTheShownBarWithoutSlidingItInAgain) {
    LayoutMgr::Instance()->OpenPanel(eLM_PanelRotateTip);
    const auto boss = std::make_shared<CMonster>(1, 70);
    boss->InitPropNum(CREATURE_PROPID_HPMAXCUR, 100);
    boss->InitPropNum(CREATURE_PROPID_HPCUR, 100);
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::CreateBoss, boss);
    const Ref<UIPanelRotateTip> view = m_tips->m_ui;
    Seconds(3.7);
    boss->SetPropNum(CREATURE_PROPID_HPCUR, 40);
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::BossHPChanged, boss->GetId());
    Seconds(1.1);
    ASSERT_NEAR(view->BossHPSlider->GetValue(), 0.4f, 1e-4f);

    const auto next = std::make_shared<CMonster>(2, 70);
    next->InitPropNum(CREATURE_PROPID_HPMAXCUR, 100);
    next->InitPropNum(CREATURE_PROPID_HPCUR, 100);
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::CreateBoss, next);
    EXPECT_FLOAT_EQ(view->BossHPSlider->GetValue(), 1);
    Seconds(1.0 / 60);
    EXPECT_EQ(view->BossHPRoot->AnchoredPosition(), view->HPBottomPosition) << "no second slide-in";
    EXPECT_EQ(view->BossLevel->GetText(), "Lv.9");
}

TEST_F(HudPanels, OnAFieldMapTheBossBarTakesTheRowOfTheMapsTypeAndDifficultyAndAMissingOneIsLogged) {
    LayoutMgr::Instance()->OpenPanel(eLM_PanelRotateTip);
    const Ref<UIPanelRotateTip> view = m_tips->m_ui;
    const auto boss = std::make_shared<CMonster>(1, 70);
    struct Case {
        int32_t scene;
        int32_t type;
        int32_t difficulty;
        const char* logged;
    };
    // Difficulty + type × 100. A type id far past the field types names a record past the integers' end, which is no
    // record either: 30000000 × 100 + 1 wraps to 3000000001 − 2^32.
    for (const Case& row : {Case{105, 105, 3, "不存在id为:10503"}, Case{8, 101, 7, "不存在id为:10107"},
                            Case{7, 30000000, 1, "不存在id为:-1294967295"}}) {
        CMapMgr::Create<CMap>(row.scene, row.type)->m_NormalId = row.difficulty;
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::CreateBoss, boss);
        EXPECT_TRUE(m_log.Contains(row.logged)) << row.type;
        EXPECT_FALSE(view->isShowBossHP);
    }
    // The scene id plays no part: scene 105 of type 105 at difficulty 2 is row 10502, not 10605.
    CMapMgr::Create<CMap>(105, 105)->m_NormalId = 2;
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::CreateBoss, boss);
    EXPECT_TRUE(view->isShowBossHP);
    EXPECT_EQ(view->BossLevel->GetText(), "Lv.42");
}

TEST_F(HudPanels, AHitOnTheUsersHeroFlashesTheWarningAndHasTheHeldStickSentAgain) {
    LayoutMgr::Instance()->OpenPanel(eLM_PanelRotateTip);
    const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get();
    const std::shared_ptr<CMap> scene = CMapMgr::Get();
    ASSERT_TRUE(controls && scene);
    controls->m_isFirstJoyStick = false;
    const auto other = std::make_shared<CMonster>(1, 70);
    const auto hero = std::make_shared<CMasterPlayer>(5);
    CSkillObjectBase shot(1);

    scene->RegisterBeSkillEvent(&shot, other.get(), nullptr);
    EXPECT_FALSE(controls->m_isFirstJoyStick);
    EXPECT_FALSE(m_tips->m_ui->isWarningShow) << "only the user's own hero";
    scene->RegisterBeSkillEvent(&shot, hero.get(), nullptr);
    EXPECT_TRUE(controls->m_isFirstJoyStick);
    EXPECT_TRUE(m_tips->m_ui->isWarningShow);
}

TEST_F(HudPanels, AReloadHasEveryPanelFillItsTextsAgainAtItsNextShow) {
    const Ref<UIPanelRotateTip> view = m_tips->m_ui;
    ASSERT_TRUE(view);
    view->InitDynamicTextFinish = true;
    CGlobalCommonMgr::OnReload();
    EXPECT_FALSE(view->InitDynamicTextFinish);
}

TEST_F(HudPanels, TheCastBarRunsDownHoldsWhileThePauseLastsAndHidesAtItsEnd) {
    LayoutMgr::Instance()->OpenPanel(eLM_PanelRotateTip);
    FG_EventSystemMgr& bus = *FG_EventSystemMgr::Instance();
    const Ref<UIPanelRotateTip> view = m_tips->m_ui;
    bus.DispatchEvent(FG_GameEvent::BossShowCast, 2.5f);
    Seconds(1);
    const float running = view->CastSlider->GetValue();
    EXPECT_GT(running, 0);
    EXPECT_LT(running, 1);
    bus.DispatchEvent(FG_GameEvent::PauseGame, true);
    Seconds(1);
    EXPECT_FLOAT_EQ(view->CastSlider->GetValue(), running);
    bus.DispatchEvent(FG_GameEvent::PauseGame, false);
    Seconds(1.6);
    EXPECT_FALSE(view->CastSliderGo->ActiveSelf());

    bus.DispatchEvent(FG_GameEvent::BossShowCast, 2.5f);
    bus.DispatchEvent(FG_GameEvent::BossCastInterrupt);
    EXPECT_FALSE(view->CastSliderGo->ActiveSelf());
}

TEST_F(HudPanels, TipsQueueAndFollowEachOtherEveryTwoSeconds) {
    LayoutMgr::Instance()->OpenPanel(eLM_PanelRotateTip);
    const Ref<UIPanelRotateTip> view = m_tips->m_ui;
    FG_EventSystemMgr& bus = *FG_EventSystemMgr::Instance();
    for (const char* text : {"a", "b", "c"})
        bus.DispatchEvent(FG_GameEvent::ShowTips, std::string(text));
    bus.DispatchEvent(FG_GameEvent::ShowTips, 12);
    std::vector<std::pair<std::string, int>> entered;
    for (int frame = 1; frame <= 60 * 7; ++frame) {
        Step();
        const UIPanelRotateTip::TipPtr entry = view->itemList[1];
        if (entry && (entered.empty() || entered.back().first != entry->UGUIText->GetText()))
            entered.emplace_back(entry->UGUIText->GetText(), frame);
    }
    ASSERT_EQ(entered.size(), 3u) << "the number is no tip";
    EXPECT_EQ(entered[0], std::make_pair(std::string("a"), 1));
    EXPECT_EQ(entered[1].first, "b");
    EXPECT_NEAR(entered[1].second - entered[0].second, 120, 2);
    EXPECT_NEAR(entered[2].second - entered[1].second, 120, 2);
    EXPECT_EQ(view->itemStack.size(), 2u) << "every tip has left, back into the fixed pool";
}

// A tip of height h rises from -2h to -h into its slot in 0.5 s and, when it leaves, from -h to 0 while it fades.
TEST_F(HudPanels, ATipRisesIntoItsSlotAndFadesOutAsItRisesOnOut) {
    LayoutMgr::Instance()->OpenPanel(eLM_PanelRotateTip);
    const Ref<UIPanelRotateTip> view = m_tips->m_ui;
    const float h = view->itemHeight;
    ASSERT_GT(h, 0);
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::ShowTips, std::string("a"));
    Step();
    const UIPanelRotateTip::TipPtr tip = view->itemList[1];
    ASSERT_TRUE(tip);
    Step(15);
    EXPECT_NEAR(tip->itemTrans->LocalPosition().y, -1.5f * h, 1e-3f) << "half way, a quarter second in";
    Step(15);
    EXPECT_NEAR(tip->itemTrans->LocalPosition().y, -h, 1e-3f);

    for (int32_t frame = 0; frame < 200 && !view->itemList[0]; ++frame)
        Step();
    ASSERT_EQ(view->itemList[0], tip);
    Step(15);
    EXPECT_NEAR(tip->itemTrans->LocalPosition().y, -0.5f * h, 1e-3f);
    EXPECT_NEAR(tip->canvasGroup->m_alpha, 0.5f, 1e-3f);
}

TEST_F(HudPanels, TheWarningBannersSlideToTheirPlacesAndTheFlashPulsesWithTheCosineOfItsPhase) {
    LayoutMgr::Instance()->OpenPanel(eLM_PanelRotateTip);
    const Ref<UIPanelRotateTip> view = m_tips->m_ui;
    m_tips->ShowEnemyWarning();
    Seconds(0.65);
    EXPECT_EQ(view->m_Enemy_TopTips->AnchoredPosition(), Vector2(0, -300));
    EXPECT_EQ(view->m_Enemy_BottomTips->AnchoredPosition(), Vector2(0, -300));
    EXPECT_NEAR(view->m_Ememy_Mask->GetColor().a, 0.4f, 1e-5f);

    // The phase runs at 2.5 a second: |cos 0.5| after 0.2 s.
    view->m_OnHitWarning->SetSprite(engine::Create<engine::Sprite>(engine::Texture::White()));
    m_tips->ShowWarning(true);
    Seconds(0.2);
    EXPECT_NEAR(view->m_OnHitWarning->GetColor().a, std::abs(std::cos(0.5f)), 1e-3f);
}

TEST_F(HudPanels, TheOnHitFlashRunsForThreeQuarterTurnsAfterTheLastHitOverItsPictureOnly) {
    LayoutMgr::Instance()->OpenPanel(eLM_PanelRotateTip);
    const Ref<UIPanelRotateTip> view = m_tips->m_ui;
    m_tips->ShowWarning(true);
    Step();
    EXPECT_FALSE(view->m_OnHitWarning->GetNode()->ActiveSelf()) << "without its picture the screen is not whitened";

    view->m_OnHitWarning->SetSprite(engine::Create<engine::Sprite>(engine::Texture::White()));
    m_tips->ShowWarning(true);
    Step();
    EXPECT_TRUE(view->m_OnHitWarning->GetNode()->ActiveSelf());
    Seconds(1);
    m_tips->ShowWarning(true);
    Seconds(1.85);
    EXPECT_TRUE(view->m_OnHitWarning->GetNode()->ActiveSelf());
    Seconds(0.1);
    EXPECT_FALSE(view->m_OnHitWarning->GetNode()->ActiveSelf());
}

TEST_F(HudPanels, TheBossWarningSwitchesTheSkillsOffUntilItIsClickedAwayAndFades) {
    LayoutMgr::Instance()->OpenPanel(eLM_PanelRotateTip);
    const auto controls = LayoutMgr::Instance()->GetLogicModule<BattleControlModule>(eLM_PanelJoyStick);
    const Ref<UIPanelRotateTip> view = m_tips->m_ui;
    m_tips->ShowBossWarning();
    EXPECT_TRUE(view->_bossWarning->ActiveSelf());
    EXPECT_FALSE(view->_bossWarningButton->m_interactable);
    EXPECT_FALSE(ActiveSelfNew(controls->m_ui->m_SkillRoot));
    m_tips->ShowBossWarningTapScreen();
    EXPECT_TRUE(view->_bossWarningButton->m_interactable);
    view->OnClickBossWarning();
    EXPECT_TRUE(ActiveSelfNew(controls->m_ui->m_SkillRoot));
    Seconds(0.25);
    EXPECT_FALSE(view->_bossWarning->ActiveSelf());
}

class Heads : public HudPanels {
protected:
    Heads() {
        LayoutMgr::Instance()->OpenPanel(eLM_PanelHead);
        m_view = m_heads->m_uiHead;
        m_head = m_heads->Create(eShowHeadType::Player_AllShow);
    }

    Ref<UIHUD> Hud(int32_t kind) const {
        const Ref<Node> node = m_head->Find("hud_" + std::to_string(kind));
        return node ? node->GetComponent<UIHUD>() : nullptr;
    }

    Ref<UIPanelHead> m_view;
    Ref<Node> m_head;
};

TEST_F(Heads, AHeadIsACopyOfItsTypesTemplateUnderTheRoot) {
    ASSERT_TRUE(m_head);
    EXPECT_EQ(m_head->Parent(), m_view->HPRoot);
    EXPECT_TRUE(ActiveSelfNew(m_head));
    EXPECT_FALSE(m_heads->Create(eShowHeadType::None));
    m_view->SetHp(m_head, 250, 1000);
    EXPECT_FLOAT_EQ(m_head->Find("HP")->GetComponent<canvas::Slider>()->GetValue(), 0.25f);
    m_view->SetHp(m_head, 250, 0);
    EXPECT_FLOAT_EQ(m_head->Find("HP")->GetComponent<canvas::Slider>()->GetValue(), 0);
    const Ref<Node> lock = m_view->SetLockBtn(m_head);
    EXPECT_EQ(lock->Parent(), m_head);
    EXPECT_EQ(lock->LocalPosition(), Vector3(0, 50, 0));
}

TEST_F(Heads, NumbersOfOneKindComeOutApartAndKindsDoNotWaitForEachOther) {
    for (const char* text : {"-1", "-2", "-3"})
        m_view->SetHUD(m_head, eHUDType::ENEMY_ONHIT, text);
    m_view->SetHUD(m_head, eHUDType::FIGHT_ADDBLOOD, "+5");
    m_view->SetHUD(m_head, eHUDType::ENEMY_DIZZY, "stun");
    ASSERT_TRUE(Hud(4) && Hud(1));
    EXPECT_FALSE(m_head->Find("hud_6")) << "stuns show nothing";
    EXPECT_EQ(Hud(1)->GetNode()->LocalPosition(), Vector3(50, -50, 0));
    EXPECT_EQ(Hud(4)->GetNode()->LocalPosition(), Vector3(0));

    std::vector<int> out;
    for (int frame = 1; frame <= 30; ++frame) {
        const size_t waiting = Hud(4)->m_tempList.size();
        Step();
        if (Hud(4)->m_tempList.size() < waiting)
            out.push_back(frame);
    }
    EXPECT_EQ(out, (std::vector<int>{7, 14, 21})) << "each more than a tenth of a second after the one before";
    EXPECT_TRUE(Hud(1)->m_tempList.empty());
    EXPECT_EQ(Hud(4)->m_InstGoList.size(), 3u);
    const Ref<Node> root = m_view->GetHudTextRoot(4);
    EXPECT_EQ(root->ChildCount(), 3) << "the texts leave the head for their kind's container";
    EXPECT_EQ(root->Child(0)->GetComponentInChildren<canvas::Text>()->GetText(), "-1");
    EXPECT_EQ(m_view->HudRoots.Keys(), (std::vector<int32_t>{4, 1}));

    Seconds(1);
    m_view->SetHUD(m_head, eHUDType::ENEMY_ONHIT, "-4");
    Seconds(0.2);
    EXPECT_EQ(Hud(4)->m_InstGoList.size(), 3u) << "a finished item is reused";
    EXPECT_EQ(Hud(4)->m_cacheList.size(), 2u);
}

TEST_F(Heads, AFlyingNumberRisesFallsAndDriftsAndGoesWithItsHead) {
    m_view->SetHUD(m_head, eHUDType::HERO_ONHIT, "-9");
    Seconds(0.2);
    const Ref<UIHUD> hud = Hud(3);
    ASSERT_EQ(hud->m_InstGoList.size(), 1u);
    const Ref<Node> item = hud->m_InstGoList[0];
    const Ref<Node> inner = item->Find("item");
    const float drift = hud->m_OffsetXDic.Get(inner->InstanceId(), 1000);
    EXPECT_LE(std::abs(drift), 80);

    struct Case {
        float value;
        Vector3 position;
        float scale;
    };
    for (const Case& c : {Case{0.2f, {0.2f * drift, 60, -20}, 0.75f}, Case{0.4f, {0.4f * drift, 80, -40}, 1},
                          Case{1, {drift, -100, -100}, 1}}) {
        hud->OnItemMove(inner, c.value);
        EXPECT_NEAR(glm::distance(inner->LocalPosition(), c.position), 0, 1e-3f) << c.value;
        EXPECT_FLOAT_EQ(inner->LocalScale().x, c.scale) << c.value;
    }

    m_view->Remove(m_head);
    Step();
    EXPECT_FALSE(item) << "the text flying elsewhere goes with the head";
}

TEST_F(Heads, ACreaturesHeadShowsItsBarForAWhileAfterEachChange) {
    CThingHead head(eShowHeadType::Player_AllShow, 70);
    const Ref<Node> bar = head.GetHeadObjTran()->Find("HP");
    const Vector3 bar_place = bar->LocalPosition();
    EXPECT_FALSE(bar->ActiveSelf());
    head.SetHp(30, 60);
    head.UpdatePos({1, 2, 3});
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_EQ(head.GetHeadObjTran()->Position(), Vector3(1, 2, 3));
    head.lastUpdateFrame -= CThingHead::HpPreserveTime + 1;
    head.UpdatePos({1, 2, 3});
    EXPECT_FALSE(bar->ActiveSelf());

    CThingHead friendly(eShowHeadType::Player_FriendShow, 71);
    friendly.SetHp(1, 2);
    friendly.UpdatePos({0, 0, 0});
    EXPECT_FALSE(friendly.GetHeadObjTran()->Find("HP")->ActiveSelf()) << "no bar for a friend before a boss";
    m_tips->isBossCreate = true;
    friendly.UpdatePos({0, 0, 0});
    EXPECT_TRUE(friendly.GetHeadObjTran()->Find("HP")->ActiveSelf());

    head.SetHeadShow(false);
    head.UpdatePos({5, 5, 5});
    EXPECT_EQ(head.GetHeadObjTran()->Position(), Vector3(1, 2, 3)) << "a hidden head stays";
    EXPECT_EQ(bar->LocalPosition(), Vector3(0, -4000, 0));
    head.SetLockBtn(true);
    ASSERT_TRUE(head.m_LockBtn);
    head.SetHeadShow(true);
    head.UpdatePos({5, 5, 5});
    EXPECT_EQ(head.GetHeadObjTran()->Position(), Vector3(5, 5, 5));
    EXPECT_EQ(bar->LocalPosition(), bar_place) << "the bar comes back onto its head";
    head.SetHeadShow(false);
    EXPECT_EQ(head.m_LockBtn->LocalPosition(), Vector3(0, -4000, 0));
    head.SetHeadShow(true);
    EXPECT_EQ(head.m_LockBtn->LocalPosition(), Vector3(0, 50, 0));
    head.SetLockBtn(false);
    EXPECT_FALSE(head.m_LockBtn->ActiveSelf());
    head.RemoveHead();
    EXPECT_FALSE(head.GetHeadObjTran());
}

}  // namespace
}  // namespace kavo::test
