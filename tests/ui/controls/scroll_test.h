#pragma once

#include "game_support/game_test.h"
#include "platform/engine/device.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/slider.h"
#include "resources/facade/res_mgr.h"
#include "support/touches.h"
#include "ui/controls/scroll_templates.h"

namespace kavo::test {

/// Runs once for each kind of scroll view, on a screen where a unit is a pixel. Scripts know the component as `view`.
class ScrollTest : public GameTest, public testing::WithParamInterface<ScrollKind> {
protected:
    static constexpr Vector2 kMiddle{375, 667};

    ScrollTest() {
        engine::Screen::SetResolution(750, 1334);
        ResMgr::StaticInit();
        m_log.Clear();
    }
    void TearDown() override { EXPECT_THAT(m_log.Errors(), testing::IsEmpty()); }

    static bool HasCamera() { return GetParam() == ScrollKind::Camera; }

    void Open(std::string_view type, std::string_view content, std::string_view direction = "Vertical",
              bool forward = true) {
        m_view = Build(ScrollWindow(GetParam(), type, content, direction, forward))->Find("view");
        m_panel = m_view->Find("objects_panel");
        m_bar = m_view->Find("bar")->GetComponent<widgets::ScrollBar>();
        RunLua("view = Node.FindInScene('test_uiwindow/view'):GetComponent('ScrollViewBase')");
    }

    /// Where the node shows, from the view's centre.
    Vector2 Shown(Ref<Node> node) const {
        const Ref<Node> eye = HasCamera() ? m_view->Find("view_camera") : m_view;
        return glm::round(eye->InverseTransformPoint(node->Position()));
    }

    /// The callbacks of a panel's view hear only presses on its click zone.
    void PutClickZoneInFront() const { m_panel->GetComponent<widgets::Panel>()->SetDepth(HasCamera() ? 0 : -1); }

    static void DragBy(Vector2 way) { Drag(kMiddle - way / 2.0f, kMiddle + way / 2.0f); }

    Ref<Node> m_view;
    Ref<Node> m_panel;
    Ref<widgets::ScrollBar> m_bar;
};

inline std::string KindName(const testing::TestParamInfo<ScrollKind>& info) {
    return info.param == ScrollKind::Camera ? "Camera" : "Panel";
}

}  // namespace kavo::test
