/*
 * Builds the JSON of a test window around one scroll view, which either a camera or a panel moves.
 * RowTemplate makes one child object, callers join such objects with commas, and ScrollWindow puts
 * the joined text among the children of objects_panel. The JSON is plain text filled in by fmt, so
 * a doubled brace in a template stands for a single one in the result.
 */
#pragma once

#include <string>

#include <fmt/format.h>

/// Windows with one scroll view of 400 by 400 in the middle of the screen, for tests and benchmarks.
namespace kavo::test {

enum class ScrollKind { Camera, Panel };

/// A box with a widget and a collider of that size.
inline std::string RowTemplate(std::string_view name, int width = 400, int height = 100) {
    // The size goes to three places, so that the drawn box, the widget and the collider agree: a
    // default row gets 400 by 100, and [400, 100, 0] for its collider. No comma follows the
    // object.
    return fmt::format(R"({{"name": "{0}", "components": [
        {{"type": "RenderContainer", "m_size": [{1}, {2}]}}, {{"type": "Widget", "width": {1}, "height": {2}}},
        {{"type": "BoxCollider", "size": [{1}, {2}, 0]}}]}})",
                       name, width, height);
}

/// The view is the child "view". `type` is "QZScrollView" or "QZListView"; `content` lists the objects panel's
/// children.
inline std::string ScrollWindow(ScrollKind kind, std::string_view type, std::string_view content,
                                std::string_view direction = "Vertical", bool forward = true) {
    // The body of an object without its braces, so that a template can add fields such as a depth.
    // It is passed to fmt as an argument and not parsed, so it needs no doubled braces.
    constexpr std::string_view kLens = R"("type": "Camera", "orthographic": true, "orthographic_size": 1, "near": -10)";
    // The fragment starts inside the component list of the view and stops inside that of
    // objects_panel, after a comma. It is not valid JSON until the last format closes what it
    // leaves open.
    const std::string camera_view = fmt::format(
        R"({{"type": "{0}", "m_dirction": "{1}", "m_drag_forward": {2}, "m_objects_panel_trans": "objects_panel",
             "m_camera_trans": "view_camera", "m_offset_index": 1, "m_scroll_bar": "bar"}}],
           "children": [
             {{"name": "top_left", "position": [-200, 200]}}, {{"name": "bottom_right", "position": [200, -200]}},
             {{"name": "view_camera", "components": [{{{3}, "depth": 1}}, {{"type": "EventCamera"}},
               {{"type": "DraggableCamera"}}, {{"type": "BoxCollider", "size": [400, 400, 0], "center": [0, 0, 10]}},
               {{"type": "QZViewport", "sourceCamera": "/UICamera", "topLeft": "../top_left",
                 "bottomRight": "../bottom_right"}}]}},
             {{"name": "objects_panel", "components": [{{"type": "Panel"}},)",
        type, direction, forward, kLens);
    // Starts and stops at the same points as the camera's fragment, so either fits the same slot.
    // The type gets a 2 at its end, and the direction field is spelled m_direction here but
    // m_dirction above.
    const std::string panel_view = fmt::format(
        R"({{"type": "{0}2", "m_direction": "{1}", "m_drag_forward": {2}, "m_objects_panel_trans": "objects_panel",
             "m_drag_scrollview_trans": "click_zone", "m_scroll_bar": "bar"}}],
           "children": [
             {{"name": "click_zone", "components": [{{"type": "BoxCollider"}}, {{"type": "DragScrollView"}}]}},
             {{"name": "objects_panel", "components": [{{"type": "ScrollView"}},
               {{"type": "Panel", "depth": 1, "clipping": "Soft", "clip_region": [0, 0, 400, 400]}},)",
        type, direction, forward);
    return fmt::format(
        R"({{"name": "test_uiwindow", "components": [{{"type": "Root"}}, {{"type": "Panel"}}], "children": [
             {{"name": "UICamera", "components": [{{{0}}}, {{"type": "EventCamera"}}]}},
             {{"name": "view", "components": [{{"type": "RenderContainer", "m_size": [400, 400]}}, {1}
                 {{"type": "RenderContainer", "m_size": [400, 400], "m_auto_height": true}}], "children": [{2}]}},
               {{"name": "bar", "components": [{{"type": "Widget"}}, {{"type": "ScrollBar", "background": "."}}]}}]}}]}})",
        kLens, kind == ScrollKind::Camera ? camera_view : panel_view, content);
}

}  // namespace kavo::test
