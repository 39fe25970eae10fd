#pragma once

#include <string>
#include <vector>

#include "app/debug/frame_rate_meter.h"
#include "platform/engine/component.h"
#include "platform/engine/gui/gui.h"

namespace kavo {

/// The developer panel: a toggle that opens a draggable window with the frame rate, the memory, and what the fight mode
/// has loaded. While it is open it collects the scripts' garbage five times a second.
class GameInfo final : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override { m_meter.CountFrame(); }
    void OnGui() override;

private:
    void DrawWindow();
    void DrawLines() const;

    bool m_openWin = false;
    engine::Gui::Style m_style;
    Rect windowRect{20, 20, 1300, 900};
    Vector2 scrollPosition{0};
    FrameRateMeter m_meter;
    /// Since the last sample.
    float fSample = 0;
    std::vector<std::string> m_sample_lines;
};

}  // namespace kavo
