#pragma once

#include <memory>
#include <string>

#include "fight/ui/frame/widget.h"
#include "fight/ui/panels/ui_panel_loading.h"

namespace kavo {

/// The module of a loading panel. While shown it turns the level's load progress into a frame-sync progress message
/// every fourth update: applied at once in a fight against the stage, sent to the peers in an online one. Either way
/// the message, once run, moves this panel's bar.
class LoadingMoudle final : public KavoGame::Widget {
public:
    static constexpr float kSendInterval = 0.1f;
    static constexpr float kUpdateStep = 0.032f;
    /// From this initial game state on the fight has loaded.
    static constexpr uint16_t kLoadedGameState = 5;

    LoadingMoudle() : Widget(LogicModuleIndex::eLM_PanelLoading) {}
    static std::shared_ptr<KavoGame::Widget> CreateLogicModule() { return std::make_shared<LoadingMoudle>(); }

    void Init() override { m_uiLoading = GetUI<UIPanelLoading>(); }
    /// `type` is not used.
    void SetSilderProcess(int32_t type, float process);
    void SetSliderText(std::string text);
    void UpdateUI(float time, float deltaTime) override;

    Ref<UIPanelLoading> m_uiLoading;
    float m_loadedSendedTime = kSendInterval;

private:
    void HandelLoadingProcess();
};

}  // namespace kavo
