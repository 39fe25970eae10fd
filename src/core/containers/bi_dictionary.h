#pragma once

#include <optional>

#include "base/ordered_map.h"

namespace kavo::KavoGame {

/// A map that also keeps the reverse mapping of the pairs given to `Add`. The inherited writers leave that alone.
template <class T1, class T2>
class BiDictionary : public OrderedMap<T1, T2> {
    using Forward = OrderedMap<T1, T2>;

public:
    using Forward::Remove;

    /// Raises `RangeError` when either item is already present on its side.
    void Add(const T1& item1, const T2& item2) {
        Forward::Add(item1, item2);
        m_reverse_map.Add(item2, item1);
    }

    void Remove(const T1& item1, const T2& item2) {
        Forward::Remove(item1);
        m_reverse_map.Remove(item2);
    }

    /// Raises `RangeError` when there is no such item.
    const T1& GetReversed(const T2& item2) const { return m_reverse_map.At(item2); }

    std::optional<T1> TryGetValueReversed(const T2& item2) const {
        const T1* item1 = m_reverse_map.Find(item2);
        return item1 ? std::optional(*item1) : std::nullopt;
    }

private:
    OrderedMap<T2, T1> m_reverse_map;
};

}  // namespace kavo::KavoGame
