/*
 * Supplies the image that a widget shows and turns it into quads. Each kind of widget answers
 * Source(), and the shared base takes both the pixel size and the drawn image from that answer, so
 * an empty answer leaves size and geometry as they are. The Fill() overrides also note what they
 * drew from, the atlas version or the texture, and IsSourceStale() compares that note with the
 * present state.
 */
#include "platform/widgets/sprite_widget.h"

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/texture.h"

namespace kavo::widgets {

void BasicSprite::MakePixelPerfect() {
    if (const std::optional<ImageSource> source = Source())
        SetSize(RoundToInt(source->m_size.x), RoundToInt(source->m_size.y));
}

void BasicSprite::Fill(Geometry& geometry) {
    if (const std::optional<ImageSource> source = Source())
        AddImage(geometry, *source, {m_type, m_fill_direction, m_fill_amount, m_invert}, DrawRect(), Tint());
}

Ref<engine::Texture> SpriteWidget::MainTexture() const {
    return m_atlas ? m_atlas->GetTexture() : nullptr;
}

Vector4 SpriteWidget::Border() const {
    return Source().value_or(ImageSource()).m_border;
}

std::optional<ImageSource> SpriteWidget::Source() const {
    const engine::AtlasSprite* sprite = m_atlas ? m_atlas->FindSprite(m_sprite_name) : nullptr;
    if (!sprite) {
        // The key is the atlas name and the sprite name, such as "Icons/star". Repeated lookups of
        // the same missing sprite log one line, and a different missing pair logs again. Without
        // an atlas or a sprite name there is nothing to report.
        if (std::string missing = m_atlas && !m_sprite_name.empty() ? m_atlas->Name() + '/' + m_sprite_name : "";
            !missing.empty() && missing != m_warned) {
            console::LogWarning(fmt::format("The atlas {} has no sprite {:?}", m_atlas->Name(), m_sprite_name));
            m_warned = std::move(missing);
        }
        return std::nullopt;
    }
    return ImageSource{MainTexture(), m_atlas->UvRect(*sprite), {sprite->m_width, sprite->m_height}, sprite->m_border};
}

void SpriteWidget::Fill(Geometry& geometry) {
    // Noted even when no sprite is found, so that a missing sprite does not leave the widget
    // stale.
    m_filled_version = AtlasVersion();
    BasicSprite::Fill(geometry);
}

Ref<engine::Material> SpriteWidget::SourceMaterial() const {
    return m_atlas ? m_atlas->GetMaterial() : nullptr;
}

uint32_t SpriteWidget::AtlasVersion() const {
    return m_atlas ? m_atlas->Version() : 0;
}

Ref<engine::Texture> TextureWidget::MainTexture() const {
    if (m_texture)
        return m_texture;
    const Ref<engine::Texture> fallback = OwnMaterial() ? OwnMaterial()->MainTexture() : nullptr;
    return fallback ? fallback : nullptr;
}

void TextureWidget::SetQuads(std::vector<Quad> quads) {
    m_quads = std::move(quads);
    MarkChanged();
}

std::optional<ImageSource> TextureWidget::Source() const {
    const Ref<engine::Texture> texture = MainTexture();
    if (!texture)
        return std::nullopt;
    // The pixels that the UV rectangle covers. A mirrored rectangle has a negative size, hence the
    // absolute value: 256 x 128 pixels with a UV size of (-0.5, 1) give 128 x 128.
    return ImageSource{texture, m_uv, texture->Size() * glm::abs(m_uv.Size()), m_border};
}

void TextureWidget::Fill(Geometry& geometry) {
    m_filled_texture = MainTexture();
    // An empty list counts as set too, and then nothing is drawn.
    if (!m_quads)
        return BasicSprite::Fill(geometry);
    for (const Quad& quad : *m_quads)
        geometry.Add(m_filled_texture, quad);
}

}  // namespace kavo::widgets
