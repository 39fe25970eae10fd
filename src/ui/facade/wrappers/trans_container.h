#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "ui/facade/wrappers/ui_transform.h"

namespace kavo {

/// The nodes of a native window by name. Prepared names are searched for once, all others at each use.
class TransContainer {
public:
    explicit TransContainer(Ref<Node> root = {}) : m_root(root) {}

    /// Does nothing without a root.
    void Init(Ref<Node> root, const std::vector<std::string>& need_names = {});
    /// Remembers the shallowest node of each of the names that the window has.
    void Prepare(const std::vector<std::string>& need_names);

    /// A handle without a node when there is none of that name.
    UITransform GetTrans(std::string_view name) const;
    UITransform operator[](std::string_view name) const { return GetTrans(name); }
    UITransform operator[](Ref<Node> node) const { return UITransform(node); }

private:
    OrderedMap<std::string, Ref<Node>> m_hash;
    Ref<Node> m_root;
};

}  // namespace kavo
