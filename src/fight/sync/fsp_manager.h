#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/logic/game_stream.h"
#include "base/ordered_map.h"
#include "fight/sync/net_message.h"

/// The numbered logic frames: inputs are filed under the frame that must run them, and each fixed step runs one frame
/// in single-player play, or as many as the speed rule gives for frames that come from a server.
namespace kavo::KavoGame {

namespace EGameFSP {
inline constexpr int32_t clientFrameMsTime = 32;
inline constexpr float clientFrameScTime = 0.032f;
/// 0.032 × 65536, truncated.
inline constexpr int64_t clientFrameScLongTime = 2097;
inline constexpr int32_t clientFrameInterval = 30;
/// Client frames per server frame.
inline int32_t clientFrameRateMultiple = 2;
inline constexpr int32_t serverTimeout = 15000;
inline constexpr bool enableSpeedUp = true;
inline constexpr int32_t defaultSpeed = 1;
inline constexpr int32_t frameBufferSize = 0;
inline constexpr bool enableAutoBuffer = true;
}  // namespace EGameFSP

/// One logic frame and the messages it runs, in order.
struct FSPFrame {
    int32_t frameId = 0;
    std::vector<NetMessagePtr> vkeys;

    bool IsEmpty() const { return vkeys.empty(); }
    bool IsEquals(const FSPFrame* other) const { return other && ToString() == other->ToString(); }
    std::string ToString() const;

    /// Frame id, message count, then per message its identifier, data length and body.
    void WriteForReplay(JGameStream& stream) const;
    /// Stops at an identifier that no frame carries, keeping the messages read so far.
    void ReadForReplay(JGameStream& stream);
};

using FSPFramePtr = std::shared_ptr<FSPFrame>;
using FSPFrameMap = OrderedMap<int32_t, FSPFramePtr>;

/// How many server-sent frames a step runs: it buffers when the reserve is gone and catches up when it is large.
class FSPFrameController {
public:
    void Start() { SetParam(); }
    void SetParam();
    void Close() {}
    /// A frame older than the newest leaves it: the speed rule measures from the newest frame.
    void AddNewFrameId(int32_t frameId) { m_NewestFrameId = std::max(m_NewestFrameId, frameId); }
    int32_t GetFrameSpeed(int32_t curFrameId);
    bool IsInSpeedUp() const { return m_IsInSpeedUp; }

    int32_t m_NewestFrameId = 0;
    int32_t m_BuffSize = 0;
    bool m_IsInBuffing = false;
    int32_t m_ClientFrameRateMultiple = 2;
    bool m_EnableSpeedUp = true;
    int32_t m_DefaultSpeed = 1;
    bool m_IsInSpeedUp = false;
    bool m_EnableAutoBuff = true;
    int32_t m_AutoBuffCnt = 0;
    int32_t m_AutoBuffInterval = 15;
};

class FSPManager {
public:
    /// Single-player play runs one frame a step without limit; server frames run only up to the locked frame.
    void Start(bool pve);
    void Stop();

    void PauseOrResume(bool isPause) { m_isPause = isPause; }
    bool IsPause() const { return m_isPause; }
    bool IsRunning() const { return m_IsRunning; }
    bool IsInSpeedUp() const { return m_FrameCtrl && m_FrameCtrl->IsInSpeedUp(); }
    int32_t GetClientLockedFrame() const { return m_ClientLockedFrame; }
    int32_t GetCurrentFrameIndex() const { return m_CurrentFrameIndex; }
    int32_t GetFrameBufferCount() const { return m_ClientLockedFrame - m_CurrentFrameIndex; }

    /// One fixed step: as many frames as the speed rule allows.
    void FixedUpdate();
    void UpdateSpeedController();
    bool CanExecuteCurFrame() const;
    /// The frame's messages in order, then the logic step, which runs also without a frame.
    void ExecuteFrame(int32_t frameId, const FSPFramePtr& frame);

    /// Only frame bundles are taken.
    void AddServerFrameMsg(const NetMessagePtr& msg);
    /// A frame whose client frame has already run is late: its messages run first in the next frame, and the
    /// locked frame never moves back for it.
    void AddServerFrameUnit(const FSPFramePtr& frame);
    int32_t GetServerFrameID() const;

    /// Files a local input into the frame after the current one.
    void SendFSPLocal(const NetMessagePtr& message);
    void SendFSP(int32_t /*vkey*/, int32_t /*arg*/) {}

    const FSPFrameMap& GetReplayFspFrameMap() const { return m_FrameBuffer; }
    void SetReplayFspFrameMap(FSPFrameMap map) { m_FrameBuffer = std::move(map); }
    void SetReplayLockedFrame(int32_t frameId) { m_ClientLockedFrame = frameId; }

private:
    bool m_pve = false;
    std::unique_ptr<FSPFrameController> m_FrameCtrl;
    FSPFrameMap m_FrameBuffer;
    bool m_IsRunning = false;
    bool m_isPause = false;
    int32_t m_CurrentFrameIndex = 0;
    int32_t m_ClientLockedFrame = 0;
    int32_t m_executeSpeedTmp = 0;
    FSPFramePtr m_NextLocalFrame;
    /// The server frames taken so far, to tell a frame given twice from one that comes late.
    OrderedMap<int32_t, bool> m_serverFrames;
    /// The messages of late frames, in arrival order, for the next frame that runs.
    std::vector<NetMessagePtr> m_lateMessages;

    /// The frame to run under `frameId`, with the late messages moved to its front, so that the frame map keeps
    /// what ran.
    FSPFramePtr TakeFrame(int32_t frameId);
};

}  // namespace kavo::KavoGame
