/*
 * Implements a thin handle on a node by passing each call to Util, UiUtil or the first matching
 * component. The handle holds nothing but the node reference, so copies act on the same node and
 * the setters can be const. Getters look for one component and fall back to zero or an empty text,
 * while the depth and layer setters walk the whole subtree, inactive nodes included.
 */
#include "ui/facade/wrappers/ui_transform.h"

#include "core/util/util_nodes.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/play_tween.h"
#include "platform/widgets/sprite_widget.h"
#include "ui/controls/icons/qz_icon.h"
#include "ui/facade/rivo/guard.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo {

using engine::Renderer;
using RIVO::AllUnder;
using Util::GetOneWidget;

// A failed search gives a handle without a node, so lookups can be chained and checked once at the
// end with IsNULL.
UITransform UITransform::operator[](std::string_view name) const {
    return UITransform(Util::GetTrans(m_trans, name));
}

std::string UITransform::text() const {
    return UiUtil::GetLabel(m_trans);
}

void UITransform::SetText(std::string value) const {
    UiUtil::SetLabel(m_trans, std::move(value));
}

void UITransform::SetActive(bool value) const {
    Util::SetActive(m_trans, value);
}

// Empty in three cases: no node, no texture widget, or a widget that shows no texture.
std::string UITransform::icon() const {
    const auto widget = GetOneWidget<widgets::TextureWidget>(m_trans);
    return widget && widget->MainTexture() ? widget->MainTexture()->Name() : "";
}

void UITransform::SetIcon(const std::string& value) const {
    if (m_trans)
        IconUtil::LoadIcon(m_trans, value);
}

float UITransform::sliderValue() const {
    return UiUtil::GetSlider(m_trans);
}

void UITransform::SetSliderValue(float value) const {
    UiUtil::SetSlider(m_trans, value);
}

Ref<widgets::InputField> UITransform::input() const {
    return GetOneWidget<widgets::InputField>(m_trans);
}

// Adds to the callbacks already there, so calling it twice with the same callback registers it
// twice.
void UITransform::AddInputChange(const Action& callback) const {
    if (const auto field = input())
        field->m_on_change += callback;
}

void UITransform::SetParent(Ref<Node> value) const {
    UiUtil::SetParent(m_trans, value);
}

// A result of 0 can mean a real depth of 0 or that no widget was found.
int32_t UITransform::depth() const {
    const auto widget = GetOneWidget<widgets::Widget>(m_trans);
    return widget ? widget->Depth() : 0;
}

// All widgets get the same value, so their depths relative to each other are lost: after
// SetDepth(7) each widget in the subtree has depth 7, and 7 is also passed on as the sorting
// order.
void UITransform::SetDepth(int32_t value) const {
    for (const auto widget : AllUnder<widgets::Widget>(m_trans, Search::WithInactive))
        widget->SetDepth(value);
    SetSortingOrder(value);
}

int32_t UITransform::sortingOrder() const {
    const auto renderer = GetOneWidget<Renderer>(m_trans);
    return renderer ? renderer->m_sorting_order : 0;
}

void UITransform::SetSortingOrder(int32_t value) const {
    if (m_trans)
        Util::AdjustSortingOrder(m_trans, value);
}

int32_t UITransform::PanelSortingLayerID() const {
    const auto panel = GetOneWidget<widgets::Panel>(m_trans);
    return panel ? panel->SortingLayerId() : 0;
}

void UITransform::SetPanelSortingLayerID(int32_t value) const {
    for (const auto panel : AllUnder<widgets::Panel>(m_trans, Search::WithInactive))
        panel->SetSortingLayerId(value);
}

int32_t UITransform::sortingLayerID() const {
    const auto renderer = GetOneWidget<Renderer>(m_trans);
    return renderer ? renderer->SortingLayerId() : 0;
}

void UITransform::SetSortingLayerID(int32_t value) const {
    for (const auto renderer : AllUnder<Renderer>(m_trans, Search::WithInactive))
        renderer->SetSortingLayerName(std::to_string(value));
    // Panels hold a sorting layer apart from the renderers, so both have to be set to keep the
    // subtree together.
    SetPanelSortingLayerID(value);
}

void UITransform::SetLayer(int32_t value) const {
    if (m_trans)
        Util::SetLayer(m_trans, value);
}

void UITransform::PlayTween(bool dir, Action callback) const {
    if (const auto trigger = GetOneWidget<widgets::PlayTween>(m_trans)) {
        // Assigned before Play, so that the callback is in place however soon the tween ends. An
        // empty callback also removes the one left by an earlier call.
        trigger->m_on_finished = std::move(callback);
        trigger->Play(dir);
    }
}

}  // namespace kavo
