#pragma once

#include <cstdint>
#include <functional>

#include "base/ordered_map.h"
#include "base/singleton.h"
#include "fight/sync/net_message.h"

namespace kavo {

/// The roots of received envelopes by identifier: the frame-sync root and the manager root.
class CmdRootSinkMgr final : public ServerSingleton<CmdRootSinkMgr> {
public:
    void Init() override;
    /// Null for a root that is not registered.
    KavoGame::CmdRootBase* getCmdRootById(uint32_t id) const { return m_rootMap.Get(id, nullptr); }

private:
    OrderedMap<uint32_t, KavoGame::CmdRootBase*> m_rootMap;
};

/// Message factories by identifier. The two fixed tables of the roots do the dispatch; this registry is unused.
class NetManager final : public ServerSingleton<NetManager> {
public:
    using CreateMessageEvent = std::function<KavoGame::NetMessagePtr()>;

    /// Refuses a second factory for an identifier.
    bool RegNetMessage(uint32_t id, CreateMessageEvent factory);
    /// Null, with an error line, for an identifier without a factory.
    KavoGame::NetMessagePtr CreateNetMessage(uint32_t id) const;

private:
    OrderedMap<uint32_t, CreateMessageEvent> m_mapMsg;
};

}  // namespace kavo
