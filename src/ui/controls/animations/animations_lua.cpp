/*
 * Registers the animation components twice: with the engine's class registry and with the script
 * module. The two lists are separate and differ on purpose of use, so a new field has to be added
 * to each side that needs it. The quoted names are plain text that the compiler does not compare
 * with the members, so renaming a member leaves the name seen outside unchanged, while changing
 * the text breaks whoever uses the old one.
 */
#include "platform/engine/class_registry.h"
#include "platform/engine/render/sprite.h"
#include "platform/script/module.h"
#include "platform/widgets/label.h"
#include "ui/controls/animations/my_font_animation.h"
#include "ui/controls/animations/qz_marquee.h"
#include "ui/controls/animations/qz_sprite_animation.h"
#include "ui/controls/bindings.h"

namespace kavo {
namespace {

void RegisterSpriteAnimation(script::Module& lua) {
    engine::RegisterClass<QZSpriteAnimation>("QZSpriteAnimation")
        .Field("clipNames", &QZSpriteAnimation::clipNames)
        .Field("allSprites", &QZSpriteAnimation::allSprites)
        .Field("defaultClipName", &QZSpriteAnimation::defaultClipName);
    // Registered for scripts only, so that they can reach the sprites, `loop` and `fps` of an
    // entry.
    lua.Class<SpriteArray>("SpriteArray")
        .Field("sprites", &SpriteArray::sprites)
        .Field("loop", &SpriteArray::loop)
        .Field("fps", &SpriteArray::fps);
    // Repeats the engine's three fields and adds what is used at run time. `speed` goes through a
    // getter and a setter, so a script's assignment runs `SetSpeed`.
    lua.Class<QZSpriteAnimation, engine::Component>("QZSpriteAnimation")
        .Field("clipNames", &QZSpriteAnimation::clipNames)
        .Field("allSprites", &QZSpriteAnimation::allSprites)
        .Field("defaultClipName", &QZSpriteAnimation::defaultClipName)
        .Property("speed", &QZSpriteAnimation::Speed, &QZSpriteAnimation::SetSpeed)
        .Method("Play", &QZSpriteAnimation::Play, QZSpriteAnimation::kFromTheStart, nullptr)
        .Method("GetLength", &QZSpriteAnimation::GetLength)
        .Method("GetLengthByFrameCount", &QZSpriteAnimation::GetLengthByFrameCount)
        .Method("GetPlayingAnimation", &QZSpriteAnimation::GetPlayingAnimation);
}

void RegisterFontAnimation(script::Module& lua) {
    engine::RegisterClass<MyFontAnimation>("MyFontAnimation")
        .Field("m_label", &MyFontAnimation::m_label)
        .Field("m_from_font", &MyFontAnimation::m_from_font)
        .Field("m_to_font", &MyFontAnimation::m_to_font)
        .Field("m_font_duration", &MyFontAnimation::m_font_duration)
        .Field("m_text_list", &MyFontAnimation::m_text_list)
        .Field("m_text_duration", &MyFontAnimation::m_text_duration);
    // The same six fields as above, plus `animationOver`, which the engine's registry does not
    // get.
    lua.Class<MyFontAnimation, engine::Component>("MyFontAnimation")
        .Field("m_label", &MyFontAnimation::m_label)
        .Field("m_from_font", &MyFontAnimation::m_from_font)
        .Field("m_to_font", &MyFontAnimation::m_to_font)
        .Field("m_font_duration", &MyFontAnimation::m_font_duration)
        .Field("m_text_list", &MyFontAnimation::m_text_list)
        .Field("m_text_duration", &MyFontAnimation::m_text_duration)
        .Field("animationOver", &MyFontAnimation::animationOver)
        .Method("Init", &MyFontAnimation::Init)
        .Method("Play", &MyFontAnimation::Play);
}

// The two lists share only `m_objects_panel_trans`. The `m_editor_` fields are known to the
// engine's registry alone, so scripts supply items through `AddItems`.
void RegisterMarquee(script::Module& lua) {
    engine::RegisterClass<QZMarquee>("QZMarquee")
        .Field("m_objects_panel_trans", &QZMarquee::m_objects_panel_trans)
        .Field("m_editor_data", &QZMarquee::m_editor_data)
        .Field("m_editor_item_str_list", &QZMarquee::m_editor_item_str_list)
        .Field("m_editor_item_param", &QZMarquee::m_editor_item_param);
    lua.Class<QZMarquee, engine::Component>("QZMarquee")
        .Field("m_objects_panel_trans", &QZMarquee::m_objects_panel_trans)
        .Method("AddItems", &QZMarquee::AddItems)
        .Method("UpdateView", &QZMarquee::UpdateView)
        .Method("SetActiveIndex", &QZMarquee::SetActiveIndex);
}

}  // namespace

// The one entry point here; a component whose helper is not called from it is registered on
// neither side.
void RegisterAnimations(script::Module& lua) {
    RegisterSpriteAnimation(lua);
    RegisterFontAnimation(lua);
    RegisterMarquee(lua);
}

}  // namespace kavo
