/*
 * Builds a window from JSON with a TestUIWindow at its root, lets two steps pass, and reads back
 * which tab each group shows, where one group stands and what kind of camera is left.
 */
#include "game_support/game_test.h"
#include "platform/engine/render/camera.h"
#include "ui/controls/tabs/qz_tab_group.h"

namespace kavo::test {
namespace {

using WindowPreview = GameTest;

TEST_F(WindowPreview, FillsTheControlsWithTheirPreviewItemsAndLaysThemOut) {
    AddResource("tabs.node.json", R"({"children": [{"name": "a"}, {"name": "b"}, {"name": "c"}], "components": [
        {"type": "RenderContainer", "m_size": [400, 50]},
        {"type": "QZTabGroup", "m_trans_list": ["a", "b", "c"], "m_editor_active_name": "c"}]})");
    const Ref<Node> window = Build(R"({"components": [{"type": "TestUIWindow"}], "children": [
        {"name": "shop_uiwindow", "components": [{"type": "RenderContainer", "m_size": [400, 600]}], "children": [
          {"name": "UICamera", "components": [{"type": "Camera", "render_type": "Overlay"}]},
          {"template": "tabs", "name": "free"},
          {"template": "tabs", "name": "driven", "components": [{"type": "QZTabGroup", "m_under_controller": true}]},
          {"name": "list",
           "components": [{"type": "RenderContainer"},
                          {"type": "QZList", "m_objects_panel_trans": "panel", "m_editor_item_str_list": "1:5"}],
           "children": [{"name": "panel", "children": [{"template": "tabs"}],
             "components": [{"type": "RenderContainer", "m_size": [400, 0], "m_auto_height": true}]}]}]}]})")
                                 ->Child(0);
    Step(2);

    std::string tabs;
    for (const Ref<QZTabGroup> group : window->GetComponentsInChildren<QZTabGroup>())
        tabs += group->ActiveTabName().value_or("-");
    // In tree order: the free group shows its preview name c, the group under a controller has no
    // active name and gives a dash, and the five list items take a, b, c and then a, b again.
    EXPECT_EQ(tabs, "c-abcab");
    // Flush with the window's top: half of 600 less half of the group's 50, so 300 - 25 = 275.
    EXPECT_EQ(window->Find("free")->LocalPosition().y, 275);
    // The JSON asks for Overlay, so Base is not what was loaded.
    EXPECT_EQ(window->GetComponentInChildren<engine::Camera>()->m_render_type, engine::CameraRenderType::Base);
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace kavo::test
