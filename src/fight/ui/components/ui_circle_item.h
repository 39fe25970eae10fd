#pragma once

#include <cstdint>
#include <functional>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/component.h"

namespace kavo::KavoGame {

/// One item of a circle list: its place in the layout, its id in the circle, shown by its own canvas.
class UICircleItem : public engine::Component, public canvas::PointerHandler {
public:
    using DelegateCircleItemClicked = std::function<void(const Ref<UICircleItem>&)>;

    /// Once: caches its parts, sorts its canvas by itself and hears its button.
    void Init();

    int32_t SortOrder() const { return m_canvas ? m_canvas->m_sorting_order : 0; }
    void SetSortOrder(int32_t order) {
        if (m_canvas)
            m_canvas->m_sorting_order = order;
    }
    int32_t LayoutIndex() const { return m_layoutIndex; }
    void SetLayoutIndex(int32_t index) { m_layoutIndex = index; }
    int32_t CircleID() const { return m_circleID; }
    void SetCircleID(int32_t id) { m_circleID = id; }

    void OnReset() { UpdateActiveSelf(); }
    /// Shown while its circle id is valid and its layout index below the highest.
    void UpdateActiveSelf();
    void SetActiveNew(bool show);
    /// For items that react to being moved.
    virtual void OnChangeLayoutIndex(int32_t /*preIdx*/, int32_t /*newIdx*/) {}
    /// The button reports the click of an item that has one.
    void OnPointerClick(const canvas::PointerEvent&) override;
    void OnBtnClicked(const Ref<Node>& go);

    Ref<Node> m_go;
    Ref<canvas::RectTransform> m_trans;
    Ref<canvas::Button> m_button;
    Ref<canvas::Canvas> m_canvas;
    float m_rad = 0;
    int32_t m_maxLayoutIndex = 0;
    int32_t m_maxCicleID = 0;
    DelegateCircleItemClicked m_onClickItem;
    /// Kept for the list.
    float CurNormalizedValue = 0;

protected:
    int32_t m_layoutIndex = 0;
    int32_t m_circleID = 0;

private:
    void RaiseClick();
};

}  // namespace kavo::KavoGame
