/*
 * Prints the meter's last finished reading with two decimals, which is 0.00 until the first
 * interval ends.
 */
#include "app/debug/show_fps.h"

#include "app/debug/overlay_style.h"
#include "base/number_format.h"

namespace kavo {

void ShowFPS::OnGui() {
    engine::Gui::Label({0, 50, 300, 300}, "FPS:" + FormatNumber(m_meter.Fps(), "f2"),
                       {.m_font_size = 55, .m_color = kOverlayRed});
}

}  // namespace kavo
