#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/logic/random.h"
#include "fight/sync/net_message.h"
#include "fight/sync/pvp_start_param.h"

namespace kavo {

namespace KavoGame {
class FSPManager;
}

/// What a start is given and where its frames stand.
struct GameServerContext {
    KavoGame::GameParam param;
    /// The fight's frame-synchronous source, seeded from the start parameters.
    KavoGame::FSPRandom random;
    /// The logic frame being run.
    int32_t currentFrameIndex = 0;
    /// Set by the control start; the logic step advances the world only from then on.
    bool isBeignControl = false;
};

/// The frame-sync side of one fight, a part of its session (`FightSession::m_server`): a start makes the session
/// afresh and fills this in, and the leaving drops it with the session, so a field here never needs to be reset.
/// Between fights it reads as before the first start.
struct GameServerRun {
    /// Null until a start.
    std::shared_ptr<GameServerContext> context;
    /// Shared, so that a step survives a new start made by one of its own messages. Null until a start.
    std::shared_ptr<KavoGame::FSPManager> frames;
    /// Server frame messages that came before the frame manager.
    std::vector<KavoGame::NetMessagePtr> preFrameMessages;
    /// The general source; made, seeded with 0, by a draw before any start.
    std::optional<KavoGame::SubtractiveRandom> random;
    bool running = false;
    bool pve = false;
    /// The last pause asked for, with or without a frame manager.
    bool paused = false;
    bool speedUpInLoading = false;
    bool syncOk = true;
    int64_t mainPlayerId = 0;
    int32_t battleRoomId = 0;
    int32_t controlFrameId = 0;
    int32_t testSceneId = 0;
};

}  // namespace kavo
