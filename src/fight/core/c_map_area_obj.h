#pragma once

#include "fight/core/c_object.h"

namespace kavo {

/// A map area of a fight scene: a region that shows, hides and guards.
class CMapAreaObj : public CObject {
public:
    explicit CMapAreaObj(int64_t uid) : CObject(EThingType::THINGCLASS_MAPAREA, uid) {}

    bool IsMapAreaObj() const override { return true; }
};

}  // namespace kavo
