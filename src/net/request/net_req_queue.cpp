/*
 * Keeps the waiting requests of one type in order and lets the next one go only when none is in
 * flight. The methods that remove requests hand them back, so the caller can still end them.
 */
#include "net/request/net_req_queue.h"

namespace kavo {

bool NetReqQueue::AddRequest(const NetReqPtr& request) {
    if (request->m_can_abandon && !m_request_list.empty())
        return false;
    m_request_list.push_back(request);
    return true;
}

NetReqPtr NetReqQueue::GetRequest() {
    // The list must not be empty, which `CanRequest` tells beforehand.
    NetReqPtr request = At(m_request_list, 0);
    m_request_list.erase(m_request_list.begin());
    if (m_need_response)
        m_in_flight = request;
    return request;
}

void NetReqQueue::Withdraw(const NetReqPtr& request) {
    std::erase(m_request_list, request);
    // Only the request in flight frees the queue; withdrawing a waiting one leaves it busy.
    if (m_in_flight == request)
        SetCanRequest();
}

NetReqQueue::Requests NetReqQueue::ClearAllRequest() {
    return std::exchange(m_request_list, {});
}

NetReqQueue::Requests NetReqQueue::ClearAbandonRequestByCommand(std::string_view command) {
    return TakeWhere([command](const NetReq& request) { return request.m_command == command; });
}

NetReqQueue::Requests NetReqQueue::ClearCanAbandonRequest() {
    return TakeWhere(&NetReq::m_can_abandon);
}

NetReqQueue::Requests NetReqQueue::Uninit() {
    SetCanRequest();
    return ClearAllRequest();
}

void NetReqQueue::RemoveTypeOfRequest(int32_t request_type) {
    TakeWhere([request_type](const NetReq& request) { return request.m_request_type == request_type; });
}

NetReqQueue::Requests NetReqQueue::TakeWhere(const std::function<bool(const NetReq&)>& matches) {
    Requests taken;
    // The list is emptied first and refilled with what does not match, so both parts keep their
    // order.
    for (NetReqPtr& request : ClearAllRequest())
        (matches(*request) ? taken : m_request_list).push_back(std::move(request));
    return taken;
}

}  // namespace kavo
