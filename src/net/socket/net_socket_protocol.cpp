/*
 * Carries requests from the book to the two connections and ends those that get no answer. A
 * request is filed in a queue, taken from there once its connection is up, encoded and marked
 * `SENT`; the dispatch code then matches an answer to it by its sequence number. The one `Layer`
 * behind `State` holds the book and the client that these steps share. `Init` adds the helper
 * component whose frame update drives them. An overdue request is failed first, and then leads to
 * a reconnection.
 */
#include "net/socket/net_socket_protocol.h"

#include "base/console.h"
#include "base/log_text.h"
#include "core/log/debuger.h"
#include "core/manager/manager_base.h"
#include "core/time/timer_manager.h"
#include "net/log/profile_mgr.h"
#include "net/net_track.h"
#include "net/packet/package_protocol.h"
#include "net/socket/socket_layer.h"

namespace kavo::NetSocketProtocol {
namespace {

constexpr auto kPushQueue = static_cast<int32_t>(REQUEST_TYPE::HEART_BEAT_PUSH);

// Null when the request cannot be encoded or the client gives no packet; `Send` hands the null on
// and the request stays `SENT` until its time-out.
std::unique_ptr<NetPacket> NetReqToNetPacket(int32_t channel, const NetReq& request) {
    const std::optional<Bytes> bytes = PackageProtocol::encode(Package::GetTemporary(request));
    if (!bytes) {
        console::LogError("加密数据包失败！！！");
        return nullptr;
    }
    std::unique_ptr<NetPacket> packet = State().m_netClient.NewPacket(channel);
    if (packet)
        packet->WriteBytes(*bytes);
    return packet;
}

/// A request that cannot be encoded or handed over counts as sent, and times out.
void Send(int32_t channel, NetReq& request) {
    // Stamped before encoding, in unix milliseconds: `SyncGameTime` later subtracts it from the
    // current time to get the round trip. The status matters as much, since an answer is accepted
    // only for a request that is `SENT`.
    request.m_send_time = TimerManager::AccUnixTime();
    request.m_status = REQUEST_STATUS::SENT;
    State().m_netClient.Send(channel, NetReqToNetPacket(channel, request));
}

void SetReqTimeOut(const NetReqPtr& request) {
    request->m_is_time_out = true;
    State().m_book.Fail(request);
    ProfileMgr::GetInstance().AddProtoData(request->m_command, request->m_time_cost * 1000, true);
}

std::string DescribeTimeOut(const NetReq& request) {
    return fmt::format("{} request timeout, now reconnect socket, seq:{}", CutToLength(request.m_command),
                       request.m_seq_num);
}

// Goes by sequence number, so a request that the book no longer finds is passed over.
void RemoveRequests(const NetReqQueue::Requests& requests) {
    for (const NetReqPtr& request : requests)
        RemoveRequest(request->m_seq_num);
}

}  // namespace

Layer& State() {
    static Layer layer;
    return layer;
}

void Init() {
    // Ends what an earlier start left open, before the client is given its callbacks and
    // connections.
    SetAllReqTimeOut();

    NetClient& client = State().m_netClient;
    client.onConnected = &OnConnected;
    client.onDisconnected = &OnDisconnected;
    client.onReceived = &OnReceived;
    client.CreateConnection(EConnType::TCP, kMain);
    client.CreateConnection(EConnType::TCP, kPush);

    State().m_netHelper = ManagerBase::GetManagerObj()->GetOrAddComponent<NetSocketProtocolHelper>();
}

void UnInit() {
    onReceivePushData = nullptr;
    onDataTableUpdates = nullptr;
    State().m_netClient.Cleanup();
    // The reference in the layer is emptied before the component is destroyed, so `State` never
    // holds a destroyed helper.
    engine::DestroyNow(std::exchange(State().m_netHelper, {}));
    // What the requests of this start shared ends with it: the next start numbers them afresh.
    NetReq::EndShared();
}

void AddRequest(const NetReqPtr& request) {
    // `File` gives back the requests that the new one displaces, and they are failed here.
    // `Require` sees the pointer before `File` is entered, because arguments are evaluated first.
    RemoveRequests(State().m_book.File(request, Require(request, "the request").m_need_response));
}

void RemoveRequest(int32_t seq) {
    if (const NetReqPtr request = State().m_book.Find(seq))
        State().m_book.Fail(request);
}

void ClearRequest() {
    State().m_book.Clear();
}

bool HasRequestFinish(int32_t seq) {
    return State().m_book.IsFinished(seq);
}

void SetCanRequest(const NetReqPtr& request) {
    State().m_book.FreeQueue(Require(request, "the request").m_request_type);
}

NetReqPtr GetWaitRequestByCommand(const std::string& command) {
    return State().m_book.FindFirst([&](const NetReq& request) {
        return request.m_status == REQUEST_STATUS::WAIT_SEND && request.m_command == command;
    });
}

NetReqPtr PopWaitRequestByCommand(const std::string& command) {
    NetReqPtr request = GetWaitRequestByCommand(command);
    if (!request)
        return nullptr;
    // Closed, not failed: the caller gets it back to use as it likes, while the abandoned ones of
    // the same command are failed below.
    State().m_book.Close(request);
    if (NetReqQueue* queue = State().m_book.FindQueue(request->m_request_type))
        RemoveRequests(queue->ClearAbandonRequestByCommand(command));
    return request;
}

void OnUpdate() {
    State().m_netClient.Update();
    // Comes before `SendPkg`, so a heartbeat filed now can leave in the same frame. Time-outs are
    // looked for last, after this frame's answers have been completed.
    CheckHeartbeats();
    SendPkg();
    HandleCanProcessReq();
    HandleReceivePkg();
    ProcessReqTimeOut();
}

void SendPkg() {
    Layer& layer = State();
    // While the connection is down nothing is taken, so requests keep their place in the queues.
    if (layer.m_netClient.IsConnected(kMain))
        layer.m_book.TakeNextOfEach([](const NetReqPtr& request) { Send(kMain, *request); }, kPushQueue);

    // The push connection carries its heartbeat and nothing else.
    const NetReqPtr request = layer.m_netClient.IsConnected(kPush) ? layer.m_book.TakeNext(kPushQueue) : nullptr;
    if (request && PackageType{request->m_service_type} == PackageType::CLIENT__PUSH_HEARTBEAT_REQ)
        Send(kPush, *request);
}

void HandleCanProcessReq() {
    State().m_book.ReleaseHeldAnswers();
}

void ProcessReqTimeOut() {
    // One overdue request is enough for a call, because `Reconnect` fails all the others.
    const NetReqPtr request = State().m_book.FindFirst(&RequestBook::IsOverdue);
    if (!request)
        return;
    SetReqTimeOut(request);
    TrackNetEvent("[NetSocketProtocol]" + DescribeTimeOut(*request));
    // No answer came to measure, so the whole time-out stands as the cost.
    NetReq::SetLastNetCost(request->m_time_out);
    Reconnect();
    TrackNetEvent("[NET_TRACK]: Request timeout to reconnect");
}

void SetAllReqTimeOut() {
    State().m_book.EndAll([](const NetReqPtr& request) {
        SetReqTimeOut(request);
        Debuger::LogError("[NetSocketProtocol]Force Time out before reconnect, " + DescribeTimeOut(*request));
    });
}

}  // namespace kavo::NetSocketProtocol
