#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "platform/engine/node.h"
#include "platform/widgets/fwd.h"

namespace kavo {

/// A native window's handle on one node, with the usual widget chores. Getters read the first component of their kind
/// at or below the node. Without a node, nothing changes and everything reads as empty.
class UITransform {
public:
    UITransform() = default;
    explicit UITransform(Ref<Node> node) : m_trans(node) {}

    bool IsNULL() const { return !m_trans; }
    Ref<Node> transform() const { return m_trans; }
    /// The shallowest node of that name in the subtree.
    UITransform operator[](std::string_view name) const;

    std::string text() const;
    void SetText(std::string value) const;
    /// The node's own flag; setting it sets those of the whole subtree.
    bool active() const { return m_trans && m_trans->ActiveSelf(); }
    void SetActive(bool value) const;
    /// The name of the texture that is shown; setting it loads that icon.
    std::string icon() const;
    void SetIcon(const std::string& value) const;
    float sliderValue() const;
    void SetSliderValue(float value) const;
    Ref<widgets::InputField> input() const;
    void AddInputChange(const Action& callback) const;
    Ref<Node> parent() const { return m_trans ? m_trans->Parent() : nullptr; }
    void SetParent(Ref<Node> value) const;

    /// These setters reach the whole subtree. The depth also becomes the sorting order.
    int32_t depth() const;
    void SetDepth(int32_t value) const;
    int32_t sortingOrder() const;
    void SetSortingOrder(int32_t value) const;
    int32_t PanelSortingLayerID() const;
    void SetPanelSortingLayerID(int32_t value) const;
    /// That of the renderers; setting it sets the panels' too.
    int32_t sortingLayerID() const;
    void SetSortingLayerID(int32_t value) const;
    int32_t layer() const { return m_trans ? m_trans->Layer() : 0; }
    void SetLayer(int32_t value) const;

    /// Plays the first tween trigger, with `callback` as its only completion callback.
    void PlayTween(bool dir, Action callback = {}) const;

private:
    Ref<Node> m_trans;
};

}  // namespace kavo
