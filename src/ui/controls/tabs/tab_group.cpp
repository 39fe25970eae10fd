/*
 * Switches tabs by comparing each entry of the list with the wanted node or name.
 */
#include "ui/controls/tabs/tab_group.h"

#include "core/util/util_nodes.h"

namespace kavo {

// Removes the first match, and leaves the tab's visibility as it is.
void TabGroup::DelTab(Ref<Node> tab) {
    if (const auto found = std::ranges::find(m_tab, tab); found != m_tab.end())
        m_tab.erase(found);
}

void TabGroup::SetTab(Ref<Node> shown) const {
    for (const Ref<Node> tab : m_tab)
        Util::SetActive(tab, tab == shown);
}

void TabGroup::SetTab(std::string_view name) const {
    for (const Ref<Node> tab : m_tab)
        Util::SetActive(tab, tab && !name.empty() && tab->Name() == name);
}

}  // namespace kavo
