#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace client_netio_protocol {
class ClientRequest;
class ClientResponse;
}  // namespace client_netio_protocol

namespace kavo {

class NetReq;

using ResponseList = std::vector<std::shared_ptr<client_netio_protocol::ClientResponse>>;

/// One packet in memory: the request envelope that goes out, or the responses that came in.
struct Package {
    /// The one package through which every request is encoded; the next call overwrites it. Main thread only.
    static const Package& GetTemporary(const NetReq& req);

    /// An envelope of that kind whose other required fields are 0.
    static std::shared_ptr<client_netio_protocol::ClientRequest> NewRequest(int32_t service_type);

    /// Fills the envelope from the request and the session.
    void ParseNetReq(const NetReq& req);

    bool HasResponses() const { return m_response_list && !m_response_list->empty(); }

    /// Despite the name, true means that the package is usable.
    bool m_is_invalid_pkg = true;
    std::shared_ptr<client_netio_protocol::ClientRequest> m_request;
    /// In block order; nothing when decoding failed.
    std::optional<ResponseList> m_response_list;
};

}  // namespace kavo
