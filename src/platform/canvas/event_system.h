#pragma once

#include "platform/engine/listed.h"

namespace kavo::canvas {

/// The scene's owner of pointer input for canvases. While none is enabled, pointers reach canvases all the same.
/// Switching it off lets go of every pointer and of the selection, so off and on again starts afresh.
class EventSystem final : public engine::Listed<EventSystem> {
public:
    /// The first enabled one, or empty.
    static Ref<EventSystem> Current();

    /// Whether the input module on its node, if it has one, is enabled.
    bool InputModuleIsOn() const;

    void OnDisable() override;
};

/// Feeds the mouse and touches to the event system on its node. Switched off, the device's pointers reach no canvas,
/// and those that were down are let go.
class StandaloneInputModule final : public engine::Component {
public:
    void OnDisable() override;
};

}  // namespace kavo::canvas
