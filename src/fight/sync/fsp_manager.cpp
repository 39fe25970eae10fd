/*
 * Runs the fight as numbered client frames. Server bundles and local inputs are filed in one frame
 * map; each fixed step asks the frame controller how many frames to run, looks each one up and
 * calls its messages before the logic step. In server play the current index may not pass the
 * locked frame, and its distance from the newest frame id sets the speed. Start must come before
 * the first step, since it resets all three.
 */
#include "fight/sync/fsp_manager.h"

#include <fmt/format.h>

#include "base/console.h"
#include "fight/core/fight_host.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"

namespace kavo::KavoGame {

// IsEquals compares this text, which holds the id and the class names of the messages, as in
// {frameId:7, vkeys:[A,B]}; field values play no part in it.
std::string FSPFrame::ToString() const {
    std::string text = fmt::format("{{frameId:{}, vkeys:[", frameId);
    for (size_t i = 0; i < vkeys.size(); ++i) {
        if (i > 0)
            text += ",";
        text += vkeys[i]->ClassName();
    }
    return text + "]}";
}

void FSPFrame::WriteForReplay(JGameStream& stream) const {
    stream.WriteInt(frameId);
    stream.WriteInt(static_cast<int32_t>(vkeys.size()));
    for (const NetMessagePtr& message : vkeys) {
        message->IsReplayMessage = true;
        message->MakeMessage();
        stream.WriteInt(static_cast<int32_t>(message->GetMsgId()));
        stream.WriteUShort(message->m_uDataLenght);
        message->ToByte(stream);
    }
}

void FSPFrame::ReadForReplay(JGameStream& stream) {
    frameId = stream.ReadInt();
    const int32_t count = stream.ReadInt();
    vkeys.clear();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t id = stream.ReadInt();
        const uint16_t length = stream.ReadUShort();
        const NetMessagePtr message = FspPlayerFrame::CreateFspNetMessage(static_cast<uint32_t>(id));
        if (!message) {
            console::Write(console::Level::Error, fmt::format("回放数据读取出错 nMsgId:{}", id));
            return;
        }
        message->m_uDataLenght = length;
        message->FromByte(stream);
        vkeys.push_back(message);
    }
}

void FSPFrameController::SetParam() {
    // Copied once per start, while AddServerFrameUnit reads the frame multiple live; the multiple
    // must therefore not change during a fight.
    m_BuffSize = EGameFSP::frameBufferSize;
    m_ClientFrameRateMultiple = EGameFSP::clientFrameRateMultiple;
    m_EnableSpeedUp = EGameFSP::enableSpeedUp;
    m_DefaultSpeed = EGameFSP::defaultSpeed;
    m_EnableAutoBuff = EGameFSP::enableAutoBuffer;
}

// Changes its own counters, so it is to be called once per step. With speed 1, buffer 0 and
// multiple 2, a reserve n of 0 starts buffering and returns 0; the call that first sees a reserve
// again ends buffering but still returns 0. After that n of 1 or 2 gives 1, 3 to 101 gives 2, and
// 102 or more gives 32.
int32_t FSPFrameController::GetFrameSpeed(int32_t curFrameId) {
    constexpr int32_t kCatchUpGap = 100;
    constexpr int32_t kCatchUpSpeed = 32;
    const int32_t n = m_NewestFrameId - curFrameId;
    int32_t speed = 0;
    if (m_IsInBuffing) {
        if (n - m_BuffSize >= 1)
            m_IsInBuffing = false;
    } else if (n == 0) {
        m_IsInBuffing = true;
        m_AutoBuffCnt = m_AutoBuffInterval;
    } else {
        const int32_t gap = n - m_DefaultSpeed - m_BuffSize;
        if (gap >= m_ClientFrameRateMultiple) {
            speed = !m_EnableSpeedUp ? m_DefaultSpeed : gap > kCatchUpGap ? kCatchUpSpeed : 2;
        } else {
            speed = m_DefaultSpeed;
            // Every fifteenth ordinary step may be skipped to let the reserve grow: with n of 1
            // the gap is 0 and nothing runs, with n of 2 one frame runs as usual.
            if (m_EnableAutoBuff && --m_AutoBuffCnt <= 0) {
                m_AutoBuffCnt = m_AutoBuffInterval;
                if (gap < 1)
                    speed = 0;
            }
        }
    }
    m_IsInSpeedUp = speed > m_DefaultSpeed;
    return speed;
}

void FSPManager::Start(bool pve) {
    m_pve = pve;
    // At a multiple of 2, server frame 1 covers client frames 2 and 3, so the lock starts at 1,
    // the last frame before them. Zero in single-player play means no limit.
    m_ClientLockedFrame = pve ? 0 : EGameFSP::clientFrameRateMultiple - 1;
    m_FrameCtrl = std::make_unique<FSPFrameController>();
    m_FrameCtrl->Start();
    m_FrameBuffer.Clear();
    m_NextLocalFrame = nullptr;
    m_lateMessages.clear();
    m_serverFrames.Clear();
    m_IsRunning = true;
    m_isPause = false;
    m_CurrentFrameIndex = 0;
    FightHost::Current().SetFixedStep(EGameFSP::clientFrameScTime);
}

void FSPManager::Stop() {
    m_FrameCtrl = nullptr;
    m_FrameBuffer.Clear();
    m_NextLocalFrame = nullptr;
    m_lateMessages.clear();
    m_serverFrames.Clear();
    m_ClientLockedFrame = 0;
    m_IsRunning = false;
    m_isPause = false;
}

void FSPManager::FixedUpdate() {
    if (!m_IsRunning || m_isPause)
        return;
    UpdateSpeedController();
    while (m_executeSpeedTmp > 0) {
        // A blocked turn is used up, not saved for a later step. The index moves before the frame
        // runs, so an input filed by frame 7 goes to frame 8.
        if (CanExecuteCurFrame()) {
            ++m_CurrentFrameIndex;
            ExecuteFrame(m_CurrentFrameIndex, TakeFrame(m_CurrentFrameIndex));
        }
        --m_executeSpeedTmp;
    }
}

FSPFramePtr FSPManager::TakeFrame(int32_t frameId) {
    FSPFramePtr frame = m_FrameBuffer.Get(frameId, nullptr);
    if (m_lateMessages.empty())
        return frame;
    if (!frame) {
        frame = std::make_shared<FSPFrame>();
        frame->frameId = frameId;
        m_FrameBuffer.Add(frameId, frame);
    }
    frame->vkeys.insert(frame->vkeys.begin(), m_lateMessages.begin(), m_lateMessages.end());
    m_lateMessages.clear();
    return frame;
}

void FSPManager::UpdateSpeedController() {
    m_executeSpeedTmp = m_pve || !m_FrameCtrl ? 1 : m_FrameCtrl->GetFrameSpeed(m_CurrentFrameIndex);
}

bool FSPManager::CanExecuteCurFrame() const {
    // A replay lock ends the free run of single-player play: with a lock of 300, frame 300 is the
    // last to run.
    if (m_pve && m_ClientLockedFrame == 0)
        return true;
    return m_CurrentFrameIndex < m_ClientLockedFrame;
}

void FSPManager::ExecuteFrame(int32_t frameId, const FSPFramePtr& frame) {
    if (frame) {
        // By index: a message may file further inputs, which go to a later frame. Nothing removes a message from
        // the frame that runs it, and the caller holds the frame, so each message lives through its own call.
        for (size_t i = 0; i < frame->vkeys.size(); ++i)
            frame->vkeys[i]->OnRecv();
    }
    GameServerManager::Instance()->EnterFrame(frameId);
}

void FSPManager::AddServerFrameMsg(const NetMessagePtr& msg) {
    const auto bundle = std::dynamic_pointer_cast<FspPlayerFrame>(msg);
    if (!bundle) {
        console::Write(console::Level::Info, "错误的消息进入桢消息");
        return;
    }
    for (const FSPFramePtr& frame : bundle->m_listframe)
        AddServerFrameUnit(frame);
}

void FSPManager::AddServerFrameUnit(const FSPFramePtr& frame) {
    // Ids below 1 run on arrival, outside the fixed step, and move neither the index nor the lock.
    if (frame->frameId < 1) {
        ExecuteFrame(frame->frameId, frame);
        return;
    }
    const int32_t multiple = EGameFSP::clientFrameRateMultiple;
    const int32_t client_frame = frame->frameId * multiple;
    // At a multiple of 2, server frame 5 is client frame 10 and raises the lock to 11, the last
    // client frame before server frame 6.
    m_ClientLockedFrame = std::max(m_ClientLockedFrame, client_frame + multiple - 1);
    // Recorded before the lateness test, so a second copy of a late frame is refused too.
    if (!m_serverFrames.TryAdd(frame->frameId, true)) {
        console::Write(console::Level::Error,
                       fmt::format("m_FrameBuffer.ContainsKey AddServerFrameUnit frameId={}", client_frame));
        return;
    }
    if (client_frame <= m_CurrentFrameIndex) {
        console::Write(console::Level::Warning,
                       fmt::format("迟到的服务器帧 frameId={} 客户端已执行到{}，其消息并入下一帧", client_frame,
                                   m_CurrentFrameIndex));
        m_lateMessages.insert(m_lateMessages.end(), frame->vkeys.begin(), frame->vkeys.end());
        return;
    }
    m_FrameBuffer.Set(client_frame, frame);
    if (m_FrameCtrl)
        m_FrameCtrl->AddNewFrameId(client_frame);
}

int32_t FSPManager::GetServerFrameID() const {
    const int32_t multiple = EGameFSP::clientFrameRateMultiple;
    // Undoes the lock: 11 gives (11 - 2 + 1) / 2 = 5, and the starting lock of 1 gives 0.
    return (m_ClientLockedFrame - multiple + 1) / multiple;
}

void FSPManager::SendFSPLocal(const NetMessagePtr& message) {
    const int32_t next = m_CurrentFrameIndex + 1;
    if (!m_NextLocalFrame || m_NextLocalFrame->frameId != next) {
        m_NextLocalFrame = std::make_shared<FSPFrame>();
        m_NextLocalFrame->frameId = next;
        m_FrameBuffer.Add(next, m_NextLocalFrame);
    }
    m_NextLocalFrame->vkeys.push_back(message);
}

}  // namespace kavo::KavoGame
