#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"

/// The records of the endpoint selection.
namespace kavo::QZ::NetSelection {

/// An endpoint, with the summed milliseconds of its last complete test.
struct NetSelectionResult {
    bool is_available() const { return m_socket_connect_time > 0 && m_socket_send_time > 0; }
    float total_time() const { return m_socket_connect_time + m_socket_send_time; }

    void Fields(auto&& field) {
        field("m_net_name", m_net_name);
        field("m_domain", m_domain);
        field("m_port", m_port);
        field("m_socket_connect_time", m_socket_connect_time);
        field("m_socket_send_time", m_socket_send_time);
    }

    std::string m_net_name;
    std::string m_domain;
    int32_t m_port = 0;
    float m_socket_connect_time = 0;
    float m_socket_send_time = 0;
};

/// A ranking, best first: the content of the result file.
struct NetSelectionResultObj {
    void Fields(auto&& field) { field("result_list", result_list); }

    std::vector<NetSelectionResult> result_list;
};

struct NetSelectionConfig {
    struct NetDomainInfo {
        std::string domain;
        std::string port;
    };

    /// The endpoints by network name.
    OrderedMap<std::string, NetDomainInfo> net_group_dic;
    /// The network names of each region, preferred first.
    OrderedMap<std::string, std::vector<std::string>> country_code_dic;
    /// Seconds between test runs, and connections to each endpoint in one.
    int32_t m_interval = 600;
    int32_t m_req_count = 10;
};

/// The argument of a test run.
struct ThreadParameter {
    NetSelectionConfig config;
    /// The ranking to measure and rewrite. A run whose ranking has been replaced meanwhile leaves the new one alone.
    std::shared_ptr<NetSelectionResultObj> result_list;
};

}  // namespace kavo::QZ::NetSelection
