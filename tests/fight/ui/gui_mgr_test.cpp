#include "fight/ui/frame/gui_mgr.h"

#include <gtest/gtest.h>

#include "base/settings.h"
#include "fight/ui/fight_ui_fixture.h"
#include "platform/engine/device.h"

namespace kavo::test {
namespace {

class UiRoot : public FightUiTest {};

TEST_F(UiRoot, TheScalesFollowAResizedScreenOnlyInTheEditor) {
    engine::Screen::SetResolution(640, 360);
    AddTemplate(117, "panel_mask", "panelInfo", R"({"name": "panel_mask"})");
    Start();
    EXPECT_FLOAT_EQ(GUIMgr::GetWidthScale(), 2);
    EXPECT_FLOAT_EQ(GUIMgr::GetHeightScale(), 2);

    engine::Screen::SetResolution(1280, 180);
    EXPECT_FLOAT_EQ(GUIMgr::GetWidthScale(), 2) << "measured once, outside the editor";
    settings::Set("device.editor", "true");
    EXPECT_FLOAT_EQ(GUIMgr::GetWidthScale(), 1);
    EXPECT_FLOAT_EQ(GUIMgr::GetHeightScale(), 4);
    EXPECT_EQ(GUIMgr::GetScale(), Vector2(1, 4));
}

}  // namespace
}  // namespace kavo::test
