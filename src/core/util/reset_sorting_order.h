#pragma once

#include <cstdint>

#include "platform/engine/component.h"

namespace kavo {

/// Shifts the sorting order that `Util::AdjustSortingOrder` gives the renderers and panels at and below its node.
class ResetSortingOrder : public engine::Component {
public:
    int32_t m_sortorder = 0;
};

}  // namespace kavo
