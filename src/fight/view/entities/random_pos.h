#pragma once

#include "platform/engine/component.h"

namespace kavo::KavoGame {

/// Scatters its node on the ground when it first runs: the local position moves by up to `random` along x and z,
/// each drawn on its own from the engine's random numbers. Presentation only; the fight's logic never sees it.
class RandomPos final : public engine::Component {
public:
    void OnStart() override;

    float random = 0;
};

}  // namespace kavo::KavoGame
