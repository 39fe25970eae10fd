/*
 * Turns gestures into injected touch events, running a frame after each so that the engine handles
 * them one at a time. The gestures are built from down, move and up, which share the finger's last
 * position.
 */
#include "support/touches.h"

#include "base/error.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "support/engine_test.h"

namespace kavo::test {
namespace {

constexpr int32_t kRestFrames = 30;

// Set by TouchDown and TouchMoveTo. TouchUp lifts here, and a move starts from here, so a touch
// has to go down first.
Vector2 g_finger{0};

}  // namespace

void TouchDown(Vector2 position) {
    engine::Inject::TouchDown(g_finger = position);
    EngineTest::Step();
}

void TouchMoveTo(Vector2 position, int32_t frames) {
    const Vector2 start = g_finger;
    for (int32_t frame = 1; frame <= frames; ++frame) {
        // Counting from 1 makes the last frame land exactly on the target: 0 to 100 in five frames
        // gives 20, 40, 60, 80, 100.
        g_finger = Lerp(start, position, static_cast<float>(frame) / static_cast<float>(frames));
        engine::Inject::TouchMove(g_finger);
        EngineTest::Step();
    }
}

void TouchUp() {
    engine::Inject::TouchUp(g_finger);
    EngineTest::Step();
}

void Tap(Vector2 position) {
    TouchDown(position);
    TouchUp();
}

void Tap(Ref<Node> node) {
    Tap(ScreenPointOf(node));
}

void Drag(Vector2 from, Vector2 to, int32_t frames) {
    TouchDown(from);
    TouchMoveTo(to, frames);
    EngineTest::Step(kRestFrames);
    TouchUp();
}

void Flick(Vector2 from, Vector2 to, int32_t frames) {
    TouchDown(from);
    TouchMoveTo(to, frames);
    TouchUp();
}

Vector2 ScreenPointOf(Ref<Node> node) {
    const std::vector<Ref<engine::Camera>> cameras = engine::Camera::AllByDepth();
    // Goes from the last camera to the first. The decrement sits in the condition because an
    // unsigned index cannot drop below zero to end the loop.
    for (size_t i = cameras.size(); i-- > 0;) {
        const Vector2 point = cameras[i]->WorldToScreenPoint(node->Position());
        if (cameras[i]->Sees(node->Layer()) && cameras[i]->PixelRect().Contains(point))
            return point;
    }
    throw Error("no camera shows " + node->Path());
}

}  // namespace kavo::test
