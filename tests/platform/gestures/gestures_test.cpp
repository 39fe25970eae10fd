/*
 * Feeds simulated touches to the gesture manager and observes which recognizers react. Recognizers
 * have to be added to the manager before they see a touch, and they report through callbacks or
 * their state. The joystick builds on a pan gesture, limited here by a mask, and turns the
 * finger's movement into a vector.
 */
#include "platform/canvas/canvas.h"
#include "platform/engine/device.h"
#include "platform/engine/render/camera.h"
#include "platform/gestures/gesture_manager.h"
#include "platform/gestures/joystick.h"
#include "support/engine_test.h"
#include "support/touches.h"

namespace kavo::gestures {
namespace {

using Gestures = test::EngineTest;

TEST_F(Gestures, OnlyAShortStillTouchIsATap) {
    // Existing() only looks for the manager, while Instance() below is what brings it into being.
    EXPECT_FALSE(GestureManager::Existing());
    const auto tap = std::make_shared<TapGestureRecognizer>();
    int32_t taps = 0;
    tap->m_on_state = [&](GestureRecognizer& self) { taps += self.State() == GestureState::Ended; };
    GestureManager::Instance()->AddGesture(tap);

    test::Flick({100, 100}, {200, 100});
    // This touch ends where it began, so distance alone cannot tell it from a tap.
    test::Drag({100, 100}, {100, 100});
    EXPECT_EQ(taps, 0);
    test::Tap({100, 100});
    // The count stays at 1 only if the second tap no longer reaches the removed recognizer.
    GestureManager::Existing()->RemoveGesture(tap);
    test::Tap({100, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(Gestures, TwoGesturesRunTogetherOnlyWhenOneAllowsIt) {
    const auto first = std::make_shared<PanGestureRecognizer>();
    const auto second = std::make_shared<PanGestureRecognizer>();
    GestureManager::Instance()->AddGesture(first);
    GestureManager::Instance()->AddGesture(second);
    for (const bool simultaneous : {false, true}) {
        // The flag is set on one of the two; the first keeps its default throughout.
        second->m_simultaneous = simultaneous;
        test::TouchDown({100, 100});
        test::TouchMoveTo({200, 100}, 2);
        EXPECT_TRUE(first->IsActive());
        EXPECT_EQ(second->IsActive(), simultaneous);
        // Lifting the finger ends both gestures, so the next round starts fresh.
        test::TouchUp();
    }
}

TEST_F(Gestures, AJoystickReportsItsDeflectionFromInsideItsMask) {
    engine::Screen::SetResolution(800, 600);
    const Ref<Node> node = Node::Create("canvas");
    node->AddComponent<canvas::Canvas>()->m_camera = Node::Create("camera")->AddComponent<engine::Camera>();
    const auto mask = node->AddComponent<engine::Collider2D>();
    // The triangle covers the lower left of the 800 by 600 canvas, whose origin is the middle. The
    // touch at (100, 100) is (-300, -200) there and lies inside; the flick starting at (350, 500)
    // is (-50, 200) and lies outside.
    mask->m_points = {{-400, -300}, {0, -300}, {-400, 300}};
    const auto joystick = node->AddComponent<Joystick>();
    GestureManager::Existing()->AddMask(mask, joystick->PanGesture());
    std::vector<Vector2> vectors;
    joystick->m_on_executed = [&](Ref<Joystick>, Vector2 vector) { vectors.push_back(vector); };
    Step();

    test::Flick({350, 500}, {100, 100});
    test::TouchDown({100, 100});
    test::TouchMoveTo({150, 100});
    // Moving 50 to the right gave 0.5, so 100 is full deflection. Here the finger is 400 above its
    // start, and the vector is held to length 1.
    test::TouchMoveTo({100, 500});
    // Deactivating the node in mid-touch must still report a final zero, or a listener would keep
    // the last direction.
    node->SetActive(false);
    EXPECT_THAT(vectors, testing::ElementsAre(Vector2(0.5f, 0), Vector2(0, 1), Vector2(0)));
}

}  // namespace
}  // namespace kavo::gestures
