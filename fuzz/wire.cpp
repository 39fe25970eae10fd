#include "fuzz/checks.h"
#include "fuzz/targets.h"
#include "net/http/http_answer.h"
#include "net/http/http_package.h"
#include "net/packet/net_packet.h"
#include "net/packet/package_protocol.h"

namespace kavo::fuzz {
namespace {

/// The complete packets of a stream that arrives `piece_size` bytes at a time, up to the first broken header.
std::vector<Bytes> Frame(BytesView stream, size_t piece_size) {
    std::vector<Bytes> packets;
    NetPacket packet;
    for (int32_t taken = 0; packet.Recv(stream.substr(0, piece_size), taken);) {
        Expect(taken > 0, "framing makes progress");
        stream.remove_prefix(static_cast<size_t>(taken));
        if (packet.IsRecvComplete()) {
            packets.emplace_back(packet.Data());
            packet.Reset();
        }
    }
    return packets;
}

bool Decodes(BytesView packet) {
    const std::optional<Package> package = PackageProtocol::decode(packet);
    return package && package->HasResponses();
}

}  // namespace

bool Packet(BytesView input) {
    constexpr size_t kSmallPiece = 7;
    const std::vector<Bytes> packets = Frame(input, input.size());
    Expect(packets == Frame(input, kSmallPiece), "packets do not depend on how the stream is cut");
    // Unframed, the stated length may be anything.
    Decodes(input);
    return !packets.empty() && std::ranges::all_of(packets, Decodes);
}

bool Http(BytesView input) {
    HttpPackage package;
    return std::holds_alternative<int32_t>(NetHttp::ParseData(input, package)) && !package.m_data_list.empty();
}

}  // namespace kavo::fuzz
