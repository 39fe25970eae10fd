#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace kavo::engine {

/// A base for the components that one of the engine's systems walks: it lists those that are active and enabled.
template <class T>
class Listed : public Component {
public:
    /// In no particular order. Walk a copy if the walk can run game code.
    static const std::vector<Ref<T>>& AllEnabled() { return List(); }

    /// Final, so that no subclass can leave the list behind: it has hooks of its own, run inside the list.
    void OnEnable() final {
        m_index = List().size();
        List().emplace_back(static_cast<T*>(this));
        OnListedEnable();
    }
    void OnDisable() final {
        List()[m_index] = List().back();
        static_cast<Listed&>(*List()[m_index]).m_index = m_index;
        List().pop_back();
        OnListedDisable();
    }

protected:
    virtual void OnListedEnable() {}
    virtual void OnListedDisable() {}

private:
    static std::vector<Ref<T>>& List() {
        static std::vector<Ref<T>> list;
        return list;
    }

    size_t m_index = 0;
};

}  // namespace kavo::engine
