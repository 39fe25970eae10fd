#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/ordered_map.h"

namespace kavo {

/// The things of one kind by uid, in the order they came. The table owns them; a removal destroys the thing first,
/// and the thing lives on while a caller still holds it.
template <class Thing>
class ThingTable {
public:
    void Add(int64_t uid, std::shared_ptr<Thing> thing) { m_things.Set(uid, std::move(thing)); }

    std::shared_ptr<Thing> Get(int64_t uid) const { return m_things.Get(uid, nullptr); }
    /// Without a share of it, for a look that keeps nothing.
    Thing* Find(int64_t uid) const {
        const std::shared_ptr<Thing>* thing = m_things.Find(uid);
        return thing ? thing->get() : nullptr;
    }

    bool Remove(int64_t uid) {
        const std::shared_ptr<Thing> thing = Get(uid);
        if (!thing)
            return false;
        m_things.Remove(uid);
        thing->Destory();
        return true;
    }

    /// Destroys every thing, in order; things added by a destruction stay.
    void Clear() {
        for (const std::shared_ptr<Thing>& thing : std::exchange(m_things, {}).Values())
            if (thing)
                thing->Destory();
    }

    int32_t Count() const { return static_cast<int32_t>(m_things.size()); }
    /// A copy, so that a walk may add and remove.
    std::vector<std::shared_ptr<Thing>> All() const { return m_things.Values(); }

private:
    OrderedMap<int64_t, std::shared_ptr<Thing>> m_things;
};

}  // namespace kavo
