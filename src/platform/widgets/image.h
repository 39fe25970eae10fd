#pragma once

#include "base/enum_names.h"
#include "platform/widgets/geometry.h"

/// The ways in which a piece of a texture covers a box.
namespace kavo::widgets {

/// `Advanced` and `Focus` draw as `Sliced`.
KAVO_ENUM(DrawType, Simple, Sliced, Tiled, Filled, Advanced, Focus = 6);
/// Bars fill rightwards and upwards. Radial fills turn clockwise: about the bottom left corner, the middle of the
/// bottom edge, or the centre (starting at the top).
KAVO_ENUM(FillDirection, Horizontal, Vertical, Radial90, Radial180, Radial360);

struct ImageSource {
    /// All of a texture; plain colour when there is none.
    static ImageSource Whole(Ref<engine::Texture> texture);

    Ref<engine::Texture> m_texture;
    Rect m_uv{0, 0, 1, 1};
    /// In pixels.
    Vector2 m_size{0};
    /// Left, bottom, right and top, in pixels.
    Vector4 m_border{0};
};

struct ImageStyle {
    DrawType m_type = DrawType::Simple;
    FillDirection m_fill_direction = FillDirection::Radial360;
    float m_fill_amount = 1;
    /// Fills from the other end.
    bool m_invert = false;
};

void AddImage(Geometry& geometry, const ImageSource& source, const ImageStyle& style, const Rect& box, Color color);

}  // namespace kavo::widgets
