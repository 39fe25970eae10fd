#pragma once

#include <memory>

#include "base/logic/vector2d.h"
#include "fight/ai/brains/c_ai_creature.h"

namespace kavo {

/// The brain of a companion hero. The hero runs it each frame unless it is paused.
class CAiPlayer : public CAiCreature {
public:
    /// The enemy the companion fights; null when none.
    virtual std::shared_ptr<CCreature> GetCurEnemy() const { return m_curEnemy.lock(); }
    virtual void ChangeFollowPos(KavoGame::Vector2d dir) { m_followDir = dir; }

protected:
    std::weak_ptr<CCreature> m_curEnemy;
    KavoGame::Vector2d m_followDir;
};

}  // namespace kavo
