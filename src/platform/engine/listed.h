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

    void OnEnable() override {
        m_index = List().size();
        List().emplace_back(static_cast<T*>(this));
    }
    void OnDisable() override {
        List()[m_index] = List().back();
        static_cast<Listed&>(*List()[m_index]).m_index = m_index;
        List().pop_back();
    }

private:
    static std::vector<Ref<T>>& List() {
        static std::vector<Ref<T>> list;
        return list;
    }

    size_t m_index = 0;
};

}  // namespace kavo::engine
