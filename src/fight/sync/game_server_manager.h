#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/logic/random.h"
#include "base/singleton.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/game_server_run.h"
#include "fight/sync/pvp_start_param.h"

namespace kavo {

/// The registry of the fight logic's services, and the way in to the running fight: its start, frames, pause and
/// sources, all of which live in the fight's session (`FightSession::m_server`).
class GameServerManager final : public SingletonManager<GameServerManager> {
public:
    /// Registers the thirteen logic services in their fixed order and initialises them.
    void InitServerLogic();

    /// Ends any running fight, then begins a fresh session built from the start parameters and starts its frame
    /// manager. `initState`, the start message's state, is set as the fight begins, before its level is asked for: a
    /// level that arrives within the start decides by it whether it hands the control over. Without it the last one set
    /// stays.
    void Start(const KavoGame::PVPStartParam& param, std::optional<uint16_t> initState = std::nullopt);
    /// A logic run for the troop battles, without map or players, in a fresh session; refused while a fight runs.
    void StartSLG();
    /// Ends the current run, a fight's or a troop battle's: its frames stop, its things are destroyed and its session
    /// goes with its frame timers, spawn groups and shots, so that what a step still holds of it runs no further
    /// frame and no further timer.
    void Stop();
    /// The logic's part of leaving a fight: when there is a fight scene, the scene is destroyed and the run ends
    /// (`Stop`). A troop battle's run, which has no fight scene, goes on.
    void Leave();

    /// A plain pause stops the frames and keeps the engine's time; a forced one also stops the engine's time, and
    /// with it the fixed steps. Any resume sets the time scale back to 1.
    void PauseOrResume(bool isPause, bool isForce);
    bool IsPause() const;
    /// The last pause asked for in this fight, with or without a frame manager.
    bool IsPaused() const { return Run().paused; }

    /// The logic step of one frame; a negative index follows on from the last.
    void EnterFrame(int32_t frameIndex);
    /// Server frame messages that come before a frame manager wait for it.
    void AddServerFrameMsg(const KavoGame::NetMessagePtr& msg);
    /// Single-player play files the message into the next local frame; elsewhere it does nothing.
    void SendMessage(const KavoGame::NetMessagePtr& msg);
    void ClearPreFrameMsg() { Run().preFrameMessages.clear(); }

    /// The ticked services, then the frame manager.
    void FixedUpdate() override;

    KavoGame::FSPFrameMap GetReplayFrames() const;
    void SetReplayFrames(KavoGame::FSPFrameMap map);
    void SetReplayLockedFrame(int32_t frameId);
    int32_t GetControlFrameID() const { return Run().controlFrameId; }
    void SetControlFrameID(int32_t frameId) { Run().controlFrameId = frameId; }
    uint16_t GetGameInitState() const;
    /// State 6 also hurries the presentation through this fight's loading.
    void SetGameInitState(uint16_t state);
    int32_t GetTestScenID() const { return Run().testSceneId; }
    void SetTestScenceID(int32_t id) { Run().testSceneId = id; }
    bool IsSycOk() const { return Run().syncOk; }
    void SetSycOk(bool ok) { Run().syncOk = ok; }
    int32_t GetBattleRoomID() const { return Run().battleRoomId; }
    bool IsRunning() const { return Run().running; }
    bool IsPve() const { return Run().pve; }
    bool IsSpeedUpInLoading() const { return Run().speedUpInLoading; }
    int64_t GetMainPlayerId() const { return Run().mainPlayerId; }
    /// Null between fights.
    const std::shared_ptr<GameServerContext>& Context() const { return Run().context; }
    /// The stage of the fight's start parameters; 0 between fights.
    int32_t MapId() const { return Context() ? Context()->param.mapId : 0; }
    /// The logic frame being run; 0 before the registry or a session exists.
    static int32_t CurrentFrameIndex();
    /// The frame-sync manager's frame, which takes the server's numbering once server frames arrive; 0 between
    /// fights.
    static int32_t SyncFrameIndex();
    /// Null between fights.
    KavoGame::FSPManager* GetFSPManager() const { return Run().frames.get(); }

    /// A new general source, which every fight start makes.
    void SetRandSeed(int32_t nRandSeed) { Run().random.emplace(nRandSeed); }
    /// The next draw in [nMin, nMax) of the fight's source; `from` only tags the caller. Before any fight start the
    /// source is seeded with 0.
    int32_t GetRand(int32_t nMin, int32_t nMax, int32_t from);
    /// The client's own source, for draws that need not repeat on other clients.
    KavoGame::SubtractiveRandom& ClientRand();
    /// The frame, the fight's sources and the frame ids of its start; not the client's own source, which other
    /// clients do not share.
    void FoldState(KavoGame::StateFold& fold) const;

private:
    /// The current session's part; between fights a session made on first use, which reads as before any start.
    static GameServerRun& Run();
    /// Destroys the current run's things and stops its frames, so that a step holding them runs no further frame.
    static void EndRun();
};

}  // namespace kavo
