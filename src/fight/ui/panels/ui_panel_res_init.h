#pragma once

#include <array>
#include <string>

#include "fight/sync/fg_event_arg.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/ui/frame/ui_base.h"
#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"

namespace kavo {

/// The fight mode's loading screen: a status text, a progress slider and the backgrounds of the stage to come.
class UIPanelResInit : public UIBase {
public:
    void Init() override;
    void OnDestroy() override;
    void SetMapId(int32_t mapId) { curMapId = mapId; }
    /// Both backgrounds start hidden; the stage's own are asked for, and the panel plays its music only while music
    /// is switched on.
    void InitData() override;
    void UnInitData() override { HideBackgrounds(); }
    void SetBG(int32_t sceneId);
    void OnExitFightGame(const FGEventArg& arg);
    void SetText(std::string value);
    void SetProgress(float value);

    Ref<canvas::Text> m_text;
    Ref<canvas::Slider> m_slider;
    Ref<canvas::Image> BG1;
    Ref<canvas::Image> BG2;
    std::array<Ref<canvas::Image>, 2> allBGImages;
    int32_t curMapId = 0;

private:
    void HideBackgrounds();
};

}  // namespace kavo
