#pragma once

#include <memory>

namespace kavo {

/// A static whose destructor never runs, for state that other statics still use while the process exits.
template <class T>
class Immortal {
public:
    constexpr Immortal() : m_value() {}
    constexpr ~Immortal() {}

    T& operator*() { return m_value; }
    T* operator->() { return std::addressof(m_value); }

private:
    union {
        T m_value;
    };
};

}  // namespace kavo
