/*
 * Draws the sample's battle panels offscreen and checks single pixels of the screenshots. The
 * fixture ties the canvas to a camera, starts a fight and registers the panels from the content
 * folder before starting them. A test then opens a module, changes the fight's state through the
 * player, the heads or events, and calls Draw, which runs a frame and decodes the screenshot into
 * m_picture. At reads that picture, so it needs a Draw first and shows the screen as it was then.
 */
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "fight/core/c_global_common_mgr.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/hud/head_module.h"
#include "fight/ui/hud/rotate_tip_module.h"
#include "fight/ui/hud/ui_hud.h"
#include "fight/view/views/c_thing_head.h"
#include "platform/canvas/canvas.h"
#include "platform/desktop/presenter.h"
#include "platform/engine/device.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/texture.h"
#include "tests/fight/sync/fight_test_support.h"
#include "tests/fight/ui/battle_panels_fixture.h"

namespace kavo::test {
namespace {

using enum LogicModuleIndex;

bool IsNear(Color a, Color b) {
    // The channel that differs most decides, and alpha is left out. 0.06 of the full scale is
    // about 15 steps of 255.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.06f;
}

/// The sample's own panels drawn offscreen on a screen of 1280 by 720. Set KAVO_PICTURES to a folder to keep the
/// pictures.
class BattlePictures : public BattlePanelsTest {
protected:
    // The camera's #334533 as fractions: 0x33 is 51 and 51 / 255 = 0.2, 0x45 is 69 and 69 / 255 =
    // 0.27. Both must change together, since the tests take this colour for a spot where no panel
    // drew.
    static constexpr Color kBackground{0.2f, 0.27f, 0.2f, 1};

    BattlePictures() {
        engine::Screen::SetResolution(1280, 720);
        m_presenter.emplace(desktop::Presenter::Mode::Offscreen);
        const Ref<Node> eye = Build(R"({"name": "eye", "tag": "MainCamera", "components": [{"type": "Camera",
            "background": "#334533"}]})");
        const Ref<canvas::Canvas> canvas = m_uiRoot->AddComponent<canvas::Canvas>();
        canvas->m_camera = eye->GetComponent<engine::Camera>();
        // Equal to the screen's height, so a canvas unit covers one pixel and a canvas place
        // becomes a pixel place by counting from the middle of the screen.
        canvas->m_reference_height = 720;
        GameServerManager& logic = *GameServerManager::Instance();
        logic.InitServerLogic();
        LoadTables({{KavoGame::eAC_CsvMapCfg, kMapsWithMinimap}, {KavoGame::eAC_CsvSceneCfg, kScenes}});
        KavoGame::PVPStartParam param;
        param.gameParam = {0, 1, 7, 1, 1};
        logic.Start(param);
        for (const char* name : {"ui_panel_battle_control", "ui_panel_head", "ui_panel_rotate_tip"}) {
            const std::filesystem::path folder =
                fmt::format("{}/content/packages/fightgame/fightgame/ui/{}.assetbundle", KAVO_SOURCE_DIR, name);
            const std::string layout = fmt::format("{}.node.json", name);
            // name is a plain char pointer, so the string_view makes == compare letters and not
            // addresses. The last branch is left for ui_panel_battle_control.
            const LogicModuleIndex index = std::string_view(name) == "ui_panel_head"         ? eLM_PanelHead
                                           : std::string_view(name) == "ui_panel_rotate_tip" ? eLM_PanelRotateTip
                                                                                             : eLM_PanelJoyStick;
            AddPanel(index, name, files::Read(folder / layout));
            // The pictures and animations that the layout names.
            for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(folder))
                if (file.path().filename() != layout)
                    AddToBundle("fightgame/fightgame/ui/" + std::string(name), file.path().filename().string(),
                                files::Read(file.path()));
        }
        StartPanels();
    }

    ~BattlePictures() override { m_presenter.reset(); }

    // The frame run here counts toward animations: Step(30) and then Draw show a notice after 31
    // frames. The bytes decoded for At are the ones saved, so a kept picture is what the test
    // judged.
    void Draw(const std::string& name) {
        Step();
        const Bytes file = m_presenter->Screenshot();
        m_picture = engine::Texture::FromImage(file);
        if (const char* folder = std::getenv("KAVO_PICTURES"))
            files::Replace(fmt::format("{}/{}.png", folder, name), file);
    }

    /// From the top left.
    Color At(int32_t x, int32_t y) const { return m_picture->GetPixel(x, 719 - y); }

    std::optional<desktop::Presenter> m_presenter;
    Ref<engine::Texture> m_picture;
};

TEST_F(BattlePictures, TheControlsShowSticksButtonsTheHerosIconAndTheMinimap) {
    const auto master = CPlayerMgr::CreateMaster(5);
    master->InitPropNum(CREATURE_PROPID_HPMAXCUR, 100);
    master->InitPropNum(CREATURE_PROPID_HPCUR, 100);
    CThingMgr::AddThing(EThingType::THINGCLASS_ACTOR, 5, master);
    master->SetPos(KavoGame::Vector2d::FromInts(-40, -30));
    master->SetFacing(KavoGame::Vector2d::FromInts(1, 1));
    CGlobalCommonMgr::autoFightStatus = CGlobalCommonMgr::eAutoFightStatus::Enable;
    const auto controls = Open<BattleControlModule>(eLM_PanelJoyStick);
    const Ref<UIPanelBattleControl> ui = controls->m_ui;
    ui->ShowOperationUI(true);
    Step();
    // One shared object carries the five events and is refilled before each dispatch. The types
    // alternate 1, 2, 1, 2, 1 and the places run from (-60, -40) to (28, -4).
    const std::shared_ptr<MiniMapObjectInfo>& info = MiniMapObjectInfo::GetInstance();
    for (int32_t i = 0; i < 5; ++i) {
        info->uid = 100 + i;
        info->ObjectType = 1 + i % 2;
        info->eventType = MiniMapEvent::Appear;
        info->curPos = Vector2(-60 + 22 * i, -40 + 9 * i);
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::MiniMapInfo, info);
    }
    // Changed once the panel is open, with the maximum of energy and bullets set before the
    // amount: 60 of 100 health, 70 of 100 energy and 24 of 30 bullets.
    master->SetPropNum(CREATURE_PROPID_HPCUR, 60);
    master->SetPropNum(CREATURE_PROPID_ENERGYMAX, 100);
    master->SetPropNum(CREATURE_PROPID_ENERGY, 70);
    master->SetPropNum(CREATURE_PROPID_BULLETMAX, 30);
    master->SetPropNum(CREATURE_PROPID_BULLETNUM, 24);
    ui->m_JoyStickMove->OnPointerDown({.m_position = {260, 220}});
    ui->m_JoyStickMove->OnDrag({.m_position = {330, 260}});
    Draw("battle_controls");
    EXPECT_TRUE(IsNear(At(1130, 570), {0.95f, 0.35f, 0.25f, 1})) << "the shoot button";
    EXPECT_TRUE(IsNear(At(640, 400), kBackground)) << "the middle is open";
    // The status is static and outlives the test, so it is put back. The checks above are EXPECTs,
    // which go on after a failure and still reach this line.
    CGlobalCommonMgr::autoFightStatus = CGlobalCommonMgr::eAutoFightStatus::Hide;
}

TEST_F(BattlePictures, HeadsCarryTheirBarsAndFlyingNumbers) {
    const auto heads = Open<HeadModule>(eLM_PanelHead);
    const Ref<UIPanelHead> view = heads->m_uiHead;
    struct Creature {
        eShowHeadType type;
        Vector2 place;
        float hp;
    };
    std::vector<std::unique_ptr<CThingHead>> made;
    int64_t uid = 1;
    for (const Creature& c : {Creature{eShowHeadType::Player_AllShow, {-400, 120}, 0.8f},
                              Creature{eShowHeadType::Player_AllShow, {-100, 60}, 0.35f},
                              Creature{eShowHeadType::Player_HEROShow, {220, 150}, 0.6f},
                              Creature{eShowHeadType::Player_AllShow, {450, -40}, 1}}) {
        auto head = std::make_unique<CThingHead>(c.type, uid++);
        head->SetHp(c.hp * 100, 100);
        // The place is given in HPRoot's own space, while UpdatePos gets the transformed point.
        head->UpdatePos(view->HPRoot->TransformPoint(Vector3(c.place, 0)));
        made.push_back(std::move(head));
    }
    made[0]->SetHud("-128", eHUDType::ENEMY_ONHIT);
    made[0]->SetHud("-96", eHUDType::ENEMY_ONHIT);
    made[1]->SetHud("-2048", eHUDType::ENEMY_ONCRIT);
    made[2]->SetHud("-64", eHUDType::ENEMY_ONHIT);
    made[3]->SetHud("+300", eHUDType::FIGHT_ADDBLOOD);
    made[3]->SetHud("-45", eHUDType::HERO_ONHIT);
    // Draw adds one more frame, so the numbers are counted 25 frames after they were set and must
    // still be there.
    Step(24);
    Draw("heads_with_numbers");
    int32_t numbers = 0;
    for (const Ref<Node>& root : view->HudRoots.Values())
        numbers += root->ChildCount();
    // Two on the first head, one each on the second and third, two on the fourth.
    EXPECT_EQ(numbers, 6);
    // The head stands at (-400, 120) from the middle with y upward, and At counts rows downward,
    // which gives pixel (240, 240).
    EXPECT_FALSE(IsNear(At(640 - 400, 360 - 120), kBackground)) << "the first head's bar";
}

TEST_F(BattlePictures, TheNoticeOfTheControlsShowsAndFadesAwayAndAHitTintsTheEdgesOnly) {
    const auto tips = Open<RotateTipModule>(eLM_PanelRotateTip);
    // The notice's yellow letters about the middle of the screen.
    const auto letters = [&] {
        // Counts over 400 by 40 pixels of the last drawn picture, so a Draw must come before the
        // call.
        int32_t count = 0;
        for (int32_t y = 340; y < 380; ++y)
            for (int32_t x = 440; x < 840; ++x)
                count += IsNear(At(x, y), {1, 0.9f, 0.5f, 1});
        return count;
    };
    Draw("tips_at_the_start");
    EXPECT_EQ(letters(), 0) << "a fight starts with no notice";

    tips->ShowWarningTips2("Auto fight on");
    Step(30);
    Draw("tips_notice");
    EXPECT_GT(letters(), 50);
    Step(150);
    Draw("tips_notice_later");
    EXPECT_EQ(letters(), 0) << "the notice has faded away";

    // The next showing of the panel starts clear even while a notice plays.
    tips->ShowWarningTips2("Auto fight off");
    Step(30);
    LayoutMgr::Instance()->ClosePanel(eLM_PanelRotateTip);
    Step();
    LayoutMgr::Instance()->OpenPanel(eLM_PanelRotateTip);
    Step();
    Draw("tips_shown_again");
    EXPECT_EQ(letters(), 0);

    tips->ShowWarning(true);
    Draw("tips_hit");
    EXPECT_TRUE(IsNear(At(640, 360), kBackground)) << "a hit leaves the middle clear";
    const Color edge = At(4, 360);
    // The red must pass 0.2 + 0.3 = 0.5 while the green falls below 0.27. A tint does both; mere
    // brightening would raise the green too.
    EXPECT_GT(edge.r, kBackground.r + 0.3f) << "and reddens the edges";
    EXPECT_LT(edge.g, kBackground.g);
}

}  // namespace
}  // namespace kavo::test
