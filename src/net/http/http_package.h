#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/request/net_req.h"

namespace kavo {

/// One exchange with the HTTP API.
struct HttpPackage {
    HttpPackage() = default;
    explicit HttpPackage(const NetReq& request);

    int32_t m_seq = 0;
    /// The request's host followed by its percent-encoded JSON; empty when there is no host.
    std::string m_url;
    /// What logs show of the address: the parameters may hold a password.
    std::string m_shown_url;
    float m_time_out = 0;

    /// The server's code, or `NET_ERR`.
    int32_t m_ret_code = 0;
    std::string m_error;
    bool m_is_time_out = false;
    float m_time_cost = 0;
    std::vector<NetReq::TableDataNode> m_data_list;
};

}  // namespace kavo
