/*
 * Finds nodes by name under a root, first in the map that Prepare fills and otherwise by a fresh
 * search of the tree.
 */
#include "ui/facade/wrappers/trans_container.h"

#include "core/util/util_nodes.h"

namespace kavo {

void TransContainer::Init(Ref<Node> root, const std::vector<std::string>& need_names) {
    if (!root)
        return;
    // The root has to be set first, because Prepare does nothing without one.
    m_root = root;
    Prepare(need_names);
}

void TransContainer::Prepare(const std::vector<std::string>& need_names) {
    if (m_root && !need_names.empty())
        Util::GetAllTrans(m_root, need_names, m_hash);
}

UITransform TransContainer::GetTrans(std::string_view name) const {
    if (name.empty())
        return {};
    const Ref<Node>* prepared = m_hash.Find(name);
    return UITransform(prepared ? *prepared : Util::GetTrans(m_root, name));
}

}  // namespace kavo
