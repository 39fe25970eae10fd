#pragma once

#include "platform/engine/render/texture.h"

namespace kavo::engine {

/// A rectangle of a texture, for sprite renderers and canvas images.
class Sprite final : public Object {
public:
    Sprite() = default;
    /// The whole texture.
    explicit Sprite(Ref<Texture> texture) : m_texture(texture), m_rect(Rect::FromMinMax({0, 0}, texture->Size())) {}

    void Fields(auto&& field) {
        field("texture", m_texture);
        field("rect", m_rect);
        field("pivot", m_pivot);
        field("border", m_border);
        field("pixels_per_unit", m_pixels_per_unit);
    }

    /// In texture coordinates.
    Rect UvRect() const {
        const Vector2 size = m_texture ? m_texture->Size() : Vector2(1);
        return Rect::FromMinMax(m_rect.Min() / size, m_rect.Max() / size);
    }
    /// In world units around the pivot.
    Rect LocalRect() const {
        const Vector2 size = m_rect.Size() / m_pixels_per_unit;
        return Rect::FromMinMax(-m_pivot * size, (1.0f - m_pivot) * size);
    }

    Ref<Texture> m_texture;
    /// In pixels from the bottom left.
    Rect m_rect;
    Vector2 m_pivot{0.5f};
    /// Left, bottom, right and top, in pixels.
    Vector4 m_border{0};
    float m_pixels_per_unit = 100;
};

}  // namespace kavo::engine
