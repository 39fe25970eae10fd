/*
 * Keeps a picture as four-byte pixels, bottom row first, and moves it to and from encoded picture
 * bytes. Decoded and encoded rows run from the top down, so loading and encoding both pass through
 * the same row flip. A change of pixels raises the version, so a holder of an older copy can tell
 * that it is out of date. Sizes are checked before pixels are made, in the constructor and again
 * from a file's header.
 */
#include "platform/engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "base/arithmetic.h"

namespace kavo::engine {
namespace {

// With both sides at the limit a picture has 268435456 pixels and 1073741824 bytes, so the int32_t
// products below do not overflow.
constexpr int32_t kMaxSide = 16384;
constexpr int kChannels = 4;

bool IsValidSize(int32_t width, int32_t height) {
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
}

/// The decoder knows further formats, which downloaded files have no business reaching.
bool IsPngOrJpeg(BytesView file) {
    return file.starts_with("\x89PNG") || file.starts_with("\xFF\xD8");
}

// For a height of 3 the rows are copied in the order 2, 1, 0.
std::vector<Texture::Pixel> FlipRows(const Texture::Pixel* pixels, int32_t width, int32_t height) {
    std::vector<Texture::Pixel> flipped;
    flipped.reserve(static_cast<size_t>(width) * height);
    for (int32_t row = height; row > 0; --row)
        flipped.insert(flipped.end(), pixels + (row - 1) * width, pixels + row * width);
    return flipped;
}

}  // namespace

Texture::Pixel ToPixel(Color color) {
    // Adding 0.5 before the cut rounds to the nearest: 0.5 comes to 128.0 and gives 128, 0.2 comes
    // to 51.5 and gives 51.
    const auto channel = [](float value) { return Truncate<uint8_t>(value * 255 + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Texture::Texture(int32_t width, int32_t height, Color fill) : m_width(width), m_height(height) {
    if (!IsValidSize(width, height))
        throw RangeError("a texture's sides must be within 1..16384");
    m_pixels.assign(static_cast<size_t>(width) * height, ToPixel(fill));
}

Ref<Texture> Texture::White() {
    constexpr int32_t kSide = 4;
    static Ref<Texture> white;
    if (!white) {
        white = Create<Texture>(kSide, kSide, kWhite);
        white->SetName("White");
    }
    return white;
}

Ref<Texture> Texture::FromImage(BytesView file) {
    const Ref<Texture> texture = Create<Texture>(1, 1);
    if (texture->LoadImage(file))
        return texture;
    DestroyNow(texture);
    throw FormatError("not a readable PNG or JPEG picture");
}

bool Texture::LoadImage(BytesView file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The header is read first, so a file that claims a side beyond the limit is turned down
    // before its pixels are decoded.
    if (!IsPngOrJpeg(file) || !stbi_info_from_memory(Unsigned(file), CountOf(file), &width, &height, &channels) ||
        !IsValidSize(width, height))
        return false;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(Unsigned(file), CountOf(file), &width, &height, &channels, kChannels), stbi_image_free);
    if (!decoded)
        return false;
    // The sides must be set before SetPixels, which compares the number of pixels with them.
    m_width = width;
    m_height = height;
    SetPixels(FlipRows(reinterpret_cast<const Pixel*>(decoded.get()), width, height));
    return true;
}

Bytes Texture::EncodePng() const {
    Bytes file;
    const auto append = [](void* out, void* data, int size) {
        static_cast<Bytes*>(out)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &file, m_width, m_height, kChannels,
                           FlipRows(m_pixels.data(), m_width, m_height).data(), m_width * kChannels);
    return file;
}

Color Texture::GetPixel(int32_t x, int32_t y) const {
    const Vector4 pixel = Vector4(m_pixels[Clamp(y, 0, m_height - 1) * m_width + Clamp(x, 0, m_width - 1)]) / 255.0f;
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

void Texture::SetPixel(int32_t x, int32_t y, Color color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_pixels[y * m_width + x] = ToPixel(color);
    ++m_version;
}

void Texture::SetPixels(std::vector<Pixel> pixels) {
    if (CountOf(pixels) != m_width * m_height)
        throw RangeError("the number of pixels is not the texture's");
    m_pixels = std::move(pixels);
    ++m_version;
}

}  // namespace kavo::engine
