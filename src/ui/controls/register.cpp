#include "ui/controls/register.h"
#include "ui/controls/bindings.h"
#include "ui/controls/emoji/default_emoji_provider.h"

namespace kavo {

void RegisterControls(script::Module& lua) {
    RegisterBridges(lua);
    RegisterTabs(lua);
    RegisterIcons(lua);
    RegisterItemPools(lua);
    RegisterScrollViews(lua);
    RegisterListViews(lua);
    RegisterComposites(lua);
    RegisterProgressBars(lua);
    RegisterTweenComponents(lua);
    RegisterAnimations(lua);
    RegisterPreviews(lua);
    widgets::SetDefaultEmojiProvider(DefaultEmojiProvider::instance);
}

}  // namespace kavo
