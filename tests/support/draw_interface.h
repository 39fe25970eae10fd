#pragma once

#include "platform/canvas/canvas.h"
#include "platform/widgets/draw_list.h"

namespace kavo::test {

/// Builds the quads of every widget and graphic, as the presenter would and a headless frame does not.
inline void DrawInterface() {
    constexpr int32_t kAllLayers = -1;
    widgets::DrawList list;
    list.Begin();
    widgets::AddWidgets(list, kAllLayers);
    canvas::AddGraphics(list, kAllLayers);
    list.End();
}

}  // namespace kavo::test
