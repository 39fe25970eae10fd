#pragma once

#include "platform/engine/component.h"

namespace kavo {

/// Marks the model node of a fight entity, so that a touch on any part of the model leads to the entity.
class EntityData final : public engine::Component {
public:
    int32_t Hid = 0;
};

}  // namespace kavo
