#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/error.h"
#include "base/type_name.h"

/// A growable array that hands out its storage, for code that fills and empties lists every frame without
/// allocating. The storage only grows; its length is the capacity, and the elements are its first `Count()` slots.
namespace kavo::KavoGame {

template <class T>
class FastList {
public:
    static constexpr int32_t DefaultCapacity = 8;
    /// Clearing a value type only forgets the count; any other element is reset so that it lets go of what it holds.
    static constexpr bool IsValueType = std::is_trivially_destructible_v<T>;

    FastList() : FastList(DefaultCapacity) {}
    explicit FastList(int32_t capacity) : innerArray(static_cast<size_t>(std::max(capacity, 0))) {}
    /// The array becomes the contents.
    explicit FastList(std::vector<T> start) : innerArray(std::move(start)), m_count(CountOf(innerArray)) {}
    FastList(const FastList& other) : innerArray(other.innerArray), m_count(other.m_count) {}
    FastList(FastList&&) noexcept = default;
    FastList& operator=(const FastList&) = default;
    FastList& operator=(FastList&&) noexcept = default;

    int32_t Count() const { return m_count; }
    int32_t Capacity() const { return CountOf(innerArray); }

    /// Any slot of the storage, also past the count; raises `RangeError` beyond the storage.
    T& operator[](int32_t index) { return At(innerArray, index); }
    const T& operator[](int32_t index) const { return At(innerArray, index); }

    /// The storage itself: `Capacity()` slots.
    std::vector<T>& Storage() { return innerArray; }
    const std::vector<T>& Storage() const { return innerArray; }

    void Add(T item) {
        EnsureCapacity(m_count + 1);
        innerArray[static_cast<size_t>(m_count)] = std::move(item);
        ++m_count;
    }
    void AddRange(const FastList& items) { AddRange(items.innerArray, 0, items.m_count); }
    void AddRange(const std::vector<T>& items) { AddRange(items, 0, CountOf(items)); }
    /// Raises `RangeError` unless start and count lie inside the items.
    void AddRange(const std::vector<T>& items, int32_t start, int32_t count) {
        if (start < 0 || count < 0 || start > CountOf(items) - count)
            throw RangeError(fmt::format("{} items from {} are outside a list of {}", count, start, items.size()));
        // One slot more than needed, as the lists' users have always grown them.
        EnsureCapacity(m_count + count + 1);
        std::copy_n(items.begin() + start, count, innerArray.begin() + m_count);
        m_count += count;
    }

    void EnsureCapacity(int32_t min) {
        if (Capacity() < min)
            innerArray.resize(static_cast<size_t>(std::max(Capacity() * 2, min)));
    }

    bool Remove(const T& item) {
        const int32_t index = IndexOf(item);
        if (index < 0)
            return false;
        RemoveAt(index);
        return true;
    }
    /// Raises `RangeError` outside the elements.
    void RemoveAt(int32_t index) {
        if (index < 0 || index >= m_count)
            RaiseIndexOutOfRange(index, static_cast<size_t>(m_count));
        --m_count;
        std::move(innerArray.begin() + index + 1, innerArray.begin() + m_count + 1, innerArray.begin() + index);
        innerArray[static_cast<size_t>(m_count)] = T{};
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void Reverse() { std::reverse(innerArray.begin(), innerArray.begin() + m_count); }

    void Clear() {
        if constexpr (!IsValueType)
            std::fill(innerArray.begin(), innerArray.end(), T{});
        m_count = 0;
    }
    void FastClear() { m_count = 0; }

    std::vector<T> ToArray() const { return {innerArray.begin(), innerArray.begin() + m_count}; }
    std::vector<T> TrimmedArray() const { return ToArray(); }

    /// The target gets this list's elements and count, growing to this list's capacity where it is smaller.
    void CopyTo(FastList& target) const {
        if (target.Capacity() < Capacity())
            target.innerArray.resize(innerArray.size());
        std::copy_n(innerArray.begin(), m_count, target.innerArray.begin());
        target.m_count = m_count;
    }
    void Enumerate(FastList& output) const {
        output.FastClear();
        output.AddRange(*this);
    }

    /// Re-reads the count at each step, so that a walk sees what is added during it.
    template <class List, class Element>
    class Iterator {
    public:
        Iterator(List* list, int32_t index) : m_list(list), m_index(index) {}
        Element& operator*() const { return m_list->innerArray[static_cast<size_t>(m_index)]; }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        bool operator!=(const Iterator&) const { return m_index < m_list->m_count; }

    private:
        List* m_list;
        int32_t m_index;
    };
    Iterator<FastList, T> begin() { return {this, 0}; }
    Iterator<FastList, T> end() { return {this, 0}; }
    Iterator<const FastList, const T> begin() const { return {this, 0}; }
    Iterator<const FastList, const T> end() const { return {this, 0}; }

    /// "FastList<int>" alone when empty, else followed by ": " and the elements joined by ", ".
    std::string ToString() const {
        std::string text = fmt::format("FastList<{}>", TypeNameOf<T>());
        if (m_count == 0)
            return text;
        text += ": ";
        for (int32_t i = 0; i < m_count; ++i) {
            if (i > 0)
                text += ", ";
            text += fmt::format("{}", innerArray[static_cast<size_t>(i)]);
        }
        return text;
    }

private:
    int32_t IndexOf(const T& item) const {
        for (int32_t i = 0; i < m_count; ++i)
            if (innerArray[static_cast<size_t>(i)] == item)
                return i;
        return -1;
    }

    std::vector<T> innerArray;
    int32_t m_count = 0;
};

}  // namespace kavo::KavoGame
