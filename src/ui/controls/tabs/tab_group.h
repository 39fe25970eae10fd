#pragma once

#include "platform/engine/component.h"

namespace kavo {

/// Shows one of several nodes, with all below it, and hides the others.
class TabGroup {
public:
    void AddTab(Ref<Node> tab) { m_tab.push_back(tab); }
    void DelTab(Ref<Node> tab);
    void DelAll() { m_tab.clear(); }

    /// No node, or an empty name, hides all.
    void SetTab(Ref<Node> shown) const;
    void SetTab(std::string_view name) const;

    std::vector<Ref<Node>> m_tab;
};

/// A tab group whose tabs a template lists.
class TabGroupComponent final : public engine::Component, public TabGroup {};

}  // namespace kavo
