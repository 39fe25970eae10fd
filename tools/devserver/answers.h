#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/socket.h"

/// A small stand-in for the game's servers, on loopback only. It holds no game rules: it answers what it is told to.
namespace kavo::devserver {

inline const std::string kLoopback = "127.0.0.1";

struct Table {
    std::string m_name;
    Bytes m_data;
    /// 0 binary JSON, 1 JSON text, 2 other bytes.
    int32_t m_data_type = 1;
};

/// A game request, from the socket or the HTTP API. The latter fills only `m_command` and `m_json`.
struct Request {
    /// Counts the accepted connections from 1.
    int32_t m_connection = 0;
    int32_t m_service_type = 0;
    uint32_t m_seq = 0;
    uint32_t m_uid = 0;
    int64_t m_login_time = 0;
    std::string m_command;
    /// {"header": {...}, "request": {"cmd": ..., "param": ...}}
    std::string m_json;
    std::string m_ip;
    std::string m_device_id;
    std::string m_extra_info;
};

/// What to answer and how to deliver it. The default is a prompt success without tables.
struct Answer {
    int32_t m_ret_code = 0;
    std::string m_err_msg;
    std::vector<Table> m_tables;
    int64_t m_packet_seq = 0;
    uint32_t m_node_type = 0;
    /// Sent in place of a well-formed answer.
    std::optional<Bytes> m_raw;
    bool m_compress = false;
    Milliseconds m_delay{0};
    /// Sends the packet in pieces of this many bytes, with pauses between them.
    size_t m_split = 0;
    /// How many copies to send, joined in one write.
    int32_t m_copies = 1;
    bool m_silent = false;
    /// Closes the connection after the answer, or in its place when silent.
    bool m_hang_up = false;
};

/// The answers by command, and the record of the requests that came. Any thread may use it.
class Answers {
public:
    /// Runs on one of the server's threads.
    using Handler = std::function<Answer(const Request&)>;

    void On(std::string_view command, Handler handler);
    void On(std::string_view command, Answer answer);

    /// The requests so far, in order of arrival; all of them for an empty `command`.
    std::vector<Request> Requests(std::string_view command = {}) const;

    /// Records the request and gives its answer.
    Answer AnswerTo(const Request& request);

private:
    mutable std::mutex m_mutex;
    TextMap<Handler> m_handlers;
    std::vector<Request> m_requests;
};

}  // namespace kavo::devserver
