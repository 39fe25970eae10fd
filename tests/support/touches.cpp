#include "support/touches.h"

#include "base/error.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"

namespace kavo::test {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int32_t kRestFrames = 30;

Vector2 g_finger{0};

void Step() {
    engine::Time::Advance(kFrameSeconds);
    engine::Application::RunFrame();
}

}  // namespace

void TouchDown(Vector2 position) {
    engine::Inject::TouchDown(g_finger = position);
    Step();
}

void TouchMoveTo(Vector2 position, int32_t frames) {
    const Vector2 start = g_finger;
    for (int32_t frame = 1; frame <= frames; ++frame) {
        g_finger = Lerp(start, position, static_cast<float>(frame) / static_cast<float>(frames));
        engine::Inject::TouchMove(g_finger);
        Step();
    }
}

void TouchUp() {
    engine::Inject::TouchUp(g_finger);
    Step();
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
    for (int32_t frame = 0; frame < kRestFrames; ++frame)
        Step();
    TouchUp();
}

void Flick(Vector2 from, Vector2 to, int32_t frames) {
    TouchDown(from);
    TouchMoveTo(to, frames);
    TouchUp();
}

Vector2 ScreenPointOf(Ref<Node> node) {
    const std::vector<Ref<engine::Camera>> cameras = engine::Camera::AllByDepth();
    for (size_t i = cameras.size(); i-- > 0;) {
        const Vector2 point = cameras[i]->WorldToScreenPoint(node->Position());
        if (cameras[i]->Sees(node->Layer()) && cameras[i]->PixelRect().Contains(point))
            return point;
    }
    throw Error("no camera shows " + node->Path());
}

}  // namespace kavo::test
