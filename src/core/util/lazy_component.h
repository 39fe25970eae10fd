#pragma once

#include "platform/engine/component.h"

namespace kavo {

/// The one instance of a component that lives on a node of its own. It is made on first use and again after its node
/// has been destroyed, but not once the application quits.
template <class T>
class LazyComponent {
public:
    constexpr explicit LazyComponent(const char* node_name) : m_node_name(node_name) {}

    Ref<T> Get() {
        if (!m_instance && !m_is_quiting) {
            const Ref<Node> existing = Node::FindInScene(m_node_name);
            m_instance = (existing ? existing : Node::Create(m_node_name))->AddComponent<T>();
        }
        return m_instance;
    }

    void OnQuit() { m_is_quiting = true; }

private:
    const char* m_node_name;
    Ref<T> m_instance;
    bool m_is_quiting = false;
};

}  // namespace kavo
