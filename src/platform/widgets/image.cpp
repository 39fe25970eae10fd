/*
 * Turns a piece of a texture into quads that cover a box in the chosen style. `AddImage` makes a
 * short-lived `Painter` and picks one of its methods, which cut the box and the texture area in
 * step and append to the geometry. Nothing is cleared here, so several images can go into one
 * geometry.
 */
#include "platform/widgets/image.h"

#include <numbers>

#include "platform/engine/render/texture.h"

namespace kavo::widgets {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
/// Along each axis; beyond this the tiles are stretched.
constexpr float kMaxTiles = 128;

// `from` and `to` are fractions of the whole. Using the same ones for box and texture area crops
// the picture instead of squeezing it.
Rect Part(const Rect& whole, Vector2 from, Vector2 to) {
    return Rect::FromMinMax(whole.Min() + whole.Size() * from, whole.Min() + whole.Size() * to);
}

struct Painter {
    void Add(const Rect& box, const Rect& uv) const {
        // Leaves out empty pieces, such as the cells of a border with no width or a bar filled to
        // 0.
        if (box.width > 0 && box.height > 0)
            m_geometry.Add(m_source.m_texture, MakeQuad(box, uv, m_color));
    }

    void Sliced() const {
        const Vector2 low(m_source.m_border.x, m_source.m_border.y);
        const Vector2 high(m_source.m_border.z, m_source.m_border.w);
        // In a box too small for the borders they shrink together.
        const Vector2 fit = glm::min(m_box.Size() / glm::max(low + high, 1.0f), 1.0f);
        // Texture coordinates per pixel: 0.01 for a full texture 100 pixels wide. The lower limit
        // of 1 avoids dividing by a size of 0, which a source without a texture has.
        const Vector2 pixel = m_source.m_uv.Size() / glm::max(m_source.m_size, 1.0f);
        const Rect& uv = m_source.m_uv;
        // Borders of 10 and 10 in a box 10 wide get a fit of 0.5 and take 5 each. The texture cuts
        // below leave `fit` out, so the whole border picture is squeezed into that space.
        const std::array<Vector2, 4> cuts{m_box.Min(), m_box.Min() + low * fit, m_box.Max() - high * fit, m_box.Max()};
        const std::array<Vector2, 4> uv_cuts{uv.Min(), uv.Min() + low * pixel, uv.Max() - high * pixel, uv.Max()};
        for (size_t row = 0; row < 3; ++row) {
            for (size_t column = 0; column < 3; ++column) {
                const auto cell = [&](const std::array<Vector2, 4>& at) {
                    return Rect::FromMinMax({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
                };
                Add(cell(cuts), cell(uv_cuts));
            }
        }
    }

    void Tiled() const {
        // At least 1, so the loops advance even for a source without a size. A 1-pixel source in a
        // box 1280 wide gets tiles 10 wide, 128 of them.
        const Vector2 tile = glm::max(glm::max(m_source.m_size, 1.0f), m_box.Size() / kMaxTiles);
        for (Vector2 at(0); at.y < m_box.height; at.y += tile.y) {
            for (at.x = 0; at.x < m_box.width; at.x += tile.x) {
                // The last tile of a row or column is cropped: a 64-wide tile in a box 100 wide
                // leaves 36, which shows 36/64 of the texture's width.
                const Vector2 size = glm::min(tile, m_box.Size() - at);
                Add({m_box.x + at.x, m_box.y + at.y, size.x, size.y}, Part(m_source.m_uv, {0, 0}, size / tile));
            }
        }
    }

    void Bar(int32_t axis, float amount, bool invert) const {
        Vector2 from(0);
        Vector2 to(1);
        (invert ? from : to)[axis] = invert ? 1 - amount : amount;
        Add(Part(m_box, from, to), Part(m_source.m_uv, from, to));
    }

    /// Fills clockwise about `hub` (in fractions of the box) over `quarters` quarter turns, starting `first` quarter
    /// turns from the top.
    void Radial(Vector2 hub, int32_t first, int32_t quarters, float amount, bool invert) const {
        const float filled = amount * static_cast<float>(quarters);
        // Inverting keeps the end fixed and moves the beginning. With 4 quarters and an amount of
        // 0.375, 1.5 are filled: 0 to 1.5, or inverted 2.5 to 4.
        const float begin = static_cast<float>(first) + (invert ? static_cast<float>(quarters) - filled : 0);
        for (int32_t quarter = first; quarter < first + quarters; ++quarter) {
            const auto edge = static_cast<float>(quarter);
            const float from = std::max(begin, edge);
            const float to = std::min(begin + filled, edge + 1);
            // The box's corner lies at the middle of a quarter. When the fill stops short of it,
            // the clamp moves the bend onto the end, and one of the two triangles has no area.
            if (to > from)
                Wedge(hub, from, Clamp(edge + 0.5f, from, to), to);
        }
    }

    /// The angles, in quarter turns, lie within one quarter; `corner` is where the rim may bend.
    void Wedge(Vector2 hub, float from, float corner, float to) const {
        // How far the box extends from the hub, in fractions: 1 for a hub on the edge, 0.5 for one
        // in the centre.
        const Vector2 reach = glm::max(hub, 1.0f - hub);
        const auto vertex = [&](Vector2 at) {
            return Vertex{Vector3(m_box.Min() + m_box.Size() * at, 0), m_source.m_uv.Min() + m_source.m_uv.Size() * at,
                          m_color};
        };
        const auto rim = [&](float angle) {
            const Vector2 way(std::sin(angle * kQuarterTurn), std::cos(angle * kQuarterTurn));
            // Dividing by the larger component moves the point from the circle out to the box's
            // edge. Halfway through a quarter both components are equal, which gives exactly the
            // corner.
            return vertex(hub + reach * way / std::max(std::abs(way.x), std::abs(way.y)));
        };
        // With the hub first, both triangles of the quad fan out from it.
        m_geometry.Add(m_source.m_texture, {vertex(hub), rim(from), rim(corner), rim(to)});
    }

    void Filled(FillDirection direction, float amount, bool invert) const {
        switch (direction) {
            case FillDirection::Horizontal:
                return Bar(0, amount, invert);
            case FillDirection::Vertical:
                return Bar(1, amount, invert);
            case FillDirection::Radial90:
                return Radial({0, 0}, 0, 1, amount, invert);
            case FillDirection::Radial180:
                // Starts at -1, which points left, and passes over the top to the right.
                return Radial({0.5f, 0}, -1, 2, amount, invert);
            default:
                return Radial({0.5f, 0.5f}, 0, 4, amount, invert);
        }
    }

    // A reference, so the const methods can still add to it. It and the source must outlive the
    // painter.
    Geometry& m_geometry;
    const ImageSource& m_source;
    Rect m_box;
    Color m_color;
};

}  // namespace

ImageSource ImageSource::Whole(Ref<engine::Texture> texture) {
    return {.m_texture = texture, .m_size = texture ? texture->Size() : Vector2(0)};
}

void AddImage(Geometry& geometry, const ImageSource& source, const ImageStyle& style, const Rect& box, Color color) {
    const Painter painter{geometry, source, box, color};
    switch (style.m_type) {
        case DrawType::Sliced:
        case DrawType::Advanced:
        case DrawType::Focus:
            return painter.Sliced();
        case DrawType::Tiled:
            return painter.Tiled();
        case DrawType::Filled:
            // Clamped because the bar and radial arithmetic expects an amount from 0 to 1; more
            // would reach outside the box.
            return painter.Filled(style.m_fill_direction, Clamp01(style.m_fill_amount), style.m_invert);
        default:
            return painter.Add(box, source.m_uv);
    }
}

}  // namespace kavo::widgets
