#pragma once

#include <optional>
#include <tuple>

#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"

namespace kavo::widgets {

KAVO_ENUM(Clipping, None, Soft);

/// Groups the widgets below it: they are drawn together, and its alpha and clipping reach them and nested panels.
class Panel final : public engine::Component {
public:
    /// Sorting layer, sorting order and depth: the greater is in front.
    using Rank = std::tuple<int32_t, int32_t, int32_t>;

    /// The nearest panel at or above the node, active or not.
    static Ref<Panel> Of(Ref<Node> node);
    Ref<Panel> ParentPanel() const { return Of(GetNode()->Parent()); }

    int32_t Depth() const { return m_depth; }
    void SetDepth(int32_t depth);
    int32_t SortingLayerId() const { return m_sorting_layer; }
    void SetSortingLayerId(int32_t id);
    int32_t SortingOrder() const { return m_sorting_order; }
    void SetSortingOrder(int32_t order);
    Rank GetRank() const { return {m_sorting_layer, m_sorting_order, m_depth}; }

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    /// Times the alphas of the panels above; 0 while one of them is disabled.
    float FinalAlpha() const;

    Clipping GetClipping() const { return m_clipping; }
    void SetClipping(Clipping clipping) { m_clipping = clipping; }
    /// Regions are (centre x, centre y, width, height) in the node's space.
    Vector4 BaseClipRegion() const { return m_clip_region; }
    void SetBaseClipRegion(Vector4 region) { m_clip_region = region; }
    Vector2 ClipOffset() const { return m_clip_offset; }
    void SetClipOffset(Vector2 offset) { m_clip_offset = offset; }
    /// With the clip offset. A panel that does not clip is as large as the screen.
    Vector4 FinalClipRegion() const;
    Rect FinalClipRect() const;
    float Width() const { return FinalClipRegion().z; }
    float Height() const { return FinalClipRegion().w; }
    /// Sets the base region by its bottom left corner and size.
    void SetRect(float left, float bottom, float width, float height);
    /// Moves the node and, the opposite way, the clip offset: the content slides and the clip rectangle stays.
    void Scroll(Vector3 local_delta);

    /// What this panel and those above leave visible, in world x and y; nothing when none of them clips.
    std::optional<Rect> WorldClip() const;
    bool IsVisible(Vector3 world_point) const;

    /// Has every widget below build its geometry again, now.
    void Refresh();
    /// The same at the next drawing.
    void RebuildDrawCalls();

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend struct TemplateFields;

    int32_t m_depth = 0;
    int32_t m_sorting_layer = 0;
    int32_t m_sorting_order = 0;
    float m_alpha = 1;
    Clipping m_clipping = Clipping::None;
    Vector4 m_clip_region{0, 0, 300, 200};
    Vector2 m_clip_offset{0};
};

}  // namespace kavo::widgets
