/*
 * Compares the packet encoder with the bare work it contains, on the same request with a
 * 1,024-byte body. The difference between the two results is the encoder's own overhead.
 */
#include <benchmark/benchmark.h>

#include "base/digest.h"
#include "base/settings.h"
#include "core/config/rc4.h"
#include "net/packet/package_protocol.h"
#include "net/proto/client_netio_protocol.pb.h"

namespace kavo {
namespace {

Package KilobyteRequest() {
    // Has to come first: Floor reads the cipher key from these settings.
    settings::Load(KAVO_SOURCE_DIR "/content/settings.json");
    const Package package{.m_request = Package::NewRequest(2003)};
    package.m_request->set_cmd("login_get");
    package.m_request->set_request(Bytes(1024, 'x'));
    return package;
}

void Codec(benchmark::State& state) {
    const Package package = KilobyteRequest();
    for (auto _ : state)
        benchmark::DoNotOptimize(PackageProtocol::encode(package));
}

/// What no encoder can avoid: serialising, the digest, and the cipher with its key already scheduled.
void Floor(benchmark::State& state) {
    const Package package = KilobyteRequest();
    // Built outside the loop, which keeps the key schedule out of the timing.
    const RC4Crypto cipher(settings::Text("cipher.coder_key"));
    for (auto _ : state) {
        Bytes bytes = package.m_request->SerializeAsString();
        // The digest is taken over the plain bytes, before the cipher runs.
        benchmark::DoNotOptimize(Md5(bytes));
        cipher.Encode(bytes);
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(Codec)->Name("PacketEncode/codec");
BENCHMARK(Floor)->Name("PacketEncode/floor");

}  // namespace
}  // namespace kavo
