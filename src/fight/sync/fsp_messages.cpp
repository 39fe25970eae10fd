/*
 * Gives the fight's messages their byte layouts and their effects. A received bundle is split into
 * frames, a factory picks the class for each identifier, and the message reads its own body; when
 * its frame runs, OnRecv finds the creature by type and id and pushes a command to it. Other
 * messages act on the stage, start the fight or deal with the room before it. Bodies carry no
 * field names, so a writer and its reader must change together and keep the same order.
 */
#include "fight/sync/fsp_messages.h"

#include <algorithm>
#include <type_traits>

#include <fmt/format.h>

#include "base/console.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_map.h"
#include "fight/core/c_master_data.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/fight_effects.h"
#include "fight/core/fight_stage.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/game_server_manager.h"

namespace kavo::KavoGame {
namespace {

constexpr int32_t kResultDelayMs = 5000;
constexpr int32_t kGameResultDelayMs = 3000;
constexpr int32_t kTutorialMapId = 3;

/// The low 32 bits of a thing id, as the wire carries it.
int32_t WireId(int64_t id) {
    // The cut goes through unsigned types, so 4294967301 (2^32 + 5) leaves as 5. The readers take
    // a signed int, so an id within the int32 range, -1 included, comes back unchanged.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(id)));
}

void WriteVector(JGameStream& stream, Vector2d v) {
    stream.WriteFloat(FixedMath::ToFloat(v.x));
    stream.WriteFloat(FixedMath::ToFloat(v.y));
}

Vector2d ReadVector(JGameStream& stream) {
    // Two statements on purpose: C++ does not fix the order in which call arguments are evaluated,
    // so reading both inside the FromFloats call could swap x and y.
    const float x = stream.ReadFloat();
    const float y = stream.ReadFloat();
    return Vector2d::FromFloats(x, y);
}

uint8_t ReadByte(JGameStream& stream) {
    uint8_t value = 0;
    stream.ReadByte(value);
    return value;
}

// The type byte is cast as it came. The result may be null, and the handlers then do nothing and
// still report the message as handled.
std::shared_ptr<CCreature> CreatureOf(uint8_t type, int64_t id) {
    return CThingMgr::GetCreature(static_cast<EThingType>(type), id);
}

void SendToBattle(const NetMessagePtr& message) {
    BattleNetRunTime::CreateInstance(true)->SendMessage(message);
}

}  // namespace

// The total returned is the base class's figure; the fields written here are not added to it. The
// move kind does not travel, so a move read from bytes runs with the kind its object was created
// with.
int32_t FspPlayerMove::ToByte(JGameStream& stream) {
    const int32_t total = NetMessage::ToByte(stream);
    stream.WriteByte(m_thingType);
    stream.WriteInt(WireId(m_thingId));
    WriteVector(stream, m_dir);
    return total;
}

// Reads the body only. The caller has already taken the identifier, and in a replay the length as
// well.
bool FspPlayerMove::FromByte(JGameStream& stream) {
    m_thingType = ReadByte(stream);
    m_thingId = stream.ReadInt();
    m_dir = ReadVector(stream);
    return true;
}

bool FspPlayerMove::OnRecv() {
    if (const auto creature = CreatureOf(m_thingType, m_thingId))
        creature->PushCommand(std::make_shared<CmdFspLogicMove>(m_dir, m_moveEnum));
    return true;
}

int32_t FspPlayerSkill::ToByte(JGameStream& stream) {
    const int32_t total = NetMessage::ToByte(stream);
    stream.WriteByte(m_senderType);
    stream.WriteInt(WireId(m_senderId));
    stream.WriteInt(m_skillId);
    stream.WriteByte(m_targetType);
    stream.WriteInt(WireId(m_targetId));
    WriteVector(stream, m_targetPos);
    WriteVector(stream, m_dirPos);
    return total;
}

bool FspPlayerSkill::FromByte(JGameStream& stream) {
    m_senderType = ReadByte(stream);
    m_senderId = stream.ReadInt();
    m_skillId = stream.ReadInt();
    m_targetType = ReadByte(stream);
    m_targetId = stream.ReadInt();
    m_targetPos = ReadVector(stream);
    m_dirPos = ReadVector(stream);
    return true;
}

bool FspPlayerSkill::OnRecv() {
    const auto creature = CreatureOf(m_senderType, m_senderId);
    if (!creature)
        return true;
    // Filled field by field because the command's other constructors want a target object, while
    // the message has only its type and id. The target is not looked up here, and the command's
    // start position keeps its default.
    auto command = std::make_shared<CmdFspLogicSendSkill>();
    command->skillId = m_skillId;
    command->targetType = static_cast<EThingType>(m_targetType);
    command->targetId = m_targetId;
    command->m_targetPos = m_targetPos;
    command->m_dirPos = m_dirPos;
    creature->PushCommand(command);
    return true;
}

int32_t FspPlayerMoveStop::ToByte(JGameStream& stream) {
    const int32_t total = NetMessage::ToByte(stream);
    stream.WriteByte(m_thingType);
    stream.WriteInt(WireId(m_thingId));
    return total;
}

bool FspPlayerMoveStop::FromByte(JGameStream& stream) {
    m_thingType = ReadByte(stream);
    m_thingId = stream.ReadInt();
    return true;
}

bool FspPlayerMoveStop::OnRecv() {
    if (const auto creature = CreatureOf(m_thingType, m_thingId))
        creature->PushCommand(std::make_shared<CmdFspStopMove>());
    return true;
}

// The owner's id goes out as a full long, unlike the ids of moves and skills, which are cut by
// WireId; the reader must use ReadLong to match.
int32_t FspPlayerCanelSkill::ToByte(JGameStream& stream) {
    const int32_t total = NetMessage::ToByte(stream);
    stream.WriteByte(m_ownerType);
    stream.WriteLong(m_ownerId);
    stream.WriteInt(m_skillId);
    return total;
}

bool FspPlayerCanelSkill::FromByte(JGameStream& stream) {
    m_ownerType = ReadByte(stream);
    m_ownerId = stream.ReadLong();
    m_skillId = stream.ReadInt();
    return true;
}

bool FspPlayerCanelSkill::OnRecv() {
    if (const auto creature = CreatureOf(m_ownerType, m_ownerId)) {
        // The command's owner fields keep their defaults; the creature that receives it is the
        // owner.
        auto command = std::make_shared<CmdFspLogicCancelSkill>();
        command->skillId = m_skillId;
        creature->PushCommand(command);
    }
    return true;
}

int32_t FspPlayerLoadingProcess::ToByte(JGameStream& stream) {
    const int32_t total = NetMessage::ToByte(stream);
    stream.WriteByte(m_thingType);
    stream.WriteLong(m_thingId);
    stream.WriteFloat(m_Process);
    return total;
}

bool FspPlayerLoadingProcess::FromByte(JGameStream& stream) {
    m_thingType = ReadByte(stream);
    m_thingId = stream.ReadLong();
    m_Process = stream.ReadFloat();
    return true;
}

void FspPlayerLoadingProcess::InitMasterMsg() {
    m_thingType = static_cast<uint8_t>(EThingType::THINGCLASS_ACTOR);
    m_thingId = GameServerManager::Instance()->GetMainPlayerId();
    m_Process = FightStage::Current().MapLoadProgress();
}

bool FspPlayerLoadingProcess::OnRecv() {
    // The sender is not looked at: progress from any thing goes to the stage.
    FightStage::Current().LoadingProgress(m_Process);
    return true;
}

// A fight is handed over once: a second control start would set its combat up again.
bool FspControlStart::OnRecv() {
    const std::shared_ptr<GameServerContext> context = GameServerManager::Instance()->Context();
    if (context) {
        if (context->isBeignControl)
            return true;
        // Set before the combat setup, so that a control start arriving from within that setup
        // already returns above. Without a context there is no such guard.
        context->isBeignControl = true;
    }
    if (const std::shared_ptr<CMap> scene = CMapMgr::GetMainScene())
        scene->InitCombat();
    FightStage::Current().ControlStarted(context && context->param.mapId == kTutorialMapId);
    return true;
}

int32_t FspGameEnd::ToByte(JGameStream& stream) {
    const int32_t total = NetMessage::ToByte(stream);
    stream.WriteBool(m_bResultError);
    return total;
}

static void ShowResultModule() {
    // Asks for the stage when the timer fires, not when it was registered.
    FightStage::Current().ShowResult();
}

bool FspGameEnd::OnRecv() {
    CFrameTimeMgr::CreateInstance(true)->RegisterEvent(kResultDelayMs, ShowResultModule);
    FightEffects::Current().SetFightMusic(false);
    return true;
}

bool FspGameResult::OnRecv() {
    GameServerManager::Instance()->PauseOrResume(true, false);
    CFrameTimeMgr::CreateInstance(true)->RegisterEvent(kGameResultDelayMs, ShowResultModule);
    return true;
}

// Layout: a frame count, then per frame an unsigned short id and a one-byte message count, then
// per message an unsigned short identifier and its body. When this returns false, the frames
// completed before the break are still in m_listframe, so the result has to be checked before the
// list is used.
bool FspPlayerFrame::FromByte(JGameStream& stream) {
    const uint16_t frame_count = stream.ReadUShort();
    // A frame takes at least its identifier and its message count: a count that the bytes cannot hold is a lie, and
    // believing it would run thousands of empty frames at once.
    constexpr int64_t kFrameHead = 3;
    // With 10 bytes left, 3 frames need at least 9 and pass, while 4 would need 12 and are refused
    // before anything is reserved.
    if (stream.RanShort() || int64_t{frame_count} * kFrameHead > stream.GetRest())
        return false;
    m_listframe.reserve(m_listframe.size() + frame_count);
    // The bundle's frames and messages are made, kept and dropped together.
    SharedArena::Handle arena;
    for (uint16_t f = 0; f < frame_count; ++f) {
        auto frame = arena.MakeShared<FSPFrame>();
        // Sixteen bits on the wire, so ids end at 65535. An id of 0 is allowed here, and
        // FSPManager runs such a frame on arrival.
        frame->frameId = stream.ReadUShort();
        const uint8_t message_count = ReadByte(stream);
        if (stream.RanShort())
            return false;
        frame->vkeys.reserve(message_count);
        for (uint8_t m = 0; m < message_count; ++m) {
            // Messages in a bundle carry no length, so after an unknown identifier the start of
            // the next message cannot be found and the whole read ends.
            NetMessagePtr message = ByteToNetMessage(stream, &arena);
            // A body that the bundle ends inside would run with zeros for its missing fields.
            if (!message || !message->FromByte(stream) || stream.RanShort())
                return false;
            message->MakeMessage();
            frame->vkeys.push_back(std::move(message));
        }
        m_listframe.push_back(std::move(frame));
    }
    return true;
}

NetMessagePtr FspPlayerFrame::ByteToNetMessage(JGameStream& stream, SharedArena::Handle* arena) {
    return CreateFspNetMessage(stream.ReadUShort(), arena);
}

// Both the bundle reader and the replay reader create messages here, so a new kind that is to
// travel in frames needs a case. With an arena the message is allocated from it, together with its
// bundle; a replay passes none and each message comes from its own CreateMessage. The result is
// null for an unknown identifier, and both readers stop there.
NetMessagePtr FspPlayerFrame::CreateFspNetMessage(uint32_t id, SharedArena::Handle* arena) {
    const auto make = [arena]<class T>(std::type_identity<T>) -> NetMessagePtr {
        if (arena)
            return arena->MakeShared<T>();
        return T::CreateMessage();
    };
    switch (static_cast<FspGameKey>(id)) {
        case FspGameKey::FspPlayerMove:
            return make(std::type_identity<FspPlayerMove>{});
        case FspGameKey::FspPlayerSkill:
            return make(std::type_identity<FspPlayerSkill>{});
        case FspGameKey::FspPlayerMoveStop:
            return make(std::type_identity<FspPlayerMoveStop>{});
        case FspGameKey::FspPlayerCanelSkill:
            return make(std::type_identity<FspPlayerCanelSkill>{});
        case FspGameKey::FspLoadProgress:
            return make(std::type_identity<FspPlayerLoadingProcess>{});
        case FspGameKey::FspControlStart:
            return make(std::type_identity<FspControlStart>{});
        case FspGameKey::FspGameEnd:
            return make(std::type_identity<FspGameEnd>{});
        case FspGameKey::FspPlayerRotation:
            return make(std::type_identity<FspPlayerRotation>{});
        default:
            console::Write(console::Level::Warning, fmt::format("未知的消息:{}", id));
            return nullptr;
    }
}

int32_t FspPlayerRotation::ToByte(JGameStream& stream) {
    const int32_t total = NetMessage::ToByte(stream);
    stream.WriteByte(m_thingType);
    stream.WriteInt(WireId(m_thingId));
    WriteVector(stream, m_dir);
    stream.WriteBool(m_isMove);
    stream.WriteBool(m_isDirect);
    stream.WriteBool(m_needRota);
    return total;
}

bool FspPlayerRotation::FromByte(JGameStream& stream) {
    m_thingType = ReadByte(stream);
    m_thingId = stream.ReadInt();
    m_dir = ReadVector(stream);
    m_isMove = stream.ReadBool();
    m_isDirect = stream.ReadBool();
    m_needRota = stream.ReadBool();
    return true;
}

bool FspPlayerRotation::OnRecv() {
    const auto creature = CreatureOf(m_thingType, m_thingId);
    if (!creature)
        return true;
    // With m_needRota set, m_dir is a turn applied to the direction the creature has when this
    // frame runs, not a direction itself. The command gets the finished direction, so its own
    // m_needRato stays false.
    const Vector2d dir = m_needRota ? creature->GetDir().Rotated(m_dir.x, m_dir.y) : m_dir;
    creature->PushCommand(std::make_shared<CmdFspLogicRotation>(dir, m_isMove, m_isDirect));
    return true;
}

bool FspPlayerData::FromByte(JGameStream& stream) {
    GameParam& game = startParam.gameParam;
    game.Read(stream);
    nGameState = stream.ReadUShort();
    nControlFrameID = stream.ReadInt();
    startParam.playerCount = stream.ReadInt();
    // In 64 bits, so that no count can wrap the product into agreement with the length.
    const int64_t count = startParam.playerCount;
    // A negative count must go before the cast to size_t below, which would make it huge. The
    // exact match with the stated length also bounds the allocation, since there can be no more
    // players than that length holds.
    if (count < 0 || count * PlayerData::GetSize() + kFixedBody != m_uDataLenght)
        return false;
    startParam.players.assign(static_cast<size_t>(count), PlayerData{});
    for (PlayerData& player : startParam.players)
        player.Read(stream);
    return true;
}

bool FspPlayerData::OnRecv() {
    GameServerManager& logic = *GameServerManager::Instance();
    logic.Start(startParam, nGameState);
    logic.SetControlFrameID(nControlFrameID);
    return true;
}

int32_t FspGameCreateRoom::ToByte(JGameStream& stream) {
    const int32_t total = WriteEnvelope(stream);
    stream.WriteInt(m_roomId);
    return total;
}

bool FspGameCreateRoom::FromByte(JGameStream& stream) {
    // The body has one fixed length, so the caller must set m_uDataLenght before this read;
    // joining a room checks it the same way.
    if (m_uDataLenght != kLength)
        return false;
    m_roomId = stream.ReadInt();
    return true;
}

// The fight UI has no room module to show the number in.
bool FspGameCreateRoom::OnRecv() {
    FightStage::Current().ShowRoomId(m_roomId);
    return true;
}

int32_t FspGameJoinRoom::ToByte(JGameStream& stream) {
    const int32_t total = WriteEnvelope(stream);
    stream.WriteInt(m_roomId);
    stream.WriteLong(m_userId);
    return total;
}

bool FspGameJoinRoom::FromByte(JGameStream& stream) {
    if (m_uDataLenght != kLength)
        return false;
    m_roomId = stream.ReadInt();
    m_userId = stream.ReadLong();
    return true;
}

bool FspGameJoinRoom::OnRecv() {
    // A user id of 0 or less means that the join failed. That is only logged, and the message
    // still counts as handled; after a successful join the answer is this account's selection.
    if (m_userId <= 0) {
        console::Write(console::Level::Info, "加入房间失败!");
        return true;
    }
    auto select = FspPlayerSelect::CreateMessage();
    select->m_ActorDBID = CMasterData::AccountActorId();
    select->m_OccuptionId = 1;
    SendToBattle(select);
    return true;
}

int32_t FspPlayerSelect::ToByte(JGameStream& stream) {
    const int32_t total = WriteEnvelope(stream);
    stream.WriteInt(m_ActorDBID);
    stream.WriteInt(m_OccuptionId);
    return total;
}

// Not the mirror of ToByte: the name is read here but never written there. The array is zeroed
// first, so no bytes of an earlier name remain.
bool FspPlayerSelect::FromByte(JGameStream& stream) {
    m_ActorDBID = stream.ReadInt();
    m_OccuptionId = stream.ReadInt();
    m_szName = {};
    for (uint8_t& byte : m_szName)
        stream.ReadByte(byte);
    return true;
}

std::string FspPlayerSelect::GetName() const {
    // Ends at the first zero byte; a name that fills the whole array needs none, because the
    // search then stops at the array's end.
    return {m_szName.begin(), std::find(m_szName.begin(), m_szName.end(), uint8_t{0})};
}

int32_t FspPlayerReady::ToByte(JGameStream& stream) {
    const int32_t total = WriteEnvelope(stream);
    stream.WriteInt(nActorDBID);
    stream.WriteInt(nError);
    return total;
}

bool FspPlayerReady::FromByte(JGameStream& stream) {
    nActorDBID = stream.ReadInt();
    nError = stream.ReadInt();
    return true;
}

int32_t FspPlayerReConnect::ToByte(JGameStream& stream) {
    const int32_t total = WriteEnvelope(stream);
    // The actor id is written unsigned here, while the selection and ready messages write theirs
    // as a signed int.
    stream.WriteUInt(m_nActorID);
    stream.WriteInt(m_nCurFrameID);
    stream.WriteBool(m_PveBattleing);
    return total;
}

}  // namespace kavo::KavoGame
