#pragma once

#include <vector>

#include "platform/engine/listed.h"
#include "platform/widgets/fwd.h"

namespace kavo::canvas {

class Graphic;

/// The root of a tree of graphics, which are drawn in the order of the hierarchy. A canvas lies in the world like any
/// node; with a camera it keeps itself in front of that camera and as large as its view.
class Canvas final : public engine::Listed<Canvas> {
public:
    /// The camera that touches on this canvas are seen through: its own, that of a canvas above, or the main one.
    Ref<engine::Camera> EventCamera() const;

    void OnListedEnable() override;
    void OnLateUpdate() override { FitToCamera(); }

    int32_t m_sorting_layer = 0;
    int32_t m_sorting_order = 0;
    Ref<engine::Camera> m_camera;
    float m_plane_distance = 100;
    /// The view's height in canvas units; 0 makes a unit one pixel.
    float m_reference_height = 0;

private:
    void FitToCamera();
};

struct PlacedGraphic {
    Ref<Graphic> m_graphic;
    Ref<Canvas> m_canvas;
};

/// The active, enabled graphics of all canvases, back to front. The next call overwrites the list.
const std::vector<PlacedGraphic>& GraphicsInDrawOrder();

/// Adds the visible graphics on the layers of a camera's mask.
void AddGraphics(widgets::DrawList& list, int32_t culling_mask);

}  // namespace kavo::canvas
