/*
 * Keeps a widget's size, box, colour and depth, and a shared list of the enabled widgets that is
 * put in drawing order on demand. Setters store the value and set a mark; the work waits for the
 * getters, where `Settle` brings the size up to date, `GetGeometry` refills the quads and
 * `InDrawOrder` sorts. The cached panel is checked against a global epoch, so a single increment
 * makes all widgets look theirs up again. `m_list_index` has to match the widget's slot in the
 * list, because disabling removes by it.
 */
#include "platform/widgets/widget.h"

#include "base/console.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/shader.h"
#include "platform/widgets/panel.h"

namespace kavo::widgets {
namespace {

std::vector<Widget*> g_enabled;
bool g_list_changed = false;
bool g_sorted = true;
uint32_t g_binding_epoch = 1;

// Tuples compare left to right. The panel's id keeps widgets of two equally ranked panels from
// interleaving, and the widget's own id gives equal depths a fixed order.
auto DrawKey(const Widget* widget) {
    const Ref<Panel> panel = widget->GetPanel();
    return std::tuple(panel ? panel->GetRank() : Panel::Rank(), panel ? panel->InstanceId() : 0, widget->Depth(),
                      widget->InstanceId());
}

}  // namespace

// A label's size follows its text. Processing that lazily is invisible to callers, so the getters are const.
int32_t Widget::Width() const {
    const_cast<Widget*>(this)->Settle();
    return m_width;
}

int32_t Widget::Height() const {
    const_cast<Widget*>(this)->Settle();
    return m_height;
}

void Widget::SetSize(int32_t width, int32_t height) {
    Change(m_width, std::max(width, 0));
    Change(m_height, std::max(height, 0));
}

void Widget::SetPivot(Pivot pivot) {
    if (pivot == m_pivot)
        return;
    // A step of 0.5 in the offset on a box 100 wide is 50 local units, or 100 in the parent's at
    // scale 2. Scale goes before rotation, as in the node's own transform.
    const Vector3 shift((PivotOffset(pivot) - PivotOffset(m_pivot)) * LocalSize(), 0);
    Node& node = *GetNode();
    node.SetLocalPosition(node.LocalPosition() + node.LocalRotation() * (shift * node.LocalScale()));
    SetRawPivot(pivot);
}

std::array<Vector3, 4> Widget::WorldCorners() const {
    const Quad quad = MakeQuad(LocalRect(), {}, {});
    std::array<Vector3, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = GetNode()->TransformPoint(quad[i].m_position);
    return corners;
}

Rect Widget::DrawRect() const {
    const Rect box = LocalRect();
    return Rect::FromMinMax(box.Min() + box.Size() * m_draw_region.Min(), box.Min() + box.Size() * m_draw_region.Max());
}

void Widget::SetColor(Color color) {
    // Has to come before the assignment, since `Tint` reads the old colour.
    m_stale |= color.WithAlpha(1) != Tint();
    m_color = color;
}

void Widget::SetDepth(int32_t depth) {
    if (std::exchange(m_depth, depth) != depth)
        InvalidateOrder();
}

Ref<engine::Shader> Widget::GetShader() const {
    const Ref<engine::Material> material = GetMaterial();
    return material ? material->GetShader() : engine::Shader::Find(engine::Shader::kDefault);
}

Ref<Panel> Widget::GetPanel() const {
    if (std::exchange(m_binding_epoch, g_binding_epoch) != g_binding_epoch || !IsActiveAndEnabled() ||
        m_panel.WasDestroyed())
        m_panel = Panel::Of(GetNode());
    return m_panel;
}

void Widget::Refresh() {
    OnParentChanged();
    MarkChanged();
}

const Geometry& Widget::GetGeometry() {
    if (m_stale || IsSourceStale()) {
        Settle();
        m_geometry.Clear();
        Fill(m_geometry);
        m_stale = false;
    }
    return m_geometry;
}

std::span<Widget* const> Widget::InDrawOrder() {
    // Settling a label can enable or disable its emoji widget, which changes the list.
    do {
        g_list_changed = false;
        // An index, not an iterator, because settling may append to the list. This same pass
        // reaches what is appended; a removal moves the last widget into a slot that may be done
        // already, so only `OnDisable` asks for another pass.
        for (size_t i = 0; i < g_enabled.size(); ++i)
            console::Guarded([&] { g_enabled[i]->Settle(); });
    } while (g_list_changed);
    if (std::exchange(g_sorted, true))
        return g_enabled;

    std::vector<std::pair<decltype(DrawKey(nullptr)), Widget*>> keyed;
    keyed.reserve(g_enabled.size());
    for (Widget* widget : g_enabled)
        keyed.emplace_back(DrawKey(widget), widget);
    std::sort(keyed.begin(), keyed.end());
    for (size_t i = 0; i < keyed.size(); ++i) {
        g_enabled[i] = keyed[i].second;
        g_enabled[i]->m_list_index = i;
    }
    return g_enabled;
}

void Widget::OnEnable() {
    m_list_index = g_enabled.size();
    g_enabled.push_back(this);
    OnParentChanged();
}

void Widget::OnDisable() {
    g_enabled[m_list_index] = g_enabled.back();
    g_enabled[m_list_index]->m_list_index = m_list_index;
    g_enabled.pop_back();
    g_list_changed = true;
    InvalidateOrder();
}

void Widget::OnParentChanged() {
    // 0 differs from the global epoch, which starts at 1, so the next `GetPanel` looks again.
    m_binding_epoch = 0;
    InvalidateOrder();
}

void Widget::InvalidateOrder() {
    g_sorted = false;
}

void Widget::InvalidateBindings() {
    ++g_binding_epoch;
    InvalidateOrder();
}

}  // namespace kavo::widgets
