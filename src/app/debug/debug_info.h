#pragma once

#include "platform/engine/component.h"

namespace kavo {

/// Lists the interface's draw calls that are kept but not in use. In a release build it removes itself.
class DebugInfo final : public engine::Component {
public:
    void OnCreate() override;
    void OnGui() override;
};

}  // namespace kavo
