/*
 * Writes the envelope prefix of outgoing messages and turns the identifiers of incoming ones back
 * into message objects. CmdRootSinkMgr::Init enters the two root singletons under their root
 * identifiers; a root then reads the sub-identifier and gives an empty message, whose body is
 * still unread in the stream. NetManager is a second way to make messages, through factories
 * registered by identifier.
 */
#include "fight/sync/net_message.h"

#include <fmt/format.h>

#include "base/console.h"
#include "fight/core/fight_session.h"
#include "fight/sync/cmd_root_sink_mgr.h"
#include "fight/sync/fsp_messages.h"

namespace kavo::KavoGame {

NetMessage::NetMessage(FspGameKey id, uint16_t dataLength)
    : m_uID(static_cast<uint32_t>(id)), m_uDataLenght(dataLength) {
    // Relaxed order is enough, since the counter guards no other data and needs only its
    // increments to be atomic.
    FightProcessState::Get().m_messageCount.fetch_add(1, std::memory_order_relaxed);
}

int32_t NetMessage::GetMessageId() {
    return FightProcessState::Get().m_messageCount.load(std::memory_order_relaxed);
}

// The length field goes out first, then root and sub-identifier, so an override has to call this
// before writing its body. With a data length of 10 the result is 12, the two extra bytes being
// the length field; a replay record gets no prefix and 0. MakeMessage must have run, or both
// lengths are still zero.
int32_t NetMessage::ToByte(JGameStream& stream) {
    if (IsReplayMessage)
        return 0;
    if (!m_NeedCrypter)
        stream.WriteUShort(m_uDataLenght);
    if (IsFspMessage()) {
        stream.WriteUShort(kRootFsp);
        stream.WriteUShort(static_cast<uint16_t>(m_uID));
    }
    return m_uMsgLenght;
}

std::string NetMessage::DebugMessage() const {
    return fmt::format("m_uID={} m_uDataLenght={} m_uMsgLenght={}", m_uID, m_uDataLenght, m_uMsgLenght);
}

uint32_t CmdRootBase::GetRootId() const {
    console::Write(console::Level::Error, "GetRootId方法必须实现");
    return 0;
}

NetMessagePtr CmdRootBase::ByteToNetMessage(JGameStream& /*stream*/) {
    console::Write(console::Level::Error, "ByteToNetMessage方法必须实现");
    return nullptr;
}

CmdRootFsp* CmdRootFsp::Instance() {
    static CmdRootFsp root;
    return &root;
}

NetMessagePtr CmdRootFsp::ByteToNetMessage(JGameStream& stream) {
    const uint16_t sub = stream.ReadUShort();
    // Just the kinds listed here can be made from an envelope; another key, such as FspPlayerMove,
    // is logged and gives null, with its two bytes already consumed.
    switch (static_cast<FspGameKey>(sub)) {
        case FspGameKey::FspPlayerData:
            return FspPlayerData::CreateMessage();
        case FspGameKey::FspPlayerFrame:
            return FspPlayerFrame::CreateMessage();
        case FspGameKey::FspGameEnd:
            return FspGameEnd::CreateMessage();
        case FspGameKey::FspGameCreateRoom:
            return FspGameCreateRoom::CreateMessage();
        case FspGameKey::FspGameJoinRoom:
            return FspGameJoinRoom::CreateMessage();
        case FspGameKey::FspPlayerSelect:
            return FspPlayerSelect::CreateMessage();
        case FspGameKey::FspPlayerReady:
            return FspPlayerReady::CreateMessage();
        default:
            console::Write(console::Level::Info, fmt::format("CMD_ROOT_Fsp ByteToNetMessage subkey{}", sub));
            return nullptr;
    }
}

CmdRootManager* CmdRootManager::Instance() {
    static CmdRootManager root;
    return &root;
}

}  // namespace kavo::KavoGame

namespace kavo {

void CmdRootSinkMgr::Init() {
    m_rootMap.Set(KavoGame::kRootManager, KavoGame::CmdRootManager::Instance());
    m_rootMap.Set(KavoGame::kRootFsp, KavoGame::CmdRootFsp::Instance());
}

bool NetManager::RegNetMessage(uint32_t id, CreateMessageEvent factory) {
    // The first registration of an identifier stays in force; a second one is refused and logged.
    if (!m_mapMsg.TryAdd(id, std::move(factory))) {
        console::Write(console::Level::Error, fmt::format("重复注册消息ID{}", id));
        return false;
    }
    return true;
}

KavoGame::NetMessagePtr NetManager::CreateNetMessage(uint32_t id) const {
    // An empty factory counts as an unknown identifier, because calling an empty std::function
    // would throw.
    if (const CreateMessageEvent* factory = m_mapMsg.Find(id); factory && *factory)
        return (*factory)();
    console::Write(console::Level::Error, fmt::format("无效消息ID{}", id));
    return nullptr;
}

}  // namespace kavo
