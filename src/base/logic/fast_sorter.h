#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "base/arithmetic.h"
#include "base/error.h"

/// A sorted array that takes out its smallest and its largest element in constant time. The elements occupy the
/// storage from `_offset` on, so that taking the smallest moves nothing, and an insertion moves the shorter side.
namespace kavo::KavoGame {

template <class T>
class FastSorter {
public:
    /// Negative, zero or positive, as a three-way comparison.
    using Comparison = std::function<int32_t(const T&, const T&)>;

    static constexpr int32_t defaultCapacity = 4;

    static int32_t CompareWithIComparable(const T& a, const T& b) {
        if (a < b)
            return -1;
        return b < a ? 1 : 0;
    }

    FastSorter() : FastSorter(Comparison(&CompareWithIComparable)) {}
    explicit FastSorter(Comparison comparer)
        : Comparer(std::move(comparer)), innerArray(static_cast<size_t>(defaultCapacity)) {}

    int32_t Count() const { return m_count; }
    int32_t Capacity() const { return CountOf(innerArray); }
    int32_t GetIndex(int32_t place) const { return place + _offset; }

    /// The element at a place in sorted order; raises `RangeError` beyond the storage.
    const T& operator[](int32_t place) const { return At(innerArray, GetIndex(place)); }

    /// After the elements equal to it that the search meets.
    void Add(T item) {
        int32_t low = 0;
        int32_t high = m_count - 1;
        while (low <= high) {
            const int32_t split = low + (high - low) / 2;
            const int32_t order = Comparer(item, innerArray[static_cast<size_t>(GetIndex(split))]);
            if (order == 0) {
                low = split + 1;
                break;
            }
            if (order < 0)
                high = split - 1;
            else
                low = split + 1;
        }
        Insert(std::move(item), low);
    }

    /// All four raise `RangeError` on an empty sorter.
    T PopMin() {
        T item = std::exchange(Slot(_offset), T{});
        ++_offset;
        Shrunk();
        return item;
    }
    T PopMax() {
        T item = std::exchange(Slot(_offset + m_count - 1), T{});
        Shrunk();
        return item;
    }
    const T& PeekMin() const { return const_cast<FastSorter*>(this)->Slot(_offset); }
    const T& PeekMax() const { return const_cast<FastSorter*>(this)->Slot(_offset + m_count - 1); }

    /// A fast clear keeps the elements in the storage.
    void Clear(bool fast) {
        if (!fast)
            std::fill(innerArray.begin() + _offset, innerArray.begin() + _offset + m_count, T{});
        m_count = 0;
        _offset = 0;
    }

    Comparison Comparer;

private:
    T& Slot(int32_t index) {
        if (m_count == 0)
            throw RangeError("the sorter is empty");
        return innerArray[static_cast<size_t>(index)];
    }
    void Shrunk() {
        if (--m_count == 0)
            _offset = 0;
    }

    void CheckCapacity(int32_t min) {
        if (Capacity() < min)
            innerArray.resize(static_cast<size_t>(std::max(Capacity() * 2, min)));
    }

    void Insert(T item, int32_t place) {
        if (m_count + _offset >= Capacity() && _offset == 0)
            CheckCapacity(m_count + 1);
        if (m_count > 0) {
            const bool full_at_back = m_count + _offset >= Capacity();
            const int32_t left = place;
            const int32_t right = m_count - place;
            const auto first = innerArray.begin() + _offset;
            if ((full_at_back && _offset > 0) || (_offset > 0 && right >= left + 1)) {
                std::move(first, first + left, first - 1);
                --_offset;
            } else {
                std::move_backward(first + place, first + m_count, first + m_count + 1);
            }
        }
        innerArray[static_cast<size_t>(GetIndex(place))] = std::move(item);
        ++m_count;
    }

    std::vector<T> innerArray;
    int32_t _offset = 0;
    int32_t m_count = 0;
};

}  // namespace kavo::KavoGame
