/*
 * Carries a battle's messages over one TCP connection. A thread for each connection owns the
 * socket; FixedUpdate, on the caller's side, delivers and sends. Incoming bytes go through the
 * receive worker's input stream, which cuts them into messages and leaves them in a locked list
 * until the next step. Outgoing messages are queued, serialised in batches by the send worker and
 * posted to the link's outbox, from which the thread writes them. The atomic net state reports the
 * outcome of connecting, and a later loss, back to the fixed step.
 */
#include "fight/sync/battle_net_run_time.h"

#include <algorithm>
#include <cstring>
#include <stop_token>
#include <thread>

#include <fmt/format.h>
#include <pthread.h>

#include "base/console.h"
#include "base/socket.h"
#include "fight/core/c_map.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/fight_host.h"
#include "fight/sync/cmd_root_sink_mgr.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"

namespace kavo {

using KavoGame::NetMessagePtr;

/// One connection: the socket's thread and the bytes waiting to go out. The thread alone touches the socket.
struct BattleLink {
    // Interrupts the socket's wait, for new outgoing bytes and for a stop request alike.
    Waker m_waker;
    std::mutex m_mutex;
    Bytes m_outbox;
    // Written by the link's thread and read by the periodic offline check in FixedUpdate.
    std::atomic<bool> m_connected{false};
    /// A batch is in flight until its last byte has gone.
    std::atomic<bool> m_bSending{false};
    // Declared last and so destroyed first: a jthread asks its thread to stop and joins it while
    // the mutex, the outbox and the waker still exist.
    std::jthread m_thread;

    void Post(BytesView bytes) {
        {
            const std::lock_guard lock(m_mutex);
            m_outbox.append(bytes);
        }
        // The thread may be waiting for incoming data only. The wake makes it look at the outbox
        // again; otherwise the bytes could sit there until the peer sent something.
        m_waker.Wake();
    }
};

namespace {

// A two-byte length that does not count itself.
constexpr int32_t kPlainHeader = 2;
// Length 2, key 16, check byte 1, flag byte 1 and ciphered length 2 make 22.
constexpr int32_t kCipherHeader = 22;
constexpr int32_t DEFAULTSOCKETMAXBUFFER = 8192;
constexpr int32_t kStepMs = KavoGame::EGameFSP::clientFrameMsTime;
constexpr int64_t kAutoReconnectSeconds = 3;
constexpr Milliseconds kResolveLimit{10000};

void Warn(const std::string& text) {
    console::Write(console::Level::Warning, text);
}
void Fail(const std::string& text) {
    console::Write(console::Level::Error, text);
}

// Little-endian: the bytes 0x34 0x12 give 0x1234. The casts to uint8_t keep a byte of 0x80 or more
// from being sign-extended into the other half. The caller makes sure that both bytes exist.
uint16_t U16(BytesView bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

uint32_t U32(BytesView bytes, size_t at) {
    return uint32_t{U16(bytes, at)} | uint32_t{U16(bytes, at + 2)} << 16;
}

bool IsPve() {
    return GameServerManager::Instance()->IsPve();
}

// Runs until a stop is requested or the peer closes. Writability is asked for only while the
// outbox holds bytes, because an idle socket is nearly always writable and the wait would return
// at once, over and over.
void ReceiveLoop(std::stop_token stop, Socket& socket, BattleLink& link, NetAsynRecevice& receiver) {
    std::string buffer(static_cast<size_t>(DEFAULTSOCKETMAXBUFFER), '\0');
    while (!stop.stop_requested()) {
        bool want_write = false;
        {
            const std::lock_guard lock(link.m_mutex);
            want_write = !link.m_outbox.empty();
        }
        const Socket::Readiness ready = socket.Wait({true, want_write}, link.m_waker);
        if (ready.m_readable) {
            const std::optional<BytesView> got = socket.Receive(buffer);
            // A present but empty result is the peer's close; no result at all leaves the loop
            // running.
            if (got && got->empty()) {
                Warn("战斗网络-服务器关闭了连接");
                return;
            }
            if (got)
                receiver.ReceviceEnd(*got);
        }
        if (ready.m_writable) {
            const std::lock_guard lock(link.m_mutex);
            // Send may accept only part. If it takes 60 of 100 bytes, the other 40 stay at the
            // front for the next round and m_bSending stays true.
            link.m_outbox.erase(0, socket.Send(link.m_outbox));
            if (link.m_outbox.empty())
                link.m_bSending = false;
        }
    }
}

void RunLink(std::stop_token stop, BattleLink& link, NetAsynRecevice& receiver, std::string ip, int32_t port,
             std::atomic<BattleNetRunTime::NetState>& state) {
    using NetState = BattleNetRunTime::NetState;
    // Lets a stop request end the socket's wait, so that the join in BattleNetRunTime::Stop does
    // not depend on traffic arriving.
    const std::stop_callback wake(stop, link.m_waker.WakeAction());
    std::vector<SocketAddress> addresses;
    try {
        addresses = SocketAddress::Resolve(ip, port, stop, kResolveLimit);
    } catch (const SocketError& error) {
        Fail(fmt::format("客户端本地，连接异常, ip:{} port:{} {}", ip, port, error.what()));
        state = NetState::ConnFail;
        return;
    }
    if (addresses.empty()) {
        Fail(fmt::format("战斗网络-客户端本地，连接异常, ip:{} port:{}", ip, port));
        state = NetState::ConnFail;
        return;
    }
    const SocketAddress& target = addresses.front();
    console::Write(console::Level::Info, target.IsIPv4() ? "Connect InterNetworkV4" : "Connect InterNetworkV6");
    try {
        Socket socket = Socket::Tcp(target);
        if (const std::error_code error = socket.Connect(target, stop)) {
            Fail("战斗网络-客户端本地：连接异常:" + error.message());
            state = NetState::ConnFail;
            return;
        }
        // Set before the state, so that whoever sees ConnSucc does not find a link that still
        // looks offline.
        link.m_connected = true;
        state = NetState::ConnSucc;
        console::Write(console::Level::Info, "战斗网络-连接成功");
        ReceiveLoop(stop, socket, link, receiver);
    } catch (const SocketError& error) {
        Fail("战斗网络-客户端本地：连接异常:" + std::string(error.what()));
    }
    link.m_connected = false;
    // A peer that closes, or a receive that fails, ends the connection.
    if (!stop.stop_requested())
        state = NetState::ConnFail;
}

}  // namespace

// ---- Input stream ----

void SocketInputStream::Fill(BytesView bytes) {
    // Bytes before m_Head are parsed, those from m_Head up to m_Tail are still to be parsed, and
    // the room from m_Tail on is free.
    if (m_Tail < m_Head) {
        Fail(fmt::format("socket通信出现错误！！{},{}", m_Head, m_Tail));
        return;
    }
    const int32_t n = static_cast<int32_t>(bytes.size());
    // With a buffer of 8192, head 6000 and tail 8000, 500 new bytes do not fit in the 192 left.
    // Moving the 2000 unparsed bytes to the front frees 6192, and nothing has to grow.
    if (m_m_BufferLen - m_Tail < n) {
        // Parsed bytes make room first; the buffer grows only when that is not enough.
        const int32_t unparsed = m_Tail - m_Head;
        std::memmove(m_buffer.data(), m_buffer.data() + m_Head, static_cast<size_t>(unparsed));
        m_Head = 0;
        m_Tail = unparsed;
        if (m_m_BufferLen - m_Tail < n)
            ReSize(n + 1);
    }
    // Replaces exactly as many bytes as arrive, so the string's length stays equal to
    // m_m_BufferLen.
    m_buffer.replace(static_cast<size_t>(m_Tail), bytes.size(), bytes);
    m_Tail += n;
}

// The argument is the room to add, not the new total. At least half the present length is added,
// so that a run of small fills does not reallocate each time: 8192 asked for 501 more becomes
// 12288.
void SocketInputStream::ReSize(int32_t size) {
    size = std::max(size, m_m_BufferLen / 2);
    const int32_t unparsed = m_Tail - m_Head;
    Bytes grown(static_cast<size_t>(m_m_BufferLen + size), '\0');
    grown.replace(0, static_cast<size_t>(unparsed), m_buffer, static_cast<size_t>(m_Head),
                  static_cast<size_t>(unparsed));
    m_buffer = std::move(grown);
    m_Head = 0;
    m_Tail = unparsed;
    m_m_BufferLen += size;
}

void SocketInputStream::GenMsg(std::vector<NetMessagePtr>& list) {
    // A skipped message has still moved the head forward, so parsing goes on behind it. Only an
    // incomplete message ends the loop, and its bytes stay for the next Fill.
    while (ParseOne(list) != Parse::Wait) {
    }
}

SocketInputStream::Parse SocketInputStream::ParseOne(std::vector<NetMessagePtr>& list) {
    const int32_t available = m_Tail - m_Head;
    const size_t head = static_cast<size_t>(m_Head);
    if (m_IsNeedCrypter) {
        if (available < kCipherHeader)
            return Parse::Wait;
        const BytesView header(m_buffer.data() + head, kCipherHeader);
        const uint16_t length = U16(header, 0);
        for (size_t i = 0; i < 4; ++i)
            m_xxtea.key[i] = U32(header, 2 + i * 4);
        m_xxtea.byCrc = static_cast<uint8_t>(header[18]);
        m_xxtea.byFlag = static_cast<uint8_t>(header[19]);
        m_xxtea.wLen = U16(header, 20);
        const int32_t ciphered = m_xxtea.wLen;
        // The head has not moved yet, so the whole header is simply read again once the rest has
        // arrived.
        if (available < ciphered + kCipherHeader)
            return Parse::Wait;
        // Moves past the message before checking it, so that a mismatch costs this message alone.
        // The local head still marks where it began.
        m_Head += ciphered + kCipherHeader;
        // The outer length counts the key block and the ciphered body, but not its own two bytes.
        if (length != ciphered + KavoGame::STREAM_KEY_XXTEA::GetSize()) {
            Warn(fmt::format("消息的字节处理出现了问题 应读取{}byte，实际读取{}byte", length,
                             ciphered + KavoGame::STREAM_KEY_XXTEA::GetSize()));
            return Parse::Skipped;
        }
        auto* payload = reinterpret_cast<uint8_t*>(m_buffer.data());
        // Works in place: the envelope read next is the same stretch of the buffer, now plain.
        KavoGame::MEncrypter::Encrypt({payload, m_buffer.size()}, static_cast<int32_t>(head) + kCipherHeader, ciphered,
                                      m_xxtea.key, false);
        ReadEnvelope(BytesView(m_buffer.data() + head + kCipherHeader, static_cast<size_t>(ciphered)), list);
        return Parse::Read;
    }
    if (available < kPlainHeader)
        return Parse::Wait;
    const int32_t length = U16(m_buffer, head);
    // A length of 10 needs 12 bytes in the buffer before anything is consumed.
    if (available < length + kPlainHeader)
        return Parse::Wait;
    m_Head += length + kPlainHeader;
    ReadEnvelope(BytesView(m_buffer.data() + head + kPlainHeader, static_cast<size_t>(length)), list);
    return Parse::Read;
}

void SocketInputStream::ReadEnvelope(BytesView envelope, std::vector<NetMessagePtr>& list) {
    // The message reads from a copy of its own envelope, so that no body can read into the next one. The copy's
    // buffer is kept for the next envelope: no message holds on to the stream it was read from.
    if (!m_envelope || m_envelope.use_count() > 1)
        m_envelope = std::make_shared<Bytes>();
    m_envelope->assign(envelope);
    KavoGame::JGameStream stream(m_envelope);
    // The leading id picks the root, which then reads on in the same stream to create the right
    // message.
    const uint16_t root_id = stream.ReadUShort();
    KavoGame::CmdRootBase* root = CmdRootSinkMgr::CreateInstance(false)->getCmdRootById(root_id);
    if (!root) {
        Fail(fmt::format("找不到root{}对应的解析消息", root_id));
        return;
    }
    const NetMessagePtr message = root->ByteToNetMessage(stream);
    if (!message) {
        Warn(fmt::format("未知的消息:{}", root_id));
        return;
    }
    message->m_uDataLenght = static_cast<uint16_t>(envelope.size());
    try {
        if (!message->FromByte(stream)) {
            Warn("消息的字节处理出现了问题" + std::string(message->ClassName()));
            return;
        }
    } catch (const std::exception& error) {
        Fail(fmt::format("{}消息解析异常！！！！！！{}", message->GetMsgId(), error.what()));
    }
    // A body that ended early has read zeros in place of its missing fields.
    if (stream.RanShort()) {
        Warn(fmt::format("消息的字节处理出现了问题{} 消息体只有{}byte，不够读取", message->ClassName(),
                         envelope.size()));
        return;
    }
    const int64_t consumed = stream.GetOffset();
    // A body has to use up its envelope exactly. Bytes left over mean that the two sides disagree
    // on the layout, so the message is dropped instead of delivered with doubtful fields.
    if (consumed != static_cast<int64_t>(envelope.size())) {
        Warn(fmt::format("消息的字节处理出现了问题{}应读取{}byte，实际读取{}byte", message->ClassName(),
                         envelope.size(), consumed));
        return;
    }
    list.push_back(message);
}

// ---- Output stream ----

int32_t SocketOutputStream::MakeBuffer(std::deque<NetMessagePtr>& queue) {
    // Fills one batch from the front of the queue and returns how many messages went in. Whatever
    // does not fit stays queued, in order, for the next batch.
    int32_t room = m_m_BufferLen;
    int32_t written = 0;
    while (!queue.empty()) {
        const NetMessagePtr message = queue.front();
        message->MakeMessage();
        const int32_t total = message->m_uMsgLenght;
        // Such a message would not fit even an empty batch. It is dropped, since at the front of
        // the queue it would hold up everything behind it.
        if (total >= m_m_BufferLen) {
            Fail(fmt::format("{}消息时 消息长度为{} 实际发送的消息长度却是{}", message->GetMsgId(), total, 0));
            queue.pop_front();
            continue;
        }
        // One byte must remain spare: with room for 100, a message of 100 waits. As larger
        // messages were dropped above, the first of a batch passes here and the queue keeps
        // moving.
        if (room - total <= 0)
            break;
        const int64_t before = m_steam.GetOffset();
        message->ToByte(m_steam);
        const int64_t bytes = m_steam.GetOffset() - before;
        if (bytes != total)
            Fail(fmt::format("{}消息时 消息长度为{} 实际发送的消息长度却是{}", message->GetMsgId(), total, bytes));
        room -= total;
        if (m_IsNeedCrypter)
            message->Encrypt(m_steam);
        queue.pop_front();
        ++written;
    }
    return written;
}

BytesView SocketOutputStream::Written() const {
    // A view into the stream's own buffer, to be used before the stream is written to or reset.
    return BytesView(*m_steam.GetBuffer()).substr(0, static_cast<size_t>(m_steam.GetOffset()));
}

// ---- Workers ----

std::shared_ptr<BattleLink> NewBattleLink() {
    return std::make_shared<BattleLink>();
}

NetBase::NetBase(std::shared_ptr<BattleLink> socket, std::string name)
    : m_socket(std::move(socket)), m_name(std::move(name)) {}

NetBase::~NetBase() {
    // Within this destructor the call reaches NetBase's own Stop, not a derived class's, so a
    // worker with more to release has to be stopped by its owner first.
    Stop();
}

void NetBase::Start() {
    if (m_thread.joinable())
        return;
    m_shut_down = false;
    m_thread = std::thread([this] {
        // Linux allows a thread name 15 characters and a terminator, and refuses a longer one.
        pthread_setname_np(pthread_self(), m_name.substr(0, 15).c_str());
        console::Guarded([this] { Work(); });
    });
}

void NetBase::Work() {
    // The event stays set after a pass, so the work repeats until Suspend clears it. SubWork runs
    // without the lock, which lets Suspend, Resume and Stop be called meanwhile; a suspension
    // takes effect at the next wait.
    while (!m_shut_down) {
        {
            std::unique_lock lock(m_mutex);
            m_event.wait(lock, [this] { return m_event_set || m_shut_down; });
            // Stop sets the event as well, so waking does not by itself mean that there is work.
            if (m_shut_down || !m_socket)
                return;
        }
        m_working = true;
        SubWork();
        m_working = false;
    }
}

void NetBase::Suspend(bool force) {
    const std::lock_guard lock(m_mutex);
    if (!m_suspended || force) {
        m_suspended = true;
        m_event_set = false;
    }
}

void NetBase::Resume(bool force) {
    {
        const std::lock_guard lock(m_mutex);
        if (!m_suspended && !force)
            return;
        m_suspended = false;
        m_event_set = true;
    }
    m_event.notify_all();
}

// Called from the worker's own thread, this cannot join without waiting for itself, so it detaches
// instead. A repeated call finds no thread left to join.
void NetBase::Stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_shut_down = true;
        m_event_set = true;
    }
    m_event.notify_all();
    // Joining waits for the piece of work under way.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
    else if (m_thread.joinable())
        m_thread.detach();
    m_socket = nullptr;
    m_listMsg.clear();
    m_tempMsgList.clear();
}

bool NetBase::IsSupend() const {
    const std::lock_guard lock(m_mutex);
    return m_suspended;
}

void NetBase::SetShutDown(bool shut_down) {
    m_shut_down = shut_down;
}

void NetAsynBase::Stop() {
    WaitSocket();
    m_socket = nullptr;
}

void NetAsynRecevice::Stop() {
    NetAsynBase::Stop();
    const std::lock_guard lock(m_mutex);
    m_listMsg.clear();
    m_socketStream.Close();
}

// Called on the link's thread, the only one that fills and parses the stream, so parsing needs no
// lock. The lock covers just the handover to GetReceviceMsg.
void NetAsynRecevice::ReceviceEnd(BytesView bytes) {
    std::vector<NetMessagePtr> parsed;
    m_socketStream.Fill(bytes);
    m_socketStream.GenMsg(parsed);
    const std::lock_guard lock(m_mutex);
    m_listMsg.insert(m_listMsg.end(), parsed.begin(), parsed.end());
}

void NetAsynRecevice::GetReceviceMsg(std::vector<NetMessagePtr>& list) {
    const std::lock_guard lock(m_mutex);
    list.insert(list.end(), m_listMsg.begin(), m_listMsg.end());
    m_listMsg.clear();
}

void NetAsynSend::Stop() {
    NetAsynBase::Stop();
    m_listMsg.clear();
    m_outPutStream = nullptr;
}

// True means that the messages now belong to this worker's queue, not that they have been sent;
// the caller may then clear its own list.
bool NetAsynSend::SendMessage(const KavoGame::BetterList<NetMessagePtr>& list) {
    if (list.Count() == 0)
        return false;
    for (int32_t i = 0; i < list.Count(); ++i)
        m_listMsg.push_back(list.Buffer()[static_cast<size_t>(i)]);
    SendQueued();
    return true;
}

void NetAsynSend::SendQueued() {
    // One batch travels at a time. While it does, messages gather in the queue, and the link's
    // thread clears the flag once the outbox is empty.
    if (m_socket && !m_socket->m_bSending && !m_listMsg.empty())
        SendToSever();
}

void NetAsynSend::SendToSever() {
    // Before the connection stands, messages stay queued instead of being serialised.
    if (m_bFsp && !BattleNetRunTime::CreateInstance(true)->IsConnected())
        return;
    m_outPutStream->MakeBuffer(m_listMsg);
    // Only bytes on their way hold the next batch back: the link marks a send done once it has written them all.
    if (const BytesView bytes = m_outPutStream->Written(); !bytes.empty()) {
        // Must come before Post. Otherwise the link's thread could write everything and clear the
        // flag first, and setting it afterwards would block every later batch.
        m_socket->m_bSending = true;
        m_socket->Post(bytes);
    }
    // Post has copied the bytes into the outbox, so the stream can start over.
    m_outPutStream->Reset();
}

// ---- Runtime ----

void BattleNetRunTime::SendMessage(const NetMessagePtr& msg) {
    // In a PvP fight without a connection the message is dropped, because SendPveMessage returns
    // at once outside PvE.
    if (GetState() != NetState::ConnSucc || IsPve()) {
        SendPveMessage(msg);
        return;
    }
    m_listSend.Add(msg);
}

void BattleNetRunTime::SendPveMessage(const NetMessagePtr& msg) {
    if (!IsPve())
        return;
    const uint32_t id = msg->GetMsgId();
    // These two ids are queued for the connection even in a PvE fight. The others go straight to
    // the local frame manager, if there is one.
    if (id == KavoGame::NetMessageDefine::CLGS_MAX ||
        id == static_cast<uint32_t>(KavoGame::FspGameKey::FspGameResult)) {
        m_listSend.Add(msg);
        return;
    }
    if (KavoGame::FSPManager* frames = GameServerManager::Instance()->GetFSPManager())
        frames->SendFSPLocal(msg);
}

void BattleNetRunTime::Conn(const std::string& ip, int32_t port, std::function<void()> connectedCb) {
    Stop();
    m_recvHeartBeatTime = 0;
    m_ip = ip;
    m_port = port;
    m_connectedCb = std::move(connectedCb);
    // Set before the thread starts, since a later assignment could overwrite the result that the
    // thread reports.
    m_netState = NetState::Connecting;

    m_socketClient = NewBattleLink();
    m_nSend = std::make_unique<NetAsynSend>(m_socketClient);
    m_nSend->SetIsFsp(true);
    m_nSend->Start();
    m_nSend->SetIsNeedCrypter(false);
    m_nRece = std::make_unique<NetAsynRecevice>(m_socketClient);
    m_nRece->Start();
    m_nRece->SetIsNeedCrypter(false);
    // Started last: the thread holds references to the link, the receive worker and the state, so
    // these must exist before it and outlive it.
    m_socketClient->m_thread =
        std::jthread(RunLink, std::ref(*m_socketClient), std::ref(*m_nRece), ip, port, std::ref(m_netState));
}

void BattleNetRunTime::Stop() {
    // The thread goes first: it writes into the receive worker.
    if (m_socketClient) {
        m_socketClient->m_thread.request_stop();
        if (m_socketClient->m_thread.joinable())
            m_socketClient->m_thread.join();
    }
    if (m_nSend) {
        m_nSend->Stop();
        m_nSend = nullptr;
    }
    if (m_nRece) {
        m_nRece->Stop();
        m_nRece = nullptr;
    }
    m_socketClient = nullptr;
}

void BattleNetRunTime::Reconnect(const std::string& ip, int32_t port, bool /*bShutConnect*/) {
    const NetState state = GetState();
    // An attempt under way or a working connection is left alone.
    if (state != NetState::Disconnected && state != NetState::ConnFail)
        return;
    const bool pve = IsPve();
    // A fight that has not begun its first frame cannot be resumed: its maps and things go.
    if (const std::shared_ptr<CMap> scene = CMapMgr::GetMainScene(); !pve && scene && scene->GetBeginFrame() <= 0) {
        CMapMgr::Destroy();
        CThingMgr::CleanUp();
    }
    Stop();
    // Runs in the first FixedUpdate that sees the connection succeed. The fight's kind is captured
    // now, as it was when the reconnect began.
    Conn(ip, port, [pve] {
        auto reconnect = KavoGame::FspPlayerReConnect::CreateMessage();
        reconnect->m_nActorID = 1;
        reconnect->m_PveBattleing = pve;
        const KavoGame::FSPManager* frames = GameServerManager::Instance()->GetFSPManager();
        // A missing frame manager or a negative frame id both report frame 0.
        reconnect->m_nCurFrameID = frames ? std::max(frames->GetServerFrameID(), 0) : 0;
        BattleNetRunTime::CreateInstance(true)->SendMessage(reconnect);
    });
}

void BattleNetRunTime::AutoConnect() {
    const int64_t now = FightHost::Current().WallClockMs() / 1000;
    // After an attempt at second 100, calls at 101 and 102 do nothing and 103 tries again. The
    // time is recorded even if Reconnect then declines because of the state.
    if (now - m_autoReconnectRecord < kAutoReconnectSeconds)
        return;
    m_autoReconnectRecord = now;
    Reconnect(m_ip, m_port, false);
}

void BattleNetRunTime::FixedUpdate() {
    // Read once, so that the whole step acts on one value although the link's thread may change
    // the state meanwhile.
    const NetState state = GetState();
    if (state == NetState::ConnSucc && m_connectedCb)
        std::exchange(m_connectedCb, nullptr)();
    // What arrived before the peer closed still runs: the link's thread has handed it over before it marks the
    // connection failed.
    if (state == NetState::ConnSucc || state == NetState::ConnFail)
        Deliver();
    if (state != NetState::ConnSucc)
        return;

    if (m_nSend) {
        if (m_nSend->SendMessage(m_listSend))
            m_listSend.Clear();
        // Needed even when nothing new was queued: it sends what did not fit the last batch or was
        // held back while that one was in flight.
        m_nSend->SendQueued();
    }

    m_hbCurTime += kStepMs;
    if (m_hbCurTime >= m_hbMaxTime)
        m_hbCurTime = 0;
    // Counts the fixed steps' milliseconds and looks at the link only when the limit is passed, as
    // a second way to notice a loss besides the thread's own report.
    m_offlineCurTime += kStepMs;
    if (m_offlineCurTime > m_offlineMaxTime) {
        m_offlineCurTime = 0;
        if (!m_socketClient || !m_socketClient->m_connected) {
            console::Write(console::Level::Info, "大厅网络-本地通过m_socketClient.Connected检测离线，转为ConnFail");
            m_netState = NetState::ConnFail;
        }
    }
}

void BattleNetRunTime::Deliver() {
    if (m_nRece)
        m_nRece->GetReceviceMsg(m_listRecevice);
    // The list is emptied before any handler runs, so a handler that causes further deliveries
    // does not change the one being walked.
    const std::vector<NetMessagePtr> received = std::exchange(m_listRecevice, {});
    for (const NetMessagePtr& message : received) {
        // Frame messages are handed to the server manager, the others act at once. Catching the
        // exception for each message lets the rest of the batch go through.
        if (message->IsFspMessage()) {
            try {
                GameServerManager::Instance()->AddServerFrameMsg(message);
            } catch (const std::exception& error) {
                Fail(fmt::format("AddServerFrameMsg ERROR  id={} error={}！！！！！！", message->GetMsgId(),
                                 error.what()));
            }
        } else if (!message->OnRecv()) {
            Warn(fmt::format("消息处理失败----{}", message->GetMsgId()));
        }
    }
}

}  // namespace kavo
