#pragma once

#include <cstdint>

#include "net/request/net_req.h"

/// Requests over HTTP, with the queues and abandon rules of the socket. Unlike there, every request awaits an answer,
/// a superseded one gets no callback, and callbacks run before the answer's tables are stored. Main thread only.
namespace kavo::NetHttpProtocol {

/// Fails what is still open.
void Init();

void AddRequest(const NetReqPtr& request);
/// Ends an open request with `NET_ERR`, without a callback.
void RemoveRequest(int32_t seq);
/// Forgets all requests without completing them.
void ClearRequest();
bool HasRequestFinish(int32_t seq);
/// Lets the request's queue send its next one.
void SetCanRequest(const NetReqPtr& request);

/// The parts of the per-frame step, in their order.
void SendPkg();
void HandleCanProcessReq();
void HandleRequestStatus();
/// Fails the request if it is overdue.
void ProcessReqTimeOut(const NetReqPtr& request);

}  // namespace kavo::NetHttpProtocol
