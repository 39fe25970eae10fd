#include "platform/widgets/panel.h"

#include "platform/widgets/event_camera.h"
#include "platform/widgets/root.h"
#include "platform/widgets/widget.h"

namespace kavo::widgets {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

}  // namespace

Ref<Panel> Panel::Of(Ref<Node> node) {
    return node ? node->GetComponentInParent<Panel>(Search::WithInactive) : nullptr;
}

void Panel::SetDepth(int32_t depth) {
    m_depth = depth;
    Widget::InvalidateOrder();
}

void Panel::SetSortingLayerId(int32_t id) {
    m_sorting_layer = id;
    Widget::InvalidateOrder();
}

void Panel::SetSortingOrder(int32_t order) {
    m_sorting_order = order;
    Widget::InvalidateOrder();
}

float Panel::FinalAlpha() const {
    if (!IsEnabled())
        return 0;
    const Ref<Panel> parent = ParentPanel();
    return parent ? m_alpha * parent->FinalAlpha() : m_alpha;
}

Vector4 Panel::FinalClipRegion() const {
    if (m_clipping == Clipping::None)
        return {m_clip_offset, EventCamera::ScreenSize() * Root::UnitsPerPixel(GetNode())};
    return m_clip_region + Vector4(m_clip_offset, 0, 0);
}

Rect Panel::FinalClipRect() const {
    const Vector4 region = FinalClipRegion();
    return {region.x - region.z / 2, region.y - region.w / 2, region.z, region.w};
}

void Panel::SetRect(float left, float bottom, float width, float height) {
    m_clip_region = {left + width / 2, bottom + height / 2, width, height};
}

void Panel::Scroll(Vector3 local_delta) {
    GetNode()->SetLocalPosition(GetNode()->LocalPosition() + local_delta);
    m_clip_offset -= Vector2(local_delta);
}

std::optional<Rect> Panel::WorldClip() const {
    const Ref<Panel> parent = ParentPanel();
    const std::optional<Rect> outer = parent ? parent->WorldClip() : std::nullopt;
    if (m_clipping == Clipping::None)
        return outer;
    const Rect local = FinalClipRect();
    const Vector2 a = GetNode()->TransformPoint({local.Min(), 0});
    const Vector2 b = GetNode()->TransformPoint({local.Max(), 0});
    const Rect own = Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
    return outer ? Intersection(own, *outer) : own;
}

bool Panel::IsVisible(Vector3 world_point) const {
    const std::optional<Rect> clip = WorldClip();
    return !clip || clip->Contains(world_point);
}

void Panel::Refresh() {
    RebuildDrawCalls();
    for (const Ref<Widget> widget : GetNode()->GetComponentsInChildren<Widget>())
        widget->GetGeometry();
}

void Panel::RebuildDrawCalls() {
    for (const Ref<Widget> widget : GetNode()->GetComponentsInChildren<Widget>())
        widget->Refresh();
}

void Panel::OnCreate() {
    Widget::InvalidateBindings();
}

void Panel::OnDestroy() {
    Widget::InvalidateBindings();
}

}  // namespace kavo::widgets
