#include "platform/canvas/canvas.h"

#include "platform/canvas/graphic.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/engine/render/camera.h"
#include "platform/widgets/draw_list.h"

namespace kavo::canvas {
namespace {

void Collect(const Node& node, Ref<Canvas> canvas, std::vector<PlacedGraphic>& graphics) {
    if (const Ref<Graphic> graphic = node.GetComponent<Graphic>(); graphic && graphic->IsEnabled())
        graphics.push_back({graphic, canvas});
    for (int32_t i = 0; i < node.ChildCount(); ++i)
        if (const Node& child = *node.Child(i); child.ActiveInHierarchy() && !child.GetComponent<Canvas>())
            Collect(child, canvas, graphics);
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
    const Vector2 pixels = glm::max(m_camera->PixelRect().Size(), 1.0f);
    const Vector2 size = m_reference_height > 0 ? pixels * m_reference_height / pixels.y : pixels;
    const Ref<Node> node = GetNode();
    node->GetOrAddComponent<RectTransform>()->SetSize(size);

    const Vector3 center = m_camera->ViewportToWorldPoint({0.5f, 0.5f, m_plane_distance});
    const float half_height = glm::distance(center, m_camera->ViewportToWorldPoint({0.5f, 1, m_plane_distance}));
    const float outer_scale = node->Parent() ? node->Parent()->LossyScale().y : 1;
    node->SetPosition(center);
    node->SetRotation(m_camera->GetNode()->Rotation());
    if (outer_scale != 0)
        node->SetLocalScale(Vector3(2 * half_height / size.y / outer_scale));
}

const std::vector<PlacedGraphic>& GraphicsInDrawOrder() {
    static std::vector<Ref<Canvas>> canvases;
    static std::vector<PlacedGraphic> graphics;
    canvases = Canvas::AllEnabled();
    std::ranges::sort(canvases, {}, [](Ref<Canvas> canvas) {
        return std::tuple(canvas->m_sorting_layer, canvas->m_sorting_order, canvas->InstanceId());
    });
    graphics.clear();
    for (const Ref<Canvas> canvas : canvases)
        Collect(*canvas->GetNode(), canvas, graphics);
    return graphics;
}

void AddGraphics(widgets::DrawList& list, int32_t culling_mask) {
    for (const auto& [graphic, canvas] : GraphicsInDrawOrder()) {
        const Node& node = *graphic->GetNode();
        if (engine::MaskHasLayer(culling_mask, node.Layer()) && graphic->FadeAlpha() > 0)
            list.Add(graphic->GetGeometry(), node.LocalToWorld(), graphic->FadeAlpha(),
                     {graphic->GetMaterial(), ClipOf(node), canvas->m_sorting_layer, canvas->m_sorting_order});
    }
}

}  // namespace kavo::canvas
