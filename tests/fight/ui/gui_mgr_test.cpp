#include "fight/ui/frame/gui_mgr.h"

#include <gtest/gtest.h>

#include "base/settings.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/ui/fight_ui_fixture.h"
#include "platform/canvas/text.h"
#include "platform/engine/device.h"
#include "platform/engine/render/camera.h"

namespace kavo::test {
namespace {

class UiRoot : public FightUiTest {
protected:
    void StartWithAPanel() {
        AddTemplate(117, "panel_mask", "panelInfo", R"({"name": "panel_mask"})");
        Start();
    }
};

TEST_F(UiRoot, TheScalesFollowAResizedScreenOnlyInTheEditor) {
    engine::Screen::SetResolution(640, 360);
    StartWithAPanel();
    EXPECT_FLOAT_EQ(GUIMgr::GetWidthScale(), 2);
    EXPECT_FLOAT_EQ(GUIMgr::GetHeightScale(), 2);

    engine::Screen::SetResolution(1280, 180);
    EXPECT_FLOAT_EQ(GUIMgr::GetWidthScale(), 2) << "measured once, outside the editor";
    settings::Set("device.editor", "true");
    EXPECT_FLOAT_EQ(GUIMgr::GetWidthScale(), 1);
    EXPECT_FLOAT_EQ(GUIMgr::GetHeightScale(), 4);
    EXPECT_EQ(GUIMgr::GetScale(), Vector2(1, 4));
}

TEST_F(UiRoot, WorldPointsLandAtTheirScreenFractionOfTheUiAroundItsCentre) {
    engine::Screen::SetResolution(640, 360);
    StartWithAPanel();
    const Ref<engine::Camera> camera = Node::Create("camera")->AddComponent<engine::Camera>();
    camera->m_orthographic = true;
    const float half_width = 5.0f * 640 / 360;
    const GUIMgr& gui = *GUIMgr::Instance();
    EXPECT_EQ(gui.GetUIPosByWorldPos({0, 0, 10}, camera), Vector2(0, 0));
    const Vector2 corner = gui.GetUIPosByWorldPos({-half_width, -5, 10}, camera);
    EXPECT_NEAR(corner.x, -640, 1e-3);
    EXPECT_NEAR(corner.y, -360, 1e-3);
    const Vector2 quarter = gui.GetUIPosByWorldPos({half_width / 2, 2.5f, 3}, camera);
    EXPECT_NEAR(quarter.x, 320, 1e-3);
    EXPECT_NEAR(quarter.y, 180, 1e-3);
}

TEST_F(UiRoot, ASecondCaptionReplacesTheFirstAndHidesItsOwnDurationLater) {
    StartWithAPanel();
    GUIMgr& gui = *GUIMgr::Instance();
    CFrameTimeMgr& timers = *CFrameTimeMgr::CreateInstance(true);
    const Ref<canvas::Text> caption = m_uiRoot->Find("CaptionText")->GetComponent<canvas::Text>();
    const auto advance = [&](int32_t ms) {
        for (int32_t i = 0; i < ms / CFrameTimeMgr::kStepMs; ++i)
            timers.Advance();
    };
    gui.ShowCaption("first", 320);
    EXPECT_TRUE(caption->IsEnabled());
    advance(160);
    gui.ShowCaption("second", 320);
    EXPECT_EQ(caption->GetText(), "second");
    EXPECT_EQ(timers.Count(), 1);
    advance(288);
    EXPECT_TRUE(caption->IsEnabled()) << "the first caption's time is over, the second's is not";
    advance(32);
    EXPECT_FALSE(caption->IsEnabled());
    EXPECT_FALSE(gui.curTimer.IsValid());
}

}  // namespace
}  // namespace kavo::test
