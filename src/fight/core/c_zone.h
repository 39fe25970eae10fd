#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "fight/core/c_thing.h"

namespace kavo {

class CObject;

/// The size of a scene's zone grid; all 0 until the scene is created.
struct ZoneInfo {
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_Size = 0;
};

/// One 10 × 10 square of a scene's ground and the objects standing in it, by kind. Searches for nearby objects
/// visit only the zones round a point.
class CZone {
public:
    using ObjectList = std::vector<std::shared_ptr<CObject>>;

    /// Created empty on first request.
    const ObjectList& GetObjList(EThingType type) { return mLstObjects[type]; }
    void OnObjectEnter(const std::shared_ptr<CObject>& object);
    /// Removes the first occurrence only.
    void OnObjectLeave(const CObject& object);
    void Cleanup() {
        mLstObjects.Clear();
        m_count = 0;
    }

    /// The lists by kind, in the order the kinds first came here.
    const OrderedMap<EThingType, ObjectList>& Objects() const { return mLstObjects; }
    /// Whether no object stands here, without a look at the lists.
    bool IsEmpty() const { return m_count == 0; }

private:
    int32_t m_count = 0;
    OrderedMap<EThingType, ObjectList> mLstObjects;
};

}  // namespace kavo
