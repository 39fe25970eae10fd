#pragma once

#include <functional>
#include <string>

#include "base/ordered_map.h"
#include "platform/engine/fwd.h"

namespace kavo {

/// Templates are built against placeholder atlases named "<name>_ref". This swaps in the real ones, and remembers them.
class ReferenceAtlases {
public:
    /// `load` gets the name without "_ref", and is asked again for as long as it has no atlas to give.
    explicit ReferenceAtlases(std::function<Ref<engine::Atlas>(const std::string&)> load) : m_load(std::move(load)) {}

    /// For every sprite widget at and below the node, active or not.
    void Relink(Ref<Node> root);
    void Clear() { m_atlases.clear(); }

private:
    std::function<Ref<engine::Atlas>(const std::string&)> m_load;
    TextMap<Ref<engine::Atlas>> m_atlases;
};

}  // namespace kavo
