#pragma once

#include <memory>

#include "fight/ui/frame/widget.h"
#include "platform/canvas/button.h"

namespace kavo {

namespace engine {
class Animator;
}

/// The victory panel: a treasure box to open, then a tap on the opened box leaves the fight.
class UIPanelResult : public UIBase {
public:
    static constexpr int32_t kShownSound = 400054;
    static constexpr int32_t kOpenedSound = 400055;

    void Init() override;
    /// The box closed with its shine on and the quit button hidden; silent during the fight's first loading.
    void InitData() override;
    void UnInitData() override {}
    void OnClickOpenBox();
    void OnClickMask(const Ref<Node>& go);
    void OnClickQuit();
    /// For the panel's own animations and controls: a new single-player start without heroes.
    void DelayDispatchStartGame();
    void Quit();

    Ref<canvas::Button> BtnQuit;
    Ref<Node> BoxRoot;
    Ref<canvas::Button> OpenBox;
    Ref<Node> Mask;
    Ref<Node> BlurMask;

private:
    void SetBoxAnimatorEnabled(bool enabled);
    void SetOpenImageEnabled(bool enabled);

    Ref<engine::Animator> m_boxAnimator;
};

/// The defeat panel: its quit button leaves the fight and shows the loading screen again.
class UIPanelResultFail : public UIBase {
public:
    void Init() override;
    void UnInitData() override {}
    void OnClickQuit();
    /// Scheduled by the quit button; it starts nothing, so the home side takes over.
    void DelayDispatchStartGame() {}

    Ref<canvas::Button> BtnQuit;
};

using ResultModule = KavoGame::PanelModule<UIPanelResult, LogicModuleIndex::eLM_PanelResult>;
using ResultFailModule = KavoGame::PanelModule<UIPanelResultFail, LogicModuleIndex::eLM_PanelResultFail>;

}  // namespace kavo
