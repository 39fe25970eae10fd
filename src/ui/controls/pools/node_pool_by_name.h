#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ordered_map.h"
#include "platform/engine/fwd.h"
#include "platform/engine/maths.h"

namespace kavo {

/// What the node pools share: free nodes and a template for each name, the parent under which nodes are handed out,
/// and the node last returned with each index. The pools differ in how they take nodes back and which one they hand
/// out.
class NodePoolByName {
public:
    Ref<Node> GetParent() const { return m_parent_trans; }
    /// Whether `tran` is not the node that was last returned with `index`.
    bool JudgeItemNeedForceDrawCall(int32_t index, Ref<Node> tran) const;
    /// These two act on the free nodes and the templates.
    void SetOtherDeactive();
    void SetOtherPosition(Vector3 position);

protected:
    using FreeList = std::vector<Ref<Node>>;

    /// Shows a node that is handed out under `name`, at its parent's origin and scale one.
    static void ShowHandedOut(Ref<Node> node, std::string_view name, bool active_all_children);
    std::vector<Ref<Node>> IdleNodes() const;

    OrderedMap<std::string, FreeList> m_item_dict;
    OrderedMap<std::string, Ref<Node>> m_item_template_dict;
    Ref<Node> m_parent_trans;
    std::unordered_map<int32_t, Ref<Node>> m_item_index_dict;
};

}  // namespace kavo
