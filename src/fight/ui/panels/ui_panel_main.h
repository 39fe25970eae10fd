#pragma once

#include <memory>

#include "fight/ui/frame/widget.h"
#include "platform/canvas/button.h"

namespace kavo {

/// The fight mode's own lobby: start a game, open the room panel or the hero selection.
class UIPanelMain : public UIBase {
public:
    void Init() override;
    void UnInitData() override {}
    void OnClickGameStart();
    void OnClickOpenRoom();
    void OnClickSelectHero();

    Ref<canvas::Button> btnGameStart;
    Ref<canvas::Button> btnOpenRoom;
    Ref<canvas::Button> btnSelectHero;
};

/// The lobby's module. The only setter of the account's actor id.
class MainModule final : public KavoGame::Widget {
public:
    static constexpr int32_t kLobbyActorId = 9999999;

    MainModule() : Widget(LogicModuleIndex::eLM_PanelMain) {}
    static std::shared_ptr<KavoGame::Widget> CreateLogicModule() { return std::make_shared<MainModule>(); }
    void Init() override;

    Ref<UIPanelMain> m_uiMain;
};

}  // namespace kavo
