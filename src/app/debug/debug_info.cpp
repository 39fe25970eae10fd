/*
 * Draws a column of red labels, one for each distinct name among the idle draw calls that no
 * active call bears too.
 */
#include "app/debug/debug_info.h"

#include <set>

#include "app/debug/overlay_style.h"
#include "core/config/const.h"
#include "platform/engine/device.h"
#include "platform/widgets/draw_list.h"

namespace kavo {

void DebugInfo::OnCreate() {
    if (Const::State().IS_RELEASE)
        DestroyNow(Ref(this));
}

void DebugInfo::OnGui() {
    constexpr int32_t kLinePitch = 45;
    const std::vector<std::string> active = widgets::DrawList::ActiveCallNames();
    // Starting with the active names lets one insert reject both those and repeats.
    std::set<std::string> seen(active.begin(), active.end());
    int32_t y = engine::Screen::Height() * 3 / 20;
    for (const std::string& name : widgets::DrawList::IdleCallNames()) {
        // On a screen 1080 high, 162 + 45 puts the first row at 207.
        y += kLinePitch;
        if (seen.insert(name).second)
            engine::Gui::Label({100, static_cast<float>(y), 100, 40}, name, {.m_color = kOverlayRed});
    }
}

}  // namespace kavo
