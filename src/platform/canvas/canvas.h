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
    /// Whether its graphics can be hit: they cannot while its raycaster is switched off.
    bool TakesPointers() const;
    /// Whether it is drawn by its own sorting rather than in its place within the canvas above.
    bool SortsByItself() const;

    void OnListedEnable() override;
    void OnLateUpdate() override { FitToCamera(); }

    int32_t m_sorting_layer = 0;
    int32_t m_sorting_order = 0;
    /// For a canvas inside another: off, it draws in its place in the outer canvas's hierarchy and its own sorting
    /// counts for nothing.
    bool m_override_sorting = true;
    Ref<engine::Camera> m_camera;
    float m_plane_distance = 100;
    /// The view's height in canvas units; 0 makes a unit one pixel.
    float m_reference_height = 0;

private:
    void FitToCamera();
};

/// Lets pointers hit the graphics of the canvas on its node. A canvas without one is hit all the same; switching
/// it off makes the canvas's graphics let pointers through.
class GraphicRaycaster final : public engine::Component {};

/// Fades its node and everything below it, and can let pointers through them. Groups inside groups multiply.
class CanvasGroup final : public engine::Component {
public:
    float m_alpha = 1;
    /// Off, the graphics below take no pointers, so that what lies behind them does.
    bool m_blocks_raycasts = true;
};

/// Lays its node's children out in cells, left to right and then downwards from the top left of its rectangle, each
/// child's pivot in the middle of its cell. A child that is inactive or flattened to nothing takes no cell. Components
/// that would move such children about leave them in place.
class GridLayoutGroup final : public engine::Component {
public:
    /// Now, instead of after this frame's updates.
    void Arrange();

    void OnLateUpdate() override { Arrange(); }

    Vector2 m_cell_size{100};
    Vector2 m_spacing{0};
    /// Cells in a row; 0 puts all in one row.
    int32_t m_columns = 0;
};

struct PlacedGraphic {
    Ref<Graphic> m_graphic;
    Ref<Canvas> m_canvas;
    /// Of the canvas groups above it.
    float m_group_alpha = 1;
    bool m_blocks = true;
};

/// The active, enabled graphics of all canvases, back to front. The next call overwrites the list.
const std::vector<PlacedGraphic>& GraphicsInDrawOrder();

/// Adds the visible graphics on the layers of a camera's mask.
void AddGraphics(widgets::DrawList& list, int32_t culling_mask);

}  // namespace kavo::canvas
