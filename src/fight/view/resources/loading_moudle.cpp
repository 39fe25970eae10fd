/*
 * Drives the loading panel's bar and text and, while the panel is shown, issues progress messages
 * on a countdown.
 */
#include "fight/view/resources/loading_moudle.h"

#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"

namespace kavo {

void LoadingMoudle::SetSilderProcess(int32_t /*type*/, float process) {
    // Until Init has found the panel, calls are ignored.
    if (m_uiLoading)
        m_uiLoading->SetProSlider(process);
}

void LoadingMoudle::SetSliderText(std::string text) {
    if (m_uiLoading)
        m_uiLoading->SetText(std::move(text));
}

void LoadingMoudle::UpdateUI(float time, float deltaTime) {
    Widget::UpdateUI(time, deltaTime);
    if (IsShow())
        HandelLoadingProcess();
}

void LoadingMoudle::HandelLoadingProcess() {
    // Takes off a fixed step whatever the real frame time. From 0.1, three steps of 0.032 leave
    // 0.004 and the fourth goes below 0, which lets a message out.
    m_loadedSendedTime -= kUpdateStep;
    if (m_loadedSendedTime > 0)
        return;
    m_loadedSendedTime = kSendInterval;
    GameServerManager& logic = *GameServerManager::Instance();
    // State 5 itself still gets a message; from 6 on none is made.
    if (logic.GetGameInitState() > kLoadedGameState)
        return;
    const auto progress = KavoGame::FspPlayerLoadingProcess::CreateMessage();
    progress->InitMasterMsg();
    if (logic.IsPve())
        progress->OnRecv();
    else
        BattleNetRunTime::CreateInstance(true)->SendMessage(progress);
}

}  // namespace kavo
