/*
 * Makes the item pool and the short list known by name to the class registry and to Lua. The names
 * are plain strings, so renaming a C++ member does not change what scripts see unless its string
 * changes too.
 */
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "ui/controls/bindings.h"
#include "ui/controls/pools/qz_list.h"

namespace kavo {

void RegisterItemPools(script::Module& lua) {
    lua.Class<QZItemPool>("QZItemPool")
        .Constructor()
        .Method("Init", &QZItemPool::Init)
        .Method("AddItem", &QZItemPool::AddItem)
        .Method("GetParent", &QZItemPool::GetParent)
        .Method("HasItem", &QZItemPool::HasItem)
        .Method("GetItem", &QZItemPool::GetItem)
        .Method("JudgeItemNeedForceDrawCall", &QZItemPool::JudgeItemNeedForceDrawCall)
        .Method("SetOtherDeactive", &QZItemPool::SetOtherDeactive)
        .Method("SetOtherPosition", &QZItemPool::SetOtherPosition)
        .Method("ClearAllItem", &QZItemPool::ClearAllItem);

    // The registry gets the panel and the preview string as well, while the script class below has
    // only `m_auto_width` as a field.
    engine::RegisterClass<QZList>("QZList")
        .Field("m_objects_panel_trans", &QZList::m_objects_panel_trans)
        .Field("m_auto_width", &QZList::m_auto_width)
        .Field("m_editor_item_str_list", &QZList::m_editor_item_str_list);
    lua.Class<QZList, engine::Component>("QZList")
        .Field("m_auto_width", &QZList::m_auto_width)
        .Method("AddItems", &QZList::AddItems)
        .Method("UpdateView", &QZList::UpdateView);
}

}  // namespace kavo
