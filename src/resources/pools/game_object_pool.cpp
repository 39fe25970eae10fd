/*
 * Finds an ObjInstantian by template name and lets it create, reuse and take back the nodes. Init
 * has to set the root before templates are added.
 */
#include "resources/pools/game_object_pool.h"

namespace kavo {

void GameObjectPool::Add(Ref<Node> prefab) {
    // Read first, because Init destroys a prefab that is a direct child of the root and keeps a
    // copy.
    const std::string name = prefab->Name();
    if (Check(name))
        return;
    const auto pool = std::make_shared<ObjInstantian>();
    pool->Init(m_empty_root, prefab, 0, 0, 1);
    m_ins_pool.Set(name, pool);
}

Ref<Node> GameObjectPool::Get(std::string_view name) {
    const auto pool = m_ins_pool.Get(name);
    return pool ? pool->AddItem() : nullptr;
}

void GameObjectPool::Return(Ref<Node> item) {
    if (const auto pool = m_ins_pool.Get(item->Name())) {
        pool->ReturnItem(item, true);
        item->SetLocalPosition(Vector3(0));
    }
}

void GameObjectPool::Destory(std::string_view name) {
    if (const auto pool = m_ins_pool.Get(name)) {
        // Unlisted before its nodes are destroyed.
        m_ins_pool.Remove(name);
        pool->Clear();
    }
}

void GameObjectPool::Clear() {
    for (const std::string& name : m_ins_pool.Keys())
        Destory(name);
    m_empty_root = nullptr;
}

}  // namespace kavo
