#pragma once

#include <memory>

#include "fight/sync/singleton.h"
#include "platform/engine/clock.h"

namespace kavo {

/// One session of the fight logic.
struct GameServerContext {
    bool isBeignControl = false;
    int32_t currentFrameIndex = 0;
};

/// The registry of the fight logic's services.
class GameServerManager final : public SingletonManager<GameServerManager> {
public:
    /// Only a forced pause stops the engine's time too.
    void PauseOrResume(bool isPause, bool isForce) {
        m_is_paused = isPause;
        engine::Time::SetTimeScale(isPause && isForce ? 0 : 1);
    }
    bool IsPaused() const { return m_is_paused; }

    /// Null until a session exists.
    std::shared_ptr<GameServerContext> m_context;

private:
    bool m_is_paused = false;
};

}  // namespace kavo
