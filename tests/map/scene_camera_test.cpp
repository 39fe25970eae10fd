/*
 * Plays touches into a SceneCamera frame by frame and checks which callbacks it raises, in what
 * order and with what values. The callbacks are set from Lua or C++ and record into a log or
 * counters that the test compares. Touches are injected first and take effect in the Step that
 * follows, so the number of steps between them is part of each case.
 */
#include "ui/facade/components/scene_camera.h"

#include "game_support/game_test.h"
#include "platform/engine/device.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"

namespace kavo::test {
namespace {

using engine::Inject::TouchDown;
using engine::Inject::TouchMove;
using engine::Inject::TouchUp;

/// A camera looking at a wide box, and the middle of the screen.
class TouchCamera : public GameTest {
protected:
    TouchCamera() {
        const Ref<Node> rig = Node::Create("rig");
        // The parent matters: a press that hits nothing is reported on the rig.
        const Ref<Node> node = Node::Create("camera", rig);
        node->AddComponent<engine::Camera>();
        m_camera = node->AddComponent<SceneCamera>();
        const Ref<Node> box = Node::Create("box");
        box->SetPosition({0, 0, 10});
        // The collider is the box's only component, so it is what a touch in the middle of the
        // screen can hit.
        box->AddComponent<engine::BoxCollider>()->m_size = {4, 4, 1};
        Step();
    }

    static Vector2 Middle() {
        return {static_cast<float>(engine::Screen::Width()) / 2, static_cast<float>(engine::Screen::Height()) / 2};
    }

    Ref<SceneCamera> m_camera;
};

TEST_F(TouchCamera, TapDragAndPinchReachScriptsInOrder) {
    Lua().SetGlobal("cam", m_camera);
    // The handler made by note logs the node's name, or the flag when its second argument is a
    // boolean, so a press shows as press(true) or press(false). The handlers look up the global
    // log at each call, which lets the test swap in a fresh table.
    RunLua(R"lua(
        log = {}
        local function note(name) return function(node, arg)
            local text = name .. "(" .. (node and node.name or "") .. ")"
            if type(arg) == "boolean" then text = name .. "(" .. tostring(arg) .. ")" end
            log[#log + 1] = text
        end end
        cam.onPress = note("press")
        cam.onClick = note("click")
        cam.onDoubleClick = note("double")
        cam.onDragStart = note("dragStart")
        cam.onDragOver = function(last, dragged) log[#log + 1] = "dragOver" end
        cam.onDrag = function(node, delta) log[#log + 1] = "drag" .. math.floor(delta.x) end
        cam.onDragOut = function(last, dragged) log[#log + 1] = "dragOut" end
        cam.onDragEnd = note("dragEnd")
        cam.onDrop = function(current, dragged) log[#log + 1] = "drop" end
        cam.onScaleStart = function(node, centre) log[#log + 1] = "scaleStart" end
        cam.onScale = function(node, delta) log[#log + 1] = "scale" .. math.floor(delta) end
        cam.onScaleEnd = function() log[#log + 1] = "scaleEnd" end
    )lua");
    const Vector2 m = Middle();
    RunFor(1);
    // Reading the log also empties it, so each expectation sees just the calls since the previous
    // one.
    const auto log = [&] {
        const std::string text = RunLua("local t = table.concat(log, ' '); log = {}; return t").AsText();
        return text;
    };

    TouchDown(m);
    Step();
    TouchUp(m);
    Step();
    TouchDown(m);
    Step();
    TouchUp(m);
    Step();
    EXPECT_EQ(log(), "press(true) press(false) click(box) press(true) press(false) click(box) double(box)");

    // The pause keeps this press from counting with the two quick taps above.
    RunFor(1);
    TouchDown(m);
    Step();
    // The finger travels 20, 40, 60 and 80 pixels. Nothing is raised at 20 and 40; at 60 the drag
    // starts and its first delta carries the whole 60, so the deltas 60 + 20 still add up to the
    // full 80.
    for (int32_t i = 1; i <= 4; ++i) {
        TouchMove(m + Vector2(20.0f * static_cast<float>(i), 0));
        Step();
    }
    TouchUp(m + Vector2(80, 0));
    Step();
    EXPECT_EQ(log(), "press(true) dragStart(box) dragOver drag60 drag20 dragOut dragEnd(box) press(false) drop");

    // The fingers start 100 pixels apart. Moving the second one makes the distance 150 and then
    // 180, which gives the scale deltas 50 and 30.
    TouchDown(m - Vector2(50, 0), 0);
    TouchDown(m + Vector2(50, 0), 1);
    Step();
    TouchMove(m + Vector2(100, 0), 1);
    Step();
    TouchMove(m + Vector2(130, 0), 1);
    Step();
    TouchUp(m + Vector2(130, 0), 1);
    Step(2);
    EXPECT_EQ(log(), "press(true) press(true) scaleStart scale50 scale30 scaleEnd")
        << "no drag while two fingers are down";
    RunFor(1);
    TouchUp(m - Vector2(50, 0), 0);
    Step();
    EXPECT_EQ(log(), "press(false)") << "a press held this long is no click";
}

TEST_F(TouchCamera, ASecondFingerEndsTheDragOfTheFirstAndItsPinchTakesTheMoves) {
    int drags = 0;
    int pinches = 0;
    m_camera->onDrag = [&](Ref<Node>, Vector2) { ++drags; };
    m_camera->onScaleStart = [&](Ref<Node>, Vector2) { ++pinches; };
    const Vector2 m = Middle();
    TouchDown(m, 0);
    Step();
    for (int32_t i = 1; i <= 3; ++i) {
        TouchMove(m + Vector2(20.0f * static_cast<float>(i), 0), 0);
        Step();
    }
    // Both conditions must hold here, or the checks after the second finger lands would pass
    // without a drag to end.
    ASSERT_TRUE(m_camera->isDragging);
    ASSERT_GT(drags, 0);

    TouchDown(m - Vector2(100, 0), 1);
    Step();
    EXPECT_FALSE(m_camera->isDragging);
    // Counted after the frame in which the second finger lands, so the difference covers just the
    // three moves below.
    const int before = drags;
    for (int32_t i = 4; i <= 6; ++i) {
        TouchMove(m + Vector2(20.0f * static_cast<float>(i), 0), 0);
        Step();
    }
    // The first finger's drag goes on in the frame in which the pinch begins; from then on the pinch takes the moves.
    EXPECT_EQ(drags, before + 1);
    EXPECT_EQ(pinches, 1);
    EXPECT_TRUE(m_camera->isZooming);
    EXPECT_FALSE(m_camera->isDragging);
}

TEST_F(TouchCamera, APressOverNothingFallsThroughAndOneFingerIdWithoutMultiTouch) {
    // Without multi-touch the finger's own id is dropped: finger 3 is tracked as id 1, and its
    // release must still find that entry.
    m_camera->allowMultiTouch = false;
    std::vector<Ref<Node>> pressed;
    // Keeps presses and ignores releases, so one touch leaves one entry.
    m_camera->onPress = [&](Ref<Node> node, bool down) {
        if (down)
            pressed.push_back(node);
    };
    TouchDown({1, 1}, 3);
    Step();
    ASSERT_EQ(m_camera->mTouchIDs.size(), 1u);
    EXPECT_EQ(m_camera->mTouchIDs[0], 1);
    TouchUp({1, 1}, 3);
    Step();
    EXPECT_TRUE(m_camera->mTouchIDs.empty());
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0], m_camera->fallThrough) << "the camera's parent, as no UI root is above it";
    EXPECT_EQ(pressed[0]->Name(), "rig");
}

TEST_F(TouchCamera, ScriptsRaiseClickAndPressByHand) {
    const Ref<OnSceneEventHandle> handle = m_camera->GetNode()->AddComponent<OnSceneEventHandle>();
    Lua().SetGlobal("handle", handle);
    Lua().SetGlobal("cam", m_camera);
    // The handle raises the callbacks of the SceneCamera on its own node. The number 42 is not a
    // node, so onClick receives nil, while the second entry of the OnPress list arrives as the
    // state.
    RunLua(R"lua(
        got = ""
        cam.onClick = function(node) got = got .. "click(" .. tostring(node) .. ")" end
        cam.onPress = function(node, state) got = got .. "press(" .. tostring(state) .. ")" end
        handle:OnClick(42)
        handle:OnPress({0, true})
        assert(got == "click(nil)press(true)", got)
    )lua");
    // A string counts as true in Lua, so the state has to be refused by type rather than tested
    // for truth.
    EXPECT_NE(LuaError("handle:OnPress({0, 'yes'})"), "");
}

}  // namespace
}  // namespace kavo::test
