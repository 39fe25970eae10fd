/*
 * Declares two graphics that differ in their source: one draws a sprite with a draw type and fill,
 * the other a whole texture. Their setters go through Change, so an equal value causes no rebuild,
 * and the base class calls Fill when the geometry is out of date.
 */
#pragma once

#include "platform/canvas/graphic.h"
#include "platform/widgets/image.h"

/// The graphics that show a picture. Without one they are plain colour.
namespace kavo::canvas {

class Image final : public Graphic {
public:
    Ref<engine::Sprite> GetSprite() const { return m_sprite; }
    void SetSprite(Ref<engine::Sprite> sprite) { Change(m_sprite, sprite); }
    widgets::DrawType GetDrawType() const { return m_type; }
    void SetDrawType(widgets::DrawType type) { Change(m_type, type); }
    float FillAmount() const { return m_fill_amount; }
    // Clamped before the comparison, so going from 1 to 1.5 counts as no change.
    void SetFillAmount(float amount) { Change(m_fill_amount, Clamp01(amount)); }

    float PreferredWidth() const override { return Source().m_size.x; }
    float PreferredHeight() const override { return Source().m_size.y; }
    bool IsHit(Vector2 point) const override;

    /// A pointer hits only where the picture's alpha is at least this.
    float m_alpha_hit_threshold = 0;

private:
    friend struct TemplateFields;

    widgets::ImageSource Source() const;
    void Fill(widgets::Geometry& geometry, const Rect& rect) override;
    uint64_t SourceVersion() const override;

    Ref<engine::Sprite> m_sprite;
    widgets::DrawType m_type = widgets::DrawType::Simple;
    widgets::FillDirection m_fill_direction = widgets::FillDirection::Horizontal;
    float m_fill_amount = 1;
};

// Keeps the base class's hit test by rectangle and its preferred size of 0, so a ContentSizeFitter
// with both directions on would shrink it to nothing.
class RawImage final : public Graphic {
public:
    Ref<engine::Texture> GetTexture() const { return m_texture; }
    void SetTexture(Ref<engine::Texture> texture) { Change(m_texture, texture); }

private:
    friend struct TemplateFields;

    void Fill(widgets::Geometry& geometry, const Rect& rect) override;

    Ref<engine::Texture> m_texture;
};

}  // namespace kavo::canvas
