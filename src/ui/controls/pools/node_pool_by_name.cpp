/*
 * Holds the bookkeeping that node pools build on. A node that is handed out stands in neither the
 * free lists nor the templates, so the calls that hide or move the idle nodes leave it alone.
 */
#include "ui/controls/pools/node_pool_by_name.h"

#include "platform/engine/node.h"
#include "ui/facade/rivo/nodes.h"

namespace kavo {

bool NodePoolByName::JudgeItemNeedForceDrawCall(int32_t index, Ref<Node> tran) const {
    // An index without a record also gives true, as no node can be known to hold its content.
    const auto recorded = m_item_index_dict.find(index);
    return recorded == m_item_index_dict.end() || recorded->second != tran;
}

void NodePoolByName::ShowHandedOut(Ref<Node> node, std::string_view name, bool active_all_children) {
    if (active_all_children)
        RIVO::SetActive(true, node);
    else
        RIVO::SetActiveSelf(true, node);
    // The name is the key under which the node is filed when it comes back, so a copy must carry
    // that of its template.
    node->SetName(std::string(name));
    node->SetLocalPosition(Vector3(0));
    node->SetLocalScale(Vector3(1));
}

std::vector<Ref<Node>> NodePoolByName::IdleNodes() const {
    std::vector<Ref<Node>> idle;
    for (const auto& [name, free] : m_item_dict)
        idle.insert(idle.end(), free.begin(), free.end());
    for (const auto& [name, original] : m_item_template_dict)
        idle.push_back(original);
    return idle;
}

void NodePoolByName::SetOtherDeactive() {
    // A node may have been destroyed while the pool still lists it, hence the null check.
    for (const Ref<Node> node : IdleNodes())
        if (node)
            node->SetActive(false);
}

void NodePoolByName::SetOtherPosition(Vector3 position) {
    for (const Ref<Node> node : IdleNodes())
        if (node)
            node->SetPosition(position);
}

}  // namespace kavo
