#pragma once

#include <string>
#include <vector>

#include "ui/facade/layout/render_container.h"

namespace kavo::Xml2Prefab {

/// A snapshot of nested layout containers, active or not. Nodes that are added later are not in it.
struct RenderTree {
    /// The names of the nodes, indented by depth.
    std::string Print(const std::string& pre = {}) const;

    Ref<RenderContainer> m_node;
    const RenderTree* m_parent = nullptr;
    std::vector<RenderTree> m_child_list;
};

}  // namespace kavo::Xml2Prefab

namespace kavo {
using Xml2Prefab::RenderTree;
}
