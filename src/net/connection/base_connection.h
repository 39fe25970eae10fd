#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/enum_names.h"
#include "net/packet/net_packet.h"

namespace kavo {

KAVO_ENUM(EConnType, TCP = 100, UDP = 200, KCP = 300);

/// How a connection sets up its socket. Times are milliseconds; a value below 1 leaves the system's.
struct SocketSettings {
    int32_t ConnectTimeOut = 5000;
    int32_t ReceiveBufferSize = 1 << 20;
    int32_t ReceiveTimeout = 0;
    int32_t SendBufferSize = 1 << 20;
    int32_t SendTimeout = 0;
};

/// One link to a game server. All of its operations belong to the main thread.
class BaseConnection : public SocketSettings {
public:
    BaseConnection(EConnType type, int32_t id) : Type(type), Id(id) {}
    virtual ~BaseConnection() = default;

    virtual bool IsConnected() const = 0;
    /// Whether an attempt was started; its outcome comes through `Update`.
    virtual bool Connect(const std::string& host, int32_t port) = 0;
    virtual void Disconnect() = 0;
    /// An empty packet to fill and send.
    virtual std::unique_ptr<NetPacket> NewPacket() = 0;
    /// Takes the packet only when it gives true.
    virtual bool Send(std::unique_ptr<NetPacket>&& packet) = 0;
    /// Once in each frame.
    virtual void Update() = 0;

    template <class Kind>
    Kind* As() {
        return dynamic_cast<Kind*>(this);
    }

    const EConnType Type;
    const int32_t Id;
    /// The endpoint last passed to `Connect`.
    std::string Host;
    int32_t Port = 0;
    /// The owner's; no kind of connection sets it.
    std::string IPAddr;
};

/// A kind of connection that the servers do not offer: it never connects.
template <EConnType kType>
class InertConnection final : public BaseConnection {
public:
    explicit InertConnection(int32_t id) : BaseConnection(kType, id) {}

    bool IsConnected() const override { return false; }
    bool Connect(const std::string&, int32_t) override { return false; }
    void Disconnect() override {}
    std::unique_ptr<NetPacket> NewPacket() override { return nullptr; }
    bool Send(std::unique_ptr<NetPacket>&&) override { return false; }
    void Update() override {}
};

using UDPConnection = InertConnection<EConnType::UDP>;
using KCPConnection = InertConnection<EConnType::KCP>;

}  // namespace kavo
