#pragma once

#include <cstdint>

namespace kavo {

class CCreature;
class CAiCreature;

/// A shared state of the AI: it holds no data and only calls back the brain's method for its state.
class CAiState {
public:
    virtual ~CAiState() = default;
    virtual void Logic(CAiCreature& brain, int32_t frameIndex) = 0;
};

/// The AI of one creature: all its data, and one method for each state. The creature owns its brain; the brain
/// points back at it without owning.
class CAiCreature {
public:
    virtual ~CAiCreature() = default;

    virtual void Init() {}
    virtual void SetCreature(CCreature& creature) { mCreature = &creature; }
    virtual void AiLogicIdle(int32_t /*frameIndex*/) {}
    virtual void AiLogicCombat(int32_t /*frameIndex*/) {}
    virtual void AiLogicFlee(int32_t /*frameIndex*/) {}
    virtual void AiLogicPatrol(int32_t /*frameIndex*/) {}
    virtual void AiLogicApproach(int32_t /*frameIndex*/) {}
    virtual void AiLogicFollow(int32_t /*frameIndex*/) {}
    virtual void relive() {}
    /// One logic frame of the brain.
    virtual void AiLogic(int32_t /*frameIndex*/) {}
    /// Shuts the brain down when its creature goes.
    virtual void UnInit() {}

    CCreature* GetCreature() const { return mCreature; }

    /// A paused brain is not run; the creature's own frame goes on.
    bool m_isPause = false;

protected:
    CAiState* mState = nullptr;
    CCreature* mCreature = nullptr;
};

}  // namespace kavo
