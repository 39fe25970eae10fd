#pragma once

#include <vector>

#include "base/bytes.h"
#include "base/enum_names.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace kavo::engine {

KAVO_ENUM(FilterMode, Point, Bilinear, Trilinear);
KAVO_ENUM(TextureWrapMode, Repeat, Clamp, Mirror, MirrorOnce);

/// A picture with readable pixels. Pixel and texture coordinates start at the bottom left.
class Texture : public Object {
public:
    /// Red, green, blue and alpha.
    using Pixel = glm::u8vec4;

    /// Raises `RangeError` unless each side is within 1..16384.
    Texture(int32_t width, int32_t height, Color fill = kWhite);
    /// One shared white picture, made again if someone destroyed it.
    static Ref<Texture> White();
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
    /// How a drawing samples it.
    FilterMode m_filter_mode = FilterMode::Bilinear;
    TextureWrapMode m_wrap_mode = TextureWrapMode::Repeat;

private:
    int32_t m_width;
    int32_t m_height;
    std::vector<Pixel> m_pixels;
    uint32_t m_version = 1;
};

/// A picture that a camera renders into instead of the screen. Cameras with one take no part in the screen's frame;
/// its pixels stay as they were made, since nothing here draws into a texture.
class RenderTexture final : public Texture {
public:
    /// Raises `RangeError` unless each side is within 1..16384.
    RenderTexture(int32_t width, int32_t height, int32_t depth_bits = 24)
        : Texture(width, height, kClear), m_depth_bits(depth_bits) {}

    int32_t DepthBits() const { return m_depth_bits; }
    /// Whether the picture exists on the graphics side; `Create` and `Release` change nothing else.
    bool IsCreated() const { return m_created; }
    void Create() { m_created = true; }
    void Release() { m_created = false; }

private:
    int32_t m_depth_bits;
    bool m_created = false;
};

/// Each channel is clamped to 0..1 and rounded.
Texture::Pixel ToPixel(Color color);

}  // namespace kavo::engine
