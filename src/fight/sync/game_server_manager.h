#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/logic/random.h"
#include "fight/sync/singleton.h"
#include "platform/engine/clock.h"

namespace kavo {

/// One session of the fight logic.
struct GameServerContext {
    bool isBeignControl = false;
    int32_t currentFrameIndex = 0;
    /// The fight's own frame-synchronous source, seeded from the start parameters; nothing draws from it.
    KavoGame::FSPRandom random;
};

/// The registry of the fight logic's services, and the fight's general random source.
class GameServerManager final : public SingletonManager<GameServerManager> {
public:
    /// Registers the thirteen logic services in their fixed order and initialises them.
    void InitServerLogic();

    /// A new general source, at every fight start.
    void SetRandSeed(int32_t nRandSeed) { m_rand.emplace(nRandSeed); }
    /// The next draw in [nMin, nMax) of the fight's source; `from` only tags the caller. Before any fight start the
    /// source is seeded with 0.
    int32_t GetRand(int32_t nMin, int32_t nMax, int32_t from);
    /// The client's own source, for draws that need not repeat on other clients.
    KavoGame::SubtractiveRandom& ClientRand() { return m_clientRand; }

    /// Only a forced pause stops the engine's time too.
    void PauseOrResume(bool isPause, bool isForce) {
        m_is_paused = isPause;
        engine::Time::SetTimeScale(isPause && isForce ? 0 : 1);
    }
    bool IsPaused() const { return m_is_paused; }

    /// Null until a session exists.
    std::shared_ptr<GameServerContext> m_context;

private:
    std::optional<KavoGame::SubtractiveRandom> m_rand;
    KavoGame::SubtractiveRandom m_clientRand{static_cast<int32_t>(engine::Time::UnixMilliseconds() & 0x7FFFFFFF)};
    bool m_is_paused = false;
};

}  // namespace kavo
