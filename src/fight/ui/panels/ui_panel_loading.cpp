/*
 * Moves a loading bar smoothly toward a target progress. While the panel is shown, OnUpdate feeds
 * the frame time to Advance, which closes part of the gap between CurProcess and TargetProcess and
 * writes the slider and the percentage.
 */
#include "fight/ui/panels/ui_panel_loading.h"

#include <cmath>

#include "base/console.h"
#include "platform/engine/clock.h"
#include "platform/engine/node.h"

namespace kavo {

void UIPanelLoading::Init() {
    UIBase::Init();
    if (const Ref<Node> slider = m_root->Find("panel/dynamic/ProcessSlider"))
        m_sldprocess1 = slider->GetComponent<canvas::Slider>();
    if (const Ref<Node> text = m_root->Find("panel/dynamic/ProcessText"))
        processText = text->GetComponent<canvas::Text>();
    CurProcess = 0;
    TargetProcess = 0;
}

void UIPanelLoading::SetText(std::string text) {
    if (processText)
        processText->SetText(std::move(text));
}

void UIPanelLoading::OnUpdate() {
    if (isShow)
        Advance(engine::Time::DeltaTime());
}

void UIPanelLoading::Advance(float seconds) {
    // The step shrinks with the gap: toward 1 with frames of 0.1 seconds, the bar goes from 0 to
    // 0.3, then 0.51. A lower target does not pull it back.
    if (CurProcess < TargetProcess)
        CurProcess += seconds * (TargetProcess - CurProcess) * 3;
    // A long frame can overshoot: 0.5 seconds from 0 toward 1 gives 1.5.
    if (CurProcess > 1)
        CurProcess = 1;
    if (m_sldprocess1)
        m_sldprocess1->SetValue(CurProcess);
    // Rounding down keeps 0.999 at 99%.
    SetText("预加载数据:" + std::to_string(static_cast<int32_t>(std::floor(CurProcess * 100))) + "%");
}

void UIPanelLoading::UnInitData() {
    console::LogError("UnInitData");
    CurProcess = 0;
    TargetProcess = 0;
    SetText({});
    if (m_sldprocess1)
        m_sldprocess1->SetValue(0);
}

}  // namespace kavo
