#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace kavo {

/// Memory for many small shared objects that are made together and mostly live and die together, such as the
/// messages of one received bundle: each is carved from a large block instead of allocated on its own, and the blocks
/// are freed once the arena's handle and every object made in it are gone. Objects are made on one thread at a time
/// and may die on any.
class SharedArena {
public:
    static constexpr size_t kBlockSize = 16 * 1024;

    /// Holds the arena while objects are made in it; the arena itself lives on while they do.
    class Handle {
    public:
        Handle() : m_arena(new SharedArena) {}
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() { m_arena->Release(); }

        template <class T, class... Args>
        std::shared_ptr<T> MakeShared(Args&&... args) {
            return std::allocate_shared<T>(Allocator<T>(m_arena), std::forward<Args>(args)...);
        }

    private:
        SharedArena* m_arena;
    };

    /// Hands out the arena's memory: each allocation holds the arena, and giving it back lets go.
    template <class T>
    class Allocator {
    public:
        using value_type = T;

        explicit Allocator(SharedArena* arena) : m_arena(arena) {}
        template <class U>
        Allocator(const Allocator<U>& other) : m_arena(other.m_arena) {}

        T* allocate(size_t n) { return static_cast<T*>(m_arena->Allocate(n * sizeof(T), alignof(T))); }
        void deallocate(T* /*p*/, size_t /*n*/) { m_arena->Release(); }

        template <class U>
        bool operator==(const Allocator<U>& other) const {
            return m_arena == other.m_arena;
        }

    private:
        template <class>
        friend class Allocator;

        SharedArena* m_arena;
    };

    SharedArena(const SharedArena&) = delete;
    SharedArena& operator=(const SharedArena&) = delete;

private:
    SharedArena() = default;
    ~SharedArena() = default;

    void* Allocate(size_t size, size_t align) {
        void* at = m_next;
        size_t space = m_space;
        if (!std::align(align, size, at, space)) {
            const size_t capacity = std::max(size + align, kBlockSize);
            m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(capacity));
            at = m_blocks.back().get();
            space = capacity;
            std::align(align, size, at, space);
        }
        m_next = static_cast<std::byte*>(at) + size;
        m_space = space - size;
        m_holds.fetch_add(1, std::memory_order_relaxed);
        return at;
    }

    void Release() {
        if (m_holds.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }

    /// The handle and each live allocation.
    std::atomic<int64_t> m_holds{1};
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    void* m_next = nullptr;
    size_t m_space = 0;
};

}  // namespace kavo
