#pragma once

#include <vector>

#include "base/bytes.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace kavo::engine {

/// A picture with readable pixels. Pixel and texture coordinates start at the bottom left.
class Texture final : public Object {
public:
    /// Red, green, blue and alpha.
    using Pixel = glm::u8vec4;

    /// Raises `RangeError` unless each side is within 1..16384.
    Texture(int32_t width, int32_t height, Color fill = kWhite);
    /// From a PNG or JPEG file's bytes. Raises `FormatError`.
    static Ref<Texture> FromImage(BytesView file);

    /// Takes the size and pixels of a PNG or JPEG file; false, and no change, when it is neither.
    bool LoadImage(BytesView file);
    Bytes EncodePng() const;

    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    Vector2 Size() const { return {m_width, m_height}; }

    /// Coordinates outside the picture read its edge and write nothing.
    Color GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, Color color);
    /// Rows from the bottom up.
    const std::vector<Pixel>& Pixels() const { return m_pixels; }
    /// Raises `RangeError` unless there is one for each pixel.
    void SetPixels(std::vector<Pixel> pixels);
    /// Changes whenever the pixels do.
    uint32_t Version() const { return m_version; }

    float m_mip_map_bias = 0;

private:
    int32_t m_width;
    int32_t m_height;
    std::vector<Pixel> m_pixels;
    uint32_t m_version = 1;
};

/// Each channel is clamped to 0..1 and rounded.
Texture::Pixel ToPixel(Color color);

}  // namespace kavo::engine
