#pragma once

#include "platform/engine/component.h"

namespace kavo::KavoGame {

/// An empty base for the fight's components, kept for the templates that name it.
class BaseComponent : public engine::Component {
public:
    void OnCreate() override {}
};

}  // namespace kavo::KavoGame
