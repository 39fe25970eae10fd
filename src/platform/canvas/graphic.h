#pragma once

#include "platform/canvas/rect_transform.h"
#include "platform/widgets/geometry.h"
#include "platform/widgets/placed_text.h"

namespace kavo::canvas {

/// Something that a canvas draws into its node's rectangle. A node has one at most.
class Graphic : public engine::Component {
public:
    /// The node's, which is added when it has none.
    Ref<RectTransform> GetRectTransform() const { return GetNode()->GetOrAddComponent<RectTransform>(); }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Change(m_color, color); }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }
    /// Empty for the default one.
    Ref<engine::Material> GetMaterial() const { return m_material; }
    void SetMaterial(Ref<engine::Material> material) { m_material = material; }

    /// A second alpha, by which the colour's is multiplied.
    float FadeAlpha() const { return m_fade_alpha; }
    /// Takes the fade alpha there in unscaled time, replacing a fade that is under way.
    void CrossFadeAlpha(float alpha, float duration);

    /// The size that the content asks for.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    /// Whether a pointer at that point of the node's space is on the graphic.
    virtual bool IsHit(Vector2 point) const;

    /// With the node's mesh effects applied. Built only after a change.
    const widgets::Geometry& GetGeometry();
    void MarkChanged() { m_stale = true; }

    void OnCreate() override { GetRectTransform(); }
    void OnDisable() override { CrossFadeAlpha(m_fade_target, 0); }

    bool m_raycast_target = true;

protected:
    virtual void Fill(widgets::Geometry& geometry, const Rect& rect) = 0;
    /// Changes when an asset that it shows has changed or gone.
    virtual uint64_t SourceVersion() const { return 0; }

    template <class T>
    void Change(T& member, std::type_identity_t<T> value) {
        m_stale |= member != value;
        member = std::move(value);
    }

private:
    friend struct TemplateFields;

    Routine Fade(float duration);

    Color m_color = kWhite;
    Ref<engine::Material> m_material;
    float m_fade_alpha = 1;
    float m_fade_target = 1;
    RoutineHandle m_fade;

    widgets::Geometry m_geometry;
    Rect m_filled_rect;
    uint64_t m_filled_version = 0;
    bool m_stale = true;
};

/// Rewrites the vertices of its node's graphic whenever they are built. Effects apply in the order of the components.
class MeshEffect : public engine::Component {
public:
    virtual void ModifyMesh(widgets::Geometry& geometry) = 0;
    /// For after a change of the effect's settings.
    void MarkChanged() const;

    void OnEnable() override { MarkChanged(); }
    void OnDisable() override { MarkChanged(); }
};

/// Copies of the graphic behind it, moved by the distance, in one colour.
class Backdrop : public MeshEffect {
public:
    void ModifyMesh(widgets::Geometry& geometry) override;

    Color m_color = kBlack;
    Vector2 m_distance{1};

protected:
    explicit Backdrop(widgets::TextEffect effect, Color color, Vector2 distance)
        : m_color(color), m_distance(distance), m_effect(effect) {}

private:
    widgets::TextEffect m_effect;
};

/// One copy moved by the distance: by default below and to the right.
class Shadow final : public Backdrop {
public:
    Shadow() : Backdrop(widgets::TextEffect::Shadow, kBlack.WithAlpha(0.5f), {1, -1}) {}
    void ModifyMesh(widgets::Geometry& geometry) override { geometry.AddBackdrop({&m_distance, 1}, m_color); }
};

/// Four copies on the diagonals.
class Outline final : public Backdrop {
public:
    Outline() : Backdrop(widgets::TextEffect::Outline, kBlack.WithAlpha(0.5f), {1, -1}) {}
};

/// Eight copies of the graphic around it.
class Outline8 final : public Backdrop {
public:
    Outline8() : Backdrop(widgets::TextEffect::Outline8, kBlack, Vector2(1)) {}
};

}  // namespace kavo::canvas
