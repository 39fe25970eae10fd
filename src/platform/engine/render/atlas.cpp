/*
 * Turns named pixel rectangles of one texture into sprites. `SetSprites` builds the name index
 * that `FindSprite` reads, and `FillSprite` takes the entry through `UvRect` and back to pixels,
 * now counted from the bottom left. The setters store first and call `MarkChanged` last, so
 * listeners see the new state.
 */
#include "platform/engine/render/atlas.h"

namespace kavo::engine {

bool Atlas::FillSprite(Sprite& sprite, std::string_view name) const {
    const AtlasSprite* entry = FindSprite(name);
    const Ref<Texture> texture = GetTexture();
    if (!entry || !texture)
        return false;
    const Rect uv = UvRect(*entry);
    sprite.m_texture = texture;
    sprite.m_rect = Rect::FromMinMax(uv.Min() * texture->Size(), uv.Max() * texture->Size());
    sprite.m_border = entry->m_border;
    return true;
}

Ref<Sprite> Atlas::CreateSprite(std::string_view name) const {
    const Ref<Sprite> sprite = Create<Sprite>();
    if (FillSprite(*sprite, name))
        return sprite;
    // The sprite had to exist before it could be filled, so a failed lookup must destroy it again.
    DestroyNow(sprite);
    return {};
}

Ref<Texture> Atlas::GetTexture() const {
    return m_texture || !m_material ? m_texture : m_material->MainTexture();
}

void Atlas::SetTexture(Ref<Texture> texture) {
    m_texture = texture;
    MarkChanged();
}

void Atlas::SetMaterial(Ref<Material> material) {
    m_material = material;
    MarkChanged();
}

void Atlas::SetSprites(std::vector<AtlasSprite> sprites) {
    m_sprites = std::move(sprites);
    m_indexes.clear();
    // An existing key is left alone, so of two entries with one name the earlier index stays.
    for (size_t i = 0; i < m_sprites.size(); ++i)
        m_indexes.try_emplace(m_sprites[i].m_name, i);
    MarkChanged();
}

const AtlasSprite* Atlas::FindSprite(std::string_view name) const {
    const auto found = m_indexes.find(name);
    return found == m_indexes.end() ? nullptr : &m_sprites[found->second];
}

Rect Atlas::UvRect(const AtlasSprite& sprite) const {
    const Ref<Texture> texture = GetTexture();
    if (!texture)
        return {0, 0, 1, 1};
    const Vector2 corner = Vector2(sprite.m_x, sprite.m_y) / texture->Size();
    const Vector2 size = Vector2(sprite.m_width, sprite.m_height) / texture->Size();
    // Flips y: 20 pixels of height at y 10 in a texture 100 high start at 1 - 0.1 - 0.2 = 0.7.
    return {corner.x, 1 - corner.y - size.y, size.x, size.y};
}

void Atlas::MarkChanged() {
    ++m_version;
    m_on_changed();
}

}  // namespace kavo::engine
