#pragma once

#include "platform/gestures/joystick.h"

namespace kavo {

/// A scratch component for trying out tweens, keys and the joystick: Return fades `image` out, and A moves `go`.
class MyTest final : public engine::Component {
public:
    /// A joystick's callback.
    void MyTestExecutedFun(Ref<gestures::Joystick> joystick, Vector2 amount);

    void OnStart() override;
    void OnUpdate() override;

    Ref<canvas::Image> image;
    Ref<Node> go;
    /// Along the node's own x and z.
    Vector2 Speed{0};
};

}  // namespace kavo
