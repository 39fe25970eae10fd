#include "map/world/map_item_pool.h"
#include "platform/script/module.h"

namespace kavo {

void RegisterFogs(script::Module& lua);
void RegisterQZMapUtil(script::Module& lua);

void RegisterWorldMap(script::Module& lua) {
    RegisterFogs(lua);
    RegisterQZMapUtil(lua);
    lua.Class<MapItemPool>("MapItemPool")
        .Constructor()
        .Field("m_item_count", &MapItemPool::m_item_count)
        .Field("m_can_remove", &MapItemPool::m_can_remove)
        .Method("Init", &MapItemPool::Init)
        .Method("AddTempItem", &MapItemPool::AddTempItem)
        .Method("AddItem", &MapItemPool::AddItem, false, 0)
        .Method("GetItem", &MapItemPool::GetItem)
        .Method("HasItem", &MapItemPool::HasItem)
        .Method("SetCanRemove", &MapItemPool::SetCanRemove)
        .Method("GetParent", &MapItemPool::GetParent)
        .Method("TransHasDestroyed", &MapItemPool::TransHasDestroyed)
        .Method("PoolDeleteCallbackRegister", &MapItemPool::PoolDeleteCallbackRegister)
        .Method("StringToLower", [](MapItemPool& pool, std::string_view text) { return pool.StringToLower(text); })
        .Method("JudgeItemNeedForceDrawCall", &MapItemPool::JudgeItemNeedForceDrawCall)
        .Method("SetOtherDeactive", &MapItemPool::SetOtherDeactive)
        .Method("SetOtherPosition", &MapItemPool::SetOtherPosition)
        .Method("ClearAllItem", &MapItemPool::ClearAllItem);
}

}  // namespace kavo
