#pragma once

#include "platform/engine/component.h"

/// The components that drive the HTTP layer.
namespace kavo {

/// Sends, completes and times out requests, once in each frame.
class NetHttpProtocolHelper : public engine::Component {
public:
    void OnUpdate() override;
};

/// Runs the transfers and the repeated address query.
class NetHttpHelper : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    void StartGetIp();
    /// Abandons the transfers under way; their requests time out.
    void StopAll() { StopAllRoutines(); }
};

}  // namespace kavo
