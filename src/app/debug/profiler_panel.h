#pragma once

#include <string>

#include "platform/engine/component.h"

namespace kavo {

/// Draws the mean frame rate and the memory in use.
class ProfilerPanel final : public engine::Component {
public:
    /// While it is off, panels neither measure nor draw.
    static inline bool OpenProfile = false;

    void OnStart() override { timeleft = updateInterval; }
    void OnUpdate() override;
    void OnGui() override;

    float updateInterval = 0.2f;

private:
    void MeasureFrame();

    float timeleft = 0;
    float accum = 0;
    int32_t frames = 0;
    std::string framerate;
    std::string memory;
};

}  // namespace kavo
