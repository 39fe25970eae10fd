#pragma once

#include "base/singleton.h"

namespace kavo {

/// The registry of the fight's presentation services. Its release after a fight waits for the next frame, so that
/// nothing is destroyed inside the call that asks for it.
class GameClientMgr final : public SingletonManager<GameClientMgr> {
public:
    /// Registers the twenty-two presentation services in their fixed order and initialises them.
    void InitClientLogic();

    void Update(float fTime, float fDTime) override;
    void Stop() { m_Destory = true; }
    /// Destroys the view objects, the effects and the fight resources, in that order.
    void UnClientLogice();

private:
    bool m_Destory = false;
};

}  // namespace kavo
