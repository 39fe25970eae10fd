#pragma once

#include "app/debug/frame_rate_meter.h"
#include "platform/engine/component.h"

namespace kavo {

/// Draws the frame rate over the game.
class ShowFPS final : public engine::Component {
public:
    void OnStart() override { m_meter.Restart(); }
    void OnUpdate() override { m_meter.CountFrame(); }
    void OnGui() override;

private:
    FrameRateMeter m_meter;
};

}  // namespace kavo
