#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "platform/engine/fwd.h"

namespace kavo {

/// Templates are built against placeholder atlases named "<name>_ref". This swaps in the real ones, and remembers them.
class ReferenceAtlases {
public:
    /// Nothing when no object came, so that the name is asked for again; an empty handle when what came holds no
    /// atlas, which is remembered as it is.
    using Load = std::function<std::optional<Ref<engine::Atlas>>(const std::string&)>;

    /// `load` gets the name without "_ref", in lower case.
    explicit ReferenceAtlases(Load load) : m_load(std::move(load)) {}

    /// For every sprite widget at and below the node, active or not.
    void Relink(Ref<Node> root);
    void Clear() { m_atlases.clear(); }

private:
    Load m_load;
    TextMap<Ref<engine::Atlas>> m_atlases;
};

}  // namespace kavo
