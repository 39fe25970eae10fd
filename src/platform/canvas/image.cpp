/*
 * Turns a sprite or a bare texture into the image source from which the geometry is built, and
 * refines hit testing by the picture's alpha.
 */
#include "platform/canvas/image.h"

#include "base/arithmetic.h"
#include "platform/engine/render/sprite.h"

namespace kavo::canvas {

widgets::ImageSource Image::Source() const {
    if (!m_sprite)
        return {};
    return {m_sprite->m_texture, m_sprite->UvRect(), m_sprite->m_rect.Size(), m_sprite->m_border};
}

bool Image::IsHit(Vector2 point) const {
    if (!Graphic::IsHit(point))
        return false;
    if (m_alpha_hit_threshold <= 0 || !m_sprite || !m_sprite->m_texture)
        return true;
    const Rect rect = GetRectTransform()->GetRect();
    // Scales the point from the rectangle to the sprite's pixels: 50 units into a rectangle 200
    // wide, a sprite 64 wide is read 16 pixels from its left edge.
    const Vector2 pixel = m_sprite->m_rect.Min() + m_sprite->m_rect.Size() * (point - rect.Min()) / rect.Size();
    return m_sprite->m_texture->GetPixel(FloorToInt(pixel.x), FloorToInt(pixel.y)).a >= m_alpha_hit_threshold;
}

void Image::Fill(widgets::Geometry& geometry, const Rect& rect) {
    widgets::AddImage(geometry, Source(), {m_type, m_fill_direction, m_fill_amount}, rect, GetColor());
}

uint64_t Image::SourceVersion() const {
    // Notices another texture put into the same sprite, which SetSprite would not see.
    return m_sprite ? m_sprite->m_texture.Id() : 0;
}

void RawImage::Fill(widgets::Geometry& geometry, const Rect& rect) {
    widgets::AddImage(geometry, widgets::ImageSource::Whole(m_texture), {}, rect, GetColor());
}

}  // namespace kavo::canvas
