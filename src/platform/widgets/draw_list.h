#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/widgets/geometry.h"

namespace kavo::widgets {

/// How quads are drawn, apart from their texture.
struct DrawState {
    bool operator==(const DrawState&) const = default;

    /// Empty for the default: unlit, tinted and blended.
    Ref<engine::Material> m_material;
    /// In world x and y.
    std::optional<Rect> m_clip;
    /// For placing the call among the camera's renderers.
    int32_t m_sorting_layer = 0;
    int32_t m_sorting_order = 0;
};

/// Consecutive quads of a draw list that can be drawn at once.
struct DrawCall {
    /// Empty for plain colour.
    Ref<engine::Texture> m_texture;
    DrawState m_state;
    uint32_t m_first_quad = 0;
    uint32_t m_quad_count = 0;
};

/// What one camera shows of the user interface, as world-space quads in draw order. It needs no display: the
/// presenter keeps one for each camera, fills it every frame, uploads the quads when the version has changed and
/// issues the calls.
///
///     list.Begin();
///     widgets::AddWidgets(list, culling_mask);
///     list.End();
class DrawList {
public:
    DrawList();
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    void Begin();
    /// `geometry` and `placement` must stay as they are until `End`.
    void Add(const Geometry& geometry, const Matrix4& placement, float alpha, const DrawState& state);
    /// Rebuilds the quads and calls, unless all that was added is as it was the last time.
    void End();

    std::span<const Quad> Quads() const { return m_quads; }
    std::span<const DrawCall> Calls() const { return std::span(m_calls).first(m_call_count); }
    uint32_t Version() const { return m_version; }

    /// The calls of all lists, named for their textures: those in use, and those kept for reuse.
    static std::vector<std::string> ActiveCallNames();
    static std::vector<std::string> IdleCallNames();

private:
    struct Entry {
        const Geometry* m_geometry = nullptr;
        uint64_t m_version = 0;
        Matrix4 m_placement{1};
        float m_alpha = 1;
        DrawState m_state;
    };

    void Append(const Entry& entry);
    DrawCall& CallFor(Ref<engine::Texture> texture, const DrawState& state, uint32_t first_quad);

    std::vector<Entry> m_entries;
    size_t m_added = 0;
    bool m_changed = false;

    std::vector<Quad> m_quads;
    std::vector<DrawCall> m_calls;
    size_t m_call_count = 0;
    uint32_t m_version = 0;
};

/// Adds the visible widgets on the layers of a camera's mask, by panel sorting, panel depth and widget depth.
void AddWidgets(DrawList& list, int32_t culling_mask);

}  // namespace kavo::widgets
