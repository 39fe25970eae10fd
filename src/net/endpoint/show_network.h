#pragma once

#include "platform/engine/component.h"

namespace kavo {

/// A developer's overlay of two lines: the device's network, and whether the game socket is connected.
class ShowNetwork : public engine::Component {
public:
    void OnGui() override;
};

}  // namespace kavo
