#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/slot_index.h"

namespace kavo {

/// Lets a map with `std::string` keys be searched with a `string_view`.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A text-keyed map that nobody walks.
template <class Mapped>
using TextMap = std::unordered_map<std::string, Mapped, TextHash, std::equal_to<>>;

/// A hash map that is walked in insertion order. A replaced key keeps its place, and a new key takes the slot that
/// was freed last. Iterators are indexes, so entries may be added and removed during a walk; references to entries
/// last only until the next insertion.
template <class Key, class Mapped>
class OrderedMap {
    static constexpr bool kTextKeys = std::is_same_v<Key, std::string>;
    using KeyView = std::conditional_t<kTextKeys, std::string_view, const Key&>;

    template <class Map, class Element>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Element>;
        using difference_type = ptrdiff_t;
        using pointer = Element*;
        using reference = Element&;

        Iterator() = default;
        Iterator(Map* map, size_t slot) : m_map(map), m_slot(slot) { SkipFree(); }

        Element& operator*() const { return *m_map->m_slots[m_slot]; }
        Element* operator->() const { return &**this; }
        Iterator& operator++() { return *this = Iterator(m_map, m_slot + 1); }
        Iterator operator++(int) { return std::exchange(*this, Iterator(m_map, m_slot + 1)); }
        bool operator==(const Iterator& other) const { return m_slot == other.m_slot; }

    private:
        void SkipFree() {
            while (m_slot < m_map->m_slots.size() && !m_map->m_slots[m_slot])
                ++m_slot;
            if (m_slot >= m_map->m_slots.size())
                m_slot = kEnd;
        }

        Map* m_map = nullptr;
        size_t m_slot = kEnd;
    };

public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<Key, Mapped>;
    using iterator = Iterator<OrderedMap, value_type>;
    using const_iterator = Iterator<const OrderedMap, const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    size_t size() const { return m_slots.size() - m_free.size(); }
    bool empty() const { return size() == 0; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, kEnd}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, kEnd}; }

    bool Contains(KeyView key) const { return SlotOf(key).has_value(); }

    /// The value of `key`, or null.
    Mapped* Find(KeyView key) {
        const std::optional<size_t> slot = SlotOf(key);
        return slot ? &m_slots[*slot]->second : nullptr;
    }
    const Mapped* Find(KeyView key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    /// The value of `key`; raises `RangeError` when there is none.
    Mapped& At(KeyView key) {
        if (Mapped* value = Find(key))
            return *value;
        if constexpr (kTextKeys)
            throw RangeError("key '" + std::string(key) + "' is not in the map");
        else
            throw RangeError("the key is not in the map");
    }
    const Mapped& At(KeyView key) const { return const_cast<OrderedMap*>(this)->At(key); }

    /// A copy of the value of `key`, or `fallback`.
    Mapped Get(KeyView key, Mapped fallback = {}) const {
        const Mapped* value = Find(key);
        return value ? *value : fallback;
    }

    Mapped& operator[](KeyView key) {
        Mapped* value = Find(key);
        return value ? *value : Insert(Key(key), Mapped{});
    }

    /// Adds or replaces.
    Mapped& Set(KeyView key, Mapped value) {
        Mapped* existing = Find(key);
        return existing ? *existing = std::move(value) : Insert(Key(key), std::move(value));
    }

    /// Adds; false, changing nothing, when the key is present.
    bool TryAdd(KeyView key, Mapped value) {
        if (Contains(key))
            return false;
        Insert(Key(key), std::move(value));
        return true;
    }

    /// Adds; raises `RangeError` when the key is present.
    void Add(KeyView key, Mapped value) {
        if (!TryAdd(key, std::move(value)))
            throw RangeError("the key is already in the map");
    }

    bool Remove(KeyView key) {
        const std::optional<size_t> slot = SlotOf(key);
        if (!slot)
            return false;
        if (m_index.IsBuilt())
            m_index.Remove(HashOf(key), *slot);
        m_free.push_back(*slot);
        // The entry dies after its slot is empty, in case its destructor uses the map.
        [[maybe_unused]] const std::optional<value_type> removed = std::move(m_slots[*slot]);
        m_slots[*slot].reset();
        return true;
    }

    void Clear() { *this = OrderedMap(); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : *this)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Mapped> Values() const {
        std::vector<Mapped> values;
        for (const auto& entry : *this)
            values.push_back(entry.second);
        return values;
    }

private:
    static constexpr size_t kEnd = static_cast<size_t>(-1);
    static constexpr size_t kFirstCapacity = 4;
    /// Most maps are this small, and comparing their few keys costs less than hashing one.
    static constexpr size_t kMostWithoutIndex = 8;

    static uint32_t HashOf(KeyView key) {
        return detail::SlotIndex::Mix(std::conditional_t<kTextKeys, TextHash, std::hash<Key>>{}(key));
    }

    std::optional<size_t> SlotOf(KeyView key) const {
        const auto holds_key = [&](size_t slot) { return m_slots[slot] && m_slots[slot]->first == key; };
        if (m_index.IsBuilt())
            return m_index.Find(HashOf(key), holds_key);
        for (size_t slot = 0; slot < m_slots.size(); ++slot)
            if (holds_key(slot))
                return slot;
        return std::nullopt;
    }

    size_t TakeFreeSlot() {
        if (m_free.empty()) {
            m_slots.reserve(kFirstCapacity);
            m_slots.emplace_back();
            return m_slots.size() - 1;
        }
        const size_t slot = m_free.back();
        m_free.pop_back();
        return slot;
    }

    Mapped& Insert(Key key, Mapped value) {
        const size_t slot = TakeFreeSlot();
        value_type& entry = m_slots[slot].emplace(std::move(key), std::move(value));
        if (m_index.IsBuilt()) {
            m_index.Add(HashOf(entry.first), slot);
        } else if (slot == kMostWithoutIndex) {
            for (size_t i = 0; i <= slot; ++i)
                m_index.Add(HashOf(m_slots[i]->first), i);
        }
        return entry.second;
    }

    std::vector<std::optional<value_type>> m_slots;
    std::vector<size_t> m_free;
    detail::SlotIndex m_index;
};

}  // namespace kavo
