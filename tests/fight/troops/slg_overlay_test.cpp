/*
 * Opens the troop overlay through the layout manager and checks its two halves: taps that select
 * teams and turn into orders, and the attack panels that show a team's values on the screen. The
 * view has to be given the base camera and the scene's root before taps or panels can be placed,
 * since the ground plane and the screen positions come from them. Teams are made through CTeamMgr,
 * where the input module finds them.
 */
#include <gtest/gtest.h>

#include "fight/troops/c_team.h"
#include "fight/troops/ui/slg_input_module.h"
#include "fight/troops/ui/slg_module.h"
#include "fight/troops/ui/ui_panel_slg.h"
#include "game_support/game_test.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "tests/fight/troops/troop_stage.h"

namespace kavo::test {
namespace {

constexpr float kFrameSeconds = 0.032f;

// No troops are listed, so a team made from this is the hero alone.
SlgTeamInput Hero() {
    SlgTeamInput input;
    input.HeroId = 610012;
    input.MaxHP = 100;
    return input;
}

/// The overlay opened through the fight UI's manager on the troop stage.
class SlgOverlay : public GameTest {
protected:
    SlgOverlay() : m_map(m_stage.OpenMap()) {}
    ~SlgOverlay() override { CTeamMgr::UnInitStatics(); }

    Ref<UIPanelSlg> Open() {
        // The panel is opened by its index and gets three frames before its module is asked for
        // the view. Without a module the result is an empty reference, which the tests check
        // first.
        LayoutMgr::CreateInstance(true)->OpenPanel(LogicModuleIndex::eLM_PanelSlg);
        for (int32_t frame = 0; frame < 3; ++frame) {
            Step(1, kFrameSeconds);
            m_stage.Present(kFrameSeconds);
        }
        const auto module = LayoutMgr::CreateInstance(true)->GetLogicModule<SlgModule>(LogicModuleIndex::eLM_PanelSlg);
        return module ? module->SlgUI() : Ref<UIPanelSlg>();
    }
    static Ref<engine::Camera> BaseCamera() { return Node::FindInScene("BaseCamera")->GetComponent<engine::Camera>(); }
    static std::shared_ptr<CTeam> Team(TeamCamp camp, Vector3 pos) {
        return CTeamMgr::Create(camp, Hero(), pos, std::nullopt, false);
    }

    TroopStage m_stage;
    std::shared_ptr<CSLGMap> m_map;
};

TEST_F(SlgOverlay, WithoutTheInputNodeTheCameraIsStillKeptAndTapsGoUnheard) {
    // Removed before the panel opens, so the view comes up without an input module.
    engine::DestroyNow(m_stage.m_input);
    const Ref<UIPanelSlg> view = Open();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->GetSlgInputModeul());
    view->SetCamera(BaseCamera(), m_stage.m_sceneRoot);
    EXPECT_EQ(view->WorldCamera(), BaseCamera());
    EXPECT_TRUE(view->UICamera()) << "the panel's own camera";
}

TEST_F(SlgOverlay, TapsSelectTeamsAndGiveAttackAndMoveOrders) {
    const Ref<UIPanelSlg> view = Open();
    ASSERT_TRUE(view && view->GetSlgInputModeul());
    // Raised before SetCamera, which takes the ground from the root. A plane facing up through
    // height 0.5 has the distance -0.5.
    m_stage.m_sceneRoot->SetPosition(Vector3(0, 0.5f, 0));
    view->SetCamera(BaseCamera(), m_stage.m_sceneRoot);
    SlgInputModule& input = *view->GetSlgInputModeul();
    EXPECT_FLOAT_EQ(input.DefaultPlane().distance, -0.5f) << "the ground goes through the scene's root";

    const auto own = Team(TeamCamp::Player, Vector3(50, 0, 50));
    const auto mate = Team(TeamCamp::Player, Vector3(50, 0, 50.0004f));
    const auto enemy = Team(TeamCamp::Monster, Vector3(50.01f, 0, 50));
    const auto rogue = Team(TeamCamp::Middle, Vector3(50.02f, 0, 50));
    const auto rival = Team(TeamCamp::Middle, Vector3(50.03f, 0, 50));
    const float radius = own->TeamRadius();
    EXPECT_EQ(SlgInputModule::CheckSelectTeam(Vector3(50 + radius, 0, 50)), own) << "the radius itself counts";
    // This point is 0.0002 from both own and mate, so distance cannot settle it and the order of
    // creation does.
    EXPECT_EQ(SlgInputModule::CheckSelectTeam(Vector3(50, 0, 50.0002f)), own) << "overlapping: the first filed";
    EXPECT_FALSE(SlgInputModule::CheckSelectTeam(Vector3(50, 0, 51)));

    // Selecting the same team twice keeps it selected. In the taps below, a team of the same side
    // takes over the selection, while an enemy becomes the target and ends it. No team and no
    // point changes nothing, but a point on the ground is a move order, which ends the selection
    // too.
    input.OnSelectTeam(own, std::nullopt);
    input.OnSelectTeam(own, std::nullopt);
    EXPECT_EQ(input.SelectedTeam(), own);
    input.OnSelectTeam(nullptr, std::nullopt);
    EXPECT_EQ(input.SelectedTeam(), own) << "a tap that misses the ground";
    input.OnSelectTeam(mate, std::nullopt);
    EXPECT_EQ(input.SelectedTeam(), mate) << "one's own side: the selection moves";
    input.OnSelectTeam(enemy, std::nullopt);
    EXPECT_EQ(mate->GetAttackTarget(), enemy);
    EXPECT_FALSE(input.SelectedTeam());
    input.OnSelectTeam(rogue, std::nullopt);
    input.OnSelectTeam(rival, std::nullopt);
    EXPECT_EQ(rogue->GetAttackTarget(), rival) << "the middle camp fights itself";
    input.OnSelectTeam(own, std::nullopt);
    input.OnSelectTeam(nullptr, Vector3(50, 0, 50.003f));
    EXPECT_TRUE(own->IsMoving());
    EXPECT_FALSE(input.SelectedTeam());

    // The base camera looks straight down at (50, 0, 50): a tap in the middle of the screen is there.
    const Vector3 centre = BaseCamera()->WorldToScreenPoint(Vector3(50, 0.5f, 50));
    // The point is projected to the screen and cast back without its depth, so a height of 0.5 can
    // only come from the raised plane.
    const std::optional<Vector3> ground = input.GetCurWorldPos(Vector2(centre));
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->x, 50, 1e-3);
    EXPECT_NEAR(ground->y, 0.5f, 1e-4);
}

TEST_F(SlgOverlay, AttackPanelsComeFromTheCampsTemplatesAndFollowTheirTeamOnTheScreen) {
    const Ref<UIPanelSlg> view = Open();
    ASSERT_TRUE(view);
    view->SetCamera(BaseCamera(), m_stage.m_sceneRoot);
    const auto team = Team(TeamCamp::Player, Vector3(50, 0, 50));
    const auto [panel, hp, energy, line, hud] = view->CreateAttackUI(*team);
    ASSERT_TRUE(panel && hp && energy && line && hud);
    EXPECT_LT(line->SiblingIndex(), panel->SiblingIndex()) << "the line lies beneath";

    // No slider is passed, yet the one returned by CreateAttackUI moves to 1 / 4, so SetHp finds
    // it through the panel.
    UIPanelSlg::SetHp(1, 4, panel, {});
    EXPECT_FLOAT_EQ(hp->GetValue(), 0.25f);
    UIPanelSlg::SetEnergy(5, 0, panel, energy);
    EXPECT_FLOAT_EQ(energy->GetValue(), 0) << "no maximum, no fraction";
    // The hud is left out of this call and therefore stays visible while panel and line are
    // hidden.
    UIPanelSlg::ShowAttackUI(panel, line, {}, false);
    EXPECT_FALSE(panel->ActiveSelf() || line->ActiveSelf());
    EXPECT_TRUE(hud->ActiveSelf());

    view->UpdatePos(panel, line, Vector3(50.004f, 0, 50), Vector3(50, 0, 50), hud, true);
    const float z = panel->Parent()->Position().z;
    EXPECT_FLOAT_EQ(panel->Position().z, z);
    EXPECT_FLOAT_EQ(hud->Position().z, z);
    const Vector3 middle = (panel->Position() + hud->Position()) / 2.0f;
    EXPECT_NEAR(glm::distance(line->Position(), middle), 0, 1e-4);
    // The middle was compared in world space, but the line's width is set in its parent's units,
    // so the distance is taken between local positions.
    const float apart = glm::distance(panel->LocalPosition(), hud->LocalPosition());
    EXPECT_GT(apart, 0);
    EXPECT_NEAR(line->GetComponent<canvas::RectTransform>()->SizeDelta().x, apart, 1e-3);
}

}  // namespace
}  // namespace kavo::test
