#pragma once

#include <string>

#include "fight/ui/frame/ui_base.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"

namespace kavo {

/// The progress of the data preload, which the shown value follows smoothly and never passes 1.
class UIPanelLoading : public UIBase {
public:
    void Init() override;
    void SetProSlider(float pro) { TargetProcess = pro; }
    void SetText(std::string text);
    void OnUpdate() override;
    /// One smoothing step of that many seconds.
    void Advance(float seconds);
    void UnInitData() override;

    Ref<canvas::Slider> m_sldprocess1;
    Ref<canvas::Text> processText;
    float CurProcess = 0;
    float TargetProcess = 0;
};

}  // namespace kavo
