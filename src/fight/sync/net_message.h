#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/logic/game_stream.h"
#include "base/type_name.h"

/// The frame-sync protocol's messages: player inputs, loading progress, the control start, the game end, a battle's
/// start data, the server's frame bundles and the room messages. On the wire each travels in an envelope of data
/// length, root identifier and sub-identifier before its body; inside a frame bundle only the sub-identifier precedes
/// the body, and a replay record holds the body alone.
namespace kavo::KavoGame {

enum class FspGameKey : uint32_t {
    FspPlayerMove = 1,
    FspPlayerSkill = 2,
    FspPlayerMoveStop = 3,
    FspPlayerCanelSkill = 5,
    FspPlayerData = 6,
    FspPlayerFrame = 7,
    FspLoadProgress = 9,
    FspControlStart = 10,
    FspGameExit = 11,
    FspRoundEnd = 12,
    FspGameEnd = 13,
    FspGameCreateRoom = 16,
    FspGameJoinRoom = 17,
    FspPlayerSelect = 18,
    FspPlayerReady = 19,
    FspGameResult = 22,
    FspPlayerReConnect = 23,
    FspPlayerRotation = 25,
};

namespace NetMessageDefine {
/// The battle runtime keeps a message of this identifier in its send list, also in single-player play.
inline constexpr uint32_t CLGS_MAX = 10000;
}  // namespace NetMessageDefine

/// Root identifiers of an envelope.
inline constexpr uint16_t kRootManager = 1;
inline constexpr uint16_t kRootFsp = 19;

class NetMessage {
public:
    NetMessage(FspGameKey id, uint16_t dataLength);
    NetMessage(const NetMessage&) = delete;
    NetMessage& operator=(const NetMessage&) = delete;
    virtual ~NetMessage() = default;

    /// A received message that is not a frame message is applied by the receiver at once instead of queued.
    virtual bool IsRightAway() const { return false; }
    /// It belongs to the frame stream: received, it goes to the frame buffer; written, it gets the root and
    /// sub-identifier prefix from the base.
    virtual bool IsFspMessage() const { return false; }
    /// Fixes the data length (each message its own size) and the total.
    virtual void MakeMessage() { m_uMsgLenght = m_uDataLenght + 2; }
    /// The envelope's prefix; each message writes its body after it. Gives the total length.
    virtual int32_t ToByte(JGameStream& stream);
    virtual int32_t Encrypt(JGameStream& /*stream*/) { return m_uMsgLenght; }
    /// False when the body is refused.
    virtual bool FromByte(JGameStream& /*stream*/) { return false; }
    /// Applies a received message; true when handled.
    virtual bool OnRecv() { return false; }
    virtual bool OnRecv(bool /*isLoigc*/) { return false; }
    /// Its identifier, data length and total length on one line.
    virtual std::string DebugMessage() const;
    /// The class's name, for log lines and the frame's text.
    virtual std::string_view ClassName() const = 0;

    void SetNeedCrypter(bool value) { m_NeedCrypter = value; }
    uint32_t GetMsgId() const { return m_uID; }
    /// The count of messages made since the process began.
    static int32_t GetMessageId();

    /// Written for a replay record: the body only.
    bool IsReplayMessage = false;
    /// Without its own length field; the ciphering layer would carry the length.
    bool m_NeedCrypter = true;
    uint32_t m_uID;
    /// The bytes after the length field: root, sub-identifier and body.
    uint16_t m_uDataLenght;
    int32_t m_uMsgLenght = 0;

protected:
    /// Sets the data length and then the total from it.
    void SetDataLength(uint16_t length) {
        m_uDataLenght = length;
        NetMessage::MakeMessage();
    }
};

using NetMessagePtr = std::shared_ptr<NetMessage>;

/// The common parts of a concrete message: its identifier, its fixed data length and its name.
template <class Derived, FspGameKey kId, uint16_t kDataLength>
class NetMessageOf : public NetMessage {
public:
    static constexpr FspGameKey kKey = kId;
    static constexpr uint16_t kLength = kDataLength;

    NetMessageOf() : NetMessage(kId, 0) { m_NeedCrypter = false; }
    static std::shared_ptr<Derived> CreateMessage() { return std::make_shared<Derived>(); }

    void MakeMessage() override { SetDataLength(kDataLength); }
    std::string_view ClassName() const override {
        constexpr std::string_view full = TypeNameOf<Derived>();
        return full.substr(full.rfind(':') + 1);
    }
};

/// Turns the sub-identifier of an envelope under one root into a message.
class CmdRootBase {
public:
    virtual ~CmdRootBase() = default;
    virtual uint32_t GetRootId() const;
    /// Reads the sub-identifier; null for one the root does not know.
    virtual NetMessagePtr ByteToNetMessage(JGameStream& stream);
};

class CmdRootFsp final : public CmdRootBase {
public:
    static CmdRootFsp* Instance();
    uint32_t GetRootId() const override { return kRootFsp; }
    NetMessagePtr ByteToNetMessage(JGameStream& stream) override;
};

/// A root without messages: every envelope under it is skipped.
class CmdRootManager final : public CmdRootBase {
public:
    static CmdRootManager* Instance();
    uint32_t GetRootId() const override { return kRootManager; }
    NetMessagePtr ByteToNetMessage(JGameStream& /*stream*/) override { return nullptr; }
};

}  // namespace kavo::KavoGame
