/*
 * Gathers the graphics of the enabled canvases in drawing order, fits canvases to their cameras
 * and lays out grids. GraphicsInDrawOrder sorts the canvases that sort by themselves and walks the
 * nodes of each, parents first, carrying the alpha and raycast blocking of the groups down to each
 * graphic. AddGraphics passes on those that the layer mask and the alpha let through.
 */
#include "platform/canvas/canvas.h"

#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/engine/render/camera.h"
#include "platform/widgets/draw_list.h"

namespace kavo::canvas {
namespace {

struct Inherited {
    float m_alpha = 1;
    bool m_blocks = true;
};

// Alphas multiply, so groups of 0.5 and 0.5 give 0.25, and a single group that does not block
// raycasts turns blocking off for everything below it.
Inherited Through(const Node& node, Inherited from) {
    for (const Ref<CanvasGroup> group : node.GetComponents<CanvasGroup>())
        if (group->IsEnabled())
            from = {from.m_alpha * group->m_alpha, from.m_blocks && group->m_blocks_raycasts};
    return from;
}

/// A nested canvas that sorts itself is collected on its own.
bool IsSorted(const Node& node) {
    // A disabled nested canvas counts as well, which keeps its subtree from being drawn as part of
    // the outer canvas.
    const Ref<Canvas> canvas = node.GetComponent<Canvas>();
    return canvas && (!canvas->IsEnabled() || canvas->SortsByItself());
}

void Collect(const Node& node, Ref<Canvas> canvas, Inherited inherited, std::vector<PlacedGraphic>& graphics) {
    inherited = Through(node, inherited);
    // The node goes in before its children, so children come later in the drawing order than their
    // parent.
    if (const Ref<Graphic> graphic = node.GetComponent<Graphic>(); graphic && graphic->IsEnabled())
        graphics.push_back({graphic, canvas, inherited.m_alpha, inherited.m_blocks});
    for (int32_t i = 0; i < node.ChildCount(); ++i)
        if (const Node& child = *node.Child(i); child.ActiveInHierarchy() && !IsSorted(child))
            Collect(child, canvas, inherited, graphics);
}

/// What the groups above the node give it.
Inherited Above(const Node& node) {
    Inherited inherited;
    // Starts at the parent because Collect applies the groups on the node itself; starting at the
    // node would count their alpha twice.
    for (Ref<Node> parent = node.Parent(); parent; parent = parent->Parent()) {
        const Inherited own = Through(*parent, {});
        inherited = {inherited.m_alpha * own.m_alpha, inherited.m_blocks && own.m_blocks};
    }
    return inherited;
}

std::optional<Rect> ClipOf(const Node& node) {
    const Ref<RectMask> mask = node.GetComponentInParent<RectMask>();
    return mask && mask->IsEnabled() ? std::optional(mask->WorldRect()) : std::nullopt;
}

}  // namespace

Ref<engine::Camera> Canvas::EventCamera() const {
    if (m_camera)
        return m_camera;
    const Ref<Node> parent = GetNode()->Parent();
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->EventCamera() : engine::Camera::Main();
}

void Canvas::OnListedEnable() {
    FitToCamera();
}

void Canvas::FitToCamera() {
    if (!m_camera)
        return;
    // At least one pixel each way, since the height is divided by below.
    const Vector2 pixels = glm::max(m_camera->PixelRect().Size(), 1.0f);
    // A view of 1920 by 1080 with a reference height of 720 gives a canvas of 1280 by 720; without
    // a reference height the size is that of the view in pixels.
    const Vector2 size = m_reference_height > 0 ? pixels * m_reference_height / pixels.y : pixels;
    const Ref<Node> node = GetNode();
    node->GetOrAddComponent<RectTransform>()->SetSize(size);

    const Vector3 center = m_camera->ViewportToWorldPoint({0.5f, 0.5f, m_plane_distance});
    // Half the height that the camera sees at the plane distance, in world units.
    const float half_height = glm::distance(center, m_camera->ViewportToWorldPoint({0.5f, 1, m_plane_distance}));
    const float outer_scale = node->Parent() ? node->Parent()->LossyScale().y : 1;
    // A camera below the canvas moves with it, so following it would run away; the canvas stays in its view instead.
    if (!m_camera->GetNode()->IsChildOf(node)) {
        node->SetPosition(center);
        node->SetRotation(m_camera->GetNode()->Rotation());
    }
    // Makes the canvas height fill the view and cancels the scale of the parent: a half height of
    // 5, a size of 720 and an outer scale of 1 give 10 / 720, about 0.0139. An outer scale of 0
    // cannot be cancelled, so the local scale then stays as it is.
    if (outer_scale != 0)
        node->SetLocalScale(Vector3(2 * half_height / size.y / outer_scale));
}

bool Canvas::TakesPointers() const {
    const Ref<GraphicRaycaster> raycaster = GetComponent<GraphicRaycaster>();
    return !raycaster || raycaster->IsEnabled();
}

bool Canvas::SortsByItself() const {
    if (m_override_sorting)
        return true;
    const Ref<Node> parent = GetNode()->Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

// The result is a static list that the next call refills, so a caller must not hold the reference
// across another call.
const std::vector<PlacedGraphic>& GraphicsInDrawOrder() {
    static std::vector<Ref<Canvas>> canvases;
    static std::vector<PlacedGraphic> graphics;
    canvases.clear();
    for (const Ref<Canvas> canvas : Canvas::AllEnabled())
        if (canvas->SortsByItself())
            canvases.push_back(canvas);
    // The instance id settles ties between equal layers and orders; the sort is not stable, so
    // without it their order would not be fixed.
    std::ranges::sort(canvases, {}, [](Ref<Canvas> canvas) {
        return std::tuple(canvas->m_sorting_layer, canvas->m_sorting_order, canvas->InstanceId());
    });
    graphics.clear();
    for (const Ref<Canvas> canvas : canvases)
        Collect(*canvas->GetNode(), canvas, Above(*canvas->GetNode()), graphics);
    return graphics;
}

void GridLayoutGroup::Arrange() {
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    const Rect area = rect ? rect->GetRect() : Rect();
    const Vector2 top_left(area.x, area.y + area.height);
    const Vector2 step = m_cell_size + m_spacing;
    int32_t cell = 0;
    for (const Ref<Node> child : GetNode()->Children()) {
        const Vector3 scale = child->LocalScale();
        // A skipped child takes no cell, so the following children close the gap.
        if (!child->ActiveSelf() || scale.x == 0 || scale.y == 0)
            continue;
        // With 3 columns, cell 4 lands in column 1 and row 1. For cells of 100 by 50 and a spacing
        // of 10 its centre is 160 to the right of the top left corner and 85 below it. Without a
        // column count all children share one row.
        const int32_t column = m_columns > 0 ? cell % m_columns : cell;
        const int32_t row = m_columns > 0 ? cell / m_columns : 0;
        const Vector2 place = top_left + Vector2(static_cast<float>(column) * step.x + m_cell_size.x / 2,
                                                 -(static_cast<float>(row) * step.y + m_cell_size.y / 2));
        child->SetLocalPosition(Vector3(place, child->LocalPosition().z));
        ++cell;
    }
}

void AddGraphics(widgets::DrawList& list, int32_t culling_mask) {
    for (const PlacedGraphic& placed : GraphicsInDrawOrder()) {
        const Ref<Graphic> graphic = placed.m_graphic;
        const Ref<Canvas> canvas = placed.m_canvas;
        const Node& node = *graphic->GetNode();
        const float alpha = graphic->FadeAlpha() * placed.m_group_alpha;
        if (engine::MaskHasLayer(culling_mask, node.Layer()) && alpha > 0)
            list.Add(graphic->GetGeometry(), node.LocalToWorld(), alpha,
                     {graphic->GetMaterial(), ClipOf(node), canvas->m_sorting_layer, canvas->m_sorting_order});
    }
}

}  // namespace kavo::canvas
