#pragma once

#include <string>

#include "platform/engine/component.h"

namespace kavo {

/// Marks a node as showing an icon.
class QZIcon : public engine::Component {
public:
    /// The icon that the node should show now. A texture that arrives for another name is dropped.
    std::string m_icon_name;
};

}  // namespace kavo
