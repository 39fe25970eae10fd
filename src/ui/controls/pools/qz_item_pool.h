#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "platform/engine/fwd.h"
#include "ui/controls/pools/node_pool_by_name.h"

namespace kavo {

/// Fills an item's node: (node, data, index).
using ItemValueCallback = Delegate<void(Ref<Node>, const Value&, int32_t)>;

/// Item nodes by template name. The first node of each name becomes its template, and the others wait to be handed out.
/// The pool owns nothing: its nodes stay in the scene, under whatever parent they have.
class QZItemPool : public NodePoolByName {
public:
    /// For a node that served no particular index.
    static constexpr int32_t kNoIndex = 100000;

    /// Starts anew with the children of `parent`, under which nodes are handed out. It may be none.
    void Init(Ref<Node> parent);

    /// Takes a node back, without the parameters in its name. It stays active until `SetOtherDeactive`.
    void AddItem(Ref<Node> tran, bool insert_from_head, int32_t index);
    /// Makes the node the template of its name, unless there is one.
    void AddTemplateItem(Ref<Node> tran);
    bool HasItem(std::string_view name) const { return m_item_dict.Contains(name); }
    /// Prefers the node that was returned with `index`. An unknown name is logged and gives none.
    Ref<Node> GetItem(std::string_view name, int32_t index, bool active_all_children);
    /// Destroys the free nodes; the templates stay.
    void ClearAllItem();

private:
    Ref<Node> TakeFree(FreeList& free, int32_t index) const;
};

}  // namespace kavo
