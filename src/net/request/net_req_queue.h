#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "net/request/net_req.h"

namespace kavo {

/// The waiting requests of one request type, oldest first, and the one that is in flight.
class NetReqQueue {
public:
    using Requests = std::vector<NetReqPtr>;

    /// A queue that needs no responses never waits for the request in flight.
    explicit NetReqQueue(bool need_response) : m_need_response(need_response) {}

    /// Refuses a request that may be abandoned while anything waits.
    bool AddRequest(const NetReqPtr& request);

    bool CanRequest() const { return !m_in_flight && !m_request_list.empty(); }
    /// Takes the head, which is then in flight until `SetCanRequest`.
    NetReqPtr GetRequest();
    void SetCanRequest() { m_in_flight.reset(); }
    /// Forgets the request, whether it waits or is in flight.
    void Withdraw(const NetReqPtr& request);

    /// These take waiting requests out and give them in order.
    Requests ClearAllRequest();
    Requests ClearAbandonRequestByCommand(std::string_view command);
    Requests ClearCanAbandonRequest();
    /// Also forgets the request in flight.
    Requests Uninit();
    void RemoveTypeOfRequest(int32_t request_type);

    const Requests& GetAllRequest() const { return m_request_list; }
    int32_t RequestNum() const { return CountOf(m_request_list); }

private:
    Requests TakeWhere(const std::function<bool(const NetReq&)>& matches);

    Requests m_request_list;
    NetReqPtr m_in_flight;
    bool m_need_response;
};

}  // namespace kavo
