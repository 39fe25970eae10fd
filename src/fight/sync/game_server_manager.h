#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/logic/random.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/pvp_start_param.h"
#include "fight/sync/singleton.h"

namespace kavo {

/// One session of the fight logic, made fresh by every start.
struct GameServerContext {
    KavoGame::GameParam param;
    /// The fight's frame-synchronous source, seeded from the start parameters.
    KavoGame::FSPRandom random;
    /// The logic frame being run.
    int32_t currentFrameIndex = 0;
    /// Set by the control start; the logic step advances the world only from then on.
    bool isBeignControl = false;
};

/// The registry of the fight logic's services, the running fight and its frame manager, and the fight's general
/// random source.
class GameServerManager final : public SingletonManager<GameServerManager> {
public:
    /// Registers the thirteen logic services in their fixed order and initialises them.
    void InitServerLogic();

    /// Releases any running fight, then builds the new one from its start parameters and starts its frame manager.
    void Start(const KavoGame::PVPStartParam& param);
    /// A logic run for the troop battles, without map or players; refused while a fight runs.
    void StartSLG();
    /// With `isRelase` only: drops the frame manager and the waiting frame messages, and releases the fight.
    void Stop(bool isRelase);
    /// The context, players and map stay until the next start or the fight's tear-down.
    void ReleaseGame();

    /// A plain pause stops the frames and keeps the engine's time; a forced one also stops the engine's time, and
    /// with it the fixed steps. Any resume sets the time scale back to 1.
    void PauseOrResume(bool isPause, bool isForce);
    bool IsPause() const { return m_mgrFSP && m_mgrFSP->IsPause(); }
    /// The last pause asked for, with or without a frame manager.
    bool IsPaused() const { return m_is_paused; }

    /// The logic step of one frame; a negative index follows on from the last.
    void EnterFrame(int32_t frameIndex);
    /// Server frame messages that come before a frame manager wait for it.
    void AddServerFrameMsg(const KavoGame::NetMessagePtr& msg);
    /// Single-player play files the message into the next local frame; elsewhere it does nothing.
    void SendMessage(const KavoGame::NetMessagePtr& msg);
    void ClearPreFrameMsg() { listPreFrameMsg.clear(); }

    /// The ticked services, then the frame manager.
    void FixedUpdate() override;

    KavoGame::FSPFrameMap GetReplayFrames() const {
        return m_mgrFSP ? m_mgrFSP->GetReplayFspFrameMap() : KavoGame::FSPFrameMap{};
    }
    void SetReplayFrames(KavoGame::FSPFrameMap map) {
        if (m_mgrFSP)
            m_mgrFSP->SetReplayFspFrameMap(std::move(map));
    }
    void SetReplayLockedFrame(int32_t frameId) {
        if (m_mgrFSP)
            m_mgrFSP->SetReplayLockedFrame(frameId);
    }
    int32_t GetControlFrameID() const { return m_nControlFrameID; }
    void SetControlFrameID(int32_t frameId) { m_nControlFrameID = frameId; }
    uint16_t GetGameInitState() const { return m_InitGameState; }
    /// State 6 also hurries the presentation through the loading.
    void SetGameInitState(uint16_t state);
    int32_t GetTestScenID() const { return m_TestScenceID; }
    void SetTestScenceID(int32_t id) { m_TestScenceID = id; }
    bool IsSycOk() const { return m_IsSycOk; }
    void SetSycOk(bool ok) { m_IsSycOk = ok; }
    int32_t GetBattleRoomID() const { return m_nBattleRoomID; }
    bool IsRunning() const { return m_isRunning; }
    bool IsPve() const { return m_bPve; }
    bool IsSpeedUpInLoading() const { return m_speedUpInLoading; }
    int64_t GetMainPlayerId() const { return m_mainPlayerId; }
    const std::shared_ptr<GameServerContext>& Context() const { return m_context; }
    /// The stage of the fight's start parameters; 0 between fights.
    int32_t MapId() const { return m_context ? m_context->param.mapId : 0; }
    /// The logic frame being run; 0 before the registry or a session exists.
    static int32_t CurrentFrameIndex();
    /// The frame-sync manager's frame, which takes the server's numbering once server frames arrive; 0 between
    /// fights.
    static int32_t SyncFrameIndex();
    /// Null between fights.
    KavoGame::FSPManager* GetFSPManager() const { return m_mgrFSP.get(); }

    /// A new general source, at every fight start.
    void SetRandSeed(int32_t nRandSeed) { m_rand.emplace(nRandSeed); }
    /// The next draw in [nMin, nMax) of the fight's source; `from` only tags the caller. Before any fight start the
    /// source is seeded with 0.
    int32_t GetRand(int32_t nMin, int32_t nMax, int32_t from);
    /// The client's own source, for draws that need not repeat on other clients.
    KavoGame::SubtractiveRandom& ClientRand();
    /// The frame, the fight's sources and the frame ids of its start; not the client's own source, which other
    /// clients do not share.
    void FoldState(KavoGame::StateFold& fold) const;

    /// Null until a session exists.
    std::shared_ptr<GameServerContext> m_context;

private:
    void NewFrameManager(bool pve);

    std::vector<KavoGame::NetMessagePtr> listPreFrameMsg;
    int32_t m_TestScenceID = 0;
    std::optional<KavoGame::SubtractiveRandom> m_rand;
    bool m_isRunning = false;
    /// Shared, so that a step survives a new start made by one of its own messages.
    std::shared_ptr<KavoGame::FSPManager> m_mgrFSP;
    int64_t m_mainPlayerId = 0;
    uint16_t m_InitGameState = 0;
    int32_t m_nControlFrameID = 0;
    int32_t m_nSceneStartFrameID = 0;
    int32_t m_nBattleRoomID = 0;
    bool m_bPve = false;
    bool m_IsSycOk = true;
    /// Seeded from the wall clock at its first draw.
    std::optional<KavoGame::SubtractiveRandom> m_clientRand;
    bool m_speedUpInLoading = false;
    bool m_is_paused = false;
};

}  // namespace kavo
