#pragma once

#include <memory>

#include "ui/facade/layout/render_tree.h"

namespace kavo {

/// Previews the window template that is its node's first child, without the game around it: fills the controls with
/// their preview items, and keeps the layout up to date.
class TestUIWindow final : public engine::Component {
public:
    /// Gives the tab groups of successive items successive states.
    static void ListItemSetValue(Ref<Node> item, const Value& data, int32_t index);

    void OnCreate() override;
    void OnUpdate() override;

private:
    static bool IsTreeDirty(const RenderTree& tree);

    /// Marks every box for layout, except those that a list view or a grid places.
    void SetDirty() const;
    /// Whether a box in a view of exactly that class is dirty.
    template <class View>
    bool IsScrollViewDirty() const;
    template <class List, class View>
    void RefreshViews() const;
    template <class Control>
    void Refill() const;

    std::shared_ptr<RenderTree> m_tree;
    Ref<Node> m_window_trans;
    Ref<engine::Camera> m_camera;
};

}  // namespace kavo
