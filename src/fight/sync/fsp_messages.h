#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/logic/vector2d.h"
#include "base/shared_arena.h"
#include "fight/core/c_object.h"
#include "fight/core/c_thing.h"
#include "fight/sync/net_message.h"
#include "fight/sync/pvp_start_param.h"

/// The bodies of the frame-sync messages and what each does on receipt. Positions and directions are fixed point in
/// the message and 32-bit floats on the wire; move, stop, rotation and skill carry only the low 32 bits of a thing id.
namespace kavo::KavoGame {

struct FSPFrame;

/// Inputs of the frame stream: they run inside the frames.
template <class Derived, FspGameKey kId, uint16_t kDataLength>
class FspInput : public NetMessageOf<Derived, kId, kDataLength> {
public:
    bool IsFspMessage() const override { return true; }
};

class FspPlayerMove final : public FspInput<FspPlayerMove, FspGameKey::FspPlayerMove, 17> {
public:
    int32_t ToByte(JGameStream& stream) override;
    bool FromByte(JGameStream& stream) override;
    bool OnRecv() override;

    uint8_t m_thingType = 0;
    int64_t m_thingId = 0;
    Vector2d m_dir;
    /// Travels only with the object: a move read from bytes goes forward.
    MoveEnum m_moveEnum = MoveEnum::eFront;
};

class FspPlayerSkill final : public FspInput<FspPlayerSkill, FspGameKey::FspPlayerSkill, 34> {
public:
    int32_t ToByte(JGameStream& stream) override;
    bool FromByte(JGameStream& stream) override;
    bool OnRecv() override;

    uint8_t m_senderType = 0;
    int64_t m_senderId = 0;
    int32_t m_skillId = 0;
    uint8_t m_targetType = 0;
    int64_t m_targetId = 0;
    Vector2d m_targetPos;
    Vector2d m_dirPos;
};

class FspPlayerMoveStop final : public FspInput<FspPlayerMoveStop, FspGameKey::FspPlayerMoveStop, 9> {
public:
    int32_t ToByte(JGameStream& stream) override;
    bool FromByte(JGameStream& stream) override;
    bool OnRecv() override;

    uint8_t m_thingType = 0;
    int64_t m_thingId = 0;
};

class FspPlayerCanelSkill final : public FspInput<FspPlayerCanelSkill, FspGameKey::FspPlayerCanelSkill, 17> {
public:
    int32_t ToByte(JGameStream& stream) override;
    bool FromByte(JGameStream& stream) override;
    bool OnRecv() override;

    uint8_t m_ownerType = 0;
    int64_t m_ownerId = 0;
    int32_t m_skillId = 0;
};

class FspPlayerLoadingProcess final : public FspInput<FspPlayerLoadingProcess, FspGameKey::FspLoadProgress, 17> {
public:
    /// The master's thing and the map's load percentage.
    void InitMasterMsg();
    int32_t ToByte(JGameStream& stream) override;
    bool FromByte(JGameStream& stream) override;
    bool OnRecv() override;

    uint8_t m_thingType = 0;
    int64_t m_thingId = 0;
    float m_Process = 0;
};

class FspControlStart final : public FspInput<FspControlStart, FspGameKey::FspControlStart, 4> {
public:
    int32_t ToByte(JGameStream& stream) override { return NetMessage::ToByte(stream); }
    bool FromByte(JGameStream& /*stream*/) override { return true; }
    /// Hands the fight to the players: from here on the world advances.
    bool OnRecv() override;
};

/// Written with a one-byte body and read with none.
class FspGameEnd final : public FspInput<FspGameEnd, FspGameKey::FspGameEnd, 5> {
public:
    int32_t ToByte(JGameStream& stream) override;
    bool FromByte(JGameStream& /*stream*/) override { return true; }
    bool OnRecv() override;

    bool m_bResultError = false;
};

class FspPlayerRotation final : public FspInput<FspPlayerRotation, FspGameKey::FspPlayerRotation, 20> {
public:
    int32_t ToByte(JGameStream& stream) override;
    bool FromByte(JGameStream& stream) override;
    bool OnRecv() override;

    uint8_t m_thingType = 0;
    int64_t m_thingId = 0;
    Vector2d m_dir;
    bool m_isDirect = false;
    bool m_isMove = false;
    /// The direction is a turn (cosine, sine) of the creature's facing.
    bool m_needRota = false;
    MoveEnum m_moveEnum = MoveEnum::eFront;
};

/// A bundle of server frames; the frame buffer takes them apart.
class FspPlayerFrame final : public NetMessageOf<FspPlayerFrame, FspGameKey::FspPlayerFrame, 0> {
public:
    bool IsFspMessage() const override { return true; }
    void MakeMessage() override { NetMessage::MakeMessage(); }
    /// Fails at the first unknown sub-identifier or refused body.
    bool FromByte(JGameStream& stream) override;
    bool OnRecv() override { return true; }

    /// The in-frame table: null, with a warning, for an identifier that never travels inside a frame. With an arena,
    /// the message is made in it.
    static NetMessagePtr CreateFspNetMessage(uint32_t id, SharedArena::Handle* arena = nullptr);
    static NetMessagePtr ByteToNetMessage(JGameStream& stream, SharedArena::Handle* arena = nullptr);

    std::vector<std::shared_ptr<FSPFrame>> m_listframe;
};

/// The start data of a battle: its parameters and players. Never sent.
class FspPlayerData final : public NetMessageOf<FspPlayerData, FspGameKey::FspPlayerData, 0> {
public:
    static constexpr int64_t kFixedBody = 31;

    void MakeMessage() override { NetMessage::MakeMessage(); }
    /// Refuses a player count below 0 or one that the data length does not hold exactly.
    bool FromByte(JGameStream& stream) override;
    /// Starts the fight logic with the start parameters.
    bool OnRecv() override;

    uint16_t nGameState = 0;
    int32_t nControlFrameID = 0;
    PVPStartParam startParam;
};

/// The room messages write the root and their identifier themselves, after the length.
template <class Derived, FspGameKey kId, uint16_t kDataLength>
class RoomMessage : public NetMessageOf<Derived, kId, kDataLength> {
protected:
    int32_t WriteEnvelope(JGameStream& stream) {
        const int32_t total = NetMessage::ToByte(stream);
        stream.WriteUShort(kRootFsp);
        stream.WriteUShort(static_cast<uint16_t>(kId));
        return total;
    }
};

class FspGameCreateRoom final : public RoomMessage<FspGameCreateRoom, FspGameKey::FspGameCreateRoom, 8> {
public:
    int32_t ToByte(JGameStream& stream) override;
    bool FromByte(JGameStream& stream) override;
    /// Shows the new room's number in the room panel.
    bool OnRecv() override;

    int32_t m_roomId = 0;
};

class FspGameJoinRoom final : public RoomMessage<FspGameJoinRoom, FspGameKey::FspGameJoinRoom, 16> {
public:
    int32_t ToByte(JGameStream& stream) override;
    bool FromByte(JGameStream& stream) override;
    /// A user id above 0 answers with the master's selection.
    bool OnRecv() override;

    int32_t m_roomId = 0;
    int64_t m_userId = 0;
};

/// Sent without the name, received with it.
class FspPlayerSelect final : public RoomMessage<FspPlayerSelect, FspGameKey::FspPlayerSelect, 12> {
public:
    int32_t ToByte(JGameStream& stream) override;
    bool FromByte(JGameStream& stream) override;
    bool OnRecv() override { return true; }
    std::string GetName() const;

    int32_t m_ActorDBID = 0;
    int32_t m_OccuptionId = 0;
    PlayerName m_szName{};
};

class FspPlayerReady final : public RoomMessage<FspPlayerReady, FspGameKey::FspPlayerReady, 12> {
public:
    int32_t ToByte(JGameStream& stream) override;
    bool FromByte(JGameStream& stream) override;
    bool OnRecv() override { return true; }

    int32_t nActorDBID = 0;
    int32_t nError = 0;
};

class FspPlayerReConnect final : public RoomMessage<FspPlayerReConnect, FspGameKey::FspPlayerReConnect, 13> {
public:
    int32_t ToByte(JGameStream& stream) override;
    bool FromByte(JGameStream& /*stream*/) override { return true; }
    bool OnRecv() override { return true; }

    uint32_t m_nActorID = 0;
    int32_t m_nCurFrameID = 0;
    bool m_PveBattleing = false;
};

/// Never created by this client nor received: it writes nothing and refuses every body.
class FspGameResult final : public NetMessageOf<FspGameResult, FspGameKey::FspGameResult, 0> {
public:
    void MakeMessage() override { NetMessage::MakeMessage(); }
    int32_t ToByte(JGameStream& /*stream*/) override { return m_uMsgLenght; }
    bool FromByte(JGameStream& /*stream*/) override { return false; }
    /// Pauses the fight and shows the result a little later.
    bool OnRecv() override;
};

}  // namespace kavo::KavoGame
