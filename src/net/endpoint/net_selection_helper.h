#pragma once

#include <thread>

#include "platform/engine/component.h"

namespace kavo::QZ::NetSelection {

/// Starts a test run at once and then at the configured interval, unless one is still under way. Its end stops the
/// run that it started.
class NetSelectionHelper : public engine::Component {
public:
    void OnStart() override;
    void OnDestroy() override { m_thread = {}; }

private:
    Routine TestAtInterval(int32_t seconds);

    std::jthread m_thread;
};

}  // namespace kavo::QZ::NetSelection
