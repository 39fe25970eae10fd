/*
 * Registers the icon components with the engine under their class names and opens QZIcon and
 * IconUtil to the scripts.
 */
#include "platform/engine/class_registry.h"
#include "platform/engine/render/texture.h"
#include "platform/script/module.h"
#include "platform/widgets/widget.h"
#include "ui/controls/bindings.h"
#include "ui/controls/icons/icon_ctrl.h"

namespace kavo {

void RegisterIcons(script::Module& lua) {
    // No fields are listed for this one; its name and sizes are set through its methods while it
    // waits.
    engine::RegisterClass<DynamicLoadIcon>("DynamicLoadIcon");
    engine::RegisterClass<QZIcon>("QZIcon")
        .Field("m_icon_name", &QZIcon::m_icon_name)
        .Field("m_default_icon_name", &QZIcon::m_default_icon_name)
        .Field("m_is_static", &QZIcon::m_is_static)
        .Field("m_need_merge", &QZIcon::m_need_merge)
        .Field("m_limit_width", &QZIcon::m_limit_width)
        .Field("m_limit_height", &QZIcon::m_limit_height)
        .Field("m_is_bg", &QZIcon::m_is_bg);

    // Scripts can read the name but change it through SetIconName, which also releases a large old
    // texture and loads the new one; writing the field alone would do neither.
    lua.Class<QZIcon, engine::Component>("QZIcon")
        .ReadOnlyField("IconName", &QZIcon::m_icon_name)
        .Method("SetIconName", &QZIcon::SetIconName)
        .Method("CleanIcon", &QZIcon::CleanIcon)
        .Method("SetLoadedCallback", &QZIcon::SetLoadedCallback)
        .Method("SetLoadMergeSize", &QZIcon::SetLoadMergeSize)
        .Method("SetDefaultIconName", &QZIcon::SetDefaultIconName)
        .Method("SetIsBg", &QZIcon::SetIsBg);
    lua.Namespace("IconUtil")
        .Static("LoadIcon", &IconUtil::LoadIcon)
        .Static("GetDefaultName", &IconUtil::GetDefaultName);
}

}  // namespace kavo
