/*
 * Turns `go` slightly at the start, then answers the keys in every update.
 */
#include "app/debug/my_test.h"

#include "base/console.h"
#include "base/number_format.h"
#include "platform/engine/clock.h"
#include "platform/engine/input/input.h"
#include "platform/tween/tween.h"

namespace kavo {

void MyTest::MyTestExecutedFun(Ref<gestures::Joystick>, Vector2 amount) {
    console::LogError(FormatFloat(amount.x) + "  " + FormatFloat(amount.y));
}

void MyTest::OnStart() {
    go->SetLocalRotation(go->LocalRotation() * FromEuler({0, 5, 0}));
}

void MyTest::OnUpdate() {
    constexpr float kFadeSeconds = 2;
    if (engine::Input::GetKeyDown(engine::Key::Return)) {
        const Color color = image->GetColor();
        // The callback holds its own copies of the image reference and the colour, so assigning
        // another `image` does not redirect a running fade.
        tween::FromTo(color.a, 0, kFadeSeconds,
                      [faded = image, color](float alpha) { faded->SetColor(color.WithAlpha(alpha)); });
    }
    // Moves for as long as the key is held. A speed of 3 over 0.02 seconds gives 0.06.
    if (engine::Input::GetKey(engine::KeyOf('a')))
        go->SetPosition(go->Position() + go->TransformDirection({Speed.x, 0, Speed.y}) * engine::Time::DeltaTime());
}

}  // namespace kavo
