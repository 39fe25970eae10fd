/*
 * Checks the helpers that relate scene cameras to interface cameras: placing interface nodes over
 * scene objects, casting rays, dragging the camera, fitting a model and finding the camera of a
 * node. The fixture opens a window and builds a separate world with a camera and a castle, then
 * gives both to the scripts as globals. Expected positions are round because both cameras look
 * straight ahead at simple scales.
 */
#include "facade_test.h"
#include "platform/engine/device.h"
#include "platform/widgets/widget.h"
#include "ui/facade/components/scene_camera.h"

namespace kavo::test {
namespace {

/// A scene camera that shows one world unit as ten pixels, and an interface whose units are pixels.
class Cameras : public FacadeTest {
protected:
    // The root is as large as the screen, so an interface unit is a pixel. The camera's height of
    // 2 world units covers 1000 of them, which makes a pixel 0.002 in world space. Its mask of 32
    // is 1 << 5, the layer of the window.
    Cameras() {
        engine::Screen::SetResolution(1000, 1000);
        Open(R"({"name": "Map_uiwindow", "components": [{"type": "Root", "manual_width": 1000, "manual_height": 1000}],
            "layer": 5, "children": [
                {"name": "UICamera", "components": [
                    {"type": "Camera", "orthographic": true, "orthographic_size": 1, "culling_mask": 32}]},
                {"name": "marker", "position": [0, 0, 7]},
                {"name": "line", "components": [{"type": "Widget"}]}]})");
        // An orthographic size of 50 shows 100 units on 1000 pixels. The castle at (10, 20) is
        // therefore seen 100 to the right of the screen's middle and 200 above it.
        m_world = Build(R"({"name": "world", "children": [
            {"name": "camera", "position": [0, 0, -10], "components": [
                {"type": "Camera", "orthographic": true, "orthographic_size": 50, "culling_mask": 1}]},
            {"name": "castle", "position": [10, 20], "components": [{"type": "BoxCollider", "size": [4, 6, 2]}]}]})");
        // `ui` is the window that Open has made, so this script has to run after it, and after the
        // world is built.
        RunLua(R"(
            ui_camera, marker = RIVO.GetComponent('Camera', ui, 'UICamera'), ui:Find('marker')
            scene_camera, castle = Node.FindInScene('world/camera'):GetComponent('Camera'), Node.FindInScene('castle'))");
    }

    Ref<Node> m_world;
};

TEST_F(Cameras, UiNodesArePlacedOverSceneObjects) {
    // The castle's collider of 4 by 6 measures 40 by 60 pixels, and the offset (1, 2) moves the
    // marker from (100, 200) to (101, 202) while its local z stays 7. In the failing call the lone
    // offset would put the marker at (95, 205), so its old place shows that the lists are checked
    // before a node moves. The window's name without "_uiwindow" is the view's name, looked for
    // above the node, so the window itself has none.
    RunLua(R"(
        local width, height = RIVO.SetEqualScreenView(scene_camera, castle, ui_camera, marker, Vector2(1, 2))
        assert(near(width, 40) and near(height, 60) and at(marker, 101, 202) and marker.localPosition.z == 7)
        RIVO.UIFollowTarget(marker, castle, 3, ui_camera, scene_camera)
        assert(at(marker, 100, 200) and near(marker.position.z, 3))
        RIVO.UpdateObjectsScreenPos({marker}, {Vector3(5, -5, 0)}, castle, scene_camera, ui_camera, ui:Find('line'))
        assert(at(marker, 105, 195) and near(ui:Find('line').position.y, 20))
        local ok = pcall(RIVO.UpdateObjectsScreenPos, {marker, marker}, {Vector3(-5, 5, 0)}, castle, scene_camera,
                         ui_camera, ui:Find('line'))
        assert(not ok and at(marker, 105, 195), "an offset short moves nothing")

        RIVO.UpdateBattleAvatarPosition(castle.parent, Vector3(0, 9, 0), marker, ui:Find('line'), scene_camera, ui_camera)
        assert(at(marker, 0, -1) and near(ui:Find('line').eulerAngles.z, 270))
        assert(RIVO.GetCameraLayer(ui, 'UICamera') == 5)
        assert(RIVO.GetTransViewNames(marker) == 'Map' and RIVO.GetTransViewNames(ui) == ''))");
}

TEST_F(Cameras, AFollowerFindsItsCamerasAndKeepsOverItsTarget) {
    // The nodes are on the layers that the two cameras show, 0 for the mask 1 and 5 for the mask
    // 32. No camera is named in the JSON.
    const Ref<Node> pair = Build(R"({"children": [{"name": "unit", "layer": 0, "position": [3, 4]},
        {"name": "bar", "layer": 5, "components": [{"type": "UIFollowTarget", "target": "../unit"}]},
        {"name": "lost", "components": [{"type": "UIFollowTarget"}]}]})");
    Step(2);
    // The unit at (3, 4) is 30 and 40 pixels from the middle, and at 0.002 a pixel the bar belongs
    // at (0.06, 0.08).
    EXPECT_LT(glm::distance(pair->Find("bar")->Position(), Vector3(0.06f, 0.08f, 0)), 1e-4f);
    // Two frames have passed, so the component without a target complains once and not in each
    // frame.
    EXPECT_EQ(m_log.Count("Expected to have 'target' set to a valid transform"), 1);
}

TEST_F(Cameras, RaysFindAtMostSixHitsInTheSharedBuffer) {
    // Seven copies join the castle behind one another, which makes eight colliders on one ray.
    // They are 2 deep and 3 apart, so none overlaps the next.
    for (int i = 1; i < 8; ++i)
        engine::Instantiate(m_world->Find("castle"), m_world)->SetLocalPosition({10, 20, i * 3});
    // The point (600, 700) is where the castle shows. The shared buffer stops at six hits, while
    // the other call returns all eight. The nearest face is at z = -1, half the castle's depth in
    // front of it, and a ray that hits nothing gives a point whose x is 0.
    RunLua(R"(
        local point = Vector3(600, 700, 0)
        local buffer, hits = RIVO.GetRaycastHitListNonAlloc(scene_camera, point)
        assert(hits == 6 and buffer.Length == 6 and RIVO.GetRaycastHitList(scene_camera, point).Length == 8)
        assert(near(RIVO.GetRayCastPoint(scene_camera, point).z, -1))
        assert(RIVO.GetRayCastPoint(scene_camera, Vector2(1, 1)).x == 0))");
}

TEST_F(Cameras, ADragMovesTheCameraAgainstTheFinger) {
    // A flat collider at height 0 serves as the ground under the drag.
    Build(R"({"components": [{"type": "BoxCollider", "size": [1000, 0, 1000]}]})");
    const Ref<Node> camera = m_world->Find("camera");
    camera->SetLocalPosition({0, 100, -100});
    camera->SetLocalEulerAngles({30, 0, 0});
    const auto input = camera->AddComponent<SceneCamera>();
    input->lastTouchPosition = {500, 500};
    input->curTouchPosition = {600, 550};
    // The finger moves 100 pixels right and 50 up, which is 10 and 5 units in the picture. The
    // camera looks down at 30 degrees, so 5 units of picture cover 5 / sin 30 = 10 units of
    // ground. The returned position is thus 10 less in x and in z, and the camera's node itself is
    // not moved by the call.
    RunLua(R"(
        local to = RIVO.UpdateSceneCameraPosition(scene_camera.node)
        assert(near(to.x, -10) and near(to.y, 100) and near(to.z, -110) and at(scene_camera.node, 0, 100)))");
}

TEST_F(Cameras, AModelIsFittedBetweenMarkersAndMovedOutOfTheWindow) {
    // The marker is 900 from the line node, so the scale is 900 / 1.47, about 612. The second call
    // would give 450 / 1.47, about 306; the old scale shows that a destroyed node in the list
    // makes the call fail before the model changes.
    RunLua(R"(
        RIVO.SetTransPos(900, 0, 0, marker)
        RIVO.AdjustModel(castle, marker, ui:Find('line'), {marker})
        assert(near(castle.localScale.y, 900 / 1.47) and castle.localPosition.z == -1000)
        assert(at(marker, 900, 0) and marker.localPosition.z == -2000)
        local gone = Node.New('gone')
        Object.DestroyNow(gone)
        RIVO.SetTransPos(450, 0, -2000, marker)
        assert(not pcall(RIVO.AdjustModel, castle, marker, ui:Find('line'), {marker, gone}))
        assert(near(castle.localScale.y, 900 / 1.47) and marker.localPosition.z == -2000, "a destroyed node moves none"))");
}

TEST_F(Cameras, TheNearestWindowOrScrollViewGivesANodeItsCamera) {
    // The scroll view is inactive, so the lookup has to work through nodes that are switched off.
    Build(R"({"name": "shop_scroll_view", "active": false, "components": [{"type": "QZScrollView"}], "children": [
        {"name": "view_camera", "components": [{"type": "Camera"}]},
        {"name": "battle_sub_scene", "children": [{"name": "row"}]}]})",
          m_ui);
    // The search starts at the parent: the row finds the scroll view above the sub scene, the
    // scroll view itself finds the window's camera, and the window has nothing above it to ask.
    RunLua(R"(
        assert(RIVO.GetTransCamera(ui, 'shop_scroll_view/battle_sub_scene/row').name == 'view_camera')
        assert(RIVO.GetTransCamera(ui, 'shop_scroll_view') == ui_camera and RIVO.GetTransCamera(ui) == nil))");
}

}  // namespace
}  // namespace kavo::test
