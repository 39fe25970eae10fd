#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/request/net_req.h"

/// The one entry for requests over the game socket. It queues and sends them, matches answers to them, stores the
/// tables that arrive, and keeps the main and the push connection alive: a loss or a time-out rebuilds both and fails
/// every open request with `NET_ERR`. Main thread only.
namespace kavo::NetSocketProtocol {

KAVO_ENUM(NetChannel, Main, Push);

/// Once for each data push, with the names of its tables, each followed by ";".
inline Delegate<void(std::string)> onReceivePushData;
/// Once in each frame in which answers brought tables, after their callbacks.
inline Delegate<void(std::vector<std::string>)> onDataTableUpdates;

/// Fails what is still open and makes the two connections, which do not connect yet.
void Init();
void UnInit();

/// Files a request. Its time-out runs from now, whether or not the connection is up.
void AddRequest(const NetReqPtr& request);
/// Fails an open request with `NET_ERR`.
void RemoveRequest(int32_t seq);
/// Forgets all requests without completing them.
void ClearRequest();
bool HasRequestFinish(int32_t seq);
/// Lets the request's queue send its next one.
void SetCanRequest(const NetReqPtr& request);
/// The first open request of that command that has not been sent, or null.
NetReqPtr GetWaitRequestByCommand(const std::string& command);
/// Takes that request back uncompleted, and fails the others of that command that wait in its queue.
NetReqPtr PopWaitRequestByCommand(const std::string& command);

/// Connects the main connection. Its heartbeat stops, or with `with_heartbeat` starts anew.
void Connect(const std::string& host, int32_t port);
void Connect(bool with_heartbeat, const std::string& host, int32_t port);
/// Connects the push connection to the main one's endpoint, and stops its heartbeat.
void InitPush();
void HeartBeatStart();
/// Of the main connection.
bool IsConnected();
/// Closes both connections, fails every open request, and connects again until it succeeds.
void Reconnect();
/// Closes both connections and cancels a reconnection. Open requests go on waiting.
void Disconnect();

/// The per-frame step, and the last four of its parts in their order.
void OnUpdate();
void SendPkg();
void HandleCanProcessReq();
void HandleReceivePkg();
void ProcessReqTimeOut();

}  // namespace kavo::NetSocketProtocol
