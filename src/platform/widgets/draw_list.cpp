/*
 * Collects the geometry of visible widgets into one array of world-space quads and groups
 * neighbours with equal texture and state into calls. A round opens, adds geometries and closes.
 * Additions are compared slot by slot with the previous round, and the close rebuilds the quads
 * and raises the version only when something differs. Lists register themselves in a global table,
 * through which the call names of all of them are gathered.
 */
#include "platform/widgets/draw_list.h"

#include "base/immortal.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/texture.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"

namespace kavo::widgets {
namespace {

constinit Immortal<std::vector<const DrawList*>> g_lists;

void AppendNames(std::span<const DrawCall> calls, std::vector<std::string>& names) {
    for (const DrawCall& call : calls)
        names.push_back(call.m_texture ? call.m_texture->Name() : "Untextured");
}

/// What the widgets of one panel share.
struct PanelState {
    explicit PanelState(Ref<Panel> panel) : m_panel(panel) {
        if (!panel)
            return;
        m_alpha = panel->FinalAlpha();
        m_state = {{}, panel->WorldClip(), panel->SortingLayerId(), panel->SortingOrder()};
    }

    Ref<Panel> m_panel;
    float m_alpha = 1;
    DrawState m_state;
};

}  // namespace

DrawList::DrawList() {
    g_lists->push_back(this);
}

DrawList::~DrawList() {
    std::erase(*g_lists, this);
}

void DrawList::Begin() {
    // Only the counter goes back; the old entries stay, to be compared with the new ones.
    m_added = 0;
}

void DrawList::Add(const Geometry& geometry, const Matrix4& placement, float alpha, const DrawState& state) {
    if (geometry.Quads().empty())
        return;
    if (m_added == m_entries.size())
        m_entries.emplace_back();
    Entry& entry = m_entries[m_added++];
    // The version reveals a geometry that was changed in place, the address one that was exchanged
    // for another.
    if (entry.m_version == geometry.Version() && entry.m_geometry == &geometry && entry.m_alpha == alpha &&
        entry.m_placement == placement && entry.m_state == state)
        return;
    entry = {&geometry, geometry.Version(), placement, alpha, state};
    m_changed = true;
}

void DrawList::End() {
    // The flag covers changed and appended entries, the count those dropped from the end: after a
    // round of 5, adding the first 4 unchanged leaves the flag clear but still needs a rebuild.
    if (!std::exchange(m_changed, false) && m_added == m_entries.size())
        return;
    m_entries.resize(m_added);
    m_quads.clear();
    m_call_count = 0;
    for (const Entry& entry : m_entries)
        Append(entry);
    ++m_version;
}

void DrawList::Append(const Entry& entry) {
    // Taken before the quads are appended: with 10 present, runs of 4 and 2 start at 10 and 14.
    auto first = static_cast<uint32_t>(m_quads.size());
    for (const Geometry::Run& run : entry.m_geometry->Runs()) {
        CallFor(run.m_texture, entry.m_state, first).m_quad_count += run.m_count;
        first += run.m_count;
    }
    for (const Quad& local : entry.m_geometry->Quads()) {
        for (Vertex& vertex : m_quads.emplace_back(local)) {
            vertex.m_position = TransformPoint(entry.m_placement, vertex.m_position);
            vertex.m_color.a *= entry.m_alpha;
        }
    }
}

DrawCall& DrawList::CallFor(Ref<engine::Texture> texture, const DrawState& state, uint32_t first_quad) {
    // Only the last call can be extended; joining an earlier one would change the draw order.
    if (m_call_count > 0) {
        DrawCall& last = m_calls[m_call_count - 1];
        if (last.m_texture == texture && last.m_state == state)
            return last;
    }
    // Calls beyond the count are left from earlier rebuilds and are overwritten before the vector
    // grows.
    if (m_call_count == m_calls.size())
        m_calls.emplace_back();
    return m_calls[m_call_count++] = {texture, state, first_quad, 0};
}

std::vector<std::string> DrawList::ActiveCallNames() {
    std::vector<std::string> names;
    for (const DrawList* list : *g_lists)
        AppendNames(list->Calls(), names);
    return names;
}

std::vector<std::string> DrawList::IdleCallNames() {
    std::vector<std::string> names;
    for (const DrawList* list : *g_lists)
        AppendNames(std::span(list->m_calls).subspan(list->m_call_count), names);
    return names;
}

void AddWidgets(DrawList& list, int32_t culling_mask) {
    // This start state serves widgets without a panel: full alpha, no clip and sorting 0. It is
    // replaced only when the panel changes from one widget to the next.
    PanelState shared(nullptr);
    for (Widget* widget : Widget::InDrawOrder()) {
        const Node& node = *widget->GetNode();
        if (!engine::MaskHasLayer(culling_mask, node.Layer()))
            continue;
        if (const Ref<Panel> panel = widget->GetPanel(); panel != shared.m_panel)
            shared = PanelState(panel);
        const float alpha = shared.m_alpha * widget->Alpha();
        // Written as a negation so that a NaN alpha is skipped too.
        if (!(alpha > 0))
            continue;
        shared.m_state.m_material = widget->GetMaterial();
        list.Add(widget->GetGeometry(), node.LocalToWorld(), alpha, shared.m_state);
    }
}

}  // namespace kavo::widgets
