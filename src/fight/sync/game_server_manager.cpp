#include "fight/sync/game_server_manager.h"

#include "base/number_format.h"
#include "fight/core/c_map.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/debuger.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/ui/fg_event_system_mgr.h"

namespace kavo {
namespace {

constexpr uint16_t kSpeedUpLoadingState = 6;

/// The account's actor id: nothing in this client sets it, so it is 0, a real uid.
int64_t AccountActorId() {
    return 0;
}

}  // namespace

void GameServerManager::Start(const KavoGame::PVPStartParam& param) {
    Stop(true);
    CThingMgr::CleanUp();
    CFrameTimeMgr::CreateInstance(true)->ClearAllEvents();

    const KavoGame::GameParam& game = param.gameParam;
    m_context = std::make_shared<GameServerContext>();
    m_context->param = game;
    m_context->random.SetSeed(game.randSeed);
    m_nBattleRoomID = game.id;
    SetRandSeed(game.randSeed);
    m_mainPlayerId = AccountActorId();

    m_bPve = game.id < 1;
    NewFrameManager(m_bPve);
    m_isRunning = true;
}

void GameServerManager::StartSLG() {
    if (m_isRunning) {
        KavoGame::Debuger::LogWarning(FormatIndexed("[{0}]GameManager::Start::IsRunning When Start -> Return",
                                                    {m_context ? m_context->currentFrameIndex : 0}));
        return;
    }
    CThingMgr::CleanUp();
    CFrameTimeMgr::CreateInstance(true)->ClearAllEvents();
    m_context = std::make_shared<GameServerContext>();
    m_context->random.SetSeed(1);
    m_context->isBeignControl = true;
    m_bPve = true;
    SetRandSeed(1);
    NewFrameManager(true);
    m_isRunning = true;
}

void GameServerManager::NewFrameManager(bool pve) {
    m_mgrFSP = std::make_shared<KavoGame::FSPManager>();
    m_mgrFSP->Start(pve);
}

void GameServerManager::Stop(bool isRelase) {
    if (!isRelase)
        return;
    if (m_mgrFSP) {
        m_mgrFSP->Stop();
        m_mgrFSP = nullptr;
    }
    listPreFrameMsg.clear();
    ReleaseGame();
}

void GameServerManager::ReleaseGame() {
    if (!m_isRunning)
        return;
    m_isRunning = false;
    if (m_context)
        m_context->currentFrameIndex = 0;
    m_nControlFrameID = 0;
    m_bPve = false;
    m_IsSycOk = true;
    m_TestScenceID = 0;
    m_speedUpInLoading = false;
}

void GameServerManager::PauseOrResume(bool isPause, bool isForce) {
    m_is_paused = isPause;
    if (m_mgrFSP)
        m_mgrFSP->PauseOrResume(isPause);
    engine::Time::SetTimeScale(isPause && isForce ? 0 : 1);
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::PauseGame, isPause);
}

void GameServerManager::EnterFrame(int32_t frameIndex) {
    if (!m_isRunning || !m_context)
        return;
    // A tear-down inside the step must not take the context from under it.
    const std::shared_ptr<GameServerContext> context = m_context;
    context->currentFrameIndex = frameIndex >= 0 ? frameIndex : context->currentFrameIndex + 1;
    if (!context->isBeignControl)
        return;
    CFrameTimeMgr::CreateInstance(true)->Advance();
    CMapMgr::EnterFrame(frameIndex);
}

void GameServerManager::AddServerFrameMsg(const KavoGame::NetMessagePtr& msg) {
    if (!m_mgrFSP) {
        listPreFrameMsg.push_back(msg);
        return;
    }
    const std::shared_ptr<KavoGame::FSPManager> frames = m_mgrFSP;
    const std::vector<KavoGame::NetMessagePtr> waiting = std::exchange(listPreFrameMsg, {});
    for (const KavoGame::NetMessagePtr& early : waiting)
        frames->AddServerFrameMsg(early);
    frames->AddServerFrameMsg(msg);
}

void GameServerManager::SendMessage(const KavoGame::NetMessagePtr& msg) {
    if (!m_bPve || !m_mgrFSP || msg->GetMsgId() == static_cast<uint32_t>(KavoGame::FspGameKey::FspGameResult))
        return;
    m_mgrFSP->SendFSPLocal(msg);
}

void GameServerManager::FixedUpdate() {
    SingletonRegistry::FixedUpdate();
    if (const std::shared_ptr<KavoGame::FSPManager> frames = m_mgrFSP)
        frames->FixedUpdate();
}

void GameServerManager::SetGameInitState(uint16_t state) {
    m_InitGameState = state;
    if (state == kSpeedUpLoadingState)
        m_speedUpInLoading = true;
}

}  // namespace kavo
