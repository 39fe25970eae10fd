#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "base/arithmetic.h"
#include "base/error.h"

/// A list for queues and caches that are emptied and refilled every frame: clearing keeps the buffer, which grows
/// to 32 slots and then doubles, and the buffer is handed out as it is, without a copy. An empty buffer stands for
/// none.
namespace kavo::KavoGame {

template <class T>
class BetterList {
public:
    static constexpr int32_t kFirstCapacity = 32;

    int32_t Count() const { return size; }
    int32_t Capacity() const { return CountOf(buffer); }
    /// The buffer itself; its length is the capacity.
    const std::vector<T>& Buffer() const { return buffer; }

    /// Any slot of the buffer, also past the count. Reading grows the buffer once when there is none, when the
    /// index lies beyond it, or when it is full; an index still beyond it raises `RangeError`.
    const T& Get(int32_t i) {
        if (buffer.empty() || i >= Capacity() || size == Capacity())
            AllocateMore();
        return At(buffer, i);
    }
    /// Grows as `Get` does. Writing at or beyond the count adds one to the count, whatever the index.
    void Set(int32_t i, T value) {
        if (buffer.empty() || i >= Capacity() || size == Capacity())
            AllocateMore();
        T& slot = At(buffer, i);
        if (i >= size)
            ++size;
        slot = std::move(value);
    }

    void Add(T item) {
        if (buffer.empty() || size == Capacity())
            AllocateMore();
        buffer[static_cast<size_t>(size++)] = std::move(item);
    }
    /// An index outside the elements appends.
    void Insert(int32_t index, T item) {
        if (buffer.empty() || size == Capacity())
            AllocateMore();
        if (index < 0 || index >= size) {
            buffer[static_cast<size_t>(size++)] = std::move(item);
            return;
        }
        std::move_backward(buffer.begin() + index, buffer.begin() + size, buffer.begin() + size + 1);
        buffer[static_cast<size_t>(index)] = std::move(item);
        ++size;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int32_t IndexOf(const T& item) const {
        for (int32_t i = 0; i < size; ++i)
            if (buffer[static_cast<size_t>(i)] == item)
                return i;
        return -1;
    }

    bool Remove(const T& item) {
        const int32_t index = IndexOf(item);
        if (index < 0)
            return false;
        RemoveAt(index);
        return true;
    }
    /// The count afterwards, also when the index is outside the elements and nothing is removed.
    int32_t RemoveAt(int32_t index) {
        if (index < 0 || index >= size)
            return size;
        --size;
        std::move(buffer.begin() + index + 1, buffer.begin() + size + 1, buffer.begin() + index);
        buffer[static_cast<size_t>(size)] = T{};
        return size;
    }

    /// The default value when empty.
    T Pop() {
        if (size == 0)
            return T{};
        return std::exchange(buffer[static_cast<size_t>(--size)], T{});
    }

    void Clear() { size = 0; }
    void Release() {
        buffer = {};
        size = 0;
    }
    /// The buffer becomes exactly the elements.
    void Trim() {
        if (size < Capacity())
            buffer =
                std::vector<T>(std::make_move_iterator(buffer.begin()), std::make_move_iterator(buffer.begin() + size));
    }
    /// Trims, then hands out the buffer itself: empty for an empty list.
    const std::vector<T>& ToArray() {
        Trim();
        return buffer;
    }

    /// A bubble sort that starts each pass just before the first pair it had to swap, so that a list that is
    /// nearly in order costs little. Equal elements keep their order.
    void Sort(const std::function<int32_t(const T&, const T&)>& comparer) {
        int32_t start = 0;
        bool changed = true;
        while (changed) {
            changed = false;
            for (int32_t i = start; i < size - 1; ++i) {
                if (comparer(buffer[static_cast<size_t>(i)], buffer[static_cast<size_t>(i + 1)]) > 0) {
                    std::swap(buffer[static_cast<size_t>(i)], buffer[static_cast<size_t>(i + 1)]);
                    changed = true;
                } else if (!changed) {
                    start = i == 0 ? 0 : i - 1;
                }
            }
        }
    }

    /// Re-reads the count at each step.
    class Iterator {
    public:
        Iterator(const BetterList* list, int32_t index) : m_list(list), m_index(index) {}
        const T& operator*() const { return m_list->buffer[static_cast<size_t>(m_index)]; }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        bool operator!=(const Iterator&) const { return m_index < m_list->size; }

    private:
        const BetterList* m_list;
        int32_t m_index;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, 0}; }

private:
    void AllocateMore() { buffer.resize(static_cast<size_t>(std::max(Capacity() * 2, kFirstCapacity))); }

    std::vector<T> buffer;
    int32_t size = 0;
};

}  // namespace kavo::KavoGame
