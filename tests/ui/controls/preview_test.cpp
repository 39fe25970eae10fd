/*
 * Checks controls that present something to the player: a model turned by dragging, a joystick
 * that reports to Lua and a shared root for floating texts. The model tests go through Bind, which
 * builds a model with a collider, fixes the frame time and hands the model to the controller, then
 * feed drags straight to OnDrag. They compare the model's or the camera's direction with worked
 * angles, and Tilt measures how far the model leans from upright.
 */
#include "platform/engine/render/camera.h"
#include "platform/gestures/joystick.h"
#include "platform/widgets/hud_text.h"
#include "platform/widgets/panel.h"
#include "support/touches.h"
#include "ui/controls/control_test.h"
#include "ui/controls/preview/hud_text_control.h"
#include "ui/controls/preview/model_controller.h"

namespace kavo::test {
namespace {

/// A pixel of drag is a degree, and the model's centre is 1 above its origin.
class ModelPreview : public ControlTest {
protected:
    ModelController& Bind(float limit, bool with_camera) {
        Open("ModelController", R"("components": [{"type": "ModelController", "rotateSpeed": 8}], "children": [
            {"name": "UICamera", "components": [{"type": "Camera", "depth": 7}]},
            {"name": "model", "position": [3, 0], "components": [{"type": "BoxCollider", "center": [0, 1, 0]}]}])");
        m_ui->SetName("hero_uiwindow");
        m_model = m_ui->Find("model");
        // The frame time of 0.125 s times the rotateSpeed of 8 makes one degree per pixel, so this
        // step has to come before any drag.
        Step(1, 0.125);
        ModelController& controller = *Get<ModelController>();
        controller.rotateLimitUp = controller.rotateLimitDown = limit;
        controller.SetModel(m_model, with_camera);
        return controller;
    }

    float Tilt() const { return Angle(m_model->Up(), {0, 1, 0}); }
    static bool Near(Vector3 a, Vector3 b) { return glm::distance(a, b) < 1e-3f; }

    Ref<Node> m_model;
};

TEST_F(ModelPreview, SpinsAndTiltsAboutTheCentreWithinTheLimits) {
    ModelController& controller = Bind(30, false);
    // Only the larger direction of a drag counts. The 4 here adds no tilt, or the next drag of 15
    // would not leave exactly 15.
    controller.OnDrag({-90, 4});
    EXPECT_TRUE(Near(m_model->Forward(), {1, 0, 0}));
    controller.OnDrag({2, -15});
    EXPECT_NEAR(Tilt(), 15, 0.01);
    EXPECT_NEAR(m_model->LocalScale().x, 1 - 1 / 24.0, 1e-5);
    // Another 50 degrees would make 65, but the limit stops the model at 30.
    controller.OnDrag({0, -50});
    EXPECT_NEAR(Tilt(), 30, 0.01);
    EXPECT_LT(m_model->Up().z, 0);
    // The pivot is the origin (3, 0, 0) plus the collider's centre, and tilting must not move it.
    // Reset removes this helper node again.
    EXPECT_TRUE(Near(m_model->Find("ModelCenter")->Position(), {3, 1, 0}));
    controller.Reset();
    EXPECT_EQ(m_model->ChildCount(), 0);
}

TEST_F(ModelPreview, ScriptsMakeAModelTurnableThroughACollider) {
    Open("BoxCollider", R"("children": [{"name": "pad", "components": [{"type": "BoxCollider"}]}, {"name": "model"}])");
    // The first node receives the drags and needs a collider. This root has none, so the call logs
    // an error and adds no controller.
    RunLua("RIVO.SetCanRotate(ui, ui:Find('model'))");
    ExpectError("GetComponent Collider null");
    EXPECT_FALSE(Get<ModelController>());

    RunLua("RIVO.SetCanRotate(ui:Find('pad'), ui:Find('model'))");
    Step(1, 0.125);
    // No speed is set here: at 0.125 s a frame, 72 pixels make a quarter turn, which corresponds
    // to a speed of 10.
    Get<ModelController>("pad")->OnDrag({-72, 0});
    EXPECT_TRUE(Near(m_ui->Find("model")->Forward(), {1, 0, 0}));
}

TEST_F(ModelPreview, AModelThatLeansPastTheLimitKeepsAPose) {
    ModelController& controller = Bind(10, false);
    // The model already leans 45 degrees against a limit of 10. The drag must neither tilt it
    // further nor pull it back.
    m_model->SetLocalEulerAngles({0, 0, 45});
    controller.OnDrag({0, -20});
    EXPECT_NEAR(Tilt(), 45, 0.01);
}

TEST_F(ModelPreview, TheCameraOrbitsLevelWithoutLimits) {
    Bind(0, true).OnDrag({90, 40});
    const Ref<Node> eye = m_model->Find("ModelCamera");
    // The position is relative to the model: 3 units to the side of the centre and level with it,
    // looking back along -x. The 40 pixels of vertical drag leave no trace.
    EXPECT_TRUE(Near(eye->LocalPosition(), {3, 1, 0}));
    EXPECT_TRUE(Near(eye->Forward(), {-1, 0, 0}));
    // The model must be on a layer of its own, so that this camera draws it without the window
    // around it.
    EXPECT_TRUE(eye->GetComponent<engine::Camera>()->Sees(m_model->Layer()));
    EXPECT_FALSE(eye->GetComponent<engine::Camera>()->Sees(m_ui->Layer()));
}

using Previews = ControlTest;

TEST_F(Previews, TheJoystickReportsToItsScriptWhileActive) {
    Open("JoystickComponent", R"("components": [{"type": "JoystickComponent", "JoystickScript": "."},
        {"type": "Joystick", "background": "ring", "knob": "knob"}], "children": [
        {"name": "ring", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "knob", "components": [{"type": "RectTransform"}, {"type": "Image", "color": "#ff0000"}]}])");
    RunLua("control:BindJoystickExecuted()");
    ExpectError("JoystickExecuted 未设置");
    // The variable far keeps the largest x reported. A drag of 50 pixels gives 0.5, so the later
    // one of 100 would raise it if the joystick still reported after DisActiveJoystick.
    RunLua(
        "far = 0; control.JoystickExecuted = function(way) far = math.max(far, way.x) end; control:ActiveJoystick()");
    Drag({100, 100}, {150, 100});
    RunLua("assert(near(far, 0.5)); control:DisActiveJoystick(); control:FadeJoystick(0, 0.5)");
    Drag({100, 100}, {200, 100});
    RunFor(0.5);
    RunLua("assert(near(far, 0.5)); control:FadeJoystick(1, 0)");
    ExpectError("Fade time <=0 ??");
    // The refused fade must change nothing: the knob keeps the alpha of 0 from the fade before.
    EXPECT_EQ(Get<canvas::Image>("knob")->GetColor(), (Color{1, 0, 0, 0}));
}

TEST_F(Previews, ANodeGetsOneRootForFloatingTexts) {
    Open("HudTestController", R"("layer": 5, "components": [{"type": "HudTestController"}])");
    HudTextControl::InitHudText(m_ui, {4, 9}, true, 3);
    // The second call finds a root already there and changes nothing, so the position, layer and
    // sorting layer below are still those of the first.
    HudTextControl::InitHudText(m_ui, {1, 1}, false, 0);
    EXPECT_EQ(m_ui->ChildCount(), 1);
    EXPECT_EQ(HudTextControl::hudText->GetNode()->Position(), Vector3(4, 9, 0));
    EXPECT_EQ(HudTextControl::hudText->GetNode()->Layer(), 5);
    EXPECT_EQ(HudTextControl::hudText->GetComponent<widgets::Panel>()->SortingLayerId(), 3);
}

}  // namespace
}  // namespace kavo::test
