/*
 * Tints a node's sprites and labels grey and switches a collider off with them, then undoes both.
 * Grey and normal colours both come from one snapshot taken on first use, so repeated greying
 * cannot lose the originals.
 */
#include "ui/facade/components/restore_gray_color.h"

#include "platform/engine/physics/collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo {

void RestoreGrayColor::TryInit() {
    if (std::exchange(mInit, true))
        return;
    for (const auto image : GetNode()->GetComponentsInChildren<widgets::BasicSprite>(Search::WithInactive))
        m_widgets.push_back({image, image->GetColor(), kBlack});
    for (const auto label : GetNode()->GetComponentsInChildren<widgets::Label>(Search::WithInactive))
        m_widgets.push_back({label, label->GetColor(), UiUtil::IntToColor("#c7c8c8ff")});
    m_box = GetNode()->GetComponentInChildren<engine::BoxCollider>();
}

void RestoreGrayColor::SetGray() {
    Show(true);
}

void RestoreGrayColor::Reset() {
    Show(false);
}

void RestoreGrayColor::Show(bool gray) {
    // Without this, a call that comes before the component is first enabled would find an empty
    // list and change nothing.
    TryInit();
    for (const WidgetColors& entry : m_widgets)
        if (entry.m_widget)
            entry.m_widget->SetColor(gray ? entry.m_gray : entry.m_color);
    if (m_box)
        m_box->SetEnabled(!gray);
}

}  // namespace kavo
