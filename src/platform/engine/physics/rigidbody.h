#pragma once

#include "platform/engine/component.h"

namespace kavo::engine {

/// A body's settings. There is no simulation, so it never moves its node.
class Rigidbody final : public Component {
public:
    bool m_kinematic = false;
    bool m_use_gravity = true;
};

}  // namespace kavo::engine
