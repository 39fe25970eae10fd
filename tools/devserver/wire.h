#pragma once

#include "tools/devserver/answers.h"

/// The server's side of the packet and HTTP answer formats. It shares no code with the client's.
namespace kavo::devserver::wire {

/// What the client and the server must agree on.
struct Secrets {
    /// The client's own: the settings must have been loaded.
    static Secrets FromSettings();

    std::string m_key;
    uint32_t m_crc_seed = 0;
};

/// Who the server says that the player is.
struct Account {
    uint32_t m_uid = 1001;
    int32_t m_sid = 1;
    int64_t m_login_time = 1700000000;
};

/// Cuts the first packet off `stream`; nothing while it is incomplete. Raises `FormatError` for an impossible length.
std::optional<Bytes> TakePacket(Bytes& stream);

/// Checks every fixed byte, the checksum and the digest of a request packet. Raises `FormatError`.
Request ReadRequest(Bytes packet, const Secrets& secrets);

/// The packet kind that answers a request of this kind.
int32_t AnswerType(int32_t request_type);

/// One serialized response envelope, stamped with the present time.
Bytes WriteEnvelope(int32_t service_type, uint32_t seq, const Account& account, const Answer& answer);

/// A response packet with one block for each envelope.
Bytes WritePacket(const std::vector<Bytes>& envelopes, bool compress = false);

/// One bracketed block of an HTTP answer. An enciphered payload is given already enciphered.
Bytes WriteBlock(std::string_view name, BytesView payload, bool enciphered = false);

/// An answer of the HTTP API, with the tables in one plain group.
Bytes WriteApiAnswer(const Answer& answer);

}  // namespace kavo::devserver::wire
