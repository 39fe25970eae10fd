#pragma once

#include <array>
#include <span>

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"
#include "platform/widgets/geometry.h"
#include "platform/widgets/pivot.h"

namespace kavo::widgets {

/// A rectangle of the user interface with a size in UI units, a colour and a depth within its panel. The plain widget
/// draws nothing, but counts in bounds.
class Widget : public engine::Component {
public:
    int32_t Width() const;
    int32_t Height() const;
    Vector2 LocalSize() const { return {Width(), Height()}; }
    /// Sizes are never negative.
    void SetSize(int32_t width, int32_t height);
    void SetWidth(int32_t width) { SetSize(width, m_height); }
    void SetHeight(int32_t height) { SetSize(m_width, height); }
    /// Takes the natural size of what it shows.
    virtual void MakePixelPerfect() {}

    Pivot GetPivot() const { return m_pivot; }
    /// Moves the node so that the box stays where it is.
    void SetPivot(Pivot pivot);
    /// Leaves the node where it is, so the box moves.
    void SetRawPivot(Pivot pivot) { Change(m_pivot, pivot); }

    /// The box in the node's space.
    Rect LocalRect() const { return RectAround(PivotOffset(m_pivot), LocalSize()); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    int32_t Depth() const { return m_depth; }
    void SetDepth(int32_t depth);

    /// The widget's own material, else that of its atlas; empty for the default.
    Ref<engine::Material> GetMaterial() const { return m_material ? m_material : SourceMaterial(); }
    Ref<engine::Material> OwnMaterial() const { return m_material; }
    void SetMaterial(Ref<engine::Material> material) { m_material = material; }
    /// The material's shader, else the default one.
    Ref<engine::Shader> GetShader() const;
    virtual Ref<engine::Texture> MainTexture() const { return {}; }
    /// Left, bottom, right and top, in pixels of the image.
    virtual Vector4 Border() const { return Vector4(0); }

    /// The part of the box that is drawn, in fractions of it. Bars shrink with this and keep their size.
    Rect DrawRegion() const { return m_draw_region; }
    void SetDrawRegion(Rect region) { Change(m_draw_region, region); }

    /// The nearest panel at or above the node.
    Ref<Panel> GetPanel() const;
    /// Binds to the panel and builds the geometry again, as enabling does.
    void Refresh();
    /// Built only after a change. The widget's alpha is not in it, so fading costs no rebuild.
    const Geometry& GetGeometry();

    /// The active, enabled widgets, back to front. Enabling or disabling a widget invalidates the span.
    static std::span<Widget* const> InDrawOrder();

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

protected:
    /// Adds quads in the node's space.
    virtual void Fill(Geometry& /*geometry*/) {}
    /// Brings the size in line with pending changes.
    virtual void Settle() {}
    /// True when an atlas or the glyphs have changed since the last `Fill`.
    virtual bool IsSourceStale() const { return false; }
    virtual Ref<engine::Material> SourceMaterial() const { return {}; }
    virtual void MarkChanged() { m_stale = true; }

    template <class T>
    void Change(T& member, std::type_identity_t<T> value) {
        if (member == value)
            return;
        member = std::move(value);
        MarkChanged();
    }

    /// The colour of the vertices.
    Color Tint() const { return m_color.WithAlpha(1); }
    /// The draw region in the node's space.
    Rect DrawRect() const;

    int32_t m_width = 100;
    int32_t m_height = 100;

private:
    friend class Panel;
    friend struct TemplateFields;

    static void InvalidateOrder();
    static void InvalidateBindings();

    Pivot m_pivot = Pivot::Center;
    Color m_color = kWhite;
    int32_t m_depth = 0;
    Ref<engine::Material> m_material;
    Rect m_draw_region{0, 0, 1, 1};

    Geometry m_geometry;
    bool m_stale = true;
    size_t m_list_index = 0;
    mutable Ref<Panel> m_panel;
    mutable uint32_t m_binding_epoch = 0;
};

}  // namespace kavo::widgets
