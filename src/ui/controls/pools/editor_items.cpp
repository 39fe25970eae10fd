/*
 * Writes and reads the preview string of an item control. For a panel with three children,
 * OrDefault turns an empty string into "1:1,2:1,3:1", which TemplateNames expands to one name for
 * each child.
 */
#include "ui/controls/pools/editor_items.h"

#include "base/arithmetic.h"
#include "base/parse.h"
#include "base/text.h"
#include "platform/engine/node.h"

namespace kavo::EditorItems {

std::string OrDefault(std::string_view items, const Node& objects_panel) {
    if (!items.empty())
        return std::string(items);
    std::vector<std::string> entries;
    for (int32_t number = 1; number <= objects_panel.ChildCount(); ++number)
        entries.push_back(fmt::format("{}:1", number));
    return Join(entries, ",");
}

std::vector<std::string> TemplateNames(std::string_view items, const Node& objects_panel) {
    std::vector<std::string> names;
    for (const std::string& entry : SplitNonEmpty(items, ',')) {
        // Entries count children from one, but Child counts from zero.
        const Ref<Node> child = objects_panel.Child(WrappingSubtract(ParseInt(Before(entry, ":")), 1));
        // A negative count would become a huge size_t, so it is raised to zero and adds no names.
        names.insert(names.end(), static_cast<size_t>(std::max(ParseInt(After(entry, ":")), 0)), child->Name());
    }
    return names;
}

}  // namespace kavo::EditorItems
