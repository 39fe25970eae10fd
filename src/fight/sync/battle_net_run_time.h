#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/bytes.h"
#include "base/logic/better_list.h"
#include "base/logic/game_stream.h"
#include "base/singleton.h"
#include "fight/sync/m_encrypter.h"
#include "fight/sync/net_message.h"

namespace kavo {

/// The received bytes of the battle stream and the envelopes parsed from them. Head and tail bound the bytes that are
/// received and not yet parsed: 0 <= head <= tail <= capacity.
class SocketInputStream {
public:
    static constexpr int32_t DEFAULTSOCKETINPUTBUFFERSIZE = 65535;

    SocketInputStream() : m_buffer(static_cast<size_t>(DEFAULTSOCKETINPUTBUFFERSIZE), '\0') {}

    void Fill(BytesView bytes);
    /// Moves the unparsed bytes to the start and grows by at least half the capacity.
    void ReSize(int32_t size);
    int32_t Length() const { return m_Tail > m_Head ? m_Tail - m_Head : 0; }
    void Close() { m_Head = m_Tail = 0; }
    /// Appends every whole envelope's message; an envelope that cannot be read is skipped whole.
    void GenMsg(std::vector<KavoGame::NetMessagePtr>& list);

    int32_t m_Head = 0;
    int32_t m_Tail = 0;
    int32_t m_m_BufferLen = DEFAULTSOCKETINPUTBUFFERSIZE;
    /// The last ciphered header read.
    KavoGame::STREAM_KEY_XXTEA m_xxtea;
    bool m_IsNeedCrypter = true;

private:
    enum class Parse { Wait, Skipped, Read };
    Parse ParseOne(std::vector<KavoGame::NetMessagePtr>& list);
    /// Reads the message of one envelope's bytes after its length field.
    void ReadEnvelope(BytesView envelope, std::vector<KavoGame::NetMessagePtr>& list);

    Bytes m_buffer;
    std::shared_ptr<Bytes> m_envelope;
};

/// Batches messages into one buffer of at most 65,535 bytes.
class SocketOutputStream {
public:
    static constexpr int32_t kBufferLen = 65535;

    /// Writes the messages that fit, in order, and leaves the rest at the front of `queue` for the next batch. A
    /// message too large for any batch is dropped with an error line. Gives the number of messages written.
    int32_t MakeBuffer(std::deque<KavoGame::NetMessagePtr>& queue);
    BytesView Written() const;
    void Reset() { m_steam.Reset(); }

    bool m_IsNeedCrypter = true;
    int32_t m_m_BufferLen = kBufferLen;

private:
    KavoGame::JGameStream m_steam{kBufferLen};
};

struct BattleLink;
/// A socket of the battle stream, not yet connected.
std::shared_ptr<BattleLink> NewBattleLink();

/// The common part of the two workers of a connection.
class NetAsynBase {
public:
    explicit NetAsynBase(std::shared_ptr<BattleLink> socket) : m_socket(std::move(socket)) {}
    virtual ~NetAsynBase() = default;
    virtual void Start() {}
    virtual void Stop();
    virtual void WaitSocket() {}

protected:
    std::shared_ptr<BattleLink> m_socket;
};

/// Parses on the socket's thread and hands the messages to the main thread's tick.
class NetAsynRecevice final : public NetAsynBase {
public:
    using NetAsynBase::NetAsynBase;

    void Start() override { m_socketStream = SocketInputStream(); }
    void Stop() override;
    void SetIsNeedCrypter(bool value) { m_socketStream.m_IsNeedCrypter = value; }
    /// Socket thread: the bytes of one receive.
    void ReceviceEnd(BytesView bytes);
    /// Main thread: the finished messages, in arrival order.
    void GetReceviceMsg(std::vector<KavoGame::NetMessagePtr>& list);

private:
    SocketInputStream m_socketStream;
    std::mutex m_mutex;
    std::vector<KavoGame::NetMessagePtr> m_listMsg;
};

/// Batches the queued messages and hands their bytes to the socket's thread, one batch at a time.
class NetAsynSend final : public NetAsynBase {
public:
    using NetAsynBase::NetAsynBase;

    void Start() override { m_outPutStream = std::make_unique<SocketOutputStream>(); }
    void Stop() override;
    void SetIsNeedCrypter(bool value) { m_outPutStream->m_IsNeedCrypter = value; }
    void SetIsFsp(bool value) { m_bFsp = value; }
    /// Refuses an empty list. Sends at once when no batch is in flight.
    bool SendMessage(const KavoGame::BetterList<KavoGame::NetMessagePtr>& list);
    /// Sends what waits when no batch is in flight.
    void SendQueued();

private:
    void SendToSever();

    bool m_bFsp = false;
    std::unique_ptr<SocketOutputStream> m_outPutStream;
    std::deque<KavoGame::NetMessagePtr> m_listMsg;
};

/// A worker base with its own named thread: while it runs, the thread waits until the worker is resumed and then does
/// one piece of `SubWork`. No worker of the battle stream derives from it; the two above run on the socket's thread.
class NetBase {
public:
    static constexpr int32_t kDefaultBufferSize = 8192;

    explicit NetBase(std::shared_ptr<BattleLink> socket, std::string name = "NetBase");
    virtual ~NetBase();
    NetBase(const NetBase&) = delete;
    NetBase& operator=(const NetBase&) = delete;

    /// Starts the thread, suspended.
    virtual void Start();
    /// Ends the thread after the piece of work under way, then drops the socket and both lists.
    virtual void Stop();
    /// Holds the thread before its next piece of work; `force` holds it even when it is held already.
    virtual void Suspend(bool force = false);
    /// Lets the thread go on; `force` releases it even when it is not held.
    virtual void Resume(bool force = false);
    virtual void WaitSocket() {}

    bool IsSupend() const;
    void SetShutDown(bool shut_down);
    bool IsWorking() const { return m_working; }
    int32_t BufferSize() const { return m_buffer_size; }

protected:
    virtual void Work();
    virtual void SubWork() {}

    std::shared_ptr<BattleLink> m_socket;
    std::vector<KavoGame::NetMessagePtr> m_listMsg;
    std::vector<KavoGame::NetMessagePtr> m_tempMsgList;

private:
    std::string m_name;
    int32_t m_buffer_size = kDefaultBufferSize;
    mutable std::mutex m_mutex;
    std::condition_variable m_event;
    bool m_event_set = false;
    bool m_suspended = true;
    std::atomic<bool> m_shut_down = false;
    std::atomic<bool> m_working = false;
    std::thread m_thread;
};

/// The fight's TCP client for online frame-synchronous play, and the one entry through which every frame-sync message
/// is sent: in single-player play it files the message into the next local frame. Nothing in the client opens the
/// connection.
class BattleNetRunTime final : public ServerSingleton<BattleNetRunTime> {
public:
    enum class NetState : int32_t { Disconnected = 0, Connecting = 1, ConnSucc = 2, ConnFail = 3, Queue = 4 };

    ~BattleNetRunTime() override { Stop(); }

    void SendMessage(const KavoGame::NetMessagePtr& msg);
    void SendPveMessage(const KavoGame::NetMessagePtr& msg);

    /// Connects on a thread of its own; `connectedCb` runs on the first tick after the connection succeeds.
    void Conn(const std::string& ip, int32_t port, std::function<void()> connectedCb);
    void Stop();
    /// Only from `Disconnected` or `ConnFail`: connects again and then reports the current server frame.
    void Reconnect(const std::string& ip, int32_t port, bool bShutConnect);
    /// At most once in 3 seconds.
    void AutoConnect();

    bool IsConnected() const { return GetState() == NetState::ConnSucc; }
    NetState GetState() const { return m_netState.load(); }
    void RecvHeartBeatTime() { m_recvHeartBeatTime = 0; }
    void Lua_SendMessage(int32_t /*luaId*/, int32_t /*len*/, KavoGame::JGameStream& /*stream*/) {}

    /// Received messages run, the queue is sent, and a lost connection is noticed within a second.
    void FixedUpdate() override;

    /// Waiting to be sent.
    const KavoGame::BetterList<KavoGame::NetMessagePtr>& SendList() const { return m_listSend; }

private:
    /// Runs what the link has received, in arrival order.
    void Deliver();

    std::string m_ip;
    int32_t m_port = 0;
    std::shared_ptr<BattleLink> m_socketClient;
    std::unique_ptr<NetAsynSend> m_nSend;
    std::unique_ptr<NetAsynRecevice> m_nRece;
    KavoGame::BetterList<KavoGame::NetMessagePtr> m_listSend;
    std::vector<KavoGame::NetMessagePtr> m_listRecevice;
    std::function<void()> m_connectedCb;
    std::atomic<NetState> m_netState{NetState::Disconnected};
    float m_hbCurTime = 0;
    float m_hbMaxTime = 2000;
    float m_offlineCurTime = 0;
    float m_offlineMaxTime = 1000;
    int64_t m_autoReconnectRecord = 0;
    int32_t m_recvHeartBeatTime = 0;
};

}  // namespace kavo
