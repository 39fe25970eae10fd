#pragma once

#include "fight/view/entities/new_entity.h"

namespace kavo {

class CObject;

/// The render entity at index 0 of the object's view; null when the object has no view or the view no entity.
NewEntityPtr MainEntityOf(const CObject& object);

}  // namespace kavo
