/*
 * Moves a list's original children under an inactive sibling node and fills the list with copies
 * of them. Init must come first, because the other two methods use the roots that it sets.
 */
#include "ui/controls/pools/list_item_pool.h"

#include "core/log/debuger.h"
#include "core/util/util_nodes.h"

namespace kavo {

void ListItemPool::Init(Ref<Node> list_tran) {
    if (!list_tran)
        return Debuger::LogError("Empty tran!!!");
    m_list_root = list_tran;
    m_tmp_root = Node::Create(list_tran->Name() + "_list_item_pool", list_tran->Parent());
    for (const Ref<Node> child : list_tran->Children())
        child->SetParent(m_tmp_root);
    Util::SetActive(m_tmp_root, false);
}

Ref<Node> ListItemPool::AddItem(std::string_view name) {
    Util::SetActive(m_tmp_root, false);
    Ref<Node> copy;
    for (const Ref<Node> parked : m_tmp_root->Children()) {
        if (parked->Name() != name)
            continue;
        // The parked node stays where it is, so the same name can be added any number of times. A
        // name without a match leaves `copy` null.
        copy = engine::Instantiate(parked, m_list_root);
        copy->SetLocalScale(Vector3(1));
        copy->SetLocalEulerAngles(Vector3(0));
    }
    return copy;
}

void ListItemPool::ReturnItems() {
    for (const Ref<Node> child : m_list_root->Children())
        engine::DestroyNow(child);
}

}  // namespace kavo
