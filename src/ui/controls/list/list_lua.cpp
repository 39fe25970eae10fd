/*
 * Makes the two list views known to the engine and to Lua. RegisterList does both for one list
 * type with its scroll view as the base, and binds the methods of the shared ListView, so both
 * lists offer scripts the same calls. Values after a method stand in for its last arguments when a
 * script omits them.
 */
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "ui/controls/bindings.h"
#include "ui/controls/list/qz_list_view.h"

namespace kavo {
namespace {

// Applies only when a script calls SetHorizontalAnimValue without a count. A list on which it is
// never called keeps maxAnimIdx at -1, which lets all items take part.
constexpr int32_t kDefaultMaxAnimIdx = 6;

template <class List, class ScrollView>
void RegisterList(script::Module& lua, const std::string& name) {
    engine::RegisterClass<List, ScrollView>(name).Field("m_editor_item_str_list", &ListView::m_editor_item_str_list);
    // UpdateView without its second argument runs unanimated.
    lua.Class<List, ScrollView>(name)
        .Method("AddItems", &ListView::AddItems, nullptr)
        .Method("AddExtraItems", &ListView::AddExtraItems, nullptr)
        .Method("ReplaceItems", &ListView::ReplaceItems, nullptr)
        .Method("ClearAllItems", &ListView::ClearAllItems)
        .Method("SetReUseItemIdx", &ListView::SetReUseItemIdx)
        .Method("GetIdxList", &ListView::GetIdxList)
        .Method("UpdateView", &ListView::UpdateView, false)
        .Method("UpdateItem", &ListView::UpdateItem, nullptr, nullptr)
        .Method("SetHorizontalAnimValue", &ListView::SetHorizontalAnimValue, ListView::kDefaultHorizontalDelay,
                kDefaultMaxAnimIdx)
        .Method("PreviewIndex", &ListView::PreviewIndex, nullptr, nullptr)
        .Method("PreviewTrans", &ListView::PreviewTrans, nullptr, nullptr)
        .Method("IsPreviewIndex", &ListView::IsPreviewIndex, nullptr)
        .Method("GetMaxIdxInScreen", &ListView::GetMaxIdxInScreen)
        .Method("SetPressCallback", &ListView::SetPressCallback)
        .Method("SetDragInViewCallback", &ListView::SetDragInViewCallback)
        .Method("SetCameraLeaveStableRectCallback", &ListView::SetCameraLeaveStableRectCallback);
}

}  // namespace

void RegisterListViews(script::Module& lua) {
    RegisterList<QZListView, QZScrollView>(lua, "QZListView");
    RegisterList<QZListView2, QZScrollView2>(lua, "QZListView2");
}

}  // namespace kavo
