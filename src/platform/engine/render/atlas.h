#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/sprite.h"

namespace kavo::engine {

/// A named rectangle of an atlas, in pixels from the top left as a paint program shows them.
struct AtlasSprite {
    void Fields(auto&& field) {
        field("name", m_name);
        field("x", m_x);
        field("y", m_y);
        field("width", m_width);
        field("height", m_height);
        field("border", m_border);
    }

    std::string m_name;
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    /// What slicing leaves unstretched: left, bottom, right and top.
    Vector4 m_border{0};
};

/// One texture that holds the pictures of many sprite widgets.
class Atlas final : public Object {
public:
    /// The atlas's own, or else its material's.
    Ref<Texture> GetTexture() const;
    void SetTexture(Ref<Texture> texture);
    /// Empty for the default one.
    Ref<Material> GetMaterial() const { return m_material; }
    void SetMaterial(Ref<Material> material);

    const std::vector<AtlasSprite>& Sprites() const { return m_sprites; }
    void SetSprites(std::vector<AtlasSprite> sprites);
    /// The first of that name, or null. The pointer is good until the sprites are set again.
    const AtlasSprite* FindSprite(std::string_view name) const;
    /// In texture coordinates, from the bottom left.
    Rect UvRect(const AtlasSprite& sprite) const;
    /// Points `sprite` at the picture of that name; false, leaving it alone, without such a picture or a texture.
    bool FillSprite(Sprite& sprite, std::string_view name) const;
    /// A new sprite of the picture of that name, or null.
    Ref<Sprite> CreateSprite(std::string_view name) const;

    /// Counts up the version and tells the listeners. The setters do this themselves.
    void MarkChanged();
    uint32_t Version() const { return m_version; }

    Action m_on_changed;

private:
    Ref<Texture> m_texture;
    Ref<Material> m_material;
    std::vector<AtlasSprite> m_sprites;
    TextMap<size_t> m_indexes;
    uint32_t m_version = 1;
};

}  // namespace kavo::engine
