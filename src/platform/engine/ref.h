#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace kavo::engine {

class Object;

namespace detail {
struct Slot {
    Object* m_object = nullptr;
    uint32_t m_generation = 0;
};
/// The table behind every `Ref`. Slot 0 is always empty.
extern const Slot* g_slots;

[[noreturn]] void RaiseMissingObject(bool destroyed);
}  // namespace detail

/// A handle to a node, component or asset that does not own it. It is false when empty and once its object has been
/// destroyed; `->` then raises `MissingObjectError`. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            m_slot = object->Object::m_slot;
            m_generation = object->Object::m_generation;
        }
    }
    template <class Derived>
        requires(!std::is_same_v<T, Derived> && (std::is_same_v<T, Object> || std::is_base_of_v<T, Derived>))
    Ref(const Ref<Derived>& other) : m_slot(other.m_slot), m_generation(other.m_generation) {}

    explicit operator bool() const { return Resolve() != nullptr; }

    /// The object, or null. The pointer is good until the end of the frame.
    T* Get() const { return static_cast<T*>(Resolve()); }

    T* operator->() const {
        T* object = Get();
        if (!object)
            detail::RaiseMissingObject(WasDestroyed());
        return object;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a `Derived`; empty when it is not one.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    /// True when the handle once had an object that is now gone.
    bool WasDestroyed() const { return m_slot != 0 && !Resolve(); }

    /// Identifies the object, also after its death; never reused. 0 for an empty handle.
    uint64_t Id() const { return uint64_t{m_generation} << 32 | m_slot; }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return Id() == other.Id();
    }
    bool operator==(const Object* object) const { return Resolve() == object; }

private:
    template <class>
    friend class Ref;

    Object* Resolve() const {
        const detail::Slot& slot = detail::g_slots[m_slot];
        return slot.m_generation == m_generation ? slot.m_object : nullptr;
    }

    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

}  // namespace kavo::engine

namespace kavo {
using engine::Ref;
}

template <class T>
struct std::hash<kavo::Ref<T>> {
    size_t operator()(const kavo::Ref<T>& ref) const { return std::hash<uint64_t>{}(ref.Id()); }
};
