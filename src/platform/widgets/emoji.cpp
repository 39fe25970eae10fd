/*
 * Fills in a symbol's measurements from an atlas sprite, and keeps the function that supplies the
 * default emoji provider, calling it anew at each request.
 */
#include "platform/widgets/emoji.h"

#include "platform/engine/render/atlas.h"

namespace kavo::widgets {
namespace {

std::function<std::shared_ptr<EmojiProvider>()> g_default_provider;

}  // namespace

bool Symbol::Validate(Ref<engine::Atlas> atlas) {
    const engine::AtlasSprite* sprite = atlas ? atlas->FindSprite(m_sprite_name) : nullptr;
    // A failed lookup leaves the measurements of an earlier success in place.
    if (!sprite)
        return false;
    m_size = {sprite->m_width, sprite->m_height};
    m_advance = m_size.x;
    m_uv = atlas->UvRect(*sprite);
    return true;
}

void SetDefaultEmojiProvider(std::function<std::shared_ptr<EmojiProvider>()> get) {
    g_default_provider = std::move(get);
}

std::shared_ptr<EmojiProvider> GetDefaultEmojiProvider() {
    return g_default_provider ? g_default_provider() : nullptr;
}

}  // namespace kavo::widgets
