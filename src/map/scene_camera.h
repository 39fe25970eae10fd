#pragma once

#include "platform/engine/component.h"

namespace kavo {

/// The touch input of a scene's camera.
class SceneCamera : public engine::Component {
public:
    /// The previous and the current point of the drag in progress, in screen pixels.
    Vector2 lastTouchPosition{0};
    Vector2 curTouchPosition{0};
};

}  // namespace kavo
